/*
 * Defines the currencies that a price can name. IPriceConfig is the common view of them, and each
 * concrete class only fixes the resource type behind it.
 */
#pragma once

#include "FW2/Core/Economy/Containers/ContentContainerConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"

namespace Quill::FW2 {

/// What a price is paid in.
class IPriceConfig : public ContentContainerConfig {
public:
    // Gives code that holds any price config its content as an IPayable, whatever the concrete
    // resource.
    Ref<IPayable> Content() const { return UntypedContent().As<IPayable>(); }
};

template <class TContent>
using PriceConfig = ContentContainerConfigOf<TContent, IPriceConfig>;

// Separate classes rather than aliases, so each currency is a distinct type that can be registered
// by name.
class CoinPriceConfig final : public PriceConfig<CoinConfig> {};
class EventTicketPriceConfig final : public PriceConfig<EventTicketConfig> {};
class GemPriceConfig final : public PriceConfig<GemConfig> {};
class IncentivizedAdTicketPriceConfig final : public PriceConfig<IncentivizedAdTicketConfig> {};
class KeyPriceConfig final : public PriceConfig<KeyConfig> {};
class ManaPriceConfig final : public PriceConfig<ManaConfig> {};
class PartyVoucherPriceConfig final : public PriceConfig<PartyVoucherConfig> {};
class PrestigeMedalPriceConfig final : public PriceConfig<PrestigeMedalConfig> {};

} // namespace Quill::FW2
