/*
 * Lets one tapper at a time through, from OnTapStart until the tap ends or is cancelled. Ends and
 * cancels count only for the touchable remembered at the beginning.
 */
#include "Vellum/Core/Touch/Tap/TapResponder.h"

namespace Quill::Vellum {

QUILL_REGISTER(TapResponder, TouchableResponder);

void TapResponder::Describe(TypeBuilder<TapResponder>& type) {
    type.Field<&TapResponder::_onTapStart>("onTapStart").Field<&TapResponder::_onTapEnd>("onTapEnd");
}

bool TapResponder::OnTouchBegan(const Handle<ITouchable>& touchable, const Ref<ITouch>& touch) {
    const Ref<ITapper> tapper = touch.As<ITapper>();
    if (!tapper) {
        return false;
    }
    _activeTouchable = touchable;
    return OnTapStart(tapper);
}

void TapResponder::OnTouchEnded(const Handle<ITouchable>& touchable) {
    if (touchable == _activeTouchable) {
        OnTapEnd();
        _activeTouchable = nullptr;
    }
}

void TapResponder::OnTouchCanceled(const Handle<ITouchable>& touchable) {
    if (touchable == _activeTouchable) {
        _activeTapper = nullptr;
        _activeTouchable = nullptr;
    }
}

bool TapResponder::OnTapStart(const Handle<ITapper>& tapper) {
    if (_activeTapper || !IsEnabled()) {
        return false;
    }
    // Set before the event, since TappableBehaviour looks the tapper up in its listener.
    _activeTapper = tapper;
    _onTapStart.Raise(this);
    return true;
}

void TapResponder::OnTapEnd() {
    // Disabling mid-tap silences the end event, but the tapper is still released so that the next
    // tap can start.
    if (IsEnabled()) {
        _onTapEnd.Raise(this);
    }
    _activeTapper = nullptr;
}

} // namespace Quill::Vellum
