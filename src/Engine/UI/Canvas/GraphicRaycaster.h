#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEventData.h"

#include <cstdint>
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

    /// For a change that alters what look-ups find though no canvas's own tree changed: a canvas that joins, leaves or
    /// is nested anew, or a raycaster or group above every canvas. Each canvas's last answer stands until its tree, its
    /// placement or its camera changes, or this is called.
    static void NoteRulesChange();
    /// Renewed by each of those changes: whatever depends on how canvases nest can keep what it found while this holds.
    static std::uint64_t RulesStamp();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quill::Engine
