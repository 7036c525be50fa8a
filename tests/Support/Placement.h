#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

namespace Quill::Engine {
class SceneObject;
} // namespace Quill::Engine

namespace Quill::Testing {

/// Where a rectangle lies in the world, which for a screen's canvas is in pixels from the lower left.
Engine::Rect WorldRectOf(const Engine::Handle<Engine::SceneObject>& object);

/// Whether `inner` lies wholly within `outer`, edges included.
bool Encloses(const Engine::Rect& outer, const Engine::Rect& inner);

} // namespace Quill::Testing
