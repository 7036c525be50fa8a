#pragma once

#include "Trellis/Signals/SignalPublisher.h"
#include "Vellum/Core/IGameSessionEventChannel.h"

namespace Quill::Vellum {

using GameSessionEventBroadcaster = ScopedSignalBroadcaster<IGameSessionEventChannel>;

/// A component that publishes what happens in a level.
class GameSessionEventPublisher : public ScopedSignalPublisher<GameSessionEventBroadcaster> {};

} // namespace Quill::Vellum
