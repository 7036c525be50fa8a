/*
 * Turns pointer notices into movement of the content. One pointer is tracked from its press, may
 * then start a drag, move and end it, or be untracked if it never dragged; notices that come out
 * of that order or from another pointer are dropped. Taking control of the content comes at the
 * press or at the start of the drag, by mode, and it is handed back when the gesture ends. Wheel
 * turns and swipes are passed on as events and move nothing here.
 */
#include "Trellis/GameSkeleton/UI/Scrolling/UIScroller.h"

#include "Engine/UI/Canvas/GraphicRaycaster.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIScroller, UIBehaviour);

// The cached proxy flag is not a described field, so it is worked out again after loading; without
// that step a loaded proxy would go unnoticed until SetProxy was called.
void UIScroller::Describe(TypeBuilder<UIScroller>& type) {
    type.Field<&UIScroller::_proxy>("proxy")
        .Field<&UIScroller::_viewport>("viewport")
        .Field<&UIScroller::_content>("content")
        .Field<&UIScroller::_allowDragBeyondViewport>("allowDragBeyondViewport")
        .Field<&UIScroller::_grabControlMode>("grabControlMode")
        .Field<&UIScroller::_dragScale>("dragScale")
        .Field<&UIScroller::_dragInvertX>("dragInvertX")
        .Field<&UIScroller::_dragInvertY>("dragInvertY")
        .Field<&UIScroller::_onDragTracked>("onDragTracked")
        .Field<&UIScroller::_onDragUntracked>("onDragUntracked")
        .Field<&UIScroller::_onDragStarting>("onDragStarting")
        .Field<&UIScroller::_onDragMoved>("onDragMoved")
        .Field<&UIScroller::_onDragEnded>("onDragEnded")
        .Field<&UIScroller::_onScrolled>("onScrolled")
        .Field<&UIScroller::_onSwiped>("onSwiped")
        .Field<&UIScroller::_canSwipe>("canSwipe")
        .Field<&UIScroller::_isEnabled>("isEnabled")
        .AfterLoad<&UIScroller::KeepHasProxyInStep>()
        .Method<&UIScroller::SetCanScroll>("SetCanScroll")
        .Method<&UIScroller::SetCanSwipe>("SetCanSwipe");
}

// The camera is the one of the press, while the raycaster comes from the current raycast, so the
// two can stem from different moments of the gesture.
UIScrollerDragEventData UIScrollerDragEventData::From(const PointerEventData& eventData) {
    return {
        .pointerId = eventData.pointerId,
        .pointerPosition = eventData.position,
        .pointerDeltaPosition = eventData.delta,
        .camera = eventData.pressCamera,
        .target = eventData.draggedObject,
        .raycastResult = eventData.currentRaycast,
        .raycaster = eventData.currentRaycast.raycaster,
    };
}

UIScrollerScrollEventData UIScrollerScrollEventData::From(const PointerEventData& eventData) {
    return {.scrollDelta = eventData.scrollDelta};
}

void UIScroller::SetProxy(const Handle<UIScrollerEventProxy>& proxy) {
    _proxy = proxy;
    KeepHasProxyInStep();
}

// The flag is computed nowhere else, so code that assigns the proxy has to call this afterwards.
void UIScroller::KeepHasProxyInStep() {
    _hasProxy = static_cast<bool>(_proxy);
}

bool UIScroller::IsEnabled() const {
    return _isEnabled && IsActiveAndEnabled();
}

void UIScroller::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    Component::SetEnabled(isEnabled);
}

// Guards the drag and wheel handlers. Missing content counts as not scrollable, so they can use
// the content after this check.
bool UIScroller::CanScroll() const {
    return _content && _content->IsScrollable() && IsEnabled();
}

void UIScroller::SetCanScroll(bool canScroll) {
    _content->SetScrollable(canScroll);
}

bool UIScroller::CanSwipe() const {
    return IsEnabled() && _canSwipe;
}

// A second finger is refused while one is tracked: with pointer 0 down, a press by pointer 1
// changes nothing, and its later moves fail the pointer check.
void UIScroller::OnDragTracked(const UIScrollerDragEventData& eventData) {
    if (!CanScroll() || !_viewport || IsTracking()) {
        return;
    }
    _isTracking = true;
    _dragPointerId = eventData.pointerId;
    if (_grabControlMode == ControlMode::Immediate) {
        GrabControl(_content);
    }
    RaiseDrag(_onDragTracked, eventData);
}

// Ends a press that never became a drag. During a drag the notice is ignored, and OnDragEnded does
// the releasing instead. Here listeners run after the content is handed back, the reverse of
// OnDragEnded.
void UIScroller::OnDragUntracked(const UIScrollerDragEventData& eventData) {
    if (!CanScroll() || !IsTrackedPointer(eventData) || _isDragging) {
        return;
    }
    ReleaseControl(_content);
    StopTracking();
    RaiseDrag(_onDragUntracked, eventData);
}

