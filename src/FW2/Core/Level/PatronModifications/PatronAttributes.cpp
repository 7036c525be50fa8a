/*
 * Finds the position of a patron's class and rarity in the table, comparing the class by its
 * localized text and the rarity by its exact string.
 */
#include "FW2/Core/Level/PatronModifications/PatronAttributes.h"

#include "Engine/Core/Log.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronAttributes, Component);

void ClassRarity::Describe(TypeBuilder<ClassRarity>& type) {
    type.Field<&ClassRarity::patronClass>("patronClass").Field<&ClassRarity::patronRarity>("patronRarity");
}

void PatronAttributes::Describe(TypeBuilder<PatronAttributes>& type) {
    type.Field<&PatronAttributes::_classRarityArray>("classRarityArray");
}

int PatronAttributes::FindIndex(const LocalizedString& patronClass, const std::string& patronRarity) const {
    const std::string wanted = patronClass.GetLocalizedString();
    Log::Info("Input: " + wanted + " and " + patronRarity);
    for (int index = 0; index < static_cast<int>(_classRarityArray.size()); ++index) {
        const ClassRarity& entry = _classRarityArray[index];
        const std::string text = entry.patronClass.GetLocalizedString();
        Log::Info(text + " and " + entry.patronRarity);
        // Both halves must match, and the first of several equal entries wins. Classes whose names
        // read the same in the current language can't be told apart here.
        if (text == wanted && entry.patronRarity == patronRarity) {
            return index;
        }
    }
    return 0;
}

} // namespace Quill::FW2
