#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"

namespace Quill::FW2 {

QUILL_REGISTER(AppetizerRewardConfig, SkinnableRewardConfig<AppetizerConfig>);
QUILL_REGISTER(BoosterRewardConfig, SkinnableRewardConfig<BoosterConfig>);
QUILL_REGISTER(CoinRewardConfig, SkinnableRewardConfig<CoinConfig>);
QUILL_REGISTER(EventTicketRewardConfig, SkinnableRewardConfig<EventTicketConfig>);
QUILL_REGISTER(FameRewardConfig, SkinnableRewardConfig<FameConfig>);
QUILL_REGISTER(GemRewardConfig, SkinnableRewardConfig<GemConfig>);
QUILL_REGISTER(KeyRewardConfig, SkinnableRewardConfig<KeyConfig>);
QUILL_REGISTER(ManaRewardConfig, SkinnableRewardConfig<ManaConfig>);
QUILL_REGISTER(PartyVoucherRewardConfig, SkinnableRewardConfig<PartyVoucherConfig>);
QUILL_REGISTER(PatronTokenRewardConfig, SkinnableRewardConfig<PatronTokenConfig>);
QUILL_REGISTER(PlayerXPRewardConfig, SkinnableRewardConfig<PlayerXPConfig>);
QUILL_REGISTER(PrestigeMedalRewardConfig, SkinnableRewardConfig<PrestigeMedalConfig>);
QUILL_REGISTER(ResourceRewardConfig, SkinnableRewardConfig<ResourceConfig>);
QUILL_REGISTER(WorkerPPRewardConfig, SkinnableRewardConfig<WorkerPPConfig>);

} // namespace Quill::FW2
