/*
 * Routes touches on a touchable to the placeable that the delegate supplies. A picking touch
 * becomes OnPickUp, while a placing touch first needs a target from the raycaster and then becomes
 * OnPlace. A cancelled touch returns the item, but an ended one merely forgets the touchable, so a
 * finished place is not undone. The IPlaceable methods keep no pick or place state here: they look
 * up the delegate's placeable on each call and forward to it.
 */
#include "Vellum/Core/Touch/Place/PickResponder.h"

namespace Quill::Vellum {

QUILL_REGISTER(PickResponder, TouchableResponder);

void PickResponder::Describe(TypeBuilder<PickResponder>& type) {
    type.Field<&PickResponder::_targetRaycaster>("targetRaycaster");
}

void PickResponder::Initialize() {
    _targetRaycaster->Initialize();
    TouchableResponder::Initialize();
}

Handle<IPlaceable> PickResponder::Placeable() {
    return _placeableDelegate ? _placeableDelegate() : this;
}

bool PickResponder::OnTouchBegan(const Handle<ITouchable>& touchable, const Ref<ITouch>& touch) {
    if (const Ref<IPicker> picker = touch.As<IPicker>()) {
        // Set before the pick-up, so that listeners it raises can already read ActiveTouchable.
        _activeTouchable = touchable;
        return OnPickUp(picker);
    }
    const Ref<IPlacer> placer = touch.As<IPlacer>();
    if (!placer || !RealPlaceable()) {
        return false;
    }
    const Handle<IPlaceTarget> target = FindTarget(placer, touch->State()->Position());
    if (!target) {
        return false;
    }
    _activeTouchable = touchable;
    return OnPlace(placer, target);
}

void PickResponder::OnTouchEnded(const Handle<ITouchable>& touchable) {
    if (touchable == _activeTouchable) {
        _activeTouchable = nullptr;
    }
}

void PickResponder::OnTouchCanceled(const Handle<ITouchable>& touchable) {
    if (touchable == _activeTouchable) {
        OnReturn();
        _activeTouchable = nullptr;
    }
}

Handle<IPicker> PickResponder::ActivePicker() const {
    return RealPlaceable() ? RealPlaceable()->ActivePicker() : nullptr;
}

Handle<IPlacer> PickResponder::ActivePlacer() const {
    return RealPlaceable() ? RealPlaceable()->ActivePlacer() : nullptr;
}

bool PickResponder::OnPickUp(const Handle<IPicker>& picker) {
    return RealPlaceable() && RealPlaceable()->OnPickUp(picker);
}

void PickResponder::OnReturn() {
    if (RealPlaceable()) {
        RealPlaceable()->OnReturn();
    }
}

bool PickResponder::CanPlace(const Handle<IPlaceTarget>& target) {
    return RealPlaceable() && RealPlaceable()->CanPlace(target);
}

bool PickResponder::OnPlace(const Handle<IPlacer>& placer, const Handle<IPlaceTarget>& target) {
    return RealPlaceable() && RealPlaceable()->OnPlace(placer, target);
}

// The stream belongs to the placeable that the delegate gives at this moment. Setting another
// delegate later does not redirect an observable already handed out.
Observable<Handle<IPlaceable>> PickResponder::OnPickUpAsObservable() const {
    return RealPlaceable() ? RealPlaceable()->OnPickUpAsObservable() : Observable<Handle<IPlaceable>>();
}

Observable<Handle<IPlaceable>> PickResponder::OnReturnAsObservable() const {
    return RealPlaceable() ? RealPlaceable()->OnReturnAsObservable() : Observable<Handle<IPlaceable>>();
}

Observable<PlaceableEventData> PickResponder::OnPlaceAsObservable() const {
    return RealPlaceable() ? RealPlaceable()->OnPlaceAsObservable() : Observable<PlaceableEventData>();
}

// A delegate that gives this very responder counts as none. Otherwise the forwarding methods,
// OnPickUp for one, would call themselves without end.
Handle<IPlaceable> PickResponder::RealPlaceable() const {
    const Handle<IPlaceable> placeable = _placeableDelegate ? _placeableDelegate() : nullptr;
    return placeable == this ? nullptr : placeable;
}

Handle<IPlaceTarget> PickResponder::FindTarget(const Handle<IPlacer>& placer, Vec2 screenPoint) const {
    // The raycaster keeps these between calls, so both are set anew before the hit test. The
    // result of TryHit is dropped, as OnTouchBegan goes by whether the target is empty.
    _targetRaycaster->SetPlacer(placer);
    _targetRaycaster->SetPlaceable(RealPlaceable());
    Handle<IPlaceTarget> target;
    _targetRaycaster->TryHit(screenPoint, target);
    return target;
}

} // namespace Quill::Vellum
