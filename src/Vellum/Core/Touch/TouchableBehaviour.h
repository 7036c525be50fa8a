/*
 * Declares a touchable component that keeps the current touch, the responder that took it and the
 * list of responders to ask. The responders listed at the first frame are initialised then, and
 * those listed at destruction are disposed of. Lookups by type go through the helpers shared by
 * all touch rules.
 */
#pragma once

#include "Vellum/Core/Touch/HitTesting/ColliderMappedBehaviour.h"
#include "Vellum/Core/Touch/TouchableResponder.h"

#include <vector>

namespace Quill::Vellum {

/// Something on the shop floor that a finger can land on. The first of its responders to take a touch decides what it
/// means; without any it takes every touch. In each phase the responder hears first, then its own listeners.
class TouchableBehaviour : public ColliderMappedBehaviour<TouchableBehaviour>, public ITouchable {
public:
    static void Describe(TypeBuilder<TouchableBehaviour>& type);

    Ref<ITouch> ActiveTouch() const override { return _activeTouch; }
    // Stores the touch alone: no responder is asked and no event is raised. `TouchableForwarder`
    // uses it to record a touch that one of its targets handles.
    void SetActiveTouch(const Ref<ITouch>& touch) { _activeTouch = touch; }
    Handle<TouchableResponder> ActiveResponder() const { return _activeResponder; }
    // The given responder hears the remaining phases of the touch; the one it replaces is not
    // told.
    void SetActiveResponder(const Handle<TouchableResponder>& responder) { _activeResponder = responder; }

    bool TouchBegan(const Ref<ITouch>& touch) override;
    void TouchMoved() override;
    void TouchStationary() override;
    void TouchEnded() override;
    /// Unlike the other phases, this one also works while it is switched off.
    void TouchCanceled() override;

    // Fires for a touch accepted here, not for a refused one. A forwarder raises a separate event
    // for a touch it passes on.
    Observable<Handle<ITouchable>> TouchBeganAsObservable() const override { return _onTouchBegan; }
    Observable<Handle<ITouchable>> TouchMovedAsObservable() const override { return _onTouchMoved; }
    Observable<Handle<ITouchable>> TouchStationaryAsObservable() const override { return _onTouchStationary; }
    Observable<Handle<ITouchable>> TouchEndedAsObservable() const override { return _onTouchEnded; }
    Observable<Handle<ITouchable>> TouchCanceledAsObservable() const override { return _onTouchCanceled; }

    // Responders that are added after the first frame are not initialised.
    void AddResponder(const Ref<TouchableResponder>& responder) { _responders.push_back(responder); }
    // The new ones go behind those already listed, so they are offered a touch last.
    void AddResponders(const std::vector<Ref<TouchableResponder>>& responders);
    void SetResponders(std::vector<Ref<TouchableResponder>> responders) { _responders = std::move(responders); }
    bool ContainsResponder(const Handle<TouchableResponder>& responder) const;

    // Takes out each match, not just the first. If one of them is active it still hears the rest
    // of its touch, since `_activeResponder` holds its own reference.
    template <class T>
    void RemoveProcessor() {
        std::erase_if(_responders, [](const Ref<TouchableResponder>& responder) { return responder.Is<T>(); });
    }

    template <class T>
    bool HasProcessor() const {
        return static_cast<bool>(FirstRuleOfType<T>(_responders));
    }

    template <class T>
    std::vector<Handle<T>> GetProcessors() const {
        return RulesOfType<T>(_responders);
    }

    // On a miss `responder` becomes null, whatever it held before.
    template <class T>
    bool TryGetResponder(Handle<T>& responder) const {
        responder = FirstRuleOfType<T>(_responders);
        return static_cast<bool>(responder);
    }

protected:
    void OnFirstFrame() override { InitializerResponders(); }
    void OnDisable() override;
    void OnDestroy() override { DisposeResponders(); }

    bool IsFollowingTouch() const { return IsActiveAndEnabled() && IsTouched(); }

private:
    using Phase = void (TouchableResponder::*)(const Handle<ITouchable>&);

    void InitializerResponders() { ForEachRule(_responders, &TouchRule::Initialize); }
    // Disposing switches each responder off, so those still enabled get their `OnDisable`.
    void DisposeResponders() { ForEachRule(_responders, &TouchRule::Dispose); }
    Ref<TouchableResponder> OfferToResponders(const Ref<ITouch>& touch);
    void Announce(Phase phase, const Event<Handle<ITouchable>>& event);
    void Finish(Phase phase, const Event<Handle<ITouchable>>& event);

    std::vector<Ref<TouchableResponder>> _responders;
    Event<Handle<ITouchable>> _onTouchBegan;
    Event<Handle<ITouchable>> _onTouchMoved;
    Event<Handle<ITouchable>> _onTouchStationary;
    Event<Handle<ITouchable>> _onTouchEnded;
    Event<Handle<ITouchable>> _onTouchCanceled;
    // Can be set while `_activeResponder` is null: when there are no responders, or in a forwarder
    // whose target has the touch.
    Ref<ITouch> _activeTouch;
    Ref<TouchableResponder> _activeResponder;
    // True while `Finish` announces. If a listener of the ended event disables the component,
    // `OnDisable` cancels, and that nested `Finish` returns at once instead of announcing a cancel
    // as well.
    bool _isFinishingTouch = false;
};

} // namespace Quill::Vellum
