/*
 * Registers the dispatchers and relays the events of subsystem loaders and scene managers to the
 * global bus. Both overrides of `Subscribe` work alike: they let the base connect the common
 * initialised event, cast the publisher to the type that has more to tell, and add its events to
 * the same set of subscriptions. The handlers keep no state and turn their arguments into a
 * record.
 */
#include "Trellis/GameSkeleton/Signals/KernelSignalDispatchers.h"

#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Trellis {

namespace {

std::string IdOrEmpty(const Handle<GameSceneInstance>& instance) {
    return instance ? instance->InstanceId() : "";
}

// One template serves the four records that hold a single id. The instance must not be empty, as
// it is followed without a test.
template <class Signal>
void PublishInstanceSignal(const Handle<GameSceneInstance>& instance) {
    GlobalSignalBroadcaster::Publish(Signal{instance->InstanceId()});
}

// Either side may be empty. When a first scene "A" becomes active with none before it, the record
// holds "" and "A".
void PublishActiveInstanceSignal(const Handle<GameSceneInstance>& previous, const Handle<GameSceneInstance>& next) {
    GlobalSignalBroadcaster::Publish(ActiveGameSceneInstanceChanged{IdOrEmpty(previous), IdOrEmpty(next)});
}

} // namespace

QUILL_REGISTER(GameSubsystemSignalDispatcher, BaseBehaviour);
QUILL_REGISTER(GameServiceSignalDispatcher, BaseBehaviour);
QUILL_REGISTER(GameSceneControllerSignalDispatcher, BaseBehaviour);
QUILL_REGISTER(GameSubsystemLoaderSignalDispatcher, GameSkeletonBehaviourSignalDispatcher<GameSkeletonLoaderBase>);
QUILL_REGISTER(GameSceneManagerSignalDispatcher, GameSubsystemSignalDispatcher);

void GameSubsystemLoaderSignalDispatcher::Describe(TypeBuilder<GameSubsystemLoaderSignalDispatcher>& type) {
    type.Field<&GameSubsystemLoaderSignalDispatcher::_sendsGameSubsystemGroupInitializedSignal>(
        "sendsGameSubsystemGroupInitializedSignal");
}

void GameSubsystemLoaderSignalDispatcher::Subscribe(GameSkeletonLoaderBase& loader, Subscriptions& subscriptions) {
    // Comes before the tests below, so a loader of another kind still has its own initialisation
    // reported.
    GameSkeletonBehaviourSignalDispatcher::Subscribe(loader, subscriptions);
    // The list may hold any `GameSkeletonLoaderBase`, but the groups belong to
    // `GameSubsystemLoader`.
    const auto* subsystemLoader = dynamic_cast<GameSubsystemLoader*>(&loader);
    if (!subsystemLoader || !_sendsGameSubsystemGroupInitializedSignal) {
        return;
    }
    // Covers the groups that the sequence holds now. One that joins later is not reported until
    // the loader is watched again.
    for (const Ref<GameSubsystemGroup>& group : subsystemLoader->InitializationSequence()) {
        subscriptions += group->Initialized().Subscribe(this, &OnGameSubsystemGroupInitialized);
    }
}

void GameSubsystemLoaderSignalDispatcher::OnGameSubsystemGroupInitialized(const Handle<GameSubsystemGroup>& group) {
    GlobalSignalBroadcaster::Publish(GameSkeletonObjectInitialized<GameSubsystemGroup>{group});
}

void GameSceneManagerSignalDispatcher::Describe(TypeBuilder<GameSceneManagerSignalDispatcher>& type) {
    using Self = GameSceneManagerSignalDispatcher;
    type.Field<&Self::_sendsGameSceneInstanceLoadedSignal>("sendsGameSceneInstanceLoadedSignal")
        .Field<&Self::_sendsGameSceneInstanceInitializedSignal>("sendsGameSceneInstanceInitializedSignal")
        .Field<&Self::_sendsActiveGameSceneInstanceChangedSignal>("sendsActiveGameSceneInstanceChangedSignal")
        .Field<&Self::_sendsGameSceneInstanceUnloadingSignal>("sendsGameSceneInstanceUnloadingSignal")
        .Field<&Self::_sendsGameSceneInstanceUnloadedSignal>("sendsGameSceneInstanceUnloadedSignal");
}

void GameSceneManagerSignalDispatcher::Subscribe(GameSubsystemBase& gameSubsystem, Subscriptions& subscriptions) {
    // Keeps the ordinary initialised signal, for the manager as for any other subsystem in the
    // list.
    GameSubsystemSignalDispatcher::Subscribe(gameSubsystem, subscriptions);
    const auto* manager = dynamic_cast<GameSceneManager*>(&gameSubsystem);
    // Other subsystems are allowed in the list; they simply have no scene events to relay.
    if (!manager) {
        return;
    }
    // Captures by reference, which is sound because it is called within this method alone. The
    // event and handler are `auto`, since the change of the active instance passes two handles and
    // the others one.
    const auto relay = [&](bool isWanted, const auto& event, auto publish) {
        if (isWanted) {
            subscriptions += event.Subscribe(this, publish);
        }
    };
    // The template argument picks the record, so it has to belong to the event named beside it. A
    // mismatch among the four would compile, as their handlers have the same signature.
    relay(_sendsGameSceneInstanceLoadedSignal, manager->GameSceneInstanceLoaded(),
          &PublishInstanceSignal<GameSceneInstanceLoaded>);
    relay(_sendsGameSceneInstanceInitializedSignal, manager->GameSceneInstanceInitialized(),
          &PublishInstanceSignal<GameSceneInstanceInitialized>);
    // Needs its own handler, as it reports both the previous and the next instance.
    relay(_sendsActiveGameSceneInstanceChangedSignal, manager->ActiveGameSceneInstanceChanged(),
          &PublishActiveInstanceSignal);
    relay(_sendsGameSceneInstanceUnloadingSignal, manager->GameSceneInstanceUnloading(),
          &PublishInstanceSignal<GameSceneInstanceUnloading>);
    relay(_sendsGameSceneInstanceUnloadedSignal, manager->GameSceneInstanceUnloaded(),
          &PublishInstanceSignal<GameSceneInstanceUnloaded>);
}

} // namespace Quill::Trellis
