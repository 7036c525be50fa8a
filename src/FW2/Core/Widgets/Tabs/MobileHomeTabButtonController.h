#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Cells/UIPageJumper.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollableDynamicsController.h"

namespace Quill::FW2 {

/// When a home tab changes its look: at snaps and jumps, or at every change of the focused page.
enum class UpdateStyle { Discrete, Continuous };
QUILL_ENUM(UpdateStyle, Discrete, Continuous);

/// One button of the home screen's tab bar under its swiped pages. It looks selected, or points to the side where
/// the page in view lies, and a tap jumps the pages to its own.
class MobileHomeTabButtonController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<MobileHomeTabButtonController>& type);

    void RefreshStateForFocusedPage(int pageIndex);

    void OnClick(const Ref<UIButtonClickEvent>& event);
    void OnSnapping(const UIScrollableEvent& event);
    void OnJumping(const UIPageJumpEvent& event);
    void OnPageFocused(const UIPageLayoutEvent& event);

    /// The page this tab stands for.
    int TabIndex = 0;

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    static void SetShown(const Handle<UIButton>& look, bool isShown);

    Handle<UIButton> _selected;
    Handle<UIButton> _deselectedLeft;
    Handle<UIButton> _deselectedRight;
    Handle<UIPageLayoutController> _pageLayoutController;
    Handle<UIPageJumper> _pageJumper;
    Handle<UIScrollableDynamicsController> _pageDynamicsController;
    UpdateStyle _updateStyle = UpdateStyle::Discrete;
    Subscriptions _subscriptions;
};

} // namespace Quill::FW2
