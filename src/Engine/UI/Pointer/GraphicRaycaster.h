#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Pointer/PointerEventData.h"

#include <vector>

namespace Quill::Engine {

/// Lets pointers hit the graphics on and below its canvas. Each graphic answers to the nearest raycaster above it,
/// so disabling one on an inner canvas lets pointers through that part alone.
class GraphicRaycaster final : public Component {
public:
    /// Every graphic under the point that an enabled raycaster answers for, the front-most first.
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
    /// The same, written into `results` in the room it has: a pointer is looked up on every frame, even at rest.
    static void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results);

    /// Those of them that this raycaster answers for.
    std::vector<RaycastResult> Raycast(Vec2 screenPoint) const;

    /// None on an overlay canvas.
    Handle<Camera> EventCamera() const;
};

} // namespace Quill::Engine
