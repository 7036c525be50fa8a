#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"

namespace Quill::FW2 {

QUILL_REGISTER(LoginRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(DailyQuestRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(DecorationRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(EpicRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(QuestRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(LockRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(LevelRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(RankRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(ToolUpgradeRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(PlayerLevelRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(CharacterRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(PatronFulfillmentRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(PestRewardDefinition, RewardDefinitionBase);
QUILL_REGISTER(FortuneRewardDefinition, VariableRewardDefinitionBase);

} // namespace Quill::FW2
