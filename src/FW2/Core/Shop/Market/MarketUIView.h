#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

namespace Quill::FW2 {

/// The market's root view. It opens on the coins page when asked to, and on the gems page otherwise.
class MarketUIView final : public UICanvasView, public virtual IUIResolver {
public:
    static constexpr int GemsPage = 0;
    static constexpr int CoinsPage = 1;

    static void Describe(TypeBuilder<MarketUIView>& type);

    static int PageForSection(const std::string& focusedSection);
    void JumpToSection(const Ref<MarketSceneOptions>& options);
    /// For clicks that need no further work.
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

private:
    Event<int> _onJumpToSection;
};

} // namespace Quill::FW2
