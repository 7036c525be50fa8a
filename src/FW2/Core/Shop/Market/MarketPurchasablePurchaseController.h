#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class ResourceAnimator;
class ResourceIndicator;

/// Buys a coin listing with gems: spends its main price, credits the coins of the season last visited, asks for a
/// save and flies the coins to the screen's counter, which counts them in when the last one lands.
class MarketPurchasablePurchaseController final : public BaseBehaviour {
public:
    static constexpr const char* CoinAnimatorId = "coin";

    static void Describe(TypeBuilder<MarketPurchasablePurchaseController>& type);

    /// Answers whether the coins were credited.
    bool TryPurchase(const Ref<IStoreListingDefinition>& purchasableStoreListing);

private:
    void OnFirstFrame() override;
    void FlyCoins(const Ref<ISeasonDefinition>& season, int quantity);

    Handle<ResourceIndicator> _coinResourceIndicator;
    Handle<ResourceAnimator> _coinResourceAnimator;
    Event<> _onFailedPurchase;
    Subscription _onCoinsLanded;
};

} // namespace Quill::FW2
