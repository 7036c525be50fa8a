/*
 * Translates event-system callbacks into scroller records and delivers them to the scroller, or to
 * its proxy in its place. A left press registers the pointer's id, and the matching release uses
 * it up, so one press yields one untracked notice. The latest press or drag record is kept so that
 * OnDisable can close a gesture whose release would no longer arrive. Whether a notice has any
 * effect is left to its receiver.
 */
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollerEventSystemAdapter.h"

#include <utility>

namespace Quill::Trellis {

namespace {

bool IsLeftButton(const PointerEventData& eventData) {
    return eventData.button == PointerButton::Left;
}

} // namespace

QUILL_REGISTER(UIScrollerEventSystemAdapter, UIBehaviour);

void UIScrollerEventSystemAdapter::Describe(TypeBuilder<UIScrollerEventSystemAdapter>& type) {
    type.Field<&UIScrollerEventSystemAdapter::_scroller>("scroller")
        .Field<&UIScrollerEventSystemAdapter::_eventSystem>("eventSystem");
}

// If there is no current event system either, the member stays empty and the next call looks
// again.
Handle<EventSystem> UIScrollerEventSystemAdapter::GetEventSystem() {
    if (!_eventSystem) {
        _eventSystem = EventSystem::Current();
    }
    return _eventSystem;
}

// Ids of several fingers may be registered at once; the scroller itself settles which one it
// follows.
void UIScrollerEventSystemAdapter::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (!IsLeftButton(eventData)) {
        return;
    }
    _lastPointerEventData = UIScroller::CreateDragEventData(eventData);
    _trackingPointers.insert(eventData.pointerId);
    ForwardDrag(UIScroller::CreateDragEventData(eventData), &UIScroller::OnDragTracked,
                &UIScrollerEventProxy::OnDragTracked);
}

void UIScrollerEventSystemAdapter::OnBeginDrag(PointerEventData& eventData) {
    if (!IsLeftButton(eventData)) {
        return;
    }
    _lastPointerEventData = UIScroller::CreateDragEventData(eventData);
    _isDragging = true;
    ForwardDrag(UIScroller::CreateDragEventData(eventData), &UIScroller::OnDragStarting,
                &UIScrollerEventProxy::OnDragStarting);
}

void UIScrollerEventSystemAdapter::OnDrag(PointerEventData& eventData) {
    if (!IsLeftButton(eventData)) {
        return;
    }
    // Refreshed on each left-button move, so an ending forced by OnDisable carries the latest
    // position rather than that of the press.
    _lastPointerEventData = UIScroller::CreateDragEventData(eventData);
    ForwardDrag(UIScroller::CreateDragEventData(eventData), &UIScroller::OnDragMoved,
                &UIScrollerEventProxy::OnDragMoved);
}

void UIScrollerEventSystemAdapter::OnEndDrag(PointerEventData& eventData) {
    if (!IsLeftButton(eventData)) {
        return;
    }
    // Cleared before forwarding: if a listener disables the adapter in response, OnDisable does
    // not send a second end.
    _isDragging = false;
    ForwardDrag(UIScroller::CreateDragEventData(eventData), &UIScroller::OnDragEnded,
                &UIScrollerEventProxy::OnDragEnded);
}

void UIScrollerEventSystemAdapter::OnPointerUp(PointerEventData& eventData) {
    // The button is tested first, so releasing another button does not use up the id. An id that
    // was never registered, or was already released, erases nothing and the notice stops here.
    if (!IsLeftButton(eventData) || _trackingPointers.erase(eventData.pointerId) == 0) {
        return;
    }
    ForwardDrag(UIScroller::CreateDragEventData(eventData), &UIScroller::OnDragUntracked,
                &UIScrollerEventProxy::OnDragUntracked);
}

// Release and click share one path. Whichever comes first erases the id and forwards the notice;
// the other finds no id and does nothing.
void UIScrollerEventSystemAdapter::OnPointerClick(PointerEventData& eventData) {
    OnPointerUp(eventData);
}

// The wheel belongs to no button or tracked pointer, so neither is checked and no record is kept
// for OnDisable.
void UIScrollerEventSystemAdapter::OnScroll(PointerEventData& eventData) {
    if (!_scroller) {
        return;
    }
    const UIScrollerScrollEventData data = UIScroller::CreateScrollEventData(eventData);
    if (_scroller->HasProxy()) {
        _scroller->Proxy()->OnScrolled(_scroller, data);
    } else {
        _scroller->OnScrolled(data);
    }
}

void UIScrollerEventSystemAdapter::OnSwipeGestureRecognized(Gestures::SwipeEventData& eventData) {
    ForwardSwipe(eventData, &UIScroller::OnSwipeGestureRecognized, &UIScrollerEventProxy::OnSwipeGestureRecognized);
}

void UIScrollerEventSystemAdapter::OnSwipeGestureFailed(Gestures::SwipeEventData& eventData) {
    ForwardSwipe(eventData, &UIScroller::OnSwipeGestureFailed, &UIScrollerEventProxy::OnSwipeGestureFailed);
}

void UIScrollerEventSystemAdapter::OnPotentialSwipeGestureBegan(Gestures::SwipeEventData& eventData) {
    ForwardSwipe(eventData, &UIScroller::OnPotentialSwipeGestureBegan,
                 &UIScrollerEventProxy::OnPotentialSwipeGestureBegan);
}

void UIScrollerEventSystemAdapter::OnDisable() {
    // Taken out before anything is forwarded, so a nested or repeated disable finds nothing to
    // send.
    const std::optional<UIScrollerDragEventData> last = std::exchange(_lastPointerEventData, std::nullopt);
    if (!last) {
        return;
    }
    // Both notices may go out, in this order. After a bare press, the scroller acts on the
    // untracked one. In mid-drag it ignores that one and acts on the ended one, which releases the
    // content.
    if (!std::exchange(_trackingPointers, {}).empty()) {
        ForwardDrag(*last, &UIScroller::OnDragUntracked, &UIScrollerEventProxy::OnDragUntracked);
    }
    if (std::exchange(_isDragging, false)) {
        ForwardDrag(*last, &UIScroller::OnDragEnded, &UIScrollerEventProxy::OnDragEnded);
    }
}

// The two member pointers must name the same notice, since just one of them is called. A proxy
// replaces the scroller as receiver and gets it as the source, so it can tell which scroller the
// input was meant for.
void UIScrollerEventSystemAdapter::ForwardDrag(const UIScrollerDragEventData& data, DragHandler handler,
                                               ProxyDragHandler proxyHandler) {
    if (!_scroller) {
        return;
    }
    if (_scroller->HasProxy()) {
        ((*_scroller->Proxy()).*proxyHandler)(_scroller, data);
    } else {
        ((*_scroller).*handler)(data);
    }
}

void UIScrollerEventSystemAdapter::ForwardSwipe(const Gestures::SwipeEventData& eventData, SwipeHandler handler,
                                                ProxySwipeHandler proxyHandler) {
    if (!_scroller) {
        return;
    }
    // The direction is the one thing carried over from the gesture's data; receivers see nothing
    // else of it.
    const UIScrollerSwipeEventData data{eventData.SwipeDirection()};
    if (_scroller->HasProxy()) {
        ((*_scroller->Proxy()).*proxyHandler)(_scroller, data);
    } else {
        ((*_scroller).*handler)(data);
    }
}

} // namespace Quill::Trellis
