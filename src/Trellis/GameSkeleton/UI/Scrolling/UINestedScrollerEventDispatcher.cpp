/*
 * Routes the input of a group of scrollers so that one of them acts on it. Tracking a pointer
 * records the source and the pointer id, and later drag events must match both. All enabled
 * scrollers track at first; the start of the drag picks one by direction and untracks the rest,
 * and that one gets the moves and the end. The order of the group decides ties, since the first
 * match wins. Ending or untracking the gesture resets this state, except for the scroller
 * remembered for swipes. A trait at the end adds a scroller to a group when its parent changes.
 */
#include "Trellis/GameSkeleton/UI/Scrolling/UINestedScrollerEventDispatcher.h"

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/UI/LiveLinks.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollerEventSystemAdapter.h"

#include <algorithm>

namespace Quill::Trellis {

namespace {

// Needs a live scroller, since the handle is used unchecked. A scroller without content has no
// axis and so matches no direction.
UIScrollAxis AxisOf(const Handle<UIScroller>& scroller) {
    return scroller->Content() ? scroller->Content()->ScrollAxis() : UIScrollAxis::None;
}

} // namespace

QUILL_REGISTER(UINestedScrollerEventDispatcher, UIScrollerEventProxy);
QUILL_REGISTER(UIScrollerEventProxy, UIBehaviour);
QUILL_REGISTER(NestsScrollerOnTransformParentChanged, UITrait);

void UINestedScrollerEventDispatcher::Describe(TypeBuilder<UINestedScrollerEventDispatcher>& type) {
    type.Field<&UINestedScrollerEventDispatcher::_scrollerHierarchy>("scrollerHierarchy");
}

bool UINestedScrollerEventDispatcher::ScrollAxisMatchesGestureDirection(UIScrollAxis axis, SwipeDirection direction) {
    const SwipeDirection sideways = SwipeDirection::LeftSide | SwipeDirection::RightSide;
    const SwipeDirection upOrDown = SwipeDirection::TopSide | SwipeDirection::BottomSide;
    return (HasFlag(axis, UIScrollAxis::Horizontal) && (direction & sideways) != SwipeDirection::None) ||
           (HasFlag(axis, UIScrollAxis::Vertical) && (direction & upOrDown) != SwipeDirection::None);
}

// An axis of `All` matches every delta and `None` matches none. A delta of (2, 9) is vertical.
bool UINestedScrollerEventDispatcher::ScrollAxisMatchesScrollDelta(UIScrollAxis axis, Vec2 delta) {
    return HasFlag(axis, DominantAxisOf(delta));
}

// The front of the list is asked first, so a scroller added here goes before those already in the
// group whenever both could take a gesture.
void UINestedScrollerEventDispatcher::AddAsRoot(const Handle<UIScroller>& scroller) {
    if (!Contains(_scrollerHierarchy, scroller)) {
        _scrollerHierarchy.insert(_scrollerHierarchy.begin(), scroller);
    }
}

void UINestedScrollerEventDispatcher::AddAsLeaf(const Handle<UIScroller>& scroller) {
    if (!Contains(_scrollerHierarchy, scroller)) {
        _scrollerHierarchy.push_back(scroller);
    }
}

void UINestedScrollerEventDispatcher::Remove(const Handle<UIScroller>& scroller) {
    std::erase(_scrollerHierarchy, scroller);
}

bool UINestedScrollerEventDispatcher::IsPointerBeingTrackedForDrag(int pointerId) const {
    return IsTracking() && _dragPointerId == pointerId;
}

void UINestedScrollerEventDispatcher::OnDragTracked(const Handle<UIScroller>& source,
                                                    const UIScrollerDragEventData& eventData) {
    // One gesture at a time: a second pointer is ignored until the first is untracked or its drag
    // ends.
    if (IsTracking()) {
        return;
    }
    // The state is set before any scroller is told, so one that asks back during the call finds
    // the pointer tracked.
    _isTracking = true;
    _dragPointerId = eventData.pointerId;
    _eventSource = source;
    // A copy: a scroller's listeners may change the group.
    for (const Handle<UIScroller>& scroller : std::vector(_scrollerHierarchy)) {
        if (scroller && scroller->IsEnabled()) {
            _trackingScrollers.push_back(scroller);
            scroller->OnDragTracked(eventData);
        }
    }
}

void UINestedScrollerEventDispatcher::OnDragUntracked(const Handle<UIScroller>& source,
                                                      const UIScrollerDragEventData& eventData) {
    // Once a drag runs, an untrack no longer ends the gesture; `OnDragEnded` does.
    if (!IsTrackedGesture(source, eventData) || _isDragging) {
        return;
    }
    for (const Handle<UIScroller>& scroller : std::vector(_trackingScrollers)) {
        if (scroller) {
            scroller->OnDragUntracked(eventData);
        }
    }
    StopTracking();
}

void UINestedScrollerEventDispatcher::OnDragStarting(const Handle<UIScroller>& source,
                                                     const UIScrollerDragEventData& eventData) {
    if (!IsTrackedGesture(source, eventData) || _isDragging) {
        return;
    }
    // Scrollers may have been destroyed since tracking began, and the search below uses the
    // handles unchecked.
    RemoveDeadLinks(_trackingScrollers);
    // With no scroller enabled there is nobody to give the drag to.
    if (_trackingScrollers.empty()) {
        return;
    }
    const UIScrollAxis direction = DominantAxisOf(eventData.pointerDeltaPosition);
    const auto matching = std::ranges::find_if(_trackingScrollers, [direction](const Handle<UIScroller>& scroller) {
        return HasFlag(AxisOf(scroller), direction);
    });
    // With a horizontal pager and a vertical list, a delta of (2, 9) goes to the list and (9, 2)
    // to the pager. If no content scrolls that way, the first tracking scroller takes the drag all
    // the same.
    _controlledScroller = matching != _trackingScrollers.end() ? *matching : _trackingScrollers.front();
    _isDragging = true;
    _controlledScroller->OnDragStarting(eventData);
    for (auto entry = _trackingScrollers.rbegin(); entry != _trackingScrollers.rend();) {
        // A copy, because erasing the entry below would leave a reference to it invalid.
        const Handle<UIScroller> scroller = *entry;
        if (scroller == _controlledScroller) {
            ++entry;
            continue;
        }
        scroller->OnDragUntracked(eventData);
        // A reverse iterator refers to the element before its base, so `std::next(entry).base()`
        // is the entry itself. Rebuilding from what `erase` returns moves on to the element in
        // front of it.
        entry = std::make_reverse_iterator(_trackingScrollers.erase(std::next(entry).base()));
    }
    // Kept apart from `_controlledScroller` because `StopTracking` clears that one: a swipe
    // recognized after the drag has ended still goes to the scroller that had the drag.
    _controlledSwiper = _controlledScroller;
}

void UINestedScrollerEventDispatcher::OnDragMoved(const Handle<UIScroller>& source,
                                                  const UIScrollerDragEventData& eventData) {
    if (!IsTrackedGesture(source, eventData) || !_controlledScroller) {
        return;
    }
    _controlledScroller->OnDragMoved(eventData);
}

void UINestedScrollerEventDispatcher::OnDragEnded(const Handle<UIScroller>& source,
                                                  const UIScrollerDragEventData& eventData) {
    if (!IsTrackedGesture(source, eventData)) {
        return;
    }
    // A copy, as a listener may change the member during the call.
    if (const Handle<UIScroller> controlled = _controlledScroller) {
        controlled->OnDragEnded(eventData);
    }
    StopTracking();
}

void UINestedScrollerEventDispatcher::OnSwipeGestureRecognized(const Handle<UIScroller>& source,
                                                               const UIScrollerSwipeEventData& eventData) {
    // With no source, any scroller may report a swipe, since the drag may already be over.
    if (_eventSource && _eventSource != source) {
        return;
    }
    const auto takes = [&eventData](const Handle<UIScroller>& scroller) {
        return scroller && scroller->CanSwipe() &&
               ScrollAxisMatchesGestureDirection(AxisOf(scroller), eventData.swipeDirection);
    };
    // When no drag has picked a scroller, the first in the group that can take the swipe gets it.
    if (!_controlledSwiper) {
        const auto first = std::ranges::find_if(_scrollerHierarchy, takes);
        if (first != _scrollerHierarchy.end()) {
            (*first)->OnSwipeGestureRecognized(eventData);
        }
        return;
    }
    // The swipe is not offered to others: if the drag went to a horizontal pager, a swipe upwards
    // is dropped.
    if (takes(_controlledSwiper)) {
        _controlledSwiper->OnSwipeGestureRecognized(eventData);
    }
}

void UINestedScrollerEventDispatcher::OnSwipeGestureFailed(const Handle<UIScroller>& /*source*/,
                                                           const UIScrollerSwipeEventData& /*eventData*/) {
    _controlledSwiper = nullptr;
}

void UINestedScrollerEventDispatcher::OnPotentialSwipeGestureBegan(const Handle<UIScroller>& /*source*/,
                                                                   const UIScrollerSwipeEventData& /*eventData*/) {}

void UINestedScrollerEventDispatcher::OnScrolled(const Handle<UIScroller>& source,
                                                 const UIScrollerScrollEventData& eventData) {
    if (!_eventSource || source != _eventSource) {
        return;
    }
    // Unlike a drag, a wheel turn has no fallback: if no content scrolls along its main axis,
    // nobody gets it.
    const auto first = std::ranges::find_if(_scrollerHierarchy, [&eventData](const Handle<UIScroller>& scroller) {
        return scroller && ScrollAxisMatchesScrollDelta(AxisOf(scroller), eventData.scrollDelta);
    });
    if (first != _scrollerHierarchy.end()) {
        (*first)->OnScrolled(eventData);
    }
}

bool UINestedScrollerEventDispatcher::IsTrackedGesture(const Handle<UIScroller>& source,
                                                       const UIScrollerDragEventData& eventData) const {
    // The source is checked for null first, since two null handles could otherwise match. An empty
    // pointer id equals no number, so nothing passes while idle.
    return _eventSource && source == _eventSource && _dragPointerId == eventData.pointerId;
}

// Leaves `_controlledSwiper` alone; `OnSwipeGestureFailed` clears it.
void UINestedScrollerEventDispatcher::StopTracking() {
    _eventSource = nullptr;
    _dragPointerId.reset();
    _isTracking = false;
    _isDragging = false;
    _controlledScroller = nullptr;
    _trackingScrollers.clear();
}

void NestsScrollerOnTransformParentChanged::Describe(TypeBuilder<NestsScrollerOnTransformParentChanged>& type) {
    type.Field<&NestsScrollerOnTransformParentChanged::_removeEventSystemAdapter>("removeEventSystemAdapter");
}

void NestsScrollerOnTransformParentChanged::OnParentChanged() {
    const Handle<UIScroller> scroller = GetComponent<UIScroller>();
    // A scroller that already has a proxy keeps it, even when it moves under another dispatcher.
    if (!scroller || scroller->HasProxy()) {
        return;
    }
    const Handle<UINestedScrollerEventDispatcher> dispatcher = GetComponentInParent<UINestedScrollerEventDispatcher>();
    if (!dispatcher) {
        return;
    }
    scroller->SetProxy(dispatcher);
    // Placed in front, the nested scroller is asked before the one that holds it.
    dispatcher->AddAsRoot(scroller);
    if (!_removeEventSystemAdapter) {
        return;
    }
    const Handle<UIScrollerEventSystemAdapter> ownAdapter = GetComponent<UIScrollerEventSystemAdapter>();
    // The adapter goes only if the dispatcher's object has one too; otherwise input might no
    // longer reach the group.
    if (ownAdapter && dispatcher->GetComponent<UIScrollerEventSystemAdapter>()) {
        Destroy(ownAdapter);
    }
}

} // namespace Quill::Trellis
