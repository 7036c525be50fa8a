/*
 * Finds the control that a key stands for and plays a whole tap on it. Enabled components stand in
 * a roster; Find asks those that take the key for a place where a tap would reach them and keeps
 * the one drawn furthest forward. Press works out that place afresh and hands it to Tap, which
 * sends down, up and click to the handlers around the front-most hit. Reachability rests on the
 * same raycast that Tap uses, so the two agree on what is hit.
 */
#include "Engine/UI/Pointer/PressedByKey.h"

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawOrder.h"
#include "Engine/Graphics/Roster.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "Engine/UI/Pointer/EventDelivery.h"
#include "Engine/UI/Pointer/EventSystem.h"
#include "Engine/UI/Pointer/PointerHandlers.h"
#include "Engine/UI/ScreenPoints.h"

#include <algorithm>
#include <iterator>

namespace Quill::Engine {

namespace {

/// How far forward the nearest drawable on or above the object is drawn: a control is drawn with its canvas.
std::ptrdiff_t DrawingPlaceOf(const std::vector<Handle<Drawable>>& sequence, Handle<SceneObject> object) {
    // The nearest ancestor with a drawable in the sequence decides, and a drawable that is not in
    // it is passed over. A higher index is drawn later, so further in front.
    for (; object; object = object->Parent()) {
        for (const Ref<Component>& component : object->Components()) {
            const Handle<Drawable> drawable = component.As<Drawable>();
            const auto found = drawable ? std::ranges::find(sequence, drawable) : sequence.end();
            if (found != sequence.end()) {
                return found - sequence.begin();
            }
        }
    }
    // Below every real index, so a control with no drawn ancestor loses to one that has any.
    return -1;
}

template <class Handler>
void Send(const Handle<SceneObject>& object, void (Handler::*function)(PointerEventData&), PointerEventData& pointer) {
    const Ref<SceneObject> target = object;
    LogFailureOf(target.Get(), [&] { DeliverEvent<Handler>(object, function, pointer); });
}

} // namespace

QUILL_REGISTER(PressedByKey, Component);

void PressedByKey::Describe(TypeBuilder<PressedByKey>& type) {
    type.Field<&PressedByKey::_keys>("keys").Field<&PressedByKey::_endsWindow>("endsWindow");
}

bool PressedByKey::TakesKey(Key key) const {
    return std::ranges::find(_keys, key) != _keys.end() || (_endsWindow && (key == Key::Back || key == Key::Enter));
}

Handle<PressedByKey> PressedByKey::Find(Key key) {
    const std::vector<PressedByKey*>& members = Roster<PressedByKey>::Members();
    std::vector<std::pair<Handle<PressedByKey>, Vec2>> reachable;
    for (PressedByKey* member : members) {
        if (member->TakesKey(key)) {
            if (const std::optional<Vec2> place = member->ReachablePlace()) {
                reachable.emplace_back(member, *place);
            }
        }
    }
    if (reachable.empty()) {
        return nullptr;
    }
    const std::vector<Handle<Drawable>> sequence = DrawOrder().ForEveryPass();
    auto front = reachable.begin();
    std::ptrdiff_t frontPlace = DrawingPlaceOf(sequence, front->first->GetObject());
    for (auto entry = std::next(front); entry != reachable.end(); ++entry) {
        // Of two drawn with one canvas, the one enabled later, as a window opened over a screen is.
        const std::ptrdiff_t place = DrawingPlaceOf(sequence, entry->first->GetObject());
        // A tie goes to the later entry: places 4, 7, 7 choose the third, where a plain
        // greater-than would keep the second.
        if (place >= frontPlace) {
            front = entry;
            frontPlace = place;
        }
    }
    return front->first;
}

bool PressedByKey::Press() {
    // Looked up again because the layout may have changed since Find chose this control.
    const std::optional<Vec2> place = ReachablePlace();
    if (!place) {
        return false;
    }
    Tap(*place);
    return true;
}

void PressedByKey::OnEnable() {
    Roster<PressedByKey>::Join(*this);
}

void PressedByKey::OnDisable() {
    Roster<PressedByKey>::Leave(*this);
}

std::optional<Vec2> PressedByKey::ReachablePlace() const {
    const std::optional<Vec2> place = ScreenPlaceOf(*GetObject());
    if (!place || !Screen::Area().Contains(*place)) {
        return std::nullopt;
    }
    const std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(*place);
    // Only the front-most hit counts: a panel over the button is hit first and makes it
    // unreachable, even though the button is further down the list.
    if (hits.empty() || !hits.front().object->IsChildOf(GetObject())) {
        return std::nullopt;
    }
    return place;
}

void PressedByKey::Tap(Vec2 place) {
    // Taking the front needs at least one hit, which Press has just made sure of through
    // ReachablePlace.
    const RaycastResult hit = GraphicRaycaster::RaycastAll(place).front();
    const Ref<PointerEventData> pointer = New<PointerEventData>(EventSystem::Current());
    pointer->position = place;
    pointer->pressPosition = place;
    pointer->currentRaycast = hit;
    pointer->pressCamera = hit.raycaster ? hit.raycaster->EventCamera() : nullptr;
    const Handle<SceneObject> downHandler = FindEventHandler<IPointerDownHandler>(hit.object);
    pointer->clickCandidate = FindEventHandler<IPointerClickHandler>(hit.object);
    // With down handled by an icon and click by its parent button, the icon gets the up; with no
    // down handler, the button gets both up and click.
    pointer->pressedObject = downHandler ? downHandler : pointer->clickCandidate;
    pointer->isPressed = true;
    Send(downHandler, &IPointerDownHandler::OnPointerDown, *pointer);
    // Cleared before up and click, so that their handlers see a pointer already released.
    pointer->isPressed = false;
    Send(pointer->pressedObject, &IPointerUpHandler::OnPointerUp, *pointer);
    Send(pointer->clickCandidate, &IPointerClickHandler::OnPointerClick, *pointer);
}

} // namespace Quill::Engine
