/*
 * Registers and describes an amount of patience to give back, and compares two such amounts.
 */
#include "FW2/Core/Config/Patrons/PatienceRestoration.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatienceRestoration, TaggableMixin);

void PatienceRestoration::Describe(TypeBuilder<PatienceRestoration>& type) {
    type.Field<&PatienceRestoration::_percentRestored>("percentRestored")
        .Field<&PatienceRestoration::_valueRestored>("valueRestored");
}

// Tags count too, so equal amounts for different tags are not equal. The floats are compared
// exactly, without a tolerance.
bool PatienceRestoration::operator==(const PatienceRestoration& other) const {
    return _percentRestored == other._percentRestored && _valueRestored == other._valueRestored &&
           Tags() == other.Tags();
}

} // namespace Quill::FW2
