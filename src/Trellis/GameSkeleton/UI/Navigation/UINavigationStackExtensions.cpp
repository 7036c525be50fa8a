/*
 * Waits for a prefab instance and then pushes it like any other object.
 */
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStackExtensions.h"

#include "Trellis/GameSkeleton/UI/Presentable.h"

namespace Quill::Trellis::UINavigationStackExtensions {

Task<Handle<IUIStackableContainer>> LoadAndPushAsync(Handle<UINavigationStack> stack,
                                                     AssetReference stackablePrefabReference, Placement placement,
                                                     UINavigationCompletion completion, UIOptions options) {
    // The stack and the other arguments are taken by value, since they must outlast the caller's
    // expressions while the load is awaited.
    const Handle<SceneObject> instance = co_await LoadPresentableAsync(stackablePrefabReference, placement);
    co_return stack->Push(instance, completion, options);
}

} // namespace Quill::Trellis::UINavigationStackExtensions
