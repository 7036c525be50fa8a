#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::FW2 {

/// Ways to finish one's share of a click later. A click that is empty or waits for nobody is left alone.
namespace UIResolverExtensions {

/// `StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click))`.
Routine ResolveAfterFrame(Handle<IUIResolver> resolver, Ref<IUIResolvable> resolvable);

} // namespace UIResolverExtensions

} // namespace Quill::FW2
