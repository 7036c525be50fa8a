/*
 * Takes one touch at a time through its phases. `TouchBegan` offers the touch to the responders in
 * order and stores it together with the one that accepts; later phases go to that responder and
 * then to the event's listeners. Ending and cancelling share `Finish`, which forgets both once
 * everyone has heard.
 */
#include "Vellum/Core/Touch/TouchableBehaviour.h"

#include <algorithm>

namespace Quill::Vellum {

QUILL_REGISTER(TouchableResponder, TouchRule);
QUILL_REGISTER(TouchableBehaviour, ColliderMappedBehaviour<TouchableBehaviour>);

void TouchableBehaviour::Describe(TypeBuilder<TouchableBehaviour>& type) {
    type.Field<&TouchableBehaviour::_responders>("responders")
        .Field<&TouchableBehaviour::_onTouchBegan>("onTouchBegan")
        .Field<&TouchableBehaviour::_onTouchMoved>("onTouchMoved")
        .Field<&TouchableBehaviour::_onTouchStationary>("onTouchStationary")
        .Field<&TouchableBehaviour::_onTouchEnded>("onTouchEnded")
        .Field<&TouchableBehaviour::_onTouchCanceled>("onTouchCanceled")
        .Method<&TouchableBehaviour::TouchCanceled>("TouchCanceled");
}

bool TouchableBehaviour::TouchBegan(const Ref<ITouch>& touch) {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    if (!_responders.empty()) {
        const Ref<TouchableResponder> responder = OfferToResponders(touch);
        // When no enabled responder accepts, the touch is refused before any state changes and no
        // event is raised.
        if (!responder) {
            return false;
        }
        _activeResponder = responder;
    }
    _activeTouch = touch;
    _onTouchBegan.Raise(this);
    // Had a listener switched it off before the touch was stored, its responder would hold that touch for ever.
    if (!IsActiveAndEnabled()) {
        // Named with its class, the call runs this version and not a subclass's override.
        TouchableBehaviour::TouchCanceled();
    }
    return true;
}

void TouchableBehaviour::TouchMoved() {
    if (IsFollowingTouch()) {
        Announce(&TouchableResponder::OnTouchMoved, _onTouchMoved);
    }
}

void TouchableBehaviour::TouchStationary() {
    if (IsFollowingTouch()) {
        Announce(&TouchableResponder::OnTouchStationary, _onTouchStationary);
    }
}

void TouchableBehaviour::TouchEnded() {
    if (IsFollowingTouch()) {
        Finish(&TouchableResponder::OnTouchEnded, _onTouchEnded);
    }
}

void TouchableBehaviour::TouchCanceled() {
    // The enabled state is left out of this test because `OnDisable` relies on the call to release
    // a touch in progress.
    if (IsTouched()) {
        Finish(&TouchableResponder::OnTouchCanceled, _onTouchCanceled);
    }
}

void TouchableBehaviour::AddResponders(const std::vector<Ref<TouchableResponder>>& responders) {
    _responders.insert(_responders.end(), responders.begin(), responders.end());
}

bool TouchableBehaviour::ContainsResponder(const Handle<TouchableResponder>& responder) const {
    return std::ranges::count(_responders, Ref<TouchableResponder>(responder)) > 0;
}

void TouchableBehaviour::OnDisable() {
    // This call is virtual, so a forwarder that is switched off cancels the touch at the target it
    // went to.
    TouchCanceled();
    ColliderMappedBehaviour::OnDisable();
}

Ref<TouchableResponder> TouchableBehaviour::OfferToResponders(const Ref<ITouch>& touch) {
    // The loop runs over a copy, since a responder may change `_responders` while it decides.
    for (const Ref<TouchableResponder>& responder : std::vector(_responders)) {
        if (responder->IsEnabled() && responder->OnTouchBegan(this, touch)) {
            return responder;
        }
    }
    return nullptr;
}

void TouchableBehaviour::Announce(Phase phase, const Event<Handle<ITouchable>>& event) {
    if (_activeResponder) {
        (*_activeResponder.*phase)(this);
    }
    event.Raise(this);
}

void TouchableBehaviour::Finish(Phase phase, const Event<Handle<ITouchable>>& event) {
    // A zone that switches off what was just dropped into it would otherwise have it released a second time.
    if (std::exchange(_isFinishingTouch, true)) {
        return;
    }
    // Clearing waits until after the announcement so that the responder and the listeners can
    // still read `ActiveTouch`. The guard does it even if one of them throws, so the object can be
    // touched again.
    const Finally forget([this] {
        _activeTouch = nullptr;
        _activeResponder = nullptr;
        _isFinishingTouch = false;
    });
    Announce(phase, event);
}

} // namespace Quill::Vellum
