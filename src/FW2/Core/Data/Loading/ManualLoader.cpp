/*
 * Leaves a loading step to content: it raises an event and returns the handle that stands for the
 * step.
 */
#include "FW2/Core/Data/Loading/ManualLoader.h"

namespace Quill::FW2 {

QUILL_REGISTER(ManualLoader, GameSkeletonLoader);

void ManualLoader::Describe(TypeBuilder<ManualLoader>& type) {
    type.Field<&ManualLoader::_onLoad>("onLoad").Method<&ManualLoader::InvokeSetInitialized>("InvokeSetInitialized");
}

Ref<ProgressHandle> ManualLoader::Load() {
    const Ref<ProgressHandle> handle = PrepareHandle();
    // The handle is prepared first, since a listener may call `InvokeSetInitialized` before
    // `Raise` returns.
    _onLoad.Raise(this);
    return handle;
}

} // namespace Quill::FW2
