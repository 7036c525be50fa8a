/*
 * Turns the section named in the scene options into a page number for listeners, and resolves
 * clicks that start nothing else.
 */
#include "FW2/Core/Shop/Market/MarketUIView.h"

#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketUIView, UICanvasView);

void MarketUIView::Describe(TypeBuilder<MarketUIView>& type) {
    type.Field<&MarketUIView::_onJumpToSection>("onJumpToSection")
        .Method<&MarketUIView::JumpToSection>("JumpToSection")
        .Method<&MarketUIView::ResolveClicks>("ResolveClicks");
}

int MarketUIView::PageForSection(const std::string& focusedSection) {
    // The match is exact, so "Coins" opens page 0, as does an unknown name or a call to
    // JumpToSection without options.
    return focusedSection == "coins" ? CoinsPage : GemsPage;
}

void MarketUIView::JumpToSection(const Ref<MarketSceneOptions>& options) {
    _onJumpToSection.Raise(PageForSection(options ? options->FocusedSection() : std::string()));
}

void MarketUIView::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
}

} // namespace Quill::FW2
