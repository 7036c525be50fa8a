/*
 * Keeps the geometry of scrolling content and moves it. The offset is not stored: it is the
 * transform's local position less an origin worked out from the bounds' size, anchor and pivot, so
 * a change to any of these changes the offset read back. Moves end in the plain
 * `SetContentOffset`, which writes the position, holds taps and raises the event; axis limits, the
 * hook and clamping come before it. A viewport may supply the bounds, and a subscription then
 * copies its layout here. Controllers register while they hold the content, and events mark when
 * the first takes it and the last lets go.
 */
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/RectTransform.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScroller.h"

#include <algorithm>
#include <utility>

namespace Quill::Trellis {

namespace {

/// Below this squared distance two vectors count as one.
constexpr float SameVectorSqr = 1e-10f;

// Compares squares to avoid a root: vectors 0.001 apart give 1e-6 and differ, while 0.000001 apart
// gives 1e-12 and counts as the same.
bool IsSame(Vec2 left, Vec2 right) {
    const Vec2 change = left - right;
    return glm::dot(change, change) < SameVectorSqr;
}

} // namespace

QUILL_REGISTER(UIScrollable, UIBehaviour);

// `SetContentOffset` is bound through a lambda to pick one of two overloads; called by name, it
// clamps.
void UIScrollable::Describe(TypeBuilder<UIScrollable>& type) {
    type.Field<&UIScrollable::_isScrollable>("isScrollable")
        .Field<&UIScrollable::_isAxisLocked>("isAxisLocked")
        .Field<&UIScrollable::_scrollAxis>("scrollAxis")
        .Field<&UIScrollable::_contentInset>("contentInset")
        .Field<&UIScrollable::_contentSize>("contentSize")
        .Field<&UIScrollable::_contentPivot>("contentPivot")
        .Field<&UIScrollable::_contentOriginOffset>("contentOriginOffset")
        .Field<&UIScrollable::_invertX>("invertX")
        .Field<&UIScrollable::_invertY>("invertY")
        .Field<&UIScrollable::_allowNonZeroOffsetBounds>("allowNonZeroOffsetBounds")
        .Field<&UIScrollable::_offsetAffectsAnchor>("offsetAffectsAnchor")
        .Field<&UIScrollable::_useViewportAsBounds>("useViewportAsBounds")
        .Field<&UIScrollable::_viewport>("viewport")
        .Field<&UIScrollable::_boundsSize>("boundsSize")
        .Field<&UIScrollable::_boundsAnchor>("boundsAnchor")
        .Field<&UIScrollable::_boundsPivot>("boundsPivot")
        .Field<&UIScrollable::_onContentLayoutChanged>("onContentLayoutChanged")
        .Field<&UIScrollable::_onContentOffsetChanged>("onContentOffsetChanged")
        .Field<&UIScrollable::_onBoundsLayoutChanged>("onBoundsLayoutChanged")
        .Field<&UIScrollable::_onControlLost>("onControlLost")
        .Field<&UIScrollable::_onControlReturned>("onControlReturned")
        .Method<&UIScrollable::SetScrollable>("SetScrollable")
        .Method<&UIScrollable::ClampContentOffset>("ClampContentOffset")
        .Method<[](UIScrollable& scrollable, Vec2 offset) { scrollable.SetContentOffset(offset, true); }>(
            "SetContentOffset");
}

bool UIScrollable::IsScrollable() const {
    return _isScrollable && IsActiveAndEnabled();
}

bool UIScrollable::IsScrollableAxis(UIScrollAxis axis) const {
    return IsScrollable() && HasFlag(ScrollAxis(), axis);
}

// The rectangle's size wins if there is one; the field serves only objects without a rectangle.
Vec2 UIScrollable::ContentSize() const {
    const Handle<RectTransform> rectangle = GetRectTransform();
    return rectangle ? rectangle->Size() : _contentSize;
}

void UIScrollable::SetContentSize(Vec2 size) {
    const Handle<RectTransform> rectangle = GetRectTransform();
    if (!rectangle) {
        _contentSize = size;
        Raise(_onContentLayoutChanged);
        return;
    }
    // Setting an equal size changes no axis and so brings no report; raising the event here lets
    // listeners hear of the call anyway.
    if (IsSame(size, rectangle->Size())) {
        Raise(_onContentLayoutChanged);
    }
    // The rectangle reports each axis that changes, through `OnRectResized`.
    rectangle->SetSize(size);
}

Vec2 UIScrollable::ContentPivot() const {
    const Handle<RectTransform> rectangle = GetRectTransform();
    return rectangle ? rectangle->Pivot() : _contentPivot;
}

void UIScrollable::SetContentPivot(Vec2 pivot) {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        rectangle->SetPivot(pivot);
    } else {
        _contentPivot = pivot;
    }
    Raise(_onContentLayoutChanged);
}

