/*
 * Passes a touch to one chosen target and keeps its own record of it while the target does the
 * work. Later phases go to that same target and then raise the matching forwarded event; if the
 * forwarder chose itself, the base class handles them instead. It also listens to its targets'
 * events, so that it can let go when its active target reports a phase of a different touch.
 * Observation starts on enabling and stops on disabling.
 */
#include "Vellum/Core/Touch/TouchableForwarder.h"

#include <algorithm>

namespace Quill::Vellum {

QUILL_REGISTER(TouchableForwarder, TouchableBehaviour);

void TouchableForwarder::Describe(TypeBuilder<TouchableForwarder>& type) {
    type.Field<&TouchableForwarder::_touchableSelector>("touchableSelector")
        .Field<&TouchableForwarder::_targets>("targets")
        .Field<&TouchableForwarder::_onTouchBeganForwarded>("onTouchBeganForwarded")
        .Field<&TouchableForwarder::_onTouchMovedForwarded>("onTouchMovedForwarded")
        .Field<&TouchableForwarder::_onTouchStationaryForwarded>("onTouchStationaryForwarded")
        .Field<&TouchableForwarder::_onTouchEndedForwarded>("onTouchEndedForwarded")
        .Field<&TouchableForwarder::_onTouchCanceledForwarded>("onTouchCanceledForwarded")
        .Method<&TouchableForwarder::AddTarget>("AddTarget")
        .Method<&TouchableForwarder::RemoveTarget>("RemoveTarget");
}

void TouchableForwarder::SetTouchableSelector(const Ref<TouchableSelectorBase>& selector) {
    _touchableSelector = selector;
    if (selector) {
        selector->SetForwarder(this);
    }
}

void TouchableForwarder::AddTarget(const Handle<TouchableBehaviour>& target) {
    // Items come and go all through a level, and nobody need remove one that was destroyed.
    std::erase_if(_targets, [](const Handle<TouchableBehaviour>& other) { return other.IsStale(); });
    std::erase_if(_listeners, [](const auto& entry) { return entry.first.IsStale(); });
    if (!ContainsTarget(target)) {
        _targets.push_back(target);
        Observe(target);
    }
}

// `_activeTouchable` is left alone, so a touch already passed to this target still runs to its end
// there.
void TouchableForwarder::RemoveTarget(const Handle<TouchableBehaviour>& target) {
    _listeners.erase(target);
    std::erase(_targets, target);
}

bool TouchableForwarder::ContainsTarget(const Handle<TouchableBehaviour>& target) const {
    return std::ranges::count(_targets, target) > 0;
}

std::vector<Handle<ITouchable>> TouchableForwarder::FilterTargets() const {
    std::vector<Handle<ITouchable>> available;
    for (const Handle<TouchableBehaviour>& target : _targets) {
        // A target that holds the forwarder's own touch still counts as free. If the first target
        // has that touch, the second has another and the third is idle, the result is the first
        // and the third.
        if (target && target->IsActiveAndEnabled() &&
            (!target->IsTouched() || target->ActiveTouch() == ActiveTouch())) {
            available.push_back(target);
        }
    }
    return available;
}

Handle<ITouchable> TouchableForwarder::SelectTouchable() const {
    const std::vector<Handle<ITouchable>> available = FilterTargets();
    if (_touchableSelector) {
        // The selector is asked even when nothing is available, so it has to cope with an empty
        // list.
        return _touchableSelector->Select(available);
    }
    return available.empty() ? nullptr : available.front();
}

bool TouchableForwarder::TouchBegan(const Ref<ITouch>& touch) {
    const Handle<ITouchable> target = IsActiveAndEnabled() ? SelectTouchable() : nullptr;
    if (!target) {
        return false;
    }
    // Having chosen itself, it must call the base version by name; `target->TouchBegan` would come
    // straight back here without end.
    if (target == this) {
        return TouchableBehaviour::TouchBegan(touch);
    }
    const Ref<ITouch> previousTouch = ActiveTouch();
    const Handle<ITouchable> previousTouchable = std::exchange(_activeTouchable, target);
    // Touch and target are both stored before the target hears of the touch. Its began event
    // reaches `ReleaseActiveTouchableIfNeeded`, which would find two different touches and let go
    // if the old one were still here.
    SetActiveTouch(touch);
    if (!target->TouchBegan(touch)) {
        // After a refusal the earlier pair is put back, so a touch that was already in progress
        // can carry on.
        SetActiveTouch(previousTouch);
        _activeTouchable = previousTouchable;
        return false;
    }
    _onTouchBeganForwarded.Raise({this, target});
    return true;
}

void TouchableForwarder::TouchMoved() {
    // This is also true when no target is recorded; the base class then ignores the call if there
    // is no touch.
    if (IsActiveTouchable()) {
        TouchableBehaviour::TouchMoved();
    } else if (IsFollowingTouch()) {
        Forward(&ITouchable::TouchMoved, _onTouchMovedForwarded);
    }
}

void TouchableForwarder::TouchStationary() {
    if (IsActiveTouchable()) {
        TouchableBehaviour::TouchStationary();
    } else if (IsFollowingTouch()) {
        Forward(&ITouchable::TouchStationary, _onTouchStationaryForwarded);
    }
}

void TouchableForwarder::TouchEnded() {
    if (IsActiveTouchable()) {
        TouchableBehaviour::TouchEnded();
    } else if (IsFollowingTouch()) {
        Forward(&ITouchable::TouchEnded, _onTouchEndedForwarded);
        // Releasing comes after the forwarded event, so its listeners can still ask for the touch
        // and where it went.
        ReleaseActiveTouchable();
    }
}

void TouchableForwarder::TouchCanceled() {
    if (IsActiveTouchable()) {
        TouchableBehaviour::TouchCanceled();
    } else if (IsTouched()) {
        Forward(&ITouchable::TouchCanceled, _onTouchCanceledForwarded);
        ReleaseActiveTouchable();
    }
}

void TouchableForwarder::OnEnable() {
    TouchableBehaviour::OnEnable();
    // A selector filled in through the described field has not passed through the setter, so it is
    // set again here to learn its forwarder.
    SetTouchableSelector(_touchableSelector);
    ObserveTargets();
}

void TouchableForwarder::OnDisable() {
    // The base class cancels first, which passes the cancel on to the active target; only then
    // does the observing stop.
    TouchableBehaviour::OnDisable();
    UnobserveTargets();
}

void TouchableForwarder::Forward(void (ITouchable::*phase)(), const Event<ForwardEventData>& event) {
    // A copy is kept because the target's own events may clear `_activeTouchable` during the call,
    // and the forwarded event still has to name the target.
    const Handle<ITouchable> target = _activeTouchable;
    (*target.*phase)();
    event.Raise({this, target});
}

void TouchableForwarder::ReleaseActiveTouchable() {
    _activeTouchable = nullptr;
    SetActiveTouch(nullptr);
}

void TouchableForwarder::ReleaseActiveTouchableIfNeeded(const Handle<ITouchable>& touchable) {
    // Suppose the forwarder passed touch 1 to a target, which then accepts touch 2 directly. The
    // target's began event shows 2 against 1, so the forwarder lets go, and the end of touch 1
    // does not end touch 2.
    if (touchable && touchable == _activeTouchable && touchable->ActiveTouch() != ActiveTouch()) {
        ReleaseActiveTouchable();
    }
}

void TouchableForwarder::Observe(const Handle<ITouchable>& touchable) {
    if (!touchable) {
        return;
    }
    Subscriptions& listeners = _listeners[touchable];
    // Cleared first so that a target observed before, such as one added while the forwarder was
    // off, is not subscribed to twice on enabling.
    listeners.Clear();
    for (const Observable<Handle<ITouchable>>& phase :
         {touchable->TouchBeganAsObservable(), touchable->TouchMovedAsObservable(),
          touchable->TouchStationaryAsObservable(), touchable->TouchEndedAsObservable(),
          touchable->TouchCanceledAsObservable()}) {
        listeners += phase.Subscribe(this, &TouchableForwarder::ReleaseActiveTouchableIfNeeded);
    }
}

void TouchableForwarder::ObserveTargets() {
    for (const Handle<TouchableBehaviour>& target : _targets) {
        Observe(target);
    }
}

} // namespace Quill::Vellum
