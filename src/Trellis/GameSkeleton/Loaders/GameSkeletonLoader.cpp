/*
 * Gives a loader one progress handle, made on first request and completed when the loader reports
 * initialised. The default `Load` and a direct call of `PrepareHandle` share that handle, whose
 * type is chosen by the subclass's `CreateHandle`.
 */
#include "Trellis/GameSkeleton/Loaders/GameSkeletonLoader.h"

namespace Quill::Trellis {

QUILL_REGISTER(GameSkeletonLoaderBase, GameSkeletonBehaviour<GameSkeletonLoaderBase>);
QUILL_REGISTER(IndexedObjectLoader, GameSkeletonLoaderBase);
QUILL_REGISTER(TaggedObjectLoader, GameSkeletonLoaderBase);

void GameSkeletonLoaderBase::Describe(TypeBuilder<GameSkeletonLoaderBase>& type) {
    type.Method<&GameSkeletonLoaderBase::Load>("Load");
}

Ref<ProgressHandle> GameSkeletonLoaderBase::PrepareHandle() {
    if (!_handle) {
        _handle = CreateHandle();
    }
    return _handle;
}

void GameSkeletonLoaderBase::SetInitialized() {
    if (IsInitialized()) {
        return;
    }
    if (_handle) {
        _handle->Complete(false);
    }
    GameSkeletonBehaviour::SetInitialized();
}

Ref<ProgressHandle> GameSkeletonLoaderBase::CreateHandle() {
    return New<ProgressHandleOf<GameSkeletonLoaderBase>>(this);
}

void GameSkeletonLoaderBase::OnDestroy() {
    // The member is emptied before the dependencies go, so a call that comes back into the loader
    // meanwhile finds no old handle.
    if (const Ref<ProgressHandle> handle = std::exchange(_handle, nullptr)) {
        handle->RemoveDependencies();
    }
}

} // namespace Quill::Trellis
