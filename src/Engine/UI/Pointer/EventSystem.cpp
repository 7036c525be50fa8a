/*
 * Turns each frame's touches, mouse state and keystrokes into events for the handlers on scene
 * objects. ProcessFrame brings the control watch up to date, then takes touches, the mouse and
 * keys in that order. Each finger and each mouse button has its own PointerEventData in _pointers,
 * which carries what Press found on to Drag and ReleasePointer. A click goes out only if the
 * control is still the one pressed, in the same place and under no hold. Handlers run inside these
 * calls and may switch the system off, so the loops keep asking whether it is still the current
 * one.
 */
#include "Engine/UI/Pointer/EventSystem.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "Engine/UI/Pointer/ControlWatch.h"
#include "Engine/UI/Pointer/EventDelivery.h"
#include "Engine/UI/Pointer/PointerHandlers.h"
#include "Engine/UI/Pointer/PressedByKey.h"
#include "Engine/UI/PressHold.h"

#include <algorithm>
#include <utility>

namespace Quill::Engine {

namespace {

/// A handler that throws must not leave the pointer half pressed.
template <class Handler>
void SendPointerEvent(Handle<SceneObject> object, void (Handler::*function)(PointerEventData&),
                      PointerEventData& pointer) {
    // A handler may destroy its own object, so a Ref holds it until LogFailureOf, which is given
    // its address, has returned. An empty object is allowed: DeliverEvent then does nothing.
    const Ref<SceneObject> source = object;
    LogFailureOf(source.Get(), [&] { DeliverEvent<Handler>(object, function, pointer); });
}

/// Whether `hovered` is the object and its parents, nearest first.
bool IsChainOf(const std::vector<Handle<SceneObject>>& hovered, Handle<SceneObject> object) {
    for (const Handle<SceneObject>& entry : hovered) {
        if (!object || entry != object) {
            return false;
        }
        object = object->Parent();
    }
    // The list has ended, so the parents must have ended too. An empty list matches an empty
    // object, which covers a pointer that stays over nothing.
    return !object;
}

void HoverOver(PointerEventData& pointer, Handle<SceneObject> object) {
    // A pointer at rest stays over the same objects frame after frame, and then nothing is sent or made.
    if (IsChainOf(pointer.hovered, object)) {
        return;
    }
    std::vector<Handle<SceneObject>> hovered;
    for (; object; object = object->Parent()) {
        hovered.push_back(object);
    }
    // The new chain is stored before the first event, so handlers find it in the pointer. The
    // loops walk local copies, which a handler cannot change under them.
    const std::vector<Handle<SceneObject>> before = std::exchange(pointer.hovered, hovered);
    for (const Handle<SceneObject>& left : before) {
        // Parents common to both chains get neither exit nor enter: going from one button to its
        // sibling tells only the two buttons. All exits go out before the first enter.
        if (std::ranges::find(hovered, left) == hovered.end()) {
            SendPointerEvent(left, &IPointerExitHandler::OnPointerExit, pointer);
        }
    }
    for (const Handle<SceneObject>& under : hovered) {
        if (std::ranges::find(before, under) == before.end()) {
            SendPointerEvent(under, &IPointerEnterHandler::OnPointerEnter, pointer);
        }
        if (pointer.delta != Vec2()) {
            SendPointerEvent(under, &IPointerMoveHandler::OnPointerMove, pointer);
        }
    }
}

/// Where the object stands, and how its parent lies: a screen that moves, grows or turns changes it, and the object's
/// own scale does not, as a control may shrink itself while it is pressed.
Matrix PlacementOf(const Handle<SceneObject>& object) {
    if (!object) {
        return Matrix(1.0f);
    }
    const Handle<SceneObject> parent = object->Parent();
    Matrix placement = parent ? parent->GetTransform()->LocalToWorld() : Matrix(1.0f);
    // Column 3 of the matrix is the translation, so the object's own position replaces its
    // parent's while the parent's turn and scale stay.
    placement[3] = Vec4(object->GetTransform()->Position(), 1.0f);
    return placement;
}

/// A control that came, moved or changed what it does only a moment before the press, or after it, was not seen by
/// the player, whose press was meant for what stood there before.
bool HasStoodFor(const Handle<SceneObject>& control, double pressTime) {
    const ControlStand* stand = control ? PressHold::StandOf(*control) : nullptr;
    // A control without a stand is not being watched, and counts as having stood long enough.
    return !stand || PressHold::HasStoodFor(*stand, pressTime);
}

/// A control on a screen that has only just come was not seen by the player, whose tap or key was meant for what it
/// covers.
bool IsOnComingScreen(const Handle<SceneObject>& control) {
    const Handle<Canvas> screen = Canvas::ScreenOf(control);
    return screen && PressHold::IsScreenComing(screen->GetObject());
}

/// A control that moved under the finger, as a screen that slides or grows in, is not where the player saw it; and a
/// press made before a tap's work had shown its screen was meant for the screen that was there.
bool IsClickStillMeant(const PointerEventData& pointer, const Handle<SceneObject>& clicked) {
    // The order matters: clicked is known to be there before the later tests look at it. The
    // placement is compared exactly, so any move of the control between press and release drops
    // the click.
    return clicked && clicked == pointer.clickCandidate && PlacementOf(clicked) == pointer.clickCandidatePlacement &&
           pointer.pressHoldGeneration == PressHold::Generation() && !PressHold::IsAnyHeld() &&
           !IsOnComingScreen(clicked) && HasStoodFor(clicked, pointer.pressTime);
}

} // namespace

bool EventSystem::IsSecondTapOnAnotherScreen(const Handle<SceneObject>& clicked) const {
    // Quick taps on one screen all count. Only a tap that follows the last accepted click within
    // DoubleTapSeconds and lands on a different screen is refused.
    return Time::PreciseUnscaled() - _lastClick.time < DoubleTapSeconds &&
           Canvas::ScreenOf(clicked) != _lastClick.screen;
}

void EventSystem::NoteClick(const Handle<SceneObject>& clicked) {
    _lastClick = {.time = Time::PreciseUnscaled(), .screen = Canvas::ScreenOf(clicked)};
}

void EventSystem::ReleasePointer(PointerEventData& pointer) {
    // Clearing the flag first makes a second release do nothing, such as the CancelPointer that
    // follows a lifted finger, or one caused by a handler called below.
    if (!std::exchange(pointer.isPressed, false)) {
        return;
    }
    // Looked up before OnPointerUp, whose handler may rearrange the objects, but judged after it,
    // so a control which that handler moved or destroyed gets no click.
    const Handle<SceneObject> clicked = FindEventHandler<IPointerClickHandler>(pointer.currentRaycast.object);
    SendPointerEvent(pointer.pressedObject, &IPointerUpHandler::OnPointerUp, pointer);
    if (IsClickStillMeant(pointer, clicked) && !IsSecondTapOnAnotherScreen(clicked)) {
        // Noted before the handler runs, as the click may close the screen that has to be
        // remembered.
        NoteClick(clicked);
        SendPointerEvent(clicked, &IPointerClickHandler::OnPointerClick, pointer);
    }
    if (pointer.isDragging) {
        SendPointerEvent(pointer.draggedObject, &IEndDragHandler::OnEndDrag, pointer);
    }
    // Cleared last, so that the handlers of up, click and drag end can still read these from the
    // pointer.
    pointer.pressedObject = nullptr;
    pointer.clickCandidate = nullptr;
    pointer.draggedObject = nullptr;
    pointer.isDragging = false;
}

/// Ends whatever the pointer was doing, without a click.
void EventSystem::CancelPointer(PointerEventData& pointer) {
    // An empty candidate equals no clicked control, so the release below still sends up and drag
    // end, but never a click.
    pointer.clickCandidate = nullptr;
    ReleasePointer(pointer);
    HoverOver(pointer, nullptr);
}

QUILL_REGISTER(EventSystem, Component);

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Field<&EventSystem::_dragThreshold>("dragThreshold");
}

