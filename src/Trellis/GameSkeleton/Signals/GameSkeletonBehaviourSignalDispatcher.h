/*
 * Relays events of watched components to the global bus, so that listeners need no handle to the
 * component itself. `_eventPublishers` lists what to watch, and `_subscriptions` holds the live
 * connections for each entry. Enabling connects the whole list through `Watch`, and disabling
 * drops the connections but keeps the list. Derived classes override `Subscribe` to relay more
 * events.
 */
#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"
#include "Trellis/Signals/SignalBroadcaster.h"

#include <unordered_map>
#include <vector>

namespace Quill::Trellis {

// Each `T` makes a record type of its own, so a listener for subsystems does not receive those of
// services.
template <class T>
struct GameSkeletonBehaviourInitialized {
    Handle<T> gameSkeletonBehaviour;
};

// `GameSubsystemLoaderSignalDispatcher` publishes this for a `GameSubsystemGroup`.
template <class T>
struct GameSkeletonObjectInitialized {
    Handle<T> gameSkeletonObject;
};

/// While enabled, publishes on the global bus each time one of the components it watches reports initialised.
template <class T>
class GameSkeletonBehaviourSignalDispatcher : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GameSkeletonBehaviourSignalDispatcher>& type) {
        using Self = GameSkeletonBehaviourSignalDispatcher;
        type.template Base<BaseBehaviour>()
            .template Field<&Self::_sendsGameSkeletonBehaviourInitializedSignal>(
                "sendsGameSkeletonBehaviourInitializedSignal")
            .template Field<&Self::_eventPublishers>("eventPublishers");
    }

    bool IsSubscribedToEventPublisher(const Handle<T>& publisher) const {
        return Contains(_eventPublishers, publisher);
    }

    void AddEventPublisher(const Handle<T>& publisher) {
        // A publisher already in the list is not watched a second time.
        if (AddUnique(_eventPublishers, publisher)) {
            Watch(publisher);
        }
    }

    void RemoveEventPublisher(const Handle<T>& publisher) {
        // Erasing the entry ends what `Subscribe` put into it, including the connections added by
        // a derived class.
        _subscriptions.erase(publisher);
        Remove(_eventPublishers, publisher);
    }

    void ClearEventPublishers() {
        _subscriptions.clear();
        _eventPublishers.clear();
    }

protected:
    /// What is added to `subscriptions` ends when the publisher is no longer watched.
    virtual void Subscribe(T& publisher, Subscriptions& subscriptions) {
        // Read at the moment of subscribing. A later change counts when the publisher is next
        // watched.
        if (_sendsGameSkeletonBehaviourInitializedSignal) {
            subscriptions += publisher.OnInitializedAsObservable().Subscribe(this, &OnGameSkeletonBehaviourInitialized);
        }
    }

    void OnEnable() override {
        for (const Handle<T>& publisher : _eventPublishers) {
            Watch(publisher);
        }
    }

    // The list of publishers stays, as `OnEnable` rebuilds the connections from it.
    void OnDisable() override { _subscriptions.clear(); }

private:
    static void OnGameSkeletonBehaviourInitialized(const Handle<T>& publisher) {
        GlobalSignalBroadcaster::Publish(GameSkeletonBehaviourInitialized<T>{publisher});
    }

    // Skips an empty handle, which may stand in the list when its field was left unset.
    void Watch(const Handle<T>& publisher) {
        if (publisher) {
            // Drops the connections of an earlier call first. Without this, a publisher watched
            // twice would have each event published twice.
            _subscriptions[publisher].Clear();
            // The call is virtual, so the events of a derived class land in the same set and end
            // together with the rest.
            Subscribe(*publisher, _subscriptions[publisher]);
        }
    }

    bool _sendsGameSkeletonBehaviourInitializedSignal = true;
    std::vector<Handle<T>> _eventPublishers;
    std::unordered_map<Handle<T>, Subscriptions> _subscriptions;
};

} // namespace Quill::Trellis
