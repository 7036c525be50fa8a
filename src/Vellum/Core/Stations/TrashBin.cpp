/*
 * Registers a behaviour that adds nothing to its base class.
 */
#include "Vellum/Core/Stations/TrashBin.h"

namespace Quill::Vellum {

QUILL_REGISTER(TrashBin, BaseBehaviour);

} // namespace Quill::Vellum