Handle<EventSystem> EventSystem::Current() {
    const std::vector<EventSystem*>& systems = Roster<EventSystem>::Members();
    // Only the first system on the roster is current; the others still get their frames, but take
    // no input in them.
    return systems.empty() ? nullptr : systems.front();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const {
    return GraphicRaycaster::RaycastAll(screenPoint);
}

void EventSystem::OnEnable() {
    Roster<EventSystem>::Join(*this);
    _frameSubscription = Global<FrameLoop>().On(FramePhase::Interaction).Subscribe(this, &EventSystem::ProcessFrame);
}

void EventSystem::OnDisable() {
    Roster<EventSystem>::Leave(*this);
    _frameSubscription.Dispose();
    _focused = nullptr;
    _waitingKeyPresses.clear();
    // The map is emptied before any handler runs, so the loop walks entries that nothing else can
    // reach through _pointers. The roster was left earlier, which ends the loops of a frame in
    // progress.
    for (const auto& [pointerId, pointer] : std::exchange(_pointers, {})) {
        CancelPointer(*pointer);
    }
}

void EventSystem::ProcessFrame() {
    // A finger held down is a player busy tapping, whose press may be meant for what stands under it now.
    if (std::ranges::any_of(_pointers, [](const auto& entry) { return entry.second->isPressed; })) {
        PressHold::NotePress();
    }
    WatchControls();
    // Any handler may switch this system off.
    for (const Touch& touch : Input::Touches()) {
        if (Current() == this) {
            ProcessTouch(touch);
        }
    }
    if (Current() == this && Input::Mouse().isPresent) {
        ProcessMouse(Input::Mouse());
    }
    if (Current() == this) {
        ProcessKeys();
    }
}

void EventSystem::ProcessKeys() {
    // Presses what the previous frame queued before queueing anew. A keystroke thus presses its
    // control a frame later, once it has been checked that the control still stands as it did.
    PressWaitingKeys();
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        if (Current() != this) {
            return;
        }
        if (keystroke.key != Key::None) {
            PressHold::NotePress();
        }
        // The focus is asked first, so it is also offered strokes without a key and those made
        // under a hold. The other two tests only keep such strokes from reaching controls.
        if (IsTakenByFocus(keystroke) || keystroke.key == Key::None || PressHold::IsAnyHeld()) {
            continue;
        }
        if (const Handle<PressedByKey> control = PressedByKey::Find(keystroke.key);
            control && !IsOnComingScreen(control->GetObject()) &&
            HasStoodFor(control->GetObject(), Time::PreciseUnscaled())) {
            _waitingKeyPresses.push_back({.key = keystroke.key,
                                          .control = control,
                                          .placement = PlacementOf(control->GetObject()),
                                          .holdGeneration = PressHold::Generation()});
        }
    }
}

