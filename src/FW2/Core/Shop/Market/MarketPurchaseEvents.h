#pragma once

#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Events/Channels.h"

namespace Quill::FW2 {

class MarketListingCellContainer;

/// A buy click of a market cell, on the market's own channel. The cell keeps its click until a purchase handler
/// releases it.
struct OnTryPurchaseMarketEventData : IScopedSignal<IMarketEventChannel> {
    Handle<MarketListingCellContainer> Container;
    Ref<IStoreListingDefinition> StoreListing;

    /// Bought with the game's own currency; a request without a listing is taken as one for real money.
    bool IsPurchasable() const;
};

} // namespace Quill::FW2
