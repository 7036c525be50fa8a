#pragma once

#include "Vellum/Core/Touch/TouchableResponder.h"

namespace Quill::Vellum {

/// Turns a holding touch into hold, held and release, one finger at a time. A cancelled hold is released like any
/// other.
class DragResponder final : public TouchableResponder, public IHoldable {
public:
    static void Describe(TypeBuilder<DragResponder>& type);

    Handle<ITouchable> ActiveTouchable() const { return _activeTouchable; }
    Handle<IHolder> ActiveHolder() const override { return _activeHolder; }

    bool OnTouchBegan(const Handle<ITouchable>& touchable, const Ref<ITouch>& touch) override;
    void OnTouchMoved(const Handle<ITouchable>& touchable) override;
    void OnTouchStationary(const Handle<ITouchable>& touchable) override { OnTouchMoved(touchable); }
    void OnTouchEnded(const Handle<ITouchable>& touchable) override;
    void OnTouchCanceled(const Handle<ITouchable>& touchable) override { OnTouchEnded(touchable); }

    bool OnHold(const Handle<IHolder>& holder) override;
    void OnHeld() override;
    void OnRelease() override;

    Observable<Handle<IHoldable>> OnHoldAsObservable() const override { return _onHold; }
    Observable<Handle<IHoldable>> OnHeldAsObservable() const override { return _onHeld; }
    Observable<Handle<IHoldable>> OnReleaseAsObservable() const override { return _onRelease; }

private:
    Event<Handle<IHoldable>> _onHold;
    Event<Handle<IHoldable>> _onHeld;
    Event<Handle<IHoldable>> _onRelease;
    Handle<ITouchable> _activeTouchable;
    /// Not owned: once no touchable holds the finger's record any more, the responder is free again.
    Handle<IHolder> _activeHolder;
};

} // namespace Quill::Vellum
