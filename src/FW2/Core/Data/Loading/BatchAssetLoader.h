#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Fwd.h"
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"
#include "Trellis/GameSkeleton/Loaders/GameSkeletonLoader.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// One asset of a batch, and the tag by which it is fetched afterwards.
struct TaggedAsyncRuntimeAssetLoader {
    static void Describe(TypeBuilder<TaggedAsyncRuntimeAssetLoader>& type);

    std::string tag;
    Handle<AsyncRuntimeAssetLoader> runtimeLoader;
};

/// Loads a list of assets side by side as a step of a scene's start-up, and unloads them with the scene.
class BatchAssetLoader final : public TaggedObjectLoader {
public:
    static void Describe(TypeBuilder<BatchAssetLoader>& type);

    /// Starts a frame from now, in place of a batch that is still running.
    Ref<ProgressHandle> Load() override;

    /// Throws `KeyNotFoundError` for a tag that has not arrived.
    Handle<Object> GetLoadedObject(const std::string& objectTag) const override;
    bool TryGetLoadedObject(const std::string& objectTag, Handle<Object>& loadedObject) const override;

    Task<> UnloadAllAssetsAsync();

private:
    void OnDestroy() override;

    Routine RunBatch();
    Task<> LoadAllAssetsAsync();
    void OnAssetArrived(const TaggedAsyncRuntimeAssetLoader& entry, const Handle<Object>& asset);

    std::vector<TaggedAsyncRuntimeAssetLoader> _runtimeLoaders;
    std::vector<Handle<AsyncRuntimeAssetLoader>> _loadedLoaders;
    OrderedMap<std::string, Handle<Object>> _loadedAssets;
    CancellationSource _batchCancellation;
};

} // namespace Quill::FW2
