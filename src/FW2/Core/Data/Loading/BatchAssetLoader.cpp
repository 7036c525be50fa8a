/*
 * Runs a list of asset loaders together and reports their joint progress through the handle that
 * `Load` returns. The routine lets a frame pass, marks the step as initialising and starts the
 * loads; each arriving asset is stored under its tag and moves the progress on. The step is marked
 * initialised once all loads have ended, unless the batch was cancelled. Destruction cancels the
 * batch and unloads what has arrived.
 */
#include "FW2/Core/Data/Loading/BatchAssetLoader.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::FW2 {

QUILL_REGISTER(BatchAssetLoader, TaggedObjectLoader);

void TaggedAsyncRuntimeAssetLoader::Describe(TypeBuilder<TaggedAsyncRuntimeAssetLoader>& type) {
    type.Field<&TaggedAsyncRuntimeAssetLoader::tag>("tag").Field<&TaggedAsyncRuntimeAssetLoader::runtimeLoader>(
        "runtimeLoader");
}

void BatchAssetLoader::Describe(TypeBuilder<BatchAssetLoader>& type) {
    type.Field<&BatchAssetLoader::_runtimeLoaders>("runtimeLoaders");
}

Ref<ProgressHandle> BatchAssetLoader::Load() {
    const Ref<ProgressHandle> handle = PrepareHandle();
    StartRoutine(RunBatch());
    return handle;
}

Handle<Object> BatchAssetLoader::GetLoadedObject(const std::string& objectTag) const {
    Handle<Object> asset;
    if (!TryGetLoadedObject(objectTag, asset)) {
        throw KeyNotFoundError(ToString() + " has loaded nothing under the tag \"" + objectTag + "\".");
    }
    return asset;
}

bool BatchAssetLoader::TryGetLoadedObject(const std::string& objectTag, Handle<Object>& loadedObject) const {
    const Handle<Object>* asset = _loadedAssets.Find(objectTag);
    loadedObject = asset ? *asset : nullptr;
    // Success depends on the tag's entry, not on the handle in it: an asset that arrived as an
    // empty handle still counts as found.
    return asset != nullptr;
}

Task<> BatchAssetLoader::UnloadAllAssetsAsync() {
    std::vector<Task<>> unloads;
    for (const Handle<AsyncRuntimeAssetLoader>& loader : _loadedLoaders) {
        if (loader) {
            unloads.push_back(loader->UnloadAssetAsync());
        }
    }
    return WhenAll(std::move(unloads));
}

void BatchAssetLoader::OnDestroy() {
    // Cancelled before unloading, so that running loads are told to stop first.
    _batchCancellation.Cancel();
    UnloadAllAssetsAsync();
    TaggedObjectLoader::OnDestroy();
}

Routine BatchAssetLoader::RunBatch() {
    co_await NextFrame();
    SetInitializing();
    co_await LoadAllAssetsAsync();
}

Task<> BatchAssetLoader::LoadAllAssetsAsync() {
    // No need to wait for an earlier batch here: each loader waits for its own cancelled load.
    std::exchange(_batchCancellation, {}).Cancel();
    // Taken from the new source that the exchange left in place, so it is not affected by the
    // cancellation above.
    const CancellationToken token = _batchCancellation.Token();

    std::vector<Task<>> loads;
    for (const TaggedAsyncRuntimeAssetLoader& entry : _runtimeLoaders) {
        // Holds a copy of the entry, since an asset can arrive long after the loop has moved on.
        const auto onArrived = [this, entry](const Handle<Object>& asset) { OnAssetArrived(entry, asset); };
        loads.push_back(entry.runtimeLoader->LoadAssetAsync(token, WhileAlive(this, onArrived)));
    }
    co_await WhenAll(std::move(loads));
    // A batch that was replaced must not mark the step as initialised while its successor is still
    // loading.
    if (!token.IsCanceled()) {
        SetInitialized();
    }
}

void BatchAssetLoader::OnAssetArrived(const TaggedAsyncRuntimeAssetLoader& entry, const Handle<Object>& asset) {
    AddUnique(_loadedLoaders, entry.runtimeLoader);
    // If two entries share a tag, the later arrival replaces the earlier.
    _loadedAssets[entry.tag] = asset;
    // With four entries, each arrival adds 0.25.
    const float progressPerLoader = 1.0f / static_cast<float>(Count(_runtimeLoaders));
    GetHandle()->SetProgress(GetHandle()->Progress() + progressPerLoader);
}

} // namespace Quill::FW2
