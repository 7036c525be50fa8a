/*
 * Binds the two bonus numbers to their keys and prints them as text.
 */
#include "FW2/Core/Config/ComboBonus.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

void ComboBonus::Describe(TypeBuilder<ComboBonus>& type) {
    type.Field<&ComboBonus::_percentBonus>("percentBonus").Field<&ComboBonus::_valueBonus>("valueBonus");
}

std::string ComboBonus::ToString() const {
    // The doubled braces print as single ones.
    return Format("ComboBonus {{ PercentBonus = {0}, ValueBonus = {1} }}", _percentBonus, _valueBonus);
}

} // namespace Quill::FW2
