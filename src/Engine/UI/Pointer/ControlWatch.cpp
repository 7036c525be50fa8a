#include "Engine/UI/Pointer/ControlWatch.h"

#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Rendering.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Pointer/EventDelivery.h"
#include "Engine/UI/Pointer/PointerHandlers.h"
#include "Engine/UI/PressHold.h"
#include "Engine/UI/ScreenPoints.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Quill::Engine {

namespace {

/// What went from over the control, as the player sees it; a graphic of its own was part of it, not over it, and one
/// drawn under it hid nothing of it.
void Uncover(ControlStand& stand, std::span<const PressHold::GoneCover> covers) {
    SceneObject& control = *stand.object;
    const std::optional<Rect> rect = ScreenRectOf(control);
    // Kept with its room: every control on screen is asked in each frame in which something went.
    thread_local std::vector<std::int64_t> drawnPlace;
    DrawnPlaceOf(control, drawnPlace);
    for (const PressHold::GoneCover& cover : covers) {
        const bool wasItsOwn = cover.parent && cover.parent->IsChildOf(Handle<SceneObject>(&control));
        const bool wasUnder = !cover.drawnPlace.empty() && !drawnPlace.empty() && cover.drawnPlace < drawnPlace;
        if (!wasItsOwn && !wasUnder && (!rect || rect->Overlaps(cover.screenRect))) {
            PressHold::NoteControlCame(stand, cover.time, cover.wasThePlayerPressing);
        }
    }
}

/// A control that moved or grew on screen came anew where it is now drawn: one that slides or grows in with its panel
/// is seen once it comes to rest. Its own shrink as it is pressed is drawn, not moved; a fade moves nothing.
void FollowMoves(ControlStand& stand) {
    // The least move that a player's eye takes for one.
    constexpr float LeastMovePixels = 1.0f;
    const Transform& transform = *stand.object->GetTransform();
    transform.LocalToWorld();
    if (stand.drawnRect && transform.MoveCount() == stand.moveCount) {
        return;
    }
    stand.moveCount = transform.MoveCount();
    const std::optional<Rect> rect = ScreenRectOf(*stand.object);
    if (!rect) {
        return;
    }
    const bool hasMoved =
        stand.drawnRect &&
        (glm::any(glm::greaterThanEqual(glm::abs(rect->Min() - stand.drawnRect->Min()), Vec2(LeastMovePixels))) ||
         glm::any(glm::greaterThanEqual(glm::abs(rect->Max() - stand.drawnRect->Max()), Vec2(LeastMovePixels))));
    stand.drawnRect = rect;
    if (hasMoved && !stand.isPressed) {
        PressHold::NoteControlCame(stand);
    }
}

} // namespace

void WatchControls() {
    // Kept with their room, in exchange for the list of those that go next.
    thread_local std::vector<PressHold::GoneCover> covers;
    const size_t goneCount = PressHold::TakeGoneCovers(covers);
    const std::span<const PressHold::GoneCover> gone(covers.data(), goneCount);
    for (const auto& [object, stand] : PressHold::Controls()) {
        if (!stand->isDrawn && Rendering::ShownFrames() > stand->shownFramesAsItCame) {
            PressHold::NoteControlDrawn(*stand);
        }
        FollowMoves(*stand);
        if (!gone.empty()) {
            Uncover(*stand, gone);
        }
    }
}

bool HasControlStood(const Handle<SceneObject>& object, double pressTime) {
    // What went from over a control in this frame has not been watched yet.
    WatchControls();
    const Handle<SceneObject> control = FindEventHandler<IPointerClickHandler>(object);
    const ControlStand* stand = control ? PressHold::StandOf(*control) : nullptr;
    return !stand || PressHold::HasStoodFor(*stand, pressTime);
}

} // namespace Quill::Engine
