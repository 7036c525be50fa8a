#pragma once

#include "Engine/Core/Handle.h"

namespace Quill::Engine {

class SceneObject;

/// Brings the stand of each control that is on up to date with what went from over it since. The event system calls it
/// on every frame, before it takes any press.
void WatchControls();

/// Whether a press at that time may click the control on or above the object, if any: one that has only just come,
/// moved or changed was not seen by the player. What waits to press as a person does asks it.
bool HasControlStood(const Handle<SceneObject>& object, double pressTime);

} // namespace Quill::Engine
