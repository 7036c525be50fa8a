#pragma once

#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"

namespace Quill::Vellum {

/// A zone that stands in for another, as a slot does for the item in it. Its own filters decide what is accepted.
/// Without a target it is a plain zone.
class DropZoneForwarder final : public DropZoneBehaviour {
public:
    /// Has either a droppable or a placeable.
    struct ForwardEventData {
        Handle<DropZoneForwarder> forwarder;
        Handle<IDroppable> droppable;
        Handle<IPlaceable> placeable;
    };

    static void Describe(TypeBuilder<DropZoneForwarder>& type);

    Handle<DropZoneBehaviour> Target() const { return _target; }
    void SetTarget(const Handle<DropZoneBehaviour>& target) { _target = target; }
    void ClearTarget() { _target = nullptr; }

    void OnEnter(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) override;
    void OnExit(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) override;
    void OnReceive(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) override;
    void OnReceive(const Handle<IPlacer>& placer, const Handle<IPlaceable>& placeable) override;

    Observable<ForwardEventData> OnEnterForwardedAsObservable() const { return _onEnterForwarded; }
    Observable<ForwardEventData> OnExitForwardedAsObservable() const { return _onExitForwarded; }
    Observable<ForwardEventData> OnReceiveAsDropZoneForwardedAsObservable() const {
        return _onReceiveAsDropZoneForwarded;
    }
    Observable<ForwardEventData> OnReceiveAsPlaceTargetForwardedAsObservable() const {
        return _onReceiveAsPlaceTargetForwarded;
    }

private:
    Handle<DropZoneBehaviour> _target;
    Event<ForwardEventData> _onEnterForwarded;
    Event<ForwardEventData> _onExitForwarded;
    Event<ForwardEventData> _onReceiveAsDropZoneForwarded;
    Event<ForwardEventData> _onReceiveAsPlaceTargetForwarded;
};

} // namespace Quill::Vellum
