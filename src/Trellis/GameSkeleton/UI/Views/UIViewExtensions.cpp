/*
 * Awaits the prefab's instance, then hands it to `view`, whose `Present` supplies the task's
 * result.
 */
#include "Trellis/GameSkeleton/UI/Views/UIViewExtensions.h"

#include "Trellis/GameSkeleton/UI/Presentable.h"

namespace Quill::Trellis {

// The parameters are taken by value so that the coroutine keeps them alive while the load is
// pending.
Task<Handle<IUIView>> UIViewExtensions::LoadAndPresentAsync(Handle<UIView> view, AssetReference viewPrefabReference,
                                                            Placement placement, UIViewCompletion completion,
                                                            UIOptions options) {
    const Handle<SceneObject> instance = co_await LoadPresentableAsync(viewPrefabReference, placement);
    co_return view->Present(instance, completion, options);
}

} // namespace Quill::Trellis
