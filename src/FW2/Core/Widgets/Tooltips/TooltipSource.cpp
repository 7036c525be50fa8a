/*
 * Ties a tooltip bubble to the element it explains. `AttachTooltip` parents, turns, places and
 * sizes the bubble and subscribes to its present and dismiss signals; enabling or resizing the
 * source runs it again for the same bubble. The toggle, present and dismiss calls then go through
 * the presenter view. `_isPresentingTooltip` is shared by all of them: it is set by the calls
 * themselves and by the bubble's signals, and it decides which way a toggle goes.
 */
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"

#include "Engine/Scene/SceneObject.h"

namespace Quill::FW2 {

QUILL_REGISTER(TooltipSource, BaseBehaviour);

void TooltipSource::Describe(TypeBuilder<TooltipSource>& type) {
    using Self = TooltipSource;
    // The casts pick the overloads without arguments, since the bare names are ambiguous.
    type.Field<&Self::_tooltipPresenter>("tooltipPresenter")
        .Field<&Self::_containerOrigin>("containerOrigin")
        .Field<&Self::_tailOrigin>("tailOrigin")
        .Field<&Self::_preferredTooltipDirection>("preferredTooltipDirection")
        .Field<&Self::_preferredTooltipExpansion>("preferredTooltipExpansion")
        .Field<&Self::_preferredWidthIsRelative>("preferredWidthIsRelative")
        .Field<&Self::_preferredWidth>("preferredWidth")
        .Field<&Self::_preferredHeightIsRelative>("preferredHeightIsRelative")
        .Field<&Self::_preferredHeight>("preferredHeight")
        .Field<&Self::_tooltip>("tooltip")
        .Method<static_cast<void (Self::*)()>(&Self::ToggleTooltip)>("ToggleTooltip")
        .Method<static_cast<void (Self::*)()>(&Self::PresentTooltip)>("PresentTooltip")
        .Method<static_cast<void (Self::*)()>(&Self::DismissTooltip)>("DismissTooltip")
        .Method<&Self::DismissSelfUsingPresenterView>("DismissSelfUsingPresenterView")
        .Method<&Self::RemoveTooltip>("RemoveTooltip");
}

void TooltipSource::AttachTooltip(const Handle<TooltipView>& tooltip, bool present) {
    // Comes before the null check, so attaching null also stops listening to the former bubble.
    _onPresentedTooltip.Dispose();
    _onDismissedTooltip.Dispose();
    _tooltip = tooltip;
    if (!tooltip) {
        return;
    }
    // The parent has to be set before the direction, because the anchors that the direction sets
    // refer to the parent's rectangle.
    tooltip->GetObject()->SetParent(GetObject(), Keep::WorldPlacement);
    tooltip->SetTooltipDirection(_preferredTooltipDirection);
    tooltip->SetTooltipExpansion(_preferredTooltipExpansion);
    // Whoever takes the bubble away, its own button or another tooltip, the source hears of it.
    _onPresentedTooltip = tooltip->OnPresentAsObservable().Subscribe(this, [this] { _isPresentingTooltip = true; });
    _onDismissedTooltip = tooltip->OnDismissAsObservable().Subscribe(this, [this] { _isPresentingTooltip = false; });
    const Handle<Transform> origin = _containerOrigin ? _containerOrigin : GetTransform();
    // Has to follow `SetTooltipDirection`, which sets the anchored position to zero and would undo
    // this placement.
    tooltip->GetTransform()->SetPosition(origin->Position());
    // Reads the tail's side back from its anchors, so the direction must have been applied by now.
    // Without an origin of its own the tail points at the source.
    tooltip->AttachTailTo(_tailOrigin ? _tailOrigin : GetTransform());
    SetTooltipSize(tooltip);
    if (present && _tooltipPresenter) {
        PresentTooltip(tooltip);
    }
}

void TooltipSource::OnEnable() {
    // A rectangle tells of its size only when it changes, which a source of fixed size never does: its first layout
    // is when it is shown.
    OnRectResized();
}

void TooltipSource::OnRectResized() {
    // Passes false, since a new size only calls for a new layout and must not bring up a bubble
    // that is not shown.
    if (_tooltip) {
        AttachTooltip(_tooltip, false);
    }
}

void TooltipSource::OnDestroy() {
    _onPresentedTooltip.Dispose();
    _onDismissedTooltip.Dispose();
}

void TooltipSource::ToggleTooltip() {
    if (_isPresentingTooltip) {
        DismissTooltip();
    } else {
        PresentTooltip();
    }
}

void TooltipSource::ToggleTooltip(const LocalizedString& tooltipText) {
    if (_isPresentingTooltip) {
        DismissTooltip();
    } else {
        PresentTooltip(tooltipText);
    }
}

void TooltipSource::PresentWith(const UIOptions& options) {
    // While a bubble is up, a further request is dropped together with its options, so a new text
    // does not replace the one shown.
    if (!_tooltip || _isPresentingTooltip) {
        return;
    }
    // `RemoveTooltip` leaves the object inactive, so it has to be activated before the presenter
    // gets it. Without a presenter this activation is all that shows the bubble.
    _tooltip->GetObject()->SetActive(true);
    _isPresentingTooltip = true;
    if (_tooltipPresenter) {
        _tooltipPresenter->Present(_tooltip, {}, options);
    }
}

void TooltipSource::PresentTooltip() {
    PresentWith({});
}

void TooltipSource::PresentTooltip(const LocalizedString& tooltipText) {
    // The text travels as an option: `TooltipView::OnPresent` looks for this type among the
    // options and sets the text from it.
    PresentWith({AnyValue(TooltipView::PresentationOptions{tooltipText})});
}

// Does not touch the presenting flag itself; for the attached bubble the present signal sets it.
void TooltipSource::PresentTooltip(const Handle<TooltipView>& tooltip) {
    if (_tooltipPresenter && tooltip) {
        _tooltipPresenter->Present(tooltip, {}, {});
    }
}

void TooltipSource::DismissTooltip() {
    _isPresentingTooltip = false;
    if (_tooltip) {
        DismissTooltip(_tooltip);
    }
}

void TooltipSource::DismissTooltip(const Handle<TooltipView>& tooltip) {
    if (_tooltipPresenter && tooltip) {
        _tooltipPresenter->Dismiss(tooltip, {}, {});
    }
}

void TooltipSource::DismissSelfUsingPresenterView() {
    _isPresentingTooltip = false;
    if (_tooltip) {
        _tooltip->DismissSelfUsingPresenterView();
    }
}

// Goes round the presenter, so no dismissal is requested that could clear the flag; it is cleared
// here.
void TooltipSource::RemoveTooltip() {
    _isPresentingTooltip = false;
    if (_tooltip) {
        _tooltip->GetObject()->SetActive(false);
    }
}

void TooltipSource::SetTooltipSize(const Handle<TooltipView>& tooltip) {
    if (!tooltip) {
        return;
    }
    // A relative size is a factor of the source's own rectangle: 0.5 on a source 400 wide gives
    // 200, while an absolute 300 stays 300. Without a `RectTransform` both values are used as they
    // are.
    float width = _preferredWidth;
    float height = _preferredHeight;
    if (const Handle<RectTransform> rect = GetComponent<RectTransform>()) {
        if (_preferredWidthIsRelative) {
            width *= rect->Size().x;
        }
        if (_preferredHeightIsRelative) {
            height *= rect->Size().y;
        }
    }
    // Sets only the fixed axes. The other one belongs to the content size fitters, which
    // `SetTooltipExpansion` has put on the preferred size; `Custom` leaves both alone, as it does
    // there.
    switch (_preferredTooltipExpansion) {
    case TooltipExpansion::FixedSize:
        tooltip->SetWidth(width);
        tooltip->SetHeight(height);
        break;
    case TooltipExpansion::FixedHeightAndExpandWidth:
        tooltip->SetHeight(height);
        break;
    case TooltipExpansion::FixedWidthAndExpandHeight:
        tooltip->SetWidth(width);
        break;
    case TooltipExpansion::Custom:
        break;
    }
}

} // namespace Quill::FW2
