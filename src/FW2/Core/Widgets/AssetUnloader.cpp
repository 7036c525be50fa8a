/*
 * Follows scenes from unloading to unloaded and cleans up when no watched scene is still on its
 * way out. The queue joins the two signals: the first adds a scene, the second removes it, and the
 * removal that empties the queue triggers the clean-up.
 */
#include "FW2/Core/Widgets/AssetUnloader.h"

#include "Engine/Async/Routine.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Graphics/Vector/VectorTexture.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::FW2 {

QUILL_REGISTER(AssetUnloader, BaseBehaviour);

void AssetUnloader::Describe(TypeBuilder<AssetUnloader>& type) {
    type.Field<&AssetUnloader::_unloadOnSceneUnload>("unloadOnSceneUnload")
        .Field<&AssetUnloader::_gcOnSceneUnload>("gcOnSceneUnload")
        .Field<&AssetUnloader::_ignoreScenes>("ignoreScenes")
        .Method<&AssetUnloader::UnloadUnusedAssets>("UnloadUnusedAssets")
        .Method<&AssetUnloader::GCCollect>("GCCollect");
}

void AssetUnloader::UnloadUnusedAssets() {
    VectorTexture::ReleaseIdleRasters();
}

void AssetUnloader::GCCollect() {
    StartRoutine(CollectAtEndOfFrame());
}

Routine AssetUnloader::CollectAtEndOfFrame() {
    // Not at once: whatever is running may still use an object that has just lost its last owner.
    co_await EndOfFrame();
    DeferredDeletion::Collect();
}

void AssetUnloader::OnEnable() {
    const Handle<GameSceneManager> scenes = GameSceneManager::FindRegisteredInstance();
    // With both flags off a clean-up would do nothing, so no signal is subscribed to.
    if (!Watches() || !scenes) {
        return;
    }
    // Clearing first keeps a repeated enable from handling each signal twice.
    _subscriptions.Clear();
    _subscriptions += scenes->GameSceneInstanceUnloading().Subscribe(this, &AssetUnloader::OnSceneUnloading);
    _subscriptions += scenes->GameSceneInstanceUnloaded().Subscribe(this, &AssetUnloader::OnSceneUnloaded);
}

void AssetUnloader::OnDisable() {
    _subscriptions.Clear();
}

bool AssetUnloader::IsIgnored(const Handle<GameSceneInstance>& instance) const {
    return Contains(_ignoreScenes, instance->GameSceneTypeKey());
}

void AssetUnloader::OnSceneUnloading(const Handle<GameSceneInstance>& instance) {
    // A scene announced twice is queued once.
    if (!IsIgnored(instance) && !Contains(_unloadingQueue, instance)) {
        _unloadingQueue.push_back(instance);
    }
}

void AssetUnloader::OnSceneUnloaded(const Handle<GameSceneInstance>& instance) {
    if (IsIgnored(instance) || !Contains(_unloadingQueue, instance)) {
        return;
    }
    // If A and B are both closing, A's unload leaves B queued and returns; B's unload empties the
    // queue and counts one clean-up.
    std::erase(_unloadingQueue, instance);
    // Scenes that close together are cleaned up after once, when the last of them has gone.
    if (!_unloadingQueue.empty()) {
        return;
    }
    ++_cleanUps;
    if (_unloadOnSceneUnload) {
        UnloadUnusedAssets();
    }
    // Rasters are released at once, while the collection waits for the end of the frame.
    if (_gcOnSceneUnload) {
        GCCollect();
    }
}

} // namespace Quill::FW2
