/*
 * Registers the item view base class as a kind of BaseBehaviour.
 */
#include "Vellum/Core/Items/ItemViewBase.h"

namespace Quill::Vellum {

QUILL_REGISTER(ItemViewBase, BaseBehaviour);

} // namespace Quill::Vellum
