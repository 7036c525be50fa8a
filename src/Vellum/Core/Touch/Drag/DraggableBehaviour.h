#pragma once

#include "Vellum/Core/Touch/Drag/DragResponder.h"
#include "Vellum/Core/Touch/Drag/DropEvents.h"
#include "Vellum/Core/Touch/HitTesting/ZoneRaycasters.h"
#include "Vellum/Core/Touch/TouchableReactor.h"

namespace Quill::Vellum {

/// Moves its object with the finger, keeps track of the zone under it, and drops it there on release. Putting back one
/// that is released outside every zone is left to whoever listens.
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
};

} // namespace Quill::Vellum
