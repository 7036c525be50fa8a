/*
 * Binds the fields of the designers' ability list to the names used by reflection. The catalog
 * exposes only its list, and each entry describes its own fields, so a new field of an entry has
 * to be added to the entry's Describe.
 */
#include "FW2/Core/Roster/TemporaryAbilityCatalog.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(TemporaryAbilityCatalog, Asset);

void TemporaryAbilityDefinition::Describe(TypeBuilder<TemporaryAbilityDefinition>& type) {
    using Self = TemporaryAbilityDefinition;
    // The flag and the second description are bound separately, so a text can be present while the
    // flag is false.
    type.Field<&Self::_abilityName>("abilityName")
        .Field<&Self::_abilityDescription>("abilityDescription")
        .Field<&Self::_hasSecondDescription>("hasSecondDescription")
        .Field<&Self::_abilityDescriptionSecond>("abilityDescriptionSecond")
        .Field<&Self::_abilityDescriptionSecondArgumentKey>("abilityDescriptionSecondArgumentKey")
        .Field<&Self::_abilityIcon>("abilityIcon")
        .Field<&Self::_abilityBaseValue>("abilityBaseValue")
        .Field<&Self::_abilityMaxValue>("abilityMaxValue")
        .Field<&Self::_abilityOwners>("abilityOwners");
}

void TemporaryAbilityCatalog::Describe(TypeBuilder<TemporaryAbilityCatalog>& type) {
    type.Field<&TemporaryAbilityCatalog::_abilities>("abilities");
}

} // namespace Quill::FW2
