/*
 * Ties a behaviour to one publisher and calls OnInitialized when that publisher reports ready.
 * OnAwake covers a report that came earlier by checking the publisher's state, while OnEnable and
 * OnDisable open and close the subscription for later reports. The forwarder builds on this by
 * raising an event of its own in OnInitialized.
 */
#pragma once

#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"

namespace Quill::Trellis {

/// Reacts when one kernel component reports initialised, also if it did so before the subscriber woke.
template <class T>
class GameSkeletonBehaviourSubscriber : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GameSkeletonBehaviourSubscriber>& type) {
        using Self = GameSkeletonBehaviourSubscriber;
        type.template Base<BaseBehaviour>()
            .template Field<&Self::_listensToInitializedEvent>("listensToInitializedEvent")
            .template Field<&Self::_eventPublisher>("eventPublisher")
            .template Method<&Self::SetEventPublisher>("SetEventPublisher");
    }

    const Handle<T>& EventPublisher() const { return _eventPublisher; }
    bool IsSubscribedToEventPublisher(const Handle<T>& publisher) const { return publisher == _eventPublisher; }

    void SetEventPublisher(const Handle<T>& publisher) {
        // The old publisher is let go first, even when the new one is empty, so passing an empty
        // handle simply detaches the subscriber.
        RemoveEventPublisher();
        if (publisher) {
            _eventPublisher = publisher;
            Subscribe(*publisher);
        }
    }

    void RemoveEventPublisher() {
        if (_eventPublisher) {
            // Unsubscribe needs the publisher itself, so the handle is emptied only afterwards.
            Unsubscribe(*_eventPublisher);
        }
        _eventPublisher = nullptr;
    }

protected:
    virtual void OnInitialized(const Handle<T>& eventPublisher) = 0;

    virtual void Subscribe(T& publisher) {
        // Dropping the former subscription first makes repeated calls harmless: SetEventPublisher
        // followed by OnEnable leaves one subscription, not two that would each call
        // OnInitialized.
        _onInitialized.Dispose();
        if (_listensToInitializedEvent) {
            _onInitialized =
                publisher.OnInitializedAsObservable().Subscribe(this, &GameSkeletonBehaviourSubscriber::OnInitialized);
        }
    }

    virtual void Unsubscribe(T&) { _onInitialized.Dispose(); }

    void OnAwake() override {
        // This calls the handler directly, because an event raised before the subscription existed
        // is not seen by it. A publisher raises its event on every SetInitialized, so
        // OnInitialized may run again later and has to tolerate that.
        if (_eventPublisher && _eventPublisher->IsInitialized() && _listensToInitializedEvent) {
            OnInitialized(_eventPublisher);
        }
    }

    void OnEnable() override {
        if (_eventPublisher) {
            Subscribe(*_eventPublisher);
        }
    }

    void OnDisable() override {
        if (_eventPublisher) {
            Unsubscribe(*_eventPublisher);
        }
    }

private:
    // When this is false, both the check in OnAwake and the subscription are skipped, but the
    // publisher is still kept and Subscribe is still called for overrides.
    bool _listensToInitializedEvent = true;
    Handle<T> _eventPublisher;
    Subscription _onInitialized;
};

/// Passes that report on to an event that content can bind.
template <class T>
class GameSkeletonBehaviourEventForwarder : public GameSkeletonBehaviourSubscriber<T> {
public:
    static void Describe(TypeBuilder<GameSkeletonBehaviourEventForwarder>& type) {
        type.template Base<GameSkeletonBehaviourSubscriber<T>>()
            .template Field<&GameSkeletonBehaviourEventForwarder::_onInitialized>("onInitialized");
    }

    Observable<Handle<T>> OnInitializedAsObservable() const { return _onInitialized; }

protected:
    void OnInitialized(const Handle<T>& eventPublisher) override { _onInitialized.Raise(eventPublisher); }

private:
    Event<Handle<T>> _onInitialized;
};

} // namespace Quill::Trellis
