/*
 * Turns an event into a loading step: `Load` starts the tracker, raises `onLoad` for listeners to
 * spawn their objects, and leaves `FollowTracker` to poll once a frame. That routine copies the
 * tracker's progress into the handle and marks the loader initialized when the tracker is done.
 * Lookups by tag go straight to the tracker.
 */
#include "Trellis/AssetManagement/SceneObjects/SceneObjectLoadedEventLoader.h"

#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::Trellis {

QUILL_REGISTER(SceneObjectLoadedEventLoader, TaggedObjectLoader);

void SceneObjectLoadedEventLoader::Describe(TypeBuilder<SceneObjectLoadedEventLoader>& type) {
    type.Field<&SceneObjectLoadedEventLoader::_tracker>("tracker").Field<&SceneObjectLoadedEventLoader::_onLoad>(
        "onLoad");
}

Ref<ProgressHandle> SceneObjectLoadedEventLoader::Load() {
    const Ref<ProgressHandle> handle = TaggedObjectLoader::Load();
    // Started before the event, so whatever a listener spawns inside the raise meets a tracker
    // that is already running.
    _tracker.Start(GameSceneUtility::GetOwningGameSceneInstance(*this));
    _onLoad.Raise(this);
    FollowTracker();
    return handle;
}

Handle<Object> SceneObjectLoadedEventLoader::GetLoadedObject(const std::string& objectTag) const {
    return _tracker.GetLoadedObject(objectTag);
}

bool SceneObjectLoadedEventLoader::TryGetLoadedObject(const std::string& objectTag,
                                                      Handle<Object>& loadedObject) const {
    // The tracker fills a `SceneObject` handle and the caller wants an `Object` one. The caller's
    // handle is overwritten on a miss too.
    Handle<SceneObject> object;
    const bool isLoaded = _tracker.TryGetLoadedObject(objectTag, object);
    loadedObject = object;
    return isLoaded;
}

Task<> SceneObjectLoadedEventLoader::FollowTracker() {
    // The loader may be destroyed during the wait, so its life is tested before the tracker is
    // touched, and again after the loop.
    while (IsAlive() && !_tracker.IsDone()) {
        PrepareHandle()->SetProgress(_tracker.Progress());
        co_await NextFrame();
    }
    if (IsAlive()) {
        SetInitialized();
    }
}

void SceneObjectLoadedEventLoader::OnInitialized() {
    _tracker.Dispose();
    TaggedObjectLoader::OnInitialized();
}

void SceneObjectLoadedEventLoader::OnDestroy() {
    _tracker.Dispose();
    TaggedObjectLoader::OnDestroy();
}

} // namespace Quill::Trellis