void UIScrollable::SetContentInset(const UIEdgeSize& inset) {
    _contentInset = inset;
    Raise(_onContentLayoutChanged);
}

void UIScrollable::SetBoundsSize(Vec2 size) {
    // The viewport must be given the size too, since its next layout change copies its own size
    // over `_boundsSize`.
    if (_useViewportAsBounds && _viewportAsBounds) {
        _viewportAsBounds->SetViewportSize(size);
    }
    _boundsSize = size;
    Raise(_onBoundsLayoutChanged);
}

void UIScrollable::SetBoundsAnchor(Vec2 anchor) {
    _boundsAnchor = anchor;
    Raise(_onBoundsLayoutChanged);
    // Without a viewport there is no plane to keep the content on, so it stays where it is.
    if (!_viewport) {
        return;
    }
    // Read after the anchor has changed, so setting it again below restores the same local x and
    // y. Only the depth is left from the viewport's point.
    const Vec2 offset = ContentOffset();
    GetTransform()->SetPosition(_viewport->NormalPointToWorldPointInViewport(anchor));
    SetContentOffset(offset);
}

void UIScrollable::SetBoundsPivot(Vec2 pivot) {
    if (_useViewportAsBounds && _viewportAsBounds) {
        _viewportAsBounds->SetViewportPivot(pivot);
    }
    _boundsPivot = pivot;
    Raise(_onBoundsLayoutChanged);
}

UIBounds UIScrollable::ContentBounds() const {
    // The bounds as seen from the content: 100 wide, anchored at 0.5 and with an offset of 20,
    // they span -70 to 30.
    const Vec2 min = -_boundsSize * _boundsAnchor - ContentOffset();
    UIBounds bounds{min, min + _boundsSize};
    if (_invertX) {
        // Mirroring negates both ends and swaps them so that min stays below max: -70 to 30
        // becomes -30 to 70.
        bounds = {{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}};
    }
    if (_invertY) {
        bounds = {{bounds.min.x, -bounds.max.y}, {bounds.max.x, -bounds.min.y}};
    }
    return bounds;
}

UIBounds UIScrollable::ContentOffsetBounds() const {
    const Vec2 bounds = _boundsSize;
    const Vec2 anchor = _boundsAnchor;
    const Vec2 content = ContentSize();
    const Vec2 pivot = ContentPivot();
    const UIEdgeSize inset = ContentInset();
    // The lowest offset lines up the far edges, the highest the near ones. Content 300 wide in
    // bounds of 100, both centred and with no inset, may move from -100 to 100.
    Vec2 min{(bounds.x - bounds.x * anchor.x) - (content.x - content.x * pivot.x) - inset.right,
             (bounds.y - bounds.y * anchor.y) - (content.y - content.y * pivot.y) - inset.top};
    Vec2 max{content.x * pivot.x - bounds.x * anchor.x + inset.left,
             content.y * pivot.y - bounds.y * anchor.y + inset.bottom};
    // Widens the range to include zero. Content 60 wide in bounds of 100, both centred, gives 20
    // and -20, which become 0 and 0, so it rests at the origin.
    if (!_allowNonZeroOffsetBounds) {
        min = glm::min(min, Vec2(0.0f));
        max = glm::max(max, Vec2(0.0f));
    }
    if (_invertX) {
        // `std::exchange` stores the negated min as the new max and returns the old max, so both
        // ends swap without a temporary: -100 to 40 becomes -40 to 100.
        min.x = -std::exchange(max.x, -min.x);
    }
    if (_invertY) {
        min.y = -std::exchange(max.y, -min.y);
    }
    return {min, max};
}

