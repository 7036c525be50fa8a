/*
 * Checks a value's number against the count of events, so that `RaiseFor` never indexes outside
 * its list.
 */
#include "FW2/Core/Level/Patrons/PhaseEvents.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

void PhaseEventRelay::CheckIndex(int index, std::size_t count) {
    if (index < 0 || index >= static_cast<int>(count)) {
        throw OutOfRangeError(Format("{0} is not a value it knows.", index));
    }
}

} // namespace Quill::FW2
