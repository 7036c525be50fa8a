/*
 * Hands text or number arguments to a tooltip, and passes resolvable clicks on the button to a
 * routine that settles them.
 */
#include "FW2/Core/Roster/CharacterTooltipButton.h"

#include "Engine/Core/Strings/Strings.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Widgets/Tooltips/TooltipView.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(CharacterTooltipButton, BaseBehaviour);

void CharacterTooltipButton::Describe(TypeBuilder<CharacterTooltipButton>& type) {
    type.Field<&CharacterTooltipButton::_tooltip>("tooltip").Method<&CharacterTooltipButton::ResolveClicks>(
        "ResolveClicks");
}

void CharacterTooltipButton::UpdateTooltipText(const std::string& tooltipText,
                                               const std::optional<Arguments>& arguments) {
    if (!_tooltip) {
        return;
    }
    // Trimming makes a text of spaces count as blank, so "  " is treated like "" in both branches
    // below.
    const bool isBlank = Trim(tooltipText).empty();
    if (arguments) {
        // The arguments go only into the tooltip's own text; with a text of the caller's own, this
        // branch leaves the tooltip as it is.
        if (isBlank) {
            _tooltip->UpdateTextArguments(*arguments);
        }
        return;
    }
    _tooltip->SetText(isBlank ? _tooltip->CurrentText() : tooltipText);
}

void CharacterTooltipButton::ResolveClicks(const Ref<UIButtonClickEvent>& e) {
    if (e && e->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
    }
}

} // namespace Quill::FW2
