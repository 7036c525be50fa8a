#pragma once

#include "Vellum/Core/Touch/Drag/DropEvents.h"
#include "Vellum/Core/Touch/Place/PickResponder.h"
#include "Vellum/Core/Touch/TouchableReactor.h"

namespace Quill::Vellum {

/// An item as select-and-place sees it: it is picked up, and then placed on a target or returned.
class PickableBehaviour final : public TouchableReactor<PickResponder>, public IPlaceable {
public:
    using Filter = Function<bool(const Handle<IPlaceable>&, const Handle<IPlaceTarget>&)>;

    static void Describe(TypeBuilder<PickableBehaviour>& type);

    /// It stays set after a place, until the next return.
    Handle<IPicker> ActivePicker() const override { return _activePicker; }
    /// Set only while a place runs.
    Handle<IPlacer> ActivePlacer() const override { return _activePlacer; }

    /// Says which targets it may go onto; without one, all.
    const Filter& FilterDelegate() const { return _filterDelegate; }
    void SetFilterDelegate(Filter filter) { _filterDelegate = std::move(filter); }

    bool OnPickUp(const Handle<IPicker>& picker) override;
    void OnReturn() override;
    bool CanPlace(const Handle<IPlaceTarget>& target) override;
    bool OnPlace(const Handle<IPlacer>& placer, const Handle<IPlaceTarget>& target) override;

    Observable<Handle<IPlaceable>> OnPickUpAsObservable() const override { return _onPickUp; }
    Observable<Handle<IPlaceable>> OnReturnAsObservable() const override { return _onReturn; }
    Observable<PlaceableEventData> OnPlaceAsObservable() const override;

private:
    void Observe(PickResponder& responder) override;
    void Unobserve() override;

    Event<Handle<IPlaceable>> _onPickUp;
    Event<Handle<IPlaceable>> _onReturn;
    Event<OnPlacePlaceableEventData> _onPlace;
    Ref<IPicker> _activePicker;
    Handle<IPlacer> _activePlacer;
    Handle<PickResponder> _pickResponder;
    Filter _filterDelegate;
};

} // namespace Quill::Vellum
