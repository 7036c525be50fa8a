#include "Trellis/GameSkeleton/UI/Tabs/UITabSelectionGroupExtensions.h"

#include "Trellis/GameSkeleton/UI/Presentable.h"

namespace Quill::Trellis::UITabSelectionGroupExtensions {

Task<Handle<IUISelectableTabContainer>> LoadAndSelectAsync(Handle<UITabSelectionGroup> group,
                                                           AssetReference tabbablePrefabReference, Placement placement,
                                                           UITabCompletion completion, UIOptions options) {
    const Handle<SceneObject> instance = co_await LoadPresentableAsync(tabbablePrefabReference, placement);
    co_return group->Select(instance, completion, options);
}

Task<Handle<IUISelectableTabContainer>> LoadAndAssignAsync(Handle<UITabSelectionGroup> group,
                                                           AssetReference tabbablePrefabReference, Placement placement,
                                                           UITabCompletion completion, UIOptions options) {
    const Handle<SceneObject> instance = co_await LoadPresentableAsync(tabbablePrefabReference, placement);
    co_return group->Assign(instance, completion, options);
}

} // namespace Quill::Trellis::UITabSelectionGroupExtensions
