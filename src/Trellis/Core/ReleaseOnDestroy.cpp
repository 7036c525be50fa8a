#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::Trellis {

namespace {

Task<> WhenInstantiated(AssetOperation operation, Action<SceneObject&> attach) {
    co_await operation.AsTask();
    if (const Handle<SceneObject> instance = operation.Result().As<SceneObject>()) {
        attach(*instance);
    }
}

} // namespace

QUILL_REGISTER(ReleaseInstanceOnDestroy, BaseBehaviour);
QUILL_REGISTER(ReleaseHandleOnDestroy, BaseBehaviour);

void ReleaseInstanceOnDestroy::AddOnLoad(const AssetOperation& handle) {
    WhenInstantiated(handle, [](SceneObject& instance) { instance.GetOrAddComponent<ReleaseInstanceOnDestroy>(); });
}

void ReleaseHandleOnDestroy::AddOnLoad(const AssetOperation& handle) {
    WhenInstantiated(handle, [handle](SceneObject& instance) {
        instance.AddComponent<ReleaseHandleOnDestroy>()->SetHandle(handle);
    });
}

void ReleaseHandleOnDestroy::OnDestroy() {
    if (_handle.IsValid() && _handle.Status() == AssetOperationStatus::Succeeded) {
        _handle.Release();
    }
}

} // namespace Quill::Trellis