void EventSystem::PressWaitingKeys() {
    // A press may open or close screens, and bring more keys.
    const std::vector<WaitingKeyPress> waiting = std::exchange(_waitingKeyPresses, {});
    for (const WaitingKeyPress& press : waiting) {
        if (Current() != this) {
            return;
        }
        // Tested anew for each entry, as an earlier press in the list may have moved the control,
        // started a hold or, by its NoteClick, made this one a second tap on another screen.
        const bool isStillMeant = press.control && PressedByKey::Find(press.key) == press.control &&
                                  PlacementOf(press.control->GetObject()) == press.placement &&
                                  press.holdGeneration == PressHold::Generation() && !PressHold::IsAnyHeld() &&
                                  !IsOnComingScreen(press.control->GetObject()) &&
                                  !IsSecondTapOnAnotherScreen(press.control->GetObject());
        if (isStillMeant) {
            NoteClick(press.control->GetObject());
            press.control->Press();
        }
    }
}

bool EventSystem::IsTakenByFocus(const Keystroke& keystroke) {
    if (!_focused) {
        return false;
    }
    bool isTaken = false;
    const Ref<SceneObject> focused = _focused;
    // The handler is called on the left of the `||`, so each one on the object gets the keystroke
    // even when another has taken it. If one throws, the answers given before it still count.
    LogFailureOf(focused.Get(), [&] {
        DeliverEvent<IKeystrokeHandler>(
            focused, [&](IKeystrokeHandler& handler) { isTaken = handler.OnKeystroke(keystroke) || isTaken; });
    });
    return isTaken;
}

void EventSystem::ProcessTouch(const Touch& touch) {
    const Ref<PointerEventData> pointer = PointerAt(touch.fingerId, touch.position);
    pointer->currentRaycast = FrontHitAt(touch.position);
    // A cancelled touch skips hovering, pressing and dragging, and goes straight to CancelPointer
    // below.
    if (touch.phase != TouchPhase::Canceled) {
        HoverOver(*pointer, pointer->currentRaycast.object);
        if (touch.phase == TouchPhase::Began) {
            Press(*pointer);
        } else {
            Drag(*pointer);
        }
    }
    if (touch.phase == TouchPhase::Ended) {
        ReleasePointer(*pointer);
    }
    if (touch.HasLifted()) {
        // Erased before handlers run, so the finger's next touch starts with fresh data; the local
        // Ref keeps this pointer alive. After a normal end it is already released, and
        // CancelPointer has only the exits left to send.
        _pointers.erase(touch.fingerId);
        CancelPointer(*pointer);
    }
}

void EventSystem::ProcessMouse(const MouseState& mouse) {
    const RaycastResult hit = FrontHitAt(mouse.position);
    for (int index = 0; index < std::ssize(mouse.buttons) && Current() == this; ++index) {
        // Identifiers count down from MousePointerId, so each button keeps its own press and drag.
        const Ref<PointerEventData> pointer = PointerAt(PointerEventData::MousePointerId - index, mouse.position);
        pointer->button = static_cast<PointerButton>(index);
        pointer->currentRaycast = hit;
        pointer->scrollDelta = mouse.wheel;
        // All buttons share one position, so hovering and scrolling are left to a single pointer;
        // otherwise each button would send its own enter, exit and scroll.
        if (pointer->button == PointerButton::Left) {
            HoverOver(*pointer, hit.object);
            if (mouse.wheel != Vec2()) {
                SendPointerEvent(FindEventHandler<IScrollHandler>(hit.object), &IScrollHandler::OnScroll, *pointer);
            }
        }

        const ButtonState& button = mouse.buttons[index];
        // Down is handled before up, so a button that did both within one frame still makes a
        // whole click.
        if (button.wentDown) {
            Press(*pointer);
        } else {
            Drag(*pointer);
        }
        if (button.wentUp) {
            ReleasePointer(*pointer);
        }
    }
}

