#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// How the designers describe one patron perk: its texts, icon, range of values and owners. Play reads the perk
/// configs instead; this record only keeps the designers' notes loadable.
class TemporaryPerkDefinition {
public:
    static void Describe(TypeBuilder<TemporaryPerkDefinition>& type);

    const LocalizedString& PerkName() const { return _perkName; }
    const LocalizedString& PerkDescription() const { return _perkDescription; }
    /// The argument under which the description takes the perk's value.
    const std::string& PerkDescriptionArgumentKey() const { return _perkDescriptionArgumentKey; }
    const LocalizedString& PerkDescriptionShort() const { return _perkDescriptionShort; }
    const AssetReference& PerkIcon() const { return _perkIcon; }
    int PerkBaseValue() const { return _perkBaseValue; }
    int PerkMaxValue() const { return _perkMaxValue; }
    const std::vector<Handle<PatronConfigAsset>>& PerkOwners() const { return _perkOwners; }

private:
    LocalizedString _perkName;
    LocalizedString _perkDescription;
    std::string _perkDescriptionArgumentKey;
    LocalizedString _perkDescriptionShort;
    AssetReference _perkIcon;
    int _perkBaseValue = 0;
    int _perkMaxValue = 0;
    std::vector<Handle<PatronConfigAsset>> _perkOwners;
};

/// The designers' list of patron perks. Nothing in the game reads it.
class TemporaryPerkCatalog final : public Asset {
public:
    static void Describe(TypeBuilder<TemporaryPerkCatalog>& type);

    const std::vector<TemporaryPerkDefinition>& Perks() const { return _perks; }

private:
    std::vector<TemporaryPerkDefinition> _perks;
};

} // namespace Quill::FW2
