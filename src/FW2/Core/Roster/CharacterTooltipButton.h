#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

#include <map>
#include <optional>
#include <string>

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class TooltipView;

/// A small button in a character's window that owns a tooltip, such as a perk's, and gives it its text.
class CharacterTooltipButton final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<CharacterTooltipButton>& type);

    using Arguments = std::map<std::string, int>;

    /// Without arguments the text shows as it stands; a blank text then shows the tooltip's own text again, which
    /// makes it lay itself out anew. A blank text with arguments formats the tooltip's own text with them.
    void UpdateTooltipText(const std::string& tooltipText, const std::optional<Arguments>& arguments);
    void ResolveClicks(const Ref<UIButtonClickEvent>& e);

    const Handle<TooltipView>& Tooltip() const { return _tooltip; }

private:
    Handle<TooltipView> _tooltip;
};

} // namespace Quill::FW2
