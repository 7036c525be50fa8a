#pragma once

#include "Vellum/Core/Touch/TouchableBehaviour.h"

#include <unordered_map>
#include <vector>

namespace Quill::Vellum {

/// A touchable that hands each touch on to one of its targets, such as a station that passes it to an occupied slot.
/// It may be among its own targets.
class TouchableForwarder final : public TouchableBehaviour {
public:
    /// Chooses among the targets that are free.
    class TouchableSelectorBase : public ISelector<ITouchable> {
    public:
        Handle<TouchableForwarder> Forwarder() const { return _forwarder; }
        void SetForwarder(const Handle<TouchableForwarder>& forwarder) { _forwarder = forwarder; }

    private:
        Handle<TouchableForwarder> _forwarder;
    };

    struct ForwardEventData {
        Handle<TouchableForwarder> forwarder;
        Handle<ITouchable> touchable;
    };

    static void Describe(TypeBuilder<TouchableForwarder>& type);

    /// Without one, the first free target is chosen.
    Handle<TouchableSelectorBase> TouchableSelector() const { return _touchableSelector; }
    void SetTouchableSelector(const Ref<TouchableSelectorBase>& selector);

    std::vector<Handle<TouchableBehaviour>> Targets() const { return _targets; }
    void AddTarget(const Handle<TouchableBehaviour>& target);
    void RemoveTarget(const Handle<TouchableBehaviour>& target);
    bool ContainsTarget(const Handle<TouchableBehaviour>& target) const;

    /// The targets that are switched on and not busy with another touch.
    std::vector<Handle<ITouchable>> FilterTargets() const;
    Handle<ITouchable> SelectTouchable() const;

    /// Where the current touch went.
    Handle<ITouchable> ActiveTouchable() const { return _activeTouchable; }
    /// Whether it handles the current touch itself.
    bool IsActiveTouchable() const { return !_activeTouchable || _activeTouchable == this; }

    bool TouchBegan(const Ref<ITouch>& touch) override;
    void TouchMoved() override;
    void TouchStationary() override;
    void TouchEnded() override;
    void TouchCanceled() override;

    Observable<ForwardEventData> TouchBeganForwardedAsObservable() const { return _onTouchBeganForwarded; }
    Observable<ForwardEventData> TouchMovedForwardedAsObservable() const { return _onTouchMovedForwarded; }
    Observable<ForwardEventData> TouchStationaryForwardedAsObservable() const { return _onTouchStationaryForwarded; }
    Observable<ForwardEventData> TouchEndedForwardedAsObservable() const { return _onTouchEndedForwarded; }
    Observable<ForwardEventData> TouchCanceledForwardedAsObservable() const { return _onTouchCanceledForwarded; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Forward(void (ITouchable::*phase)(), const Event<ForwardEventData>& event);
    void ReleaseActiveTouchable();
    void ReleaseActiveTouchableIfNeeded(const Handle<ITouchable>& touchable);
    void Observe(const Handle<ITouchable>& touchable);
    void ObserveTargets();
    void UnobserveTargets() { _listeners.clear(); }

    Ref<TouchableSelectorBase> _touchableSelector;
    std::vector<Handle<TouchableBehaviour>> _targets;
    Event<ForwardEventData> _onTouchBeganForwarded;
    Event<ForwardEventData> _onTouchMovedForwarded;
    Event<ForwardEventData> _onTouchStationaryForwarded;
    Event<ForwardEventData> _onTouchEndedForwarded;
    Event<ForwardEventData> _onTouchCanceledForwarded;
    std::unordered_map<Handle<ITouchable>, Subscriptions> _listeners;
    Handle<ITouchable> _activeTouchable;
};

} // namespace Quill::Vellum
