/*
 * Registers four kinds of ability with reflection, each as a configuration, its asset and its list
 * definition. The definition's base is AbilityDefinitionBase of the same kind's configuration, so
 * a new kind needs a matching set of three lines.
 */
#include "FW2/Core/Config/Abilities/AbilityKinds.h"

namespace Quill::FW2 {

QUILL_REGISTER(KeeperTalentConfig, AbilityConfig);
QUILL_REGISTER(KeeperTalentConfigAsset, DataConfigAsset);
QUILL_REGISTER(KeeperTalentDefinition, AbilityDefinitionBase<KeeperTalentConfig>);

QUILL_REGISTER(PatronPerkConfig, AbilityConfig);
QUILL_REGISTER(PatronPerkConfigAsset, DataConfigAsset);
QUILL_REGISTER(PatronPerkDefinition, AbilityDefinitionBase<PatronPerkConfig>);

QUILL_REGISTER(PestEffectConfig, AbilityConfig);
QUILL_REGISTER(PestEffectConfigAsset, DataConfigAsset);
QUILL_REGISTER(PestEffectDefinition, AbilityDefinitionBase<PestEffectConfig>);

QUILL_REGISTER(WorkerAbilityConfig, AbilityConfig);
QUILL_REGISTER(WorkerAbilityConfigAsset, DataConfigAsset);
QUILL_REGISTER(WorkerAbilityDefinition, AbilityDefinitionBase<WorkerAbilityConfig>);

} // namespace Quill::FW2
