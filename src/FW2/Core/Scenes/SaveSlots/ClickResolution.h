#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

/// Resolves the owner's share of a click on the next frame, then runs `then`. A click that waits for nobody is left
/// alone, and `then` runs at once.
void ResolveClicks(BaseBehaviour& owner, IUIResolver& resolver, const Ref<UIButtonClickEvent>& click,
                   Action<> then = {});

} // namespace Quill::FW2
