#include "FW2/Core/Save/Resources/ResourceRecords.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerXPData, ConsumableResourceData);
QUILL_REGISTER(CoinData, ConsumableResourceData);
QUILL_REGISTER(GemData, ConsumableResourceData);
QUILL_REGISTER(PrestigeMedalData, ConsumableResourceData);
QUILL_REGISTER(PartyVoucherData, ConsumableResourceData);
QUILL_REGISTER(BoosterData, ConsumableResourceData);
QUILL_REGISTER(EventTicketData, ConsumableResourceData);
QUILL_REGISTER(IncentivizedAdTicketData, ConsumableResourceData);
QUILL_REGISTER(ManaData, ConsumableResourceData);
QUILL_REGISTER(AppetizerData, ConsumableResourceData);
QUILL_REGISTER(LuckFactorData, CountableResourceData);
QUILL_REGISTER(ChapterFameData, CountableResourceData);
QUILL_REGISTER(ChapterKeyData, ConsumableResourceData);
QUILL_REGISTER(ChapterManaData, ManaData);
QUILL_REGISTER(ChapterAppetizerData, AppetizerData);
QUILL_REGISTER(GenericCountableResourceData, CountableResourceData);
QUILL_REGISTER(GenericConsumableResourceData, ConsumableResourceData);

} // namespace Quill::FW2
