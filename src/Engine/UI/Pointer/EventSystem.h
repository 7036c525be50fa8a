#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Events/Subscription.h"
#include "Engine/Input/Input.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEventData.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Quill::Engine {

class Canvas;
class PressedByKey;

/// Turns fingers and the mouse into the events of `PointerHandlers.h`, at the start of each frame.
/// One is enough for the whole game; of several, only the current one works.
class EventSystem final : public Component {
public:
    static void Describe(TypeBuilder<EventSystem>& type);

    /// The one that has been enabled the longest; empty when there is none.
    static Handle<EventSystem> Current();

    /// Every object under the point that catches pointers, the front-most first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) const;

    /// The object that keystrokes are meant for. A press on anything else takes the focus from it.
    const Handle<SceneObject>& Focused() const { return _focused; }
    void SetFocused(const Handle<SceneObject>& object) { _focused = object; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void ProcessFrame();
    void ProcessTouch(const Touch& touch);
    void ProcessMouse(const MouseState& mouse);
    /// Each keystroke goes to the object with the focus, and a key that it leaves presses what it presses, on the next
    /// frame, if that still stands where it stood and no hold has been taken meanwhile.
    void ProcessKeys();
    void PressWaitingKeys();
    bool IsTakenByFocus(const Keystroke& keystroke);
    Ref<PointerEventData> PointerAt(int pointerId, Vec2 position);
    RaycastResult FrontHitAt(Vec2 screenPoint) const;

    void Press(PointerEventData& pointer);
    void Drag(PointerEventData& pointer);
    void ReleasePointer(PointerEventData& pointer);
    void CancelPointer(PointerEventData& pointer);
    /// The second tap of a double tap is meant for the screen of the first: where the first closed its window or opened
    /// another, the second, landing on a screen that it was not meant for, clicks nothing.
    bool IsSecondTapOnAnotherScreen(const Handle<SceneObject>& clicked) const;
    void NoteClick(const Handle<SceneObject>& clicked);

    /// In pixels.
    float _dragThreshold = 10.0f;
    /// The last look-up's hits, kept for their room.
    mutable std::vector<RaycastResult> _hits;
    /// A key's control, as it stood when the key came.
    struct WaitingKeyPress {
        Key key = Key::None;
        Handle<PressedByKey> control;
        Matrix placement{1.0f};
        std::uint64_t holdGeneration = 0;
    };
    std::vector<WaitingKeyPress> _waitingKeyPresses;
    struct LastClick {
        double time = -1000.0;
        Handle<Canvas> screen;
    };
    LastClick _lastClick;
    static constexpr double DoubleTapSeconds = 0.4;
    std::map<int, Ref<PointerEventData>> _pointers;
    Handle<SceneObject> _focused;
    Subscription _frameSubscription;
};

} // namespace Quill::Engine
