#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Trellis/GameSkeleton/UI/Tabs/UITabSelectionGroup.h"

/// These load a template and add its tab to a group. The task ends when the group has been asked, and `completion`
/// runs when the group is done. A failure faults the task and undoes nothing.
namespace Quill::Trellis::UITabSelectionGroupExtensions {

Task<Handle<IUISelectableTabContainer>> LoadAndSelectAsync(Handle<UITabSelectionGroup> group,
                                                           AssetReference tabbablePrefabReference,
                                                           Placement placement = {}, UITabCompletion completion = {},
                                                           UIOptions options = {});

Task<Handle<IUISelectableTabContainer>> LoadAndAssignAsync(Handle<UITabSelectionGroup> group,
                                                           AssetReference tabbablePrefabReference,
                                                           Placement placement = {}, UITabCompletion completion = {},
                                                           UIOptions options = {});

} // namespace Quill::Trellis::UITabSelectionGroupExtensions
