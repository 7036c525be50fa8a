#pragma once

#include "Vellum/Core/Touch/Drag/DragResponder.h"
#include "Vellum/Core/Touch/Drag/DropEvents.h"
#include "Vellum/Core/Touch/Drag/ZoneRaycasters.h"
#include "Vellum/Core/Touch/TouchableReactor.h"

#include <optional>

namespace Quill::Vellum {

/// Moves its object with the finger, keeps track of the zone under it, and drops it there on release. Its object is the
/// handle that is carried, and what is drawn under it travels with it; on release, after the drop, the handle goes back
/// to the place in its parent that it was picked up from, so that it lies wherever the drop has put the thing that it
/// belongs to, or where that thing was when the drop found no zone.
class DraggableBehaviour final : public TouchableReactor<DragResponder>, public IHoldable, public IDroppable {
public:
    using Filter = Function<bool(const Handle<IDroppable>&, const Handle<IDropZone>&)>;

    static void Describe(TypeBuilder<DraggableBehaviour>& type);

    Handle<IHolder> ActiveHolder() const override;
    Handle<IDropper> ActiveDropper() const override { return ActiveHolder().As<IDropper>(); }
    /// The zone that it is over.
    Handle<IDropZone> DropZone() const { return _dropZone; }

    /// Says which zones it may go into; without one, all.
    const Filter& FilterDelegate() const { return _filterDelegate; }
    void SetFilterDelegate(Filter filter) { _filterDelegate = std::move(filter); }

    bool OnHold(const Handle<IHolder>& holder) override;
    void OnHeld() override;
    void OnRelease() override;

    bool CanDrop(const Handle<IDropZone>& dropZone) override;
    void OnEnter(const Handle<IDropZone>& dropZone) override;
    void OnExit(const Handle<IDropZone>& dropZone) override;
    void OnDrop(const Handle<IDropZone>& dropZone) override;

    Observable<Handle<IHoldable>> OnHoldAsObservable() const override { return _onHold; }
    Observable<Handle<IHoldable>> OnHeldAsObservable() const override { return _onHeld; }
    Observable<Handle<IHoldable>> OnReleaseAsObservable() const override { return _onRelease; }
    /// Emits on every step over a zone, not only the first.
    Observable<DroppableEventData> OnEnterAsObservable() const override;
    Observable<DroppableEventData> OnExitAsObservable() const override;
    Observable<DroppableEventData> OnDropAsObservable() const override;

private:
    void OnFirstFrame() override;
    void Observe(DragResponder& responder) override;
    void Unobserve() override;

    /// Puts the handle back where the carrying began, if it is carried.
    void GoHome();

    Handle<IDropZone> FindZone(Vec2 screenPoint);

    Ref<IDropZoneRaycaster> _dropZoneRaycaster;
    Event<Handle<IHoldable>> _onHold;
    Event<Handle<IHoldable>> _onHeld;
    Event<Handle<IHoldable>> _onRelease;
    Event<OnEnterDroppableEventData> _onEnter;
    Event<OnExitDroppableEventData> _onExit;
    Event<OnDropDroppableEventData> _onDrop;
    Filter _filterDelegate;
    Handle<IDropZone> _dropZone;
    /// Where in its parent it was picked up; set while it is carried.
    std::optional<Vec3> _home;
};

} // namespace Quill::Vellum
