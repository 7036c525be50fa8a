#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Async/Routine.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::FW2 {

/// Ways to finish one's share of a click later. A click that is empty or waits for nobody is left alone.
namespace UIResolverExtensions {

/// `StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click))`.
Routine ResolveAfterFrame(Handle<IUIResolver> resolver, Ref<IUIResolvable> resolvable);

/// Resolves once `routine` has run to its end.
Routine ResolveAfterEnumerator(Handle<IUIResolver> resolver, Ref<IUIResolvable> resolvable, Routine routine);

/// Plays the feedback and resolves when that play completes. The listener hears one completion only.
void ResolveAfterFeedback(const Handle<IUIResolver>& resolver, const Ref<IUIResolvable>& resolvable,
                          const Handle<FeedbackPlayer>& feedback);

} // namespace UIResolverExtensions

} // namespace Quill::FW2
