/*
 * Carries an object under a finger and reports to the drop zone beneath it. The responder's hold,
 * held and release events, subscribed in Observe, drive OnHold, OnHeld and OnRelease. OnHold
 * remembers the local position in _home, OnHeld moves the object and then asks the raycaster for a
 * zone, and OnRelease drops on that zone before going home. _dropZone is the one zone currently
 * entered; OnEnter, OnExit and OnDrop keep it in step with what listeners and the zone are told.
 */
#include "Vellum/Core/Touch/Drag/DraggableBehaviour.h"

#include "Engine/Scene/Transform.h"
#include "Vellum/Core/Touch/TouchBase.h"

#include <utility>

namespace Quill::Vellum {

QUILL_REGISTER(DraggableBehaviour, TouchableReactor<DragResponder>);

void DraggableBehaviour::Describe(TypeBuilder<DraggableBehaviour>& type) {
    type.Field<&DraggableBehaviour::_dropZoneRaycaster>("dropZoneRaycaster")
        .Field<&DraggableBehaviour::_onHold>("onHold")
        .Field<&DraggableBehaviour::_onHeld>("onHeld")
        .Field<&DraggableBehaviour::_onRelease>("onRelease")
        .Field<&DraggableBehaviour::_onEnter>("onEnter")
        .Field<&DraggableBehaviour::_onExit>("onExit")
        .Field<&DraggableBehaviour::_onDrop>("onDrop");
}

Handle<IHolder> DraggableBehaviour::ActiveHolder() const {
    return BoundTarget() ? BoundTarget()->ActiveHolder() : nullptr;
}

bool DraggableBehaviour::OnHold(const Handle<IHolder>& holder) {
    if (holder.Is<TouchBase>()) {
        // A hold that ended unheard, with the responder or this switched off, left it inside its last zone.
        OnExit(DropZone());
        // A hold that ended unheard did not bring it home, and where it was left is not home.
        if (!_home) {
            _home = GetTransform()->LocalPosition();
        }
        _onHold.Raise(this);
        return true;
    }
    // A dropper that is no touch starts no carry: it only becomes the dropper the raycaster
    // filters with, and the hold is still answered with false.
    if (_dropZoneRaycaster && holder.Is<IDropper>()) {
        _dropZoneRaycaster->SetDropper(holder.As<IDropper>());
    }
    return false;
}

void DraggableBehaviour::OnHeld() {
    const Handle<TouchBase> touch = ActiveHolder().As<TouchBase>();
    if (!touch) {
        return;
    }
    GetTransform()->SetPosition(Vec3(touch->WorldPosition(), 0.0f));
    _onHeld.Raise(this);
    if (!ActiveDropper()) {
        return;
    }
    const Handle<IDropZone> zone = FindZone(touch->State()->Position());
    // The old zone must be left before OnEnter overwrites _dropZone, or it would hear no exit.
    // Going from zone A to B gives exit A, enter B; going from A to open ground gives only exit A.
    if (_dropZone != zone) {
        OnExit(DropZone());
    }
    OnEnter(zone);
}

void DraggableBehaviour::OnRelease() {
    if (ActiveHolder().Is<TouchBase>()) {
        _onRelease.Raise(this);
        OnDrop(DropZone());
        GoHome();
    }
}

void DraggableBehaviour::GoHome() {
    // Emptying _home as it is read makes a second call do nothing: a release followed by Unobserve
    // moves the object once.
    if (const std::optional<Vec3> home = std::exchange(_home, std::nullopt)) {
        GetTransform()->SetLocalPosition(*home);
    }
}

bool DraggableBehaviour::CanDrop(const Handle<IDropZone>& dropZone) {
    return !_filterDelegate || _filterDelegate(this, dropZone);
}

void DraggableBehaviour::OnEnter(const Handle<IDropZone>& dropZone) {
    if (!dropZone) {
        return;
    }
    _dropZone = dropZone;
    _onEnter.Raise({{this, dropZone}});
    dropZone->OnEnter(ActiveDropper(), this);
}

void DraggableBehaviour::OnExit(const Handle<IDropZone>& dropZone) {
    if (!dropZone || dropZone != _dropZone) {
        return;
    }
    _onExit.Raise({{this, dropZone}});
    // Callers here pass DropZone(), a copy. A reference to _dropZone itself would turn null on
    // this line, before the zone is told.
    _dropZone = nullptr;
    dropZone->OnExit(ActiveDropper(), this);
}

void DraggableBehaviour::OnDrop(const Handle<IDropZone>& dropZone) {
    if (!dropZone || dropZone != _dropZone) {
        return;
    }
    _onDrop.Raise({{this, dropZone}});
    _dropZone = nullptr;
    dropZone->OnReceive(ActiveDropper(), this);
}

Observable<DroppableEventData> DraggableBehaviour::OnEnterAsObservable() const {
    return _onEnter.As<DroppableEventData>();
}

Observable<DroppableEventData> DraggableBehaviour::OnExitAsObservable() const {
    return _onExit.As<DroppableEventData>();
}

Observable<DroppableEventData> DraggableBehaviour::OnDropAsObservable() const {
    return _onDrop.As<DroppableEventData>();
}

void DraggableBehaviour::OnFirstFrame() {
    if (_dropZoneRaycaster) {
        _dropZoneRaycaster->Initialize();
        // Accepts skips both filters until dropper and droppable are set; this gives the
        // droppable, FindZone the dropper before each search.
        _dropZoneRaycaster->SetDroppable(this);
    }
}

void DraggableBehaviour::Observe(DragResponder& responder) {
    _listeners += responder.OnHoldAsObservable().Subscribe(this, [this] { OnHold(ActiveHolder()); });
    _listeners += responder.OnHeldAsObservable().Subscribe(this, &DraggableBehaviour::OnHeld);
    _listeners += responder.OnReleaseAsObservable().Subscribe(this, &DraggableBehaviour::OnRelease);
}

void DraggableBehaviour::Unobserve() {
    // A release that it will not hear would leave it where the finger was.
    GoHome();
    TouchableReactor::Unobserve();
}

Handle<IDropZone> DraggableBehaviour::FindZone(Vec2 screenPoint) {
    Handle<IDropZone> zone;
    if (_dropZoneRaycaster) {
        _dropZoneRaycaster->SetDropper(ActiveDropper());
        // The result can be ignored, since TryHit empties zone on a miss.
        _dropZoneRaycaster->TryHit(screenPoint, zone);
    }
    return zone;
}

} // namespace Quill::Vellum
