#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::Trellis::UIViewExtensions {

/// Loads a template and presents its view on `view`. The task ends when the transition has begun, and `completion`
/// runs when that has ended. A failure faults the task and undoes nothing.
Task<Handle<IUIView>> LoadAndPresentAsync(Handle<UIView> view, AssetReference viewPrefabReference,
                                          Placement placement = {}, UIViewCompletion completion = {},
                                          UIOptions options = {});

} // namespace Quill::Trellis::UIViewExtensions
