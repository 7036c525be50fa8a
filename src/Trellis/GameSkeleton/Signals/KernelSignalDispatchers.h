/*
 * Names the dispatchers for subsystems, services, scene controllers and loaders, and the records
 * that scene changes are published as. The first three are plain aliases of the template, while
 * loaders and scene managers get subclasses that add events by overriding `Subscribe`. Their
 * switches are read when a publisher is watched, so a later change waits for the next time.
 */
#pragma once

#include "Trellis/GameSkeleton/Loaders/StagedLoader.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Signals/GameSkeletonBehaviourSignalDispatcher.h"

namespace Quill::Trellis {

using GameSubsystemSignalDispatcher = GameSkeletonBehaviourSignalDispatcher<GameSubsystemBase>;
using GameServiceSignalDispatcher = GameSkeletonBehaviourSignalDispatcher<GameServiceBase>;
using GameSceneControllerSignalDispatcher = GameSkeletonBehaviourSignalDispatcher<GameSceneController>;

/// Also publishes each group of a subsystem loader.
class GameSubsystemLoaderSignalDispatcher final : public GameSkeletonBehaviourSignalDispatcher<GameSkeletonLoaderBase> {
public:
    static void Describe(TypeBuilder<GameSubsystemLoaderSignalDispatcher>& type);

private:
    // Private, yet reached through the base class, whose `Watch` calls it for each publisher.
    void Subscribe(GameSkeletonLoaderBase& loader, Subscriptions& subscriptions) override;
    static void OnGameSubsystemGroupInitialized(const Handle<GameSubsystemGroup>& group);

    bool _sendsGameSubsystemGroupInitializedSignal = true;
};

// Carries the id rather than a handle, so a listener can keep the record after the instance has
// gone.
struct GameSceneInstanceLoaded {
    std::string instanceId;
};

struct GameSceneInstanceInitialized {
    std::string instanceId;
};

struct GameSceneInstanceUnloading {
    std::string instanceId;
};

struct GameSceneInstanceUnloaded {
    std::string instanceId;
};

/// An id is empty where there is no instance.
struct ActiveGameSceneInstanceChanged {
    // Empty when nothing was active before; `nextGameSceneInstanceId` is empty when nothing takes
    // over.
    std::string previousGameSceneInstanceId;
    std::string nextGameSceneInstanceId;
};

/// Also publishes the five events of a scene manager, as the records above.
class GameSceneManagerSignalDispatcher final : public GameSubsystemSignalDispatcher {
public:
    static void Describe(TypeBuilder<GameSceneManagerSignalDispatcher>& type);

private:
    // Adds the scene events for a `GameSceneManager` alone. Another subsystem is reported as
    // initialised and no more.
    void Subscribe(GameSubsystemBase& gameSubsystem, Subscriptions& subscriptions) override;

    bool _sendsGameSceneInstanceLoadedSignal = true;
    bool _sendsGameSceneInstanceInitializedSignal = true;
    bool _sendsActiveGameSceneInstanceChangedSignal = true;
    bool _sendsGameSceneInstanceUnloadingSignal = true;
    bool _sendsGameSceneInstanceUnloadedSignal = true;
};

} // namespace Quill::Trellis
