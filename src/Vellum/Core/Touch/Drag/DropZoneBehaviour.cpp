/*
 * Keeps the list of droppables now over a zone and raises events as they enter, leave or are
 * received, while placeables are received directly with no entered stage. A raycaster asks
 * CanReceive before it picks the zone; OnEnter and OnReceive do not ask again, so a caller that
 * skips the raycaster also skips the filters. A droppable has to go through OnEnter before OnExit
 * or OnReceive has an effect.
 */
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"

#include <algorithm>

namespace Quill::Vellum {

QUILL_REGISTER(DropZoneBehaviour, ColliderMappedBehaviour<DropZoneBehaviour>);

Observable<DropZoneEventData> DropZoneRole::OnReceiveAsObservable() const {
    return OnReceiveAsDropZoneAsObservable().As<DropZoneEventData>();
}

Observable<PlaceTargetEventData> PlaceTargetRole::OnReceiveAsObservable() const {
    return OnReceiveAsPlaceTargetAsObservable().As<PlaceTargetEventData>();
}

void DropZoneBehaviour::Describe(TypeBuilder<DropZoneBehaviour>& type) {
    type.Field<&DropZoneBehaviour::_onEnter>("onEnter")
        .Field<&DropZoneBehaviour::_onExit>("onExit")
        .Field<&DropZoneBehaviour::_onReceiveAsDropZone>("onReceiveAsDropZone")
        .Field<&DropZoneBehaviour::_onReceiveAsPlaceTarget>("onReceiveAsPlaceTarget");
}

std::vector<Handle<IDroppable>> DropZoneBehaviour::EnteredDroppables() const {
    std::vector<Handle<IDroppable>> living = _enteredDroppables;
    // Empty handles are removed from the copy only; the member list is pruned on the next new
    // entry.
    std::erase_if(living, [](const Handle<IDroppable>& droppable) { return !droppable; });
    return living;
}

bool DropZoneBehaviour::CanReceive(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) {
    return !_droppableFilterDelegate || _droppableFilterDelegate(this, dropper, droppable);
}

void DropZoneBehaviour::OnEnter(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) {
    // DraggableBehaviour::OnHeld calls this on every step over a zone; the check keeps it to one
    // event and one list entry per visit.
    if (HasEntered(droppable)) {
        return;
    }
    _enteredDroppables = EnteredDroppables();
    _enteredDroppables.push_back(droppable);
    _onEnter.Raise({{dropper, droppable, this}});
}

void DropZoneBehaviour::OnExit(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) {
    if (HasEntered(droppable)) {
        _onExit.Raise({{dropper, droppable, this}});
        // Removed only after the event, so listeners still find the droppable in
        // EnteredDroppables.
        std::erase(_enteredDroppables, droppable);
    }
}

void DropZoneBehaviour::OnReceive(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) {
    // Receiving also ends the stay: the droppable leaves the list without an exit event, and a
    // second receive does nothing until it enters again.
    if (HasEntered(droppable)) {
        _onReceiveAsDropZone.Raise({{dropper, droppable, this}});
        std::erase(_enteredDroppables, droppable);
    }
}

bool DropZoneBehaviour::CanReceive(const Handle<IPlacer>& placer, const Handle<IPlaceable>& placeable) {
    return !_placeableFilterDelegate || _placeableFilterDelegate(this, placer, placeable);
}

void DropZoneBehaviour::OnReceive(const Handle<IPlacer>& placer, const Handle<IPlaceable>& placeable) {
    _onReceiveAsPlaceTarget.Raise({{placer, placeable, this}});
}

Observable<DropZoneEventData> DropZoneBehaviour::OnEnterAsObservable() const {
    return _onEnter.As<DropZoneEventData>();
}

Observable<DropZoneEventData> DropZoneBehaviour::OnExitAsObservable() const {
    return _onExit.As<DropZoneEventData>();
}

Observable<OnReceiveDropZoneEventData> DropZoneBehaviour::OnReceiveAsDropZoneAsObservable() const {
    return _onReceiveAsDropZone;
}

Observable<OnReceivePlaceTargetEventData> DropZoneBehaviour::OnReceiveAsPlaceTargetAsObservable() const {
    return _onReceiveAsPlaceTarget;
}

bool DropZoneBehaviour::HasEntered(const Handle<IDroppable>& droppable) const {
    return std::ranges::count(_enteredDroppables, droppable) > 0;
}

} // namespace Quill::Vellum