// The local position at which the offset is zero. Bounds 100 wide with anchor 0.5 and pivot 0 put
// it at 50, plus the extra offset.
Vec2 UIScrollable::ContentOrigin() const {
    return _boundsSize * _boundsAnchor - _boundsSize * _boundsPivot + _contentOriginOffset;
}

Vec2 UIScrollable::ContentOffset() const {
    return Vec2(GetTransform()->LocalPosition()) - ContentOrigin();
}

// Neither clamps nor checks the axes, and raises the event even if nothing moved.
void UIScrollable::SetContentOffset(Vec2 offset) {
    // Measured before the move; afterwards the difference would be gone.
    const Vec2 step = offset - ContentOffset();
    const Handle<Transform> transform = GetTransform();
    transform->SetLocalPosition(Vec3(ContentOrigin() + offset, transform->LocalPosition().z));
    HoldTapsWhileMovingByItself(step);
    Raise(_onContentOffsetChanged);
}

void UIScrollable::HoldTapsWhileMovingByItself(Vec2 step) {
    // Content that moves by itself, as a page springs into view or a list coasts, is not where the player saw it, and
    // a tap on it is no click. A finger's drag voids its own click, and the tap that stops a list still reaches it.
    const auto isFinger = [](const Handle<Object>& controller) { return controller.Is<UIScroller>(); };
    // The least frame time keeps the threshold above zero when no time has passed; otherwise even
    // a step of zero would count as moving.
    const float frame = std::max(Time::UnscaledDelta(), MinimumFrameSeconds);
    if (glm::length(step) < MovingSpeed * frame || std::ranges::any_of(_controllers, isFinger)) {
        return;
    }
    // Movement that goes on prolongs the one hold instead of taking a new one each frame.
    if (_movingHold && _movingHold->IsHeld()) {
        _movingHold->Extend(MovingHoldSeconds);
        return;
    }
    _movingHold = PressHold::Take({.longestSeconds = MovingHoldSeconds});
}

void UIScrollable::SetContentOffset(Vec2 offset, bool clampToBounds) {
    const Vec2 current = ContentOffset();
    // An axis that does not scroll keeps its current offset. This comes before the hook, whose
    // result is used as it is.
    if (!HasFlag(ScrollAxis(), UIScrollAxis::Horizontal)) {
        offset.x = current.x;
    }
    if (!HasFlag(ScrollAxis(), UIScrollAxis::Vertical)) {
        offset.y = current.y;
    }
    if (_contentOffsetDelegate) {
        // Held by a copy: the hook may be replaced while it runs.
        const OffsetHook hook = _contentOffsetDelegate;
        // The hook takes over the clamping as well: it is told whether to clamp, and its result is
        // not clamped again.
        offset = hook(this, offset, clampToBounds);
    } else if (clampToBounds) {
        const UIBounds limits = ContentOffsetBounds();
        offset = glm::clamp(offset, limits.min, limits.max);
    }
    SetContentOffset(offset);
}

void UIScrollable::ClampContentOffset() {
    const Vec2 before = ContentOffset();
    const UIBounds limits = ContentOffsetBounds();
    const Vec2 clamped = glm::clamp(before, limits.min, limits.max);
    SetContentOffset(clamped);
    if (!IsSame(clamped, before)) {
        Raise(_onContentOffsetChanged);
    }
}

bool UIScrollable::IsContentOffsetWithinBounds() const {
    // Both limits count as inside.
    const Vec2 offset = ContentOffset();
    const UIBounds limits = ContentOffsetBounds();
    return offset.x >= limits.min.x && offset.y >= limits.min.y && offset.x <= limits.max.x && offset.y <= limits.max.y;
}

