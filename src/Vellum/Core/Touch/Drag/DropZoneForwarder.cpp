/*
 * Passes enter, exit and receive calls on to a target zone and then raises its own forwarded
 * event, or acts as a plain zone when no target is set. The choice is made anew on each call.
 * While a target is set, the target keeps the list of entered droppables and raises the usual zone
 * events.
 */
#include "Vellum/Core/Touch/Drag/DropZoneForwarder.h"

namespace Quill::Vellum {

QUILL_REGISTER(DropZoneForwarder, DropZoneBehaviour);

void DropZoneForwarder::Describe(TypeBuilder<DropZoneForwarder>& type) {
    type.Field<&DropZoneForwarder::_target>("target")
        .Field<&DropZoneForwarder::_onEnterForwarded>("onEnterForwarded")
        .Field<&DropZoneForwarder::_onExitForwarded>("onExitForwarded")
        .Field<&DropZoneForwarder::_onReceiveAsDropZoneForwarded>("onReceiveAsDropZoneForwarded")
        .Field<&DropZoneForwarder::_onReceiveAsPlaceTargetForwarded>("onReceiveAsPlaceTargetForwarded")
        .Method<&DropZoneForwarder::SetTarget>("SetTarget")
        .Method<&DropZoneForwarder::ClearTarget>("ClearTarget");
}

void DropZoneForwarder::OnEnter(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) {
    if (!_target) {
        DropZoneBehaviour::OnEnter(dropper, droppable);
        return;
    }
    _target->OnEnter(dropper, droppable);
    // Raised on every call, even when the target ignores a repeat: three steps of a carried item
    // over this zone give one onEnter on a plain target and three of these.
    _onEnterForwarded.Raise({.forwarder = this, .droppable = droppable});
}

void DropZoneForwarder::OnExit(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) {
    if (!_target) {
        DropZoneBehaviour::OnExit(dropper, droppable);
        return;
    }
    _target->OnExit(dropper, droppable);
    _onExitForwarded.Raise({.forwarder = this, .droppable = droppable});
}

void DropZoneForwarder::OnReceive(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) {
    if (!_target) {
        DropZoneBehaviour::OnReceive(dropper, droppable);
        return;
    }
    _target->OnReceive(dropper, droppable);
    _onReceiveAsDropZoneForwarded.Raise({.forwarder = this, .droppable = droppable});
}

void DropZoneForwarder::OnReceive(const Handle<IPlacer>& placer, const Handle<IPlaceable>& placeable) {
    if (!_target) {
        DropZoneBehaviour::OnReceive(placer, placeable);
        return;
    }
    _target->OnReceive(placer, placeable);
    // Only placeable is filled in; droppable stays empty, which tells listeners the two kinds
    // apart.
    _onReceiveAsPlaceTargetForwarded.Raise({.forwarder = this, .placeable = placeable});
}

} // namespace Quill::Vellum
