/*
 * Turns the phases of a touch that can hold things into hold, held and release events. The
 * touchable and its holder are remembered from begin to end, and phases from another touchable are
 * ignored.
 */
#include "Vellum/Core/Touch/Drag/DragResponder.h"

namespace Quill::Vellum {

QUILL_REGISTER(DragResponder, TouchableResponder);

void DragResponder::Describe(TypeBuilder<DragResponder>& type) {
    type.Field<&DragResponder::_onHold>("onHold")
        .Field<&DragResponder::_onHeld>("onHeld")
        .Field<&DragResponder::_onRelease>("onRelease");
}

bool DragResponder::OnTouchBegan(const Handle<ITouchable>& touchable, const Ref<ITouch>& touch) {
    const Ref<IHolder> holder = touch.As<IHolder>();
    if (!holder) {
        return false;
    }
    _activeTouchable = touchable;
    return OnHold(holder);
}

void DragResponder::OnTouchMoved(const Handle<ITouchable>& touchable) {
    if (touchable == _activeTouchable) {
        OnHeld();
    }
}

void DragResponder::OnTouchEnded(const Handle<ITouchable>& touchable) {
    if (touchable == _activeTouchable) {
        OnRelease();
        _activeTouchable = nullptr;
    }
}

bool DragResponder::OnHold(const Handle<IHolder>& holder) {
    // One holder at a time: a second is refused until the first releases.
    if (_activeHolder || !IsEnabled()) {
        return false;
    }
    _activeHolder = holder;
    _onHold.Raise(this);
    return true;
}

void DragResponder::OnHeld() {
    if (_activeHolder && IsEnabled()) {
        _onHeld.Raise(this);
    }
}

void DragResponder::OnRelease() {
    if (_activeHolder && IsEnabled()) {
        _onRelease.Raise(this);
    }
    // Cleared even if the responder was disabled in mid-drag and raised no release event;
    // otherwise every later hold would be refused.
    _activeHolder = nullptr;
}

} // namespace Quill::Vellum
