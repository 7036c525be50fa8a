#pragma once

#include "Vellum/Core/Touch/Drag/ZoneRaycasters.h"
#include "Vellum/Core/Touch/TouchableResponder.h"

namespace Quill::Vellum {

/// Picks its placeable up on a selecting touch, and looks for somewhere to put it on a placing one. It only speaks for
/// the placeable that its delegate gives, and refuses everything without one.
class PickResponder final : public TouchableResponder, public IPlaceable {
public:
    using PlaceableSource = Function<Handle<IPlaceable>()>;

    static void Describe(TypeBuilder<PickResponder>& type);

    void Initialize() override;

    Handle<ITouchable> ActiveTouchable() const { return _activeTouchable; }
    const PlaceableSource& PlaceableDelegate() const { return _placeableDelegate; }
    void SetPlaceableDelegate(PlaceableSource source) { _placeableDelegate = std::move(source); }
    /// What the delegate gives, or without one the responder itself.
    Handle<IPlaceable> Placeable();

    bool OnTouchBegan(const Handle<ITouchable>& touchable, const Ref<ITouch>& touch) override;
    void OnTouchEnded(const Handle<ITouchable>& touchable) override;
    void OnTouchCanceled(const Handle<ITouchable>& touchable) override;

    Handle<IPicker> ActivePicker() const override;
    Handle<IPlacer> ActivePlacer() const override;
    bool OnPickUp(const Handle<IPicker>& picker) override;
    void OnReturn() override;
    bool CanPlace(const Handle<IPlaceTarget>& target) override;
    bool OnPlace(const Handle<IPlacer>& placer, const Handle<IPlaceTarget>& target) override;

    Observable<Handle<IPlaceable>> OnPickUpAsObservable() const override;
    Observable<Handle<IPlaceable>> OnReturnAsObservable() const override;
    Observable<PlaceableEventData> OnPlaceAsObservable() const override;

private:
    Handle<IPlaceable> RealPlaceable() const;
    Handle<IPlaceTarget> FindTarget(const Handle<IPlacer>& placer, Vec2 screenPoint) const;

    Handle<ITouchable> _activeTouchable;
    PlaceableSource _placeableDelegate;
    Ref<IPlaceTargetRaycaster> _targetRaycaster;
};

} // namespace Quill::Vellum
