/*
 * Opens loading and unloading to content by name, and implements both for asynchronous loaders by
 * starting the awaitable version with neither token nor callback and handing its task to
 * `TaskExtensions::Continue`.
 */
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"

#include "Trellis/Core/TaskExtensions.h"

namespace Quill::Trellis {

QUILL_REGISTER(RuntimeAssetLoader, BaseBehaviour);
QUILL_REGISTER(AsyncRuntimeAssetLoader, RuntimeAssetLoader);

void RuntimeAssetLoader::Describe(TypeBuilder<RuntimeAssetLoader>& type) {
    type.Method<&RuntimeAssetLoader::LoadAsset>("LoadAsset").Method<&RuntimeAssetLoader::UnloadAsset>("UnloadAsset");
}

void AsyncRuntimeAssetLoader::LoadAsset() {
    TaskExtensions::Continue(LoadAssetAsync(), this);
}

void AsyncRuntimeAssetLoader::UnloadAsset() {
    TaskExtensions::Continue(UnloadAssetAsync(), this);
}

} // namespace Quill::Trellis
