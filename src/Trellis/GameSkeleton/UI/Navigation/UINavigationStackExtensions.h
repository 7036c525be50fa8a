#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"

namespace Quill::Trellis::UINavigationStackExtensions {

/// Loads a template and pushes its container. The task ends when the push has begun, and `completion` runs when that
/// has ended. A failure faults the task and undoes nothing.
Task<Handle<IUIStackableContainer>> LoadAndPushAsync(Handle<UINavigationStack> stack,
                                                     AssetReference stackablePrefabReference, Placement placement = {},
                                                     UINavigationCompletion completion = {}, UIOptions options = {});

} // namespace Quill::Trellis::UINavigationStackExtensions