void UIScrollable::SetViewportAsBounds(const Handle<IUIViewport>& viewport) {
    _viewportAsBounds = viewport;
    // Another kind of viewport still supplies the bounds but leaves `_viewport` as it was.
    if (viewport.Is<UIViewport>()) {
        _viewport = viewport.As<UIViewport>();
    }
    _useViewportAsBounds = true;
    // Without a viewport the last size, pivot and anchor stay in use, and updates stop.
    if (!viewport) {
        _onViewportLayoutChanged.Dispose();
        return;
    }
    _boundsSize = viewport->ViewportSize();
    _boundsPivot = viewport->ViewportPivot();
    // The anchor is taken from where the content stands now, so attaching a viewport does not move
    // it.
    _boundsAnchor = viewport->WorldPointToNormalPointInViewport(GetTransform()->Position());
    SubscribeToViewport();
}

void UIScrollable::OnControlGrabbedBy(const Handle<Object>& controller) {
    // Read before adding: only the change from no controller to one raises the event. With two
    // controllers, the second grab and the first release are silent.
    const bool wasFree = _controllers.Count() == 0;
    // A controller that already holds the content is not added twice, so one release is enough.
    if (!_controllers.Add(controller)) {
        return;
    }
    if (wasFree) {
        Raise(_onControlLost);
    }
}

void UIScrollable::OnControlReleasedBy(const Handle<Object>& controller) {
    if (!_controllers.Remove(controller)) {
        return;
    }
    if (_controllers.Count() == 0) {
        Raise(_onControlReturned);
    }
}

void UIScrollable::ScrollRectToVisible(const Rect& /*rect*/, const Action<>& /*completion*/) {}

void UIScrollable::OnAwake() {
    // A viewport set in advance becomes the bounds and replaces the stored size, pivot and anchor.
    if (_viewport) {
        SetViewportAsBounds(_viewport);
    }
}

void UIScrollable::OnEnable() {
    // Renews what `OnDisable` dropped; the check avoids subscribing again when
    // `SetViewportAsBounds` has already done so.
    if (_useViewportAsBounds && _viewportAsBounds && !_onViewportLayoutChanged.IsActive()) {
        SubscribeToViewport();
    }
}

void UIScrollable::OnDisable() {
    if (_useViewportAsBounds && _viewportAsBounds) {
        _onViewportLayoutChanged.Dispose();
        _onViewportLayoutChanged = {};
    }
}

void UIScrollable::OnRectResized() {
    Raise(_onContentLayoutChanged);
}

void UIScrollable::Raise(const Event<UIScrollableEvent>& event) {
    event.Raise({this});
}

void UIScrollable::OnViewportLayoutChanged(const UIViewportEvent& event) {
    if (!_viewportAsBounds || event.viewport != _viewportAsBounds) {
        return;
    }
    _boundsSize = _viewportAsBounds->ViewportSize();
    _boundsPivot = _viewportAsBounds->ViewportPivot();
    const Handle<Transform> transform = GetTransform();
    const Vec3 position = transform->Position();
    Vec3 reference = position;
    if (_offsetAffectsAnchor) {
        // Size and pivot are already new here, while the anchor is still the old one. Stepping
        // back by the distance from the lowest offset gives the point where the content would
        // stand at that offset, so the anchor does not follow the scrolling.
        const Vec2 fromMin = ContentOffset() - ContentOffsetBounds().min;
        reference = position - (transform->TransformPoint(Vec3(fromMin, 0.0f)) - position);
    }
    _boundsAnchor = _viewportAsBounds->WorldPointToNormalPointInViewport(reference);
    Raise(_onBoundsLayoutChanged);
}

void UIScrollable::SubscribeToViewport() {
    // The old subscription goes first, so that one layout change is not handled twice.
    _onViewportLayoutChanged.Dispose();
    _onViewportLayoutChanged = _viewportAsBounds->OnViewportLayoutChangedAsObservable().Subscribe(
        this, &UIScrollable::OnViewportLayoutChanged);
}

} // namespace Quill::Trellis
