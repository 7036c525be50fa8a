#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Async/Routine.h"
#include "Engine/Core/Function.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::FW2 {

/// Ways to finish one's share of a click later. A click that is empty or waits for nobody is left alone.
namespace UIResolverExtensions {

/// `StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click))`. `then` runs once the click is resolved, for a
/// screen that closes or hides on it; it does not run for a click that is left alone.
Routine ResolveAfterFrame(Handle<IUIResolver> resolver, Ref<IUIResolvable> resolvable, Action<> then = {});

/// Resolves once `routine` has run to its end.
Routine ResolveAfterEnumerator(Handle<IUIResolver> resolver, Ref<IUIResolvable> resolvable, Routine routine);

/// Plays the feedback and resolves when that play completes. The listener hears one completion only.
void ResolveAfterFeedback(const Handle<IUIResolver>& resolver, const Ref<IUIResolvable>& resolvable,
                          const Handle<FeedbackPlayer>& feedback);

} // namespace UIResolverExtensions

} // namespace Quill::FW2
