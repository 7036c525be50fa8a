#pragma once

#include "Vellum/Core/Touch/Drag/DropEvents.h"
#include "Vellum/Core/Touch/HitTesting/ColliderMappedBehaviour.h"

#include <vector>

namespace Quill::Vellum {

// `IDropZone` and `IPlaceTarget` give their different receive streams the same name, and no class can override both.
// Each of these passes one of them on under a name of its own.

class DropZoneRole : public IDropZone {
public:
    virtual Observable<OnReceiveDropZoneEventData> OnReceiveAsDropZoneAsObservable() const = 0;
    Observable<DropZoneEventData> OnReceiveAsObservable() const final;
};

class PlaceTargetRole : public IPlaceTarget {
public:
    virtual Observable<OnReceivePlaceTargetEventData> OnReceiveAsPlaceTargetAsObservable() const = 0;
    Observable<PlaceTargetEventData> OnReceiveAsObservable() const final;
};

/// Where items can be dropped or placed: a slot, a patron, the bin. Its owner sets the filters and hears what arrives.
class DropZoneBehaviour : public ColliderMappedBehaviour<DropZoneBehaviour>,
                          public DropZoneRole,
                          public PlaceTargetRole {
public:
    using DroppableFilter =
        Function<bool(const Handle<IDropZone>&, const Handle<IDropper>&, const Handle<IDroppable>&)>;
    using PlaceableFilter =
        Function<bool(const Handle<IPlaceTarget>&, const Handle<IPlacer>&, const Handle<IPlaceable>&)>;

    static void Describe(TypeBuilder<DropZoneBehaviour>& type);

    // Without a filter it takes everything.
    const DroppableFilter& DroppableFilterDelegate() const { return _droppableFilterDelegate; }
    void SetDroppableFilterDelegate(DroppableFilter filter) { _droppableFilterDelegate = std::move(filter); }
    const PlaceableFilter& PlaceableFilterDelegate() const { return _placeableFilterDelegate; }
    void SetPlaceableFilterDelegate(PlaceableFilter filter) { _placeableFilterDelegate = std::move(filter); }

    std::vector<Handle<IDroppable>> EnteredDroppables() const override;

    bool CanReceive(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) override;
    void OnEnter(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) override;
    void OnExit(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) override;
    /// Ignores a droppable that has not entered.
    void OnReceive(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) override;

    bool CanReceive(const Handle<IPlacer>& placer, const Handle<IPlaceable>& placeable) override;
    void OnReceive(const Handle<IPlacer>& placer, const Handle<IPlaceable>& placeable) override;

    Observable<DropZoneEventData> OnEnterAsObservable() const override;
    Observable<DropZoneEventData> OnExitAsObservable() const override;
    Observable<OnReceiveDropZoneEventData> OnReceiveAsDropZoneAsObservable() const override;
    Observable<OnReceivePlaceTargetEventData> OnReceiveAsPlaceTargetAsObservable() const override;

private:
    bool HasEntered(const Handle<IDroppable>& droppable) const;

    Event<OnEnterDropZoneEventData> _onEnter;
    Event<OnExitDropZoneEventData> _onExit;
    Event<OnReceiveDropZoneEventData> _onReceiveAsDropZone;
    Event<OnReceivePlaceTargetEventData> _onReceiveAsPlaceTarget;
    std::vector<Handle<IDroppable>> _enteredDroppables;
    DroppableFilter _droppableFilterDelegate;
    PlaceableFilter _placeableFilterDelegate;
};

} // namespace Quill::Vellum
