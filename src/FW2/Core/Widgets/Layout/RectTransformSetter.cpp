/*
 * Applies stored layout values to a rectangle, and pads a paged list so that its end pages can
 * reach the middle of the view. RectTransformSetter writes its flagged groups when enabled, if
 * told to, or when SetRectTransformValues is called; the Copy methods fill those groups from the
 * rectangle. SetContentInsetByContentSize checks the kind of layout, fetches the first and last
 * page through TryGetEndPages and turns their sizes into a content inset.
 */
#include "FW2/Core/Widgets/Layout/RectTransformSetter.h"

#include "FW2/Core/Widgets/Cells/UICompositePageLayoutController.h"

#include <algorithm>

namespace Quill::FW2 {

namespace {

/// The first and the last page of a layout of either kind.
template <class Page, class Layout>
bool TryGetEndPages(const Layout& layout, Ref<UICellNode>& first, Ref<UICellNode>& last) {
    // The pages are fetched into locals of the layout's own page type and then handed on as plain
    // cell nodes. The outputs are written only once both pages are found; a single page serves as
    // first and last.
    Ref<Page> firstPage;
    Ref<Page> lastPage;
    if (!layout.TryGetPage(0, firstPage) || !layout.TryGetPage(layout.TotalPages() - 1, lastPage)) {
        return false;
    }
    first = firstPage;
    last = lastPage;
    return true;
}

// Finds out which kind of paged layout this is and names its page type for the template above. A
// layout of another kind gives false. IsValidLayoutController lists the same two kinds, so a new
// one belongs in both.
bool TryGetEndPages(const Handle<UIScrollableCellLayoutController>& layout, Ref<UICellNode>& first,
                    Ref<UICellNode>& last) {
    if (const Handle<UIPageLayoutController> pages = layout.As<UIPageLayoutController>()) {
        return TryGetEndPages<UIPage>(*pages, first, last);
    }
    if (const Handle<UICompositePageLayoutController> pages = layout.As<UICompositePageLayoutController>()) {
        return TryGetEndPages<UICompositePage>(*pages, first, last);
    }
    return false;
}

} // namespace

QUILL_REGISTER(RectTransformSetter, BaseBehaviour);
QUILL_REGISTER(SetContentInsetByContentSize, BaseBehaviour);

void RectTransformSetter::Describe(TypeBuilder<RectTransformSetter>& type) {
    type.Field<&RectTransformSetter::_setOnEnable>("setOnEnable")
        .Field<&RectTransformSetter::_rectTransform>("rectTransform")
        .Field<&RectTransformSetter::_setAnchor>("setAnchor")
        .Field<&RectTransformSetter::_anchorMin>("anchorMin")
        .Field<&RectTransformSetter::_anchorMax>("anchorMax")
        .Field<&RectTransformSetter::_setPivot>("setPivot")
        .Field<&RectTransformSetter::_pivot>("pivot")
        .Field<&RectTransformSetter::_setScale>("setScale")
        .Field<&RectTransformSetter::_scale>("scale")
        .Field<&RectTransformSetter::_setOffset>("setOffset")
        .Field<&RectTransformSetter::_offsetMin>("offsetMin")
        .Field<&RectTransformSetter::_offsetMax>("offsetMax")
        .Field<&RectTransformSetter::_setSize>("setSize")
        .Field<&RectTransformSetter::_size>("size")
        .Field<&RectTransformSetter::_setSizeDelta>("setSizeDelta")
        .Field<&RectTransformSetter::_sizeDelta>("sizeDelta")
        .Method<&RectTransformSetter::SetRectTransformValues>("SetRectTransformValues");
}

void RectTransformSetter::OnAwake() {
    // As authoring does for a setter that names no rectangle.
    if (!_rectTransform) {
        _rectTransform = GetRectTransform();
    }
}

void RectTransformSetter::OnEnable() {
    if (_setOnEnable) {
        SetRectTransformValues();
    }
}

// The order matters where groups overlap: offsets, size and size delta all set the rectangle's
// extent, so the last flagged one decides it. They are measured against the anchors, which
// therefore go first.
void RectTransformSetter::SetRectTransformValues() {
    if (!_rectTransform) {
        return;
    }
    if (_setAnchor) {
        _rectTransform->SetAnchorMin(_anchorMin);
        _rectTransform->SetAnchorMax(_anchorMax);
    }
    if (_setPivot) {
        _rectTransform->SetPivot(_pivot);
    }
    if (_setScale) {
        _rectTransform->SetLocalScale(_scale);
    }
    if (_setOffset) {
        _rectTransform->SetOffsetMin(_offsetMin);
        _rectTransform->SetOffsetMax(_offsetMax);
    }
    if (_setSize) {
        _rectTransform->SetSize(Axis::Horizontal, _size.x);
        _rectTransform->SetSize(Axis::Vertical, _size.y);
    }
    if (_setSizeDelta) {
        _rectTransform->SetSizeDelta(_sizeDelta);
    }
}

// Setting the flag makes the next SetRectTransformValues apply the copied values. This and the
// other Copy methods need _rectTransform to be set beforehand.
void RectTransformSetter::CopyAnchors() {
    _setAnchor = true;
    _anchorMin = _rectTransform->AnchorMin();
    _anchorMax = _rectTransform->AnchorMax();
}

void RectTransformSetter::CopyPivot() {
    _setPivot = true;
    _pivot = _rectTransform->Pivot();
}

void RectTransformSetter::CopyScale() {
    _setScale = true;
    _scale = _rectTransform->LocalScale();
}

void RectTransformSetter::CopyOffsets() {
    _setOffset = true;
    _offsetMin = _rectTransform->OffsetMin();
    _offsetMax = _rectTransform->OffsetMax();
}

void RectTransformSetter::CopySize() {
    _setSize = true;
    _size = _rectTransform->Size();
}

void RectTransformSetter::CopySizeDelta() {
    _setSizeDelta = true;
    _sizeDelta = _rectTransform->SizeDelta();
}

void SetContentInsetByContentSize::Describe(TypeBuilder<SetContentInsetByContentSize>& type) {
    type.Field<&SetContentInsetByContentSize::_uiScrollable>("uiScrollable")
        .Field<&SetContentInsetByContentSize::_layoutController>("layoutController")
        .Field<&SetContentInsetByContentSize::_addToExistingInset>("addToExistingInset")
        .Method<&SetContentInsetByContentSize::SetInsetToAllowCellsToCenterInViewport>(
            "SetInsetToAllowCellsToCenterInViewport");
}

bool SetContentInsetByContentSize::IsValidLayoutController() const {
    return _layoutController.Is<UIPageLayoutController>() || _layoutController.Is<UICompositePageLayoutController>();
}

UIEdgeSize SetContentInsetByContentSize::AddInsets(const UIEdgeSize& a, const UIEdgeSize& b) {
    // Designated initializers must follow the order in which the struct declares its members: top,
    // left, bottom, right.
    return {.top = a.top + b.top, .left = a.left + b.left, .bottom = a.bottom + b.bottom, .right = a.right + b.right};
}

// Keeps the present inset when there is no scrollable, no paged layout, no end page to measure or
// no single scroll axis.
void SetContentInsetByContentSize::SetInsetToAllowCellsToCenterInViewport() {
    if (!_uiScrollable || !IsValidLayoutController()) {
        return;
    }
    Ref<UICellNode> first;
    Ref<UICellNode> last;
    if (!TryGetEndPages(_layoutController, first, last)) {
        return;
    }
    const Vec2 bounds = BoundsSize();
    UIEdgeSize inset;
    switch (_uiScrollable->ScrollAxis()) {
    case UIScrollAxis::Horizontal:
        // Half the view minus half the page with its padding, so that the page's centre can rest
        // in the middle. For a view 800 wide and a page of 500 with padding 10 and 10: 400 - 260 =
        // 140, and 140 + 260 = 400 is the centre. A page 900 wide without padding would give -50,
        // so max keeps the inset at 0.
        inset.left = std::max(
            0.0f, bounds.x / 2.0f - (first->cellSize.x + first->cellPadding.left + first->cellPadding.right) / 2.0f);
        inset.right = std::max(0.0f, bounds.x / 2.0f -
                                         (last->cellSize.x + last->cellPadding.left + last->cellPadding.right) / 2.0f);
        break;
    case UIScrollAxis::Vertical:
        inset.top = std::max(0.0f, bounds.y / 2.0f -
                                       (first->cellSize.y + first->cellPadding.top + first->cellPadding.bottom) / 2.0f);
        inset.bottom = std::max(0.0f, bounds.y / 2.0f -
                                          (last->cellSize.y + last->cellPadding.top + last->cellPadding.bottom) / 2.0f);
        break;
    default:
        return;
    }
    if (_addToExistingInset) {
        // The present inset includes what an earlier call has set; without the flag all four sides
        // are replaced.
        inset = AddInsets(inset, _uiScrollable->ContentInset());
    }
    _uiScrollable->SetContentInset(inset);
}

} // namespace Quill::FW2
