/*
 * Holds the picked-up state of one item and raises its pick-up, place and return events. Observing
 * a responder installs this item as its delegate, and the responder then forwards touches here.
 * The active picker is the state that matters: without one, both placing and returning do nothing.
 */
#include "Vellum/Core/Touch/Place/PickableBehaviour.h"

namespace Quill::Vellum {

QUILL_REGISTER(PickableBehaviour, TouchableReactor<PickResponder>);

void PickableBehaviour::Describe(TypeBuilder<PickableBehaviour>& type) {
    type.Field<&PickableBehaviour::_onPickUp>("onPickUp")
        .Field<&PickableBehaviour::_onReturn>("onReturn")
        .Field<&PickableBehaviour::_onPlace>("onPlace");
}

bool PickableBehaviour::OnPickUp(const Handle<IPicker>& picker) {
    _activePicker = picker;
    _onPickUp.Raise(this);
    return true;
}

void PickableBehaviour::OnReturn() {
    // A second return in a row raises nothing. The picker is cleared after the event, so listeners
    // can still read it.
    if (_activePicker) {
        _onReturn.Raise(this);
        _activePicker = nullptr;
    }
}

bool PickableBehaviour::CanPlace(const Handle<IPlaceTarget>& target) {
    return !_filterDelegate || _filterDelegate(this, target);
}

bool PickableBehaviour::OnPlace(const Handle<IPlacer>& placer, const Handle<IPlaceTarget>& target) {
    if (!_activePicker || !CanPlace(target)) {
        return false;
    }
    _activePlacer = placer;
    // Listeners hear of the place before the target receives the item, and ActivePlacer is
    // readable during both.
    _onPlace.Raise({{this, target}});
    target->OnReceive(placer, this);
    _activePlacer = nullptr;
    return true;
}

Observable<PlaceableEventData> PickableBehaviour::OnPlaceAsObservable() const {
    return _onPlace.As<PlaceableEventData>();
}

void PickableBehaviour::Observe(PickResponder& responder) {
    responder.SetPlaceableDelegate([self = Handle<IPlaceable>(this)] { return self; });
    _pickResponder = &responder;
}

void PickableBehaviour::Unobserve() {
    // Another pickable may have taken the responder over since.
    if (_pickResponder && _pickResponder->Placeable() == this) {
        _pickResponder->SetPlaceableDelegate(nullptr);
    }
    _pickResponder = nullptr;
    TouchableReactor::Unobserve();
}

} // namespace Quill::Vellum
