/*
 * Lays out the bubble, its text and its tail. A direction fixes the bubble's anchors and pivot and
 * the side of the tail; an expansion decides for each axis whether the size is set from outside or
 * follows the content. Since a layout settles only over some frames, text changes and
 * presentations arm one countdown that rebuilds the layout, and tail changes arm another that puts
 * the tail in place again. `LateUpdate` runs both down.
 */
#include "FW2/Core/Widgets/Tooltips/TooltipView.h"

#include "Engine/Core/Errors.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/Layout.h"

namespace Quill::FW2 {

QUILL_REGISTER(TooltipView, UIView);

void TooltipView::Describe(TypeBuilder<TooltipView>& type) {
    using Self = TooltipView;
    type.Field<&Self::_tail>("tail")
        .Field<&Self::_tailOffset>("tailOffset")
        .Field<&Self::_layoutGroup>("layoutGroup")
        .Field<&Self::_contentSizeFitter>("contentSizeFitter")
        .Field<&Self::_textMesh>("textMesh")
        .Field<&Self::_containerLayoutGroup>("containerLayoutGroup")
        .Field<&Self::_containerContentSizeFitter>("containerContentSizeFitter")
        .Field<&Self::_textContentSizeFitter>("textContentSizeFitter")
        .Field<&Self::_tooltipText>("tooltipText")
        .Field<&Self::_canDismissSelf>("canDismissSelf")
        .Field<&Self::_lateUpdateLayoutFrames>("lateUpdateLayoutFrames")
        .Field<&Self::_targetTailPosition>("targetTailPosition")
        .Field<&Self::_applyTailPositionDelay>("applyTailPositionDelay")
        .Method<&Self::DismissSelfUsingPresenterView>("DismissSelfUsingPresenterView");
}

namespace {

// Anchor is a point on the parent's rectangle and pivot one on the bubble's, both as fractions
// from the bottom left. They mirror each other, so the two rectangles meet edge to edge: for `Up`
// the bubble's bottom middle (0.5, 0) lies on the parent's top middle (0.5, 1).
struct DirectionLayout {
    Vec2 anchor;
    Vec2 pivot;
    TooltipView::TailPosition tail;
};

// Returns false for a value outside the four and leaves `layout` unwritten, so it must not be read
// then.
bool TryGetDirectionLayout(TooltipDirection direction, DirectionLayout& layout) {
    switch (direction) {
    case TooltipDirection::Up:
        layout = {{0.5f, 1.0f}, {0.5f, 0.0f}, TooltipView::TailPosition::Bottom};
        return true;
    case TooltipDirection::Right:
        layout = {{1.0f, 0.5f}, {0.0f, 0.5f}, TooltipView::TailPosition::Left};
        return true;
    case TooltipDirection::Down:
        layout = {{0.5f, 0.0f}, {0.5f, 1.0f}, TooltipView::TailPosition::Top};
        return true;
    case TooltipDirection::Left:
        layout = {{0.0f, 0.5f}, {1.0f, 0.5f}, TooltipView::TailPosition::Right};
        return true;
    }
    return false;
}

// On a fixed axis the group controls and expands its children, so they fill the size given to the
// bubble. A null group is skipped.
void FixAxis(const Handle<LinearLayoutGroup>& layoutGroup, Axis axis, bool fix) {
    if (layoutGroup) {
        layoutGroup->SetControlsChildren(axis, fix);
        layoutGroup->SetExpandsChildren(axis, fix);
    }
}

// The counterpart for the fitter: on a fixed axis it lets go, or it would overwrite what
// `SetWidth` or `SetHeight` has set; on a free axis it takes the preferred size of the content.
void FixAxis(const Handle<ContentSizeFitter>& fitter, Axis axis, bool fix) {
    if (fitter) {
        fitter->SetFit(axis, fix ? FitMode::Unconstrained : FitMode::Preferred);
    }
}

} // namespace

void TooltipView::SetTooltipDirection(TooltipDirection direction) {
    const Handle<RectTransform> bubble = GetObject()->EnsureRectTransform();
    DirectionLayout layout;
    if (TryGetDirectionLayout(direction, layout)) {
        bubble->SetAnchors(layout.anchor, layout.anchor);
        bubble->SetPivot(layout.pivot);
        _targetTailPosition = layout.tail;
        // The tail is placed at once and again when this count runs out; a further call starts the
        // count anew.
        _applyTailPositionDelay = TailPositionDelayFrames;
        ApplyTailPosition(layout.tail);
    }
    // Drops any earlier offset, also for an unknown direction, which otherwise keeps the old
    // anchors and tail.
    bubble->SetAnchoredPosition(Vec2(0.0f));
}

// The unturned tail hangs down from its top middle, which suits the bottom edge. The top edge
// mirrors it, and the quarter turns swing it out to the right or left. The offset always points
// into the bubble: with 1.5 it is -1.5 in y at the top and +1.5 at the bottom.
void TooltipView::ApplyTailPosition(TailPosition tailPosition) {
    Vec2 anchor{};
    Vec3 scale{1.0f};
    Vec2 position{};
    float rotation = 0.0f;
    switch (tailPosition) {
    case TailPosition::Top:
        anchor = {0.5f, 1.0f};
        scale = {1.0f, -1.0f, 1.0f};
        position = {0.0f, -_tailOffset};
        break;
    case TailPosition::Right:
        anchor = {1.0f, 0.5f};
        position = {-_tailOffset, 0.0f};
        rotation = 90.0f;
        break;
    case TailPosition::Bottom:
        anchor = {0.5f, 0.0f};
        position = {0.0f, _tailOffset};
        break;
    case TailPosition::Left:
        anchor = {0.0f, 0.5f};
        position = {_tailOffset, 0.0f};
        rotation = 270.0f;
        break;
    default:
        throw OutOfRangeError("tailPosition");
    }
    // Checked after the switch, so a value that names no side throws even without a tail.
    if (!_tail) {
        return;
    }
    _tail->SetAnchors(anchor, anchor);
    _tail->SetPivot({0.5f, 1.0f});
    _tail->SetLocalScale(scale);
    _tail->SetAnchoredPosition(position);
    _tail->SetRotation(Vec3(0.0f, 0.0f, rotation));
}

void TooltipView::SetTailPosition(TailPosition tailPosition) {
    _targetTailPosition = tailPosition;
    _applyTailPositionDelay = TailPositionDelayFrames;
    ApplyTailPosition(tailPosition);
}

// Works backwards from the tail's anchor. Exact comparison is enough, because `ApplyTailPosition`
// writes precisely 0, 0.5 or 1. The left and right sides have y at 0.5 and so pass the first two
// tests. A missing tail, or an anchor on no edge, counts as the bottom.
TooltipView::TailPosition TooltipView::GetCurrentTailPosition() const {
    const Vec2 anchor = _tail ? _tail->AnchorMin() : Vec2(0.5f, 0.0f);
    if (anchor.y == 0.0f) {
        return TailPosition::Bottom;
    }
    if (anchor.y == 1.0f) {
        return TailPosition::Top;
    }
    if (anchor.x == 0.0f) {
        return TailPosition::Left;
    }
    if (anchor.x == 1.0f) {
        return TailPosition::Right;
    }
    return TailPosition::Bottom;
}

void TooltipView::AttachTailTo(const Handle<Transform>& tailOriginTransform) {
    if (!_tail || !tailOriginTransform) {
        return;
    }
    const Vec3 origin = tailOriginTransform->Position();
    Vec3 position = _tail->Position();
    const TailPosition side = GetCurrentTailPosition();
    // Moves only along the edge and keeps the distance from it: a bottom tail at (10, 20) with its
    // origin at (35, 60) goes to (35, 20).
    if (side == TailPosition::Top || side == TailPosition::Bottom) {
        position.x = origin.x;
    } else {
        position.y = origin.y;
    }
    position.z = 0.0f;
    _tail->SetPosition(position);
}

void TooltipView::SetTooltipExpansion(TooltipExpansion expansion) {
    bool fixWidth = true;
    bool fixHeight = true;
    switch (expansion) {
    case TooltipExpansion::FixedSize:
        break;
    case TooltipExpansion::FixedHeightAndExpandWidth:
        fixWidth = false;
        break;
    case TooltipExpansion::FixedWidthAndExpandHeight:
        fixHeight = false;
        break;
    case TooltipExpansion::Custom:
        // Returns before any group or fitter is touched, so a layout set up by hand survives.
        return;
    default:
        throw OutOfRangeError("expansion");
    }
    // Outer, container and text parts get the same setting, since one fitter left on the preferred
    // size would still follow the content on a fixed axis.
    for (const Handle<LinearLayoutGroup>& group : {_layoutGroup, _containerLayoutGroup}) {
        FixWidth(group, fixWidth);
        FixHeight(group, fixHeight);
    }
    for (const Handle<ContentSizeFitter>& fitter :
         {_contentSizeFitter, _containerContentSizeFitter, _textContentSizeFitter}) {
        FixWidth(fitter, fixWidth);
        FixHeight(fitter, fixHeight);
    }
}

void TooltipView::FixWidth(const Handle<LinearLayoutGroup>& layoutGroup, bool fix) {
    FixAxis(layoutGroup, Axis::Horizontal, fix);
}

void TooltipView::FixHeight(const Handle<LinearLayoutGroup>& layoutGroup, bool fix) {
    FixAxis(layoutGroup, Axis::Vertical, fix);
}

void TooltipView::FixWidth(const Handle<ContentSizeFitter>& fitter, bool fix) {
    FixAxis(fitter, Axis::Horizontal, fix);
}

void TooltipView::FixHeight(const Handle<ContentSizeFitter>& fitter, bool fix) {
    FixAxis(fitter, Axis::Vertical, fix);
}

// Not const, because it may write a configuration. `Custom` is never returned.
TooltipExpansion TooltipView::GetCurrentExpansionConfiguration() {
    const auto isFree = [this](Axis axis) {
        // The exact opposite of what `FixAxis` writes for a fixed axis: one differing setting is
        // enough to make it free, and so is a missing group or fitter. Only the outer pair is
        // asked, not the container's.
        return !_layoutGroup || !_layoutGroup->ControlsChildren(axis) || !_layoutGroup->ExpandsChildren(axis) ||
               !_contentSizeFitter || _contentSizeFitter->Fit(axis) != FitMode::Unconstrained;
    };
    const bool widthFree = isFree(Axis::Horizontal);
    const bool heightFree = isFree(Axis::Vertical);
    if (widthFree && !heightFree) {
        return TooltipExpansion::FixedHeightAndExpandWidth;
    }
    if (!widthFree && heightFree) {
        return TooltipExpansion::FixedWidthAndExpandHeight;
    }
    if (widthFree && heightFree) {
        SetTooltipExpansion(TooltipExpansion::FixedSize);
    }
    return TooltipExpansion::FixedSize;
}

void TooltipView::SetWidth(float width) {
    GetObject()->EnsureRectTransform()->SetSize(Axis::Horizontal, width);
}

void TooltipView::SetHeight(float height) {
    GetObject()->EnsureRectTransform()->SetSize(Axis::Vertical, height);
}

// Only hands over the reference; unlike the overload for a plain string, it starts no rebuild
// itself.
void TooltipView::SetText(const LocalizedString& localizedString) {
    if (_tooltipText) {
        _tooltipText->SetStringReference(localizedString);
    }
}

void TooltipView::SetText(const std::string& formattedString) {
    if (_layoutGroup) {
        // The group is off while the text changes, and has to be on again before the rebuild to
        // take part in it.
        _layoutGroup->SetEnabled(false);
    }
    if (_textMesh) {
        _textMesh->SetText(formattedString);
    }
    if (_layoutGroup) {
        _layoutGroup->SetEnabled(true);
    }
    Layout::Rebuild(GetObject());
    // One rebuild has run just now; this asks for two more in the coming late frames.
    _lateUpdateLayoutFrames = LayoutFrames;
}

std::string TooltipView::CurrentText() const {
    return _textMesh ? _textMesh->GetText() : std::string();
}

void TooltipView::UpdateTextArguments(const std::map<std::string, int>& arguments) {
    if (!_tooltipText) {
        return;
    }
    NamedArguments named;
    for (const auto& [name, value] : arguments) {
        named[name] = value;
    }
    _tooltipText->StringReference().SetArguments(std::move(named));
    // Comes after the arguments are set, so that the string is formed with the new values.
    _tooltipText->RefreshString();
}

void TooltipView::DismissSelfUsingPresenterView() {
    const Handle<IUIView> presenter = PresentingView();
    // `_canDismissSelf` starts out false, so this does nothing until the content or
    // `SetCanDismissSelf` allows it.
    if (IsPresented() && _canDismissSelf && presenter) {
        presenter->Dismiss(this, {}, {});
    }
}

void TooltipView::OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion,
                            const UIOptions& options) {
    // The present animation grows it from nothing; without one it stays invisible.
    GetTransform()->SetLocalScale(Vec3(0.0f, 0.0f, 1.0f));
    _lateUpdateLayoutFrames = LayoutFrames;
    // The first option of the right type wins and the rest are not looked at. Without one the
    // bubble keeps its text.
    for (const AnyValue& option : options) {
        PresentationOptions presentation;
        if (option.TryGet(presentation)) {
            SetText(presentation.Text);
            break;
        }
    }
    // Comes last, so that the presentation starts with the text, the scale and the countdown
    // already set.
    UIView::OnPresent(sender, completion, options);
}

// The parent goes first, as its layout can change the room the bubble has. What is still pending
// is then worked off at once rather than left for later. A bubble without a parent rebuilds only
// itself.
void TooltipView::RebuildLayout() {
    if (const Handle<SceneObject> parent = GetObject()->Parent()) {
        Layout::Rebuild(parent);
    }
    Layout::Rebuild(GetObject());
    Layout::RebuildPending();
}

// With both countdowns armed together, the first two late frames rebuild the layout (2, 1, 0) and
// the third puts the tail in place (3, 2, 1, 0), so the tail comes one frame after the last
// rebuild.
void TooltipView::LateUpdate() {
    if (_lateUpdateLayoutFrames > 0) {
        --_lateUpdateLayoutFrames;
        RebuildLayout();
    }
    if (_applyTailPositionDelay >= 1) {
        --_applyTailPositionDelay;
        if (_applyTailPositionDelay == 0) {
            ApplyTailPosition(_targetTailPosition);
        }
    }
}

} // namespace Quill::FW2
