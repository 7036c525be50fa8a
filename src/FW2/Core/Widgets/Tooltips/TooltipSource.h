#pragma once

#include "FW2/Core/Widgets/Tooltips/TooltipView.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Sits on what a tooltip explains: places the bubble beside it, sizes it, points its tail and presents or
/// dismisses it through a presenter view.
class TooltipSource final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TooltipSource>& type);

    Handle<TooltipView> Tooltip() const { return _tooltip; }
    bool HasTooltip() const { return static_cast<bool>(_tooltip); }
    bool IsPresentingTooltip() const { return _isPresentingTooltip; }
    bool DisableWidth() const { return _preferredTooltipExpansion == TooltipExpansion::FixedHeightAndExpandWidth; }
    bool DisableHeight() const { return _preferredTooltipExpansion == TooltipExpansion::FixedWidthAndExpandHeight; }

    void AttachTooltip(const Handle<TooltipView>& tooltip, bool present);
    void ToggleTooltip();
    void ToggleTooltip(const LocalizedString& tooltipText);
    void PresentTooltip();
    void PresentTooltip(const LocalizedString& tooltipText);
    void PresentTooltip(const Handle<TooltipView>& tooltip);
    void DismissTooltip();
    void DismissTooltip(const Handle<TooltipView>& tooltip);
    void DismissSelfUsingPresenterView();
    /// Hides the bubble at once, without a transition; for a row that is being recycled.
    void RemoveTooltip();
    void SetTooltipSize(const Handle<TooltipView>& tooltip);

private:
    void OnEnable() override;
    void OnRectResized() override;
    void OnDestroy() override;
    void PresentWith(const UIOptions& options);

    Handle<UIView> _tooltipPresenter;
    Handle<Transform> _containerOrigin;
    Handle<Transform> _tailOrigin;
    TooltipDirection _preferredTooltipDirection = TooltipDirection::Up;
    TooltipExpansion _preferredTooltipExpansion = TooltipExpansion::FixedSize;
    bool _preferredWidthIsRelative = false;
    float _preferredWidth = 300.0f;
    bool _preferredHeightIsRelative = false;
    float _preferredHeight = 120.0f;
    Handle<TooltipView> _tooltip;
    bool _isPresentingTooltip = false;
    Subscription _onPresentedTooltip;
    Subscription _onDismissedTooltip;
};

} // namespace Quill::FW2
