/*
 * Registers one price type for each resource that a price can be paid in, each under the
 * PriceConfig of that resource.
 */
#include "FW2/Core/Economy/Prices/PriceConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(CoinPriceConfig, PriceConfig<CoinConfig>);
QUILL_REGISTER(EventTicketPriceConfig, PriceConfig<EventTicketConfig>);
QUILL_REGISTER(GemPriceConfig, PriceConfig<GemConfig>);
QUILL_REGISTER(IncentivizedAdTicketPriceConfig, PriceConfig<IncentivizedAdTicketConfig>);
QUILL_REGISTER(KeyPriceConfig, PriceConfig<KeyConfig>);
QUILL_REGISTER(ManaPriceConfig, PriceConfig<ManaConfig>);
QUILL_REGISTER(PartyVoucherPriceConfig, PriceConfig<PartyVoucherConfig>);
QUILL_REGISTER(PrestigeMedalPriceConfig, PriceConfig<PrestigeMedalConfig>);

} // namespace Quill::FW2
