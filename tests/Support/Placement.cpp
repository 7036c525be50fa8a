/*
 * Reduces an object's four world corners to an upright rectangle, and compares two such rectangles
 * by their edges, so that a test can check layout in world units.
 */
#include "Support/Placement.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Testing {

Engine::Rect WorldRectOf(const Engine::Handle<Engine::SceneObject>& object) {
    const auto corners = object->EnsureRectTransform()->WorldCorners();
    // Taking the smaller and larger value on each axis keeps `Min` below `Max` even when a
    // negative scale swaps the two corners.
    return Engine::Rect::FromCorners(glm::min(Engine::Vec2(corners[0]), Engine::Vec2(corners[2])),
                                     glm::max(Engine::Vec2(corners[0]), Engine::Vec2(corners[2])));
}

bool Encloses(const Engine::Rect& outer, const Engine::Rect& inner) {
    return inner.Min().x >= outer.Min().x && inner.Min().y >= outer.Min().y && inner.Max().x <= outer.Max().x &&
           inner.Max().y <= outer.Max().y;
}

} // namespace Quill::Testing
