/*
 * Registers the component that publishes level signals, together with its base.
 */
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::Vellum {

QUILL_REGISTER(GameSessionEventPublisher, ScopedSignalPublisher<GameSessionEventBroadcaster>);

} // namespace Quill::Vellum