Ref<PointerEventData> EventSystem::PointerAt(int pointerId, Vec2 position) {
    Ref<PointerEventData>& pointer = _pointers[pointerId];
    if (!pointer) {
        pointer = New<PointerEventData>(this);
        pointer->pointerId = pointerId;
        // Starting at the present position makes the first delta zero instead of a jump from the
        // origin. Later, a move from (10, 10) to (14, 10) gives (4, 0).
        pointer->position = position;
    }
    pointer->delta = position - std::exchange(pointer->position, position);
    return pointer;
}

RaycastResult EventSystem::FrontHitAt(Vec2 screenPoint) const {
    // The list is a member that the next call fills again, so the front hit is returned as a copy.
    GraphicRaycaster::RaycastAll(screenPoint, _hits);
    return _hits.empty() ? RaycastResult{.screenPosition = screenPoint} : _hits.front();
}

void EventSystem::Press(PointerEventData& pointer) {
    PressHold::NotePress();
    const RaycastResult hit = pointer.currentRaycast;
    pointer.isPressed = true;
    pointer.useDragThreshold = true;
    pointer.delta = {};
    pointer.pressPosition = pointer.position;
    pointer.pressTime = Time::PreciseUnscaled();
    // A press under a hold is no click, though it may still stop a list or drag it.
    pointer.pressHoldGeneration = PressHold::IsAnyHeld() ? PressHold::NoGeneration : PressHold::Generation();
    pointer.pressCamera = hit.raycaster ? hit.raycaster->EventCamera() : nullptr;
    pointer.clickCandidate = FindEventHandler<IPointerClickHandler>(hit.object);
    pointer.clickCandidatePlacement = PlacementOf(pointer.clickCandidate);
    if (IsOnComingScreen(pointer.clickCandidate)) {
        // This value makes the generation test in IsClickStillMeant fail at release, even if the
        // screen has come to rest by then. The down and drag handlers still get the press.
        pointer.pressHoldGeneration = PressHold::NoGeneration;
    }
    const Handle<SceneObject> downHandler = FindEventHandler<IPointerDownHandler>(hit.object);
    // Without a down handler the click candidate counts as pressed, so it still gets OnPointerUp,
    // and Drag can tell whether the drag belongs to another object.
    pointer.pressedObject = downHandler ? downHandler : pointer.clickCandidate;
    pointer.draggedObject = FindEventHandler<IDragHandler>(hit.object);
    // A press anywhere but on the focused object drops the focus. This comes before OnPointerDown,
    // so whatever that handler does to the focus is not undone.
    if (pointer.pressedObject != _focused) {
        _focused = nullptr;
    }

    SendPointerEvent(downHandler, &IPointerDownHandler::OnPointerDown, pointer);
    SendPointerEvent(pointer.draggedObject, &IInitializePotentialDragHandler::OnInitializePotentialDrag, pointer);
}

void EventSystem::Drag(PointerEventData& pointer) {
    if (!pointer.draggedObject || pointer.delta == Vec2()) {
        return;
    }
    if (!pointer.isDragging) {
        // Measured from where the press began, not from frame to frame: with a threshold of 10,
        // two moves of 6 in one direction start the drag on the second. A handler of
        // OnInitializePotentialDrag can turn the threshold off, as Press sets it before sending
        // that event.
        if (pointer.useDragThreshold && Distance(pointer.pressPosition, pointer.position) < _dragThreshold) {
            return;
        }
        // Set before OnBeginDrag, so a release caused by that handler still sends the matching
        // drag end.
        pointer.isDragging = true;
        SendPointerEvent(pointer.draggedObject, &IBeginDragHandler::OnBeginDrag, pointer);
        // When a list is dragged by a button in it, the button gives up its press: no click, and
        // its OnPointerUp at once. Emptying pressedObject keeps ReleasePointer from sending that
        // again. An object that is both pressed and dragged can still be clicked.
        if (pointer.pressedObject != pointer.draggedObject) {
            pointer.clickCandidate = nullptr;
            SendPointerEvent(std::exchange(pointer.pressedObject, nullptr), &IPointerUpHandler::OnPointerUp, pointer);
        }
    }
    // The frame that starts the drag also gets here, so the movement that crossed the threshold is
    // not lost.
    SendPointerEvent(pointer.draggedObject, &IDragHandler::OnDrag, pointer);
}

} // namespace Quill::Engine
