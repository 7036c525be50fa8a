#pragma once

#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Rewards/RewardConfig.h"

namespace Quill::FW2 {

// Rewards of a resource. They have no display name, so an entry shows its quantity.

class AppetizerRewardConfig final : public SkinnableRewardConfig<AppetizerConfig> {};
class BoosterRewardConfig final : public SkinnableRewardConfig<BoosterConfig> {};
class CoinRewardConfig final : public SkinnableRewardConfig<CoinConfig> {};
class EventTicketRewardConfig final : public SkinnableRewardConfig<EventTicketConfig> {};
class FameRewardConfig final : public SkinnableRewardConfig<FameConfig> {};
class GemRewardConfig final : public SkinnableRewardConfig<GemConfig> {};
class KeyRewardConfig final : public SkinnableRewardConfig<KeyConfig> {};
class ManaRewardConfig final : public SkinnableRewardConfig<ManaConfig> {};
class PartyVoucherRewardConfig final : public SkinnableRewardConfig<PartyVoucherConfig> {};
class PatronTokenRewardConfig final : public SkinnableRewardConfig<PatronTokenConfig> {};
class PlayerXPRewardConfig final : public SkinnableRewardConfig<PlayerXPConfig> {};
class PrestigeMedalRewardConfig final : public SkinnableRewardConfig<PrestigeMedalConfig> {};
class ResourceRewardConfig final : public SkinnableRewardConfig<ResourceConfig> {};
class WorkerPPRewardConfig final : public SkinnableRewardConfig<WorkerPPConfig> {};

} // namespace Quill::FW2
