/*
 * Holds a worker's data: its location, its mana cost and its abilities, beside what the mix-ins
 * bring. The getters only read, and Describe names the private fields for the type builder. Both
 * ability lookups pass the one list to shared helpers, so they work on the same abilities.
 */
#pragma once

#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Config/Characters/CharacterMixIns.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/Prices/PurchasableSkinConfig.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

namespace Quill::FW2 {

/// A character whom the player takes into a level, for mana, to help with its abilities.
class WorkerConfig final : public NamedConfig,
                           public LocalizedDescriptionMixIn,
                           public AcquisitionHintMixIn,
                           public TaggableMixin,
                           public SkinnableMixIn<PurchasableSkinConfig<Constants::WorkerAssetType>>,
                           public AvailabilityMixIn,
                           public OwnResourcesMixIn,
                           public RewardsMixIn<CharacterRewardDefinition> {
public:
    static void Describe(TypeBuilder<WorkerConfig>& type);

    const LocalizedString& Location() const { return _location; }
    /// What it adds to the cost of a level while it is equipped.
    int ManaCost() const { return _manaCost; }

    // The reference is good only as long as this config lives; GetDefaultAbilities returns a list
    // of its own instead.
    const std::vector<Ref<IWorkerAbilityDefinition>>& Abilities() const { return _abilities; }
    std::vector<Ref<IWorkerAbilityDefinition>> GetDefaultAbilities() const { return DefaultAbilitiesAmong(_abilities); }
    // Only reports the limit: the list of abilities may be longer, and nothing here cuts it down.
    int MaxEquippedAbilities() const { return _maxAbilities; }

    bool TryGetAbility(std::string_view abilityKey, Ref<IWorkerAbilityDefinition>& ability) const {
        return TryGetAbilityAmong(_abilities, abilityKey, ability);
    }

    std::string ToString() const override { return ListElementLabel(); }

private:
    LocalizedString _location;
    int _manaCost = 0;
    // A config left at its defaults costs no mana and allows one equipped ability.
    int _maxAbilities = 1;
    std::vector<Ref<IWorkerAbilityDefinition>> _abilities;
};

using WorkerConfigAsset = DataConfigAssetBase<WorkerConfig>;

} // namespace Quill::FW2
