#pragma once

#include "FW2/Core/Config/Abilities/AbilityDefinition.h"

namespace Quill::FW2 {

/// A keeper's ability. Talents are owned and equipped, but do nothing in a level.
class KeeperTalentConfig final : public AbilityConfig {};

using KeeperTalentConfigAsset = DataConfigAssetBase<KeeperTalentConfig>;

/// A talent in a keeper's list.
class KeeperTalentDefinition final : public AbilityDefinitionBase<KeeperTalentConfig> {};

/// An ability that a patron carries into a level.
class PatronPerkConfig final : public AbilityConfig {};

using PatronPerkConfigAsset = DataConfigAssetBase<PatronPerkConfig>;

/// A perk in a patron's list.
class PatronPerkDefinition final : public AbilityDefinitionBase<PatronPerkConfig> {};

/// An ability that a pest brings into a level.
class PestEffectConfig final : public AbilityConfig {};

using PestEffectConfigAsset = DataConfigAssetBase<PestEffectConfig>;

/// An effect in a pest's list.
class PestEffectDefinition final : public AbilityDefinitionBase<PestEffectConfig> {};

/// The way a worker helps in a level.
class WorkerAbilityConfig final : public AbilityConfig {};

using WorkerAbilityConfigAsset = DataConfigAssetBase<WorkerAbilityConfig>;

/// An ability in a worker's list.
class WorkerAbilityDefinition final : public AbilityDefinitionBase<WorkerAbilityConfig> {};

using KeeperTalentIdentifier = DataConfigWrapper<KeeperTalentConfig>;

} // namespace Quill::FW2
