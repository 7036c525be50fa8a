#pragma once

#include "Engine/Events/Event.h"

namespace Quill::Engine {

/// Emits once a frame, after the components' updates.
Observable<> EveryFrame();

/// Emits every so many seconds of game time, the first time that long after subscribing.
Observable<> Interval(float seconds);

/// The same in real time.
Observable<> RealInterval(float seconds);

} // namespace Quill::Engine
