#pragma once

#include "Engine/Core/Function.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::FW2::PartyHostClicks {

/// Resolves the click for `resolver` one frame from now, then runs `then`; with no click to resolve, `then` still runs
/// a frame later. It is kept by the scheduler rather than by the view, since the view is popped, and so deactivated,
/// before the click may go.
void ResolveThen(const Handle<IUIResolver>& resolver, const Ref<IUIResolvable>& click, Action<> then = {});

} // namespace Quill::FW2::PartyHostClicks
