#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// How the designers describe one worker ability: its texts, icon, range of values and owners. Play reads the
/// ability configs instead; this record only keeps the designers' notes loadable.
class TemporaryAbilityDefinition {
public:
    static void Describe(TypeBuilder<TemporaryAbilityDefinition>& type);

    const LocalizedString& AbilityName() const { return _abilityName; }
    const LocalizedString& AbilityDescription() const { return _abilityDescription; }
    bool HasSecondDescription() const { return _hasSecondDescription; }
    const LocalizedString& AbilityDescriptionSecond() const { return _abilityDescriptionSecond; }
    /// The argument under which the second description takes its number.
    const std::string& AbilityDescriptionSecondArgumentKey() const { return _abilityDescriptionSecondArgumentKey; }
    const AssetReference& AbilityIcon() const { return _abilityIcon; }
    int AbilityBaseValue() const { return _abilityBaseValue; }
    int AbilityMaxValue() const { return _abilityMaxValue; }
    const std::vector<Handle<WorkerConfigAsset>>& AbilityOwners() const { return _abilityOwners; }

private:
    LocalizedString _abilityName;
    LocalizedString _abilityDescription;
    bool _hasSecondDescription = false;
    LocalizedString _abilityDescriptionSecond;
    std::string _abilityDescriptionSecondArgumentKey = "SECOND_NUMBER";
    AssetReference _abilityIcon;
    int _abilityBaseValue = 0;
    int _abilityMaxValue = 0;
    std::vector<Handle<WorkerConfigAsset>> _abilityOwners;
};

/// The designers' list of worker abilities, held by the worker detail window.
class TemporaryAbilityCatalog final : public Asset {
public:
    static void Describe(TypeBuilder<TemporaryAbilityCatalog>& type);

    const std::vector<TemporaryAbilityDefinition>& Abilities() const { return _abilities; }

private:
    std::vector<TemporaryAbilityDefinition> _abilities;
};

} // namespace Quill::FW2
