/*
 * Registers the two non-template signal components with the type system, under `BaseBehaviour`.
 */
#include "Trellis/Signals/SignalPublisher.h"

namespace Quill::Trellis {

QUILL_REGISTER(SignalPublisher, BaseBehaviour);
QUILL_REGISTER(SignalComponent, BaseBehaviour);

} // namespace Quill::Trellis
