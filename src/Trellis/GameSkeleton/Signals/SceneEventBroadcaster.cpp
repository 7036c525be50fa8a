/*
 * Keeps one shared bus for each scene instance in a global map, makes it on demand and removes it
 * when the instance unloads. Publishers look up their scene's bus once, on waking, and hold on to
 * it.
 */
#include "Trellis/GameSkeleton/Signals/SceneEventBroadcaster.h"

#include "Engine/Core/Collections/OrderedMap.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::Trellis {

namespace {

using SceneBroadcasters = OrderedMap<Handle<GameSceneInstance>, Ref<SceneEventBroadcaster>>;

} // namespace

QUILL_REGISTER(SceneEventPublisher, SignalPublisher);

Ref<SceneEventBroadcaster>
SceneEventBroadcaster::BroadcasterForGameScene(const Handle<Trellis::GameSceneInstance>& gameSceneInstance) {
    if (!gameSceneInstance) {
        throw ArgumentError("A scene's broadcaster needs a scene instance.");
    }
    // A reference into the map: `[]` adds an empty entry for a new instance, and the assignment
    // below fills it. The map's `Ref` keeps the bus alive until `Dispose`.
    Ref<SceneEventBroadcaster>& broadcaster = Global<SceneBroadcasters>()[gameSceneInstance];
    if (!broadcaster) {
        broadcaster = New<SceneEventBroadcaster>(gameSceneInstance);
    }
    return broadcaster;
}

SceneEventBroadcaster::SceneEventBroadcaster(const Handle<Trellis::GameSceneInstance>& gameSceneInstance)
    : _gameSceneInstance(gameSceneInstance) {
    // Without a registered manager nothing reports the unloading, and the bus lasts until someone
    // calls `Dispose`.
    if (const Handle<GameSceneManager> manager = GameSceneManager::FindRegisteredInstance()) {
        _unloading =
            manager->GameSceneInstanceUnloaded().Subscribe(this, &SceneEventBroadcaster::OnGameSceneInstanceUnloaded);
    }
}

void SceneEventBroadcaster::Dispose() {
    _unloading.Dispose();
    _broker.Clear();
    _isDisposed = true;
    SceneBroadcasters& broadcasters = Global<SceneBroadcasters>();
    // The constructor is public, so the map may hold another bus for this instance, which has to
    // stay. Removal comes last, as it may drop the final reference to this object.
    if (broadcasters.GetOrDefault(_gameSceneInstance) == this) {
        broadcasters.Remove(_gameSceneInstance);
    }
}

void SceneEventBroadcaster::OnGameSceneInstanceUnloaded(const Handle<Trellis::GameSceneInstance>& instance) {
    // The manager reports the unloading of other instances here too.
    if (instance == _gameSceneInstance) {
        Dispose();
    }
}

void SceneEventPublisher::OnAwake() {
    _gameSceneInstance = GameSceneUtility::GetOwningGameSceneInstance(*this);
    if (_gameSceneInstance) {
        _broadcaster = SceneEventBroadcaster::BroadcasterForGameScene(_gameSceneInstance);
    }
}

} // namespace Quill::Trellis
