/*
 * Binds the fields of the designers' perk list to the names used by reflection, with one Describe
 * for the entries and one for the catalog that holds them.
 */
#include "FW2/Core/Roster/TemporaryPerkCatalog.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(TemporaryPerkCatalog, Asset);

void TemporaryPerkDefinition::Describe(TypeBuilder<TemporaryPerkDefinition>& type) {
    using Self = TemporaryPerkDefinition;
    // The base and maximum values are bound as two independent numbers; nothing here checks that
    // one is below the other.
    type.Field<&Self::_perkName>("perkName")
        .Field<&Self::_perkDescription>("perkDescription")
        .Field<&Self::_perkDescriptionArgumentKey>("perkDescriptionArgumentKey")
        .Field<&Self::_perkDescriptionShort>("perkDescriptionShort")
        .Field<&Self::_perkIcon>("perkIcon")
        .Field<&Self::_perkBaseValue>("perkBaseValue")
        .Field<&Self::_perkMaxValue>("perkMaxValue")
        .Field<&Self::_perkOwners>("perkOwners");
}

void TemporaryPerkCatalog::Describe(TypeBuilder<TemporaryPerkCatalog>& type) {
    type.Field<&TemporaryPerkCatalog::_perks>("perks");
}

} // namespace Quill::FW2