void UIScroller::OnDragStarting(const UIScrollerDragEventData& eventData) {
    if (!CanScroll() || !IsTrackedPointer(eventData) || _isDragging) {
        return;
    }
    // Control is taken before the start offset is read below, so if the content changes its offset
    // on being grabbed, the drag starts from the new value.
    if (_grabControlMode == ControlMode::OnMove) {
        GrabControl(_content);
    }
    _isDragging = true;
    _dragStartPosition = LocalPointOf(eventData);
    _dragPreviousPosition = _dragStartPosition;
    _dragStartContentOffset = _content->ContentOffset();
    RaiseDrag(_onDragStarting, eventData);
}

// Needs neither a tracked pointer nor scrollable content, just the swipe switch and an enabled
// scroller.
void UIScroller::OnSwipeGestureRecognized(const UIScrollerSwipeEventData& eventData) {
    if (!CanSwipe()) {
        return;
    }
    _onSwiped.Raise({{this}, eventData});
}

void UIScroller::OnSwipeGestureFailed(const UIScrollerSwipeEventData& /*eventData*/) {}

void UIScroller::OnPotentialSwipeGestureBegan(const UIScrollerSwipeEventData& /*eventData*/) {}

void UIScroller::OnDragMoved(const UIScrollerDragEventData& eventData) {
    if (!CanScroll() || !IsTrackedPointer(eventData) || !_isDragging) {
        return;
    }
    // A move outside the viewport is dropped whole: the content stays put and listeners hear
    // nothing.
    if (!_allowDragBeyondViewport && !_viewport->ContainsScreenPoint(eventData.pointerPosition, eventData.camera)) {
        return;
    }
    const Vec2 local = LocalPointOf(eventData);
    _dragPreviousPosition = local;
    // Measured from the start, so that a pointer that comes back into the viewport puts the content under it again.
    const Vec2 moved = (local - _dragStartPosition) * _dragScale;
    // With a drag from x 10 to x 30 and a scale of 0.5, moved is 10: content that started at 100
    // goes to 110, or to 90 when inverted.
    const Vec2 offset{_dragInvertX ? _dragStartContentOffset.x - moved.x : _dragStartContentOffset.x + moved.x,
                      _dragInvertY ? _dragStartContentOffset.y - moved.y : _dragStartContentOffset.y + moved.y};
    _content->SetContentOffset(offset, true);
    RaiseDrag(_onDragMoved, eventData);
}

void UIScroller::OnDragEnded(const UIScrollerDragEventData& eventData) {
    if (!CanScroll() || !IsTrackedPointer(eventData) || !_isDragging) {
        return;
    }
    // Its listeners run while the content is still held: the dynamics measure the fling here, and move once it is
    // handed back.
    RaiseDrag(_onDragEnded, eventData);
    ReleaseControl(_content);
    StopTracking();
}

// Reports the wheel and leaves the content where it is; moving it is up to the listeners.
void UIScroller::OnScrolled(const UIScrollerScrollEventData& eventData) {
    if (!CanScroll()) {
        return;
    }
    _onScrolled.Raise({{this}, eventData});
}

void UIScroller::GrabControl(const Handle<UIScrollable>& content) {
    content->OnControlGrabbedBy(this);
}

void UIScroller::ReleaseControl(const Handle<UIScrollable>& content) {
    content->OnControlReleasedBy(this);
}

// IsTracking is true if either the flag or the pointer id is set, so both must be cleared or the
// next press would be refused.
void UIScroller::StopTracking() {
    _dragPointerId.reset();
    _isTracking = false;
    _isDragging = false;
}

void UIScroller::OnFirstFrame() {
    if (_content && _viewport) {
        _content->SetBoundsSize(_viewport->ViewportSize());
    }
}

// Listeners get neither an ended nor an untracked event for a gesture cut short here. Tracking is
// reset even if the content is gone.
void UIScroller::OnDisable() {
    // The notices that would end the gesture are ignored from now on, so it ends here: otherwise the content would
    // stay held, and the scroller deaf, for good.
    if (!IsTracking()) {
        return;
    }
    if (_content) {
        ReleaseControl(_content);
    }
    StopTracking();
}

// An empty optional equals no id, so with nothing tracked this rejects whatever pointer comes,
// negative ids included.
bool UIScroller::IsTrackedPointer(const UIScrollerDragEventData& eventData) const {
    return _dragPointerId == eventData.pointerId;
}

// Relies on the viewport that OnDragTracked insisted on before it took the pointer. Drag positions
// are compared in this local space, not in screen pixels.
Vec2 UIScroller::LocalPointOf(const UIScrollerDragEventData& eventData) const {
    return _viewport->ScreenPointToLocalPointInViewport(eventData.pointerPosition, eventData.camera);
}

void UIScroller::RaiseDrag(const Event<UIScrollerDragEvent>& event, const UIScrollerDragEventData& eventData) {
    event.Raise({{this}, eventData});
}

} // namespace Quill::Trellis
