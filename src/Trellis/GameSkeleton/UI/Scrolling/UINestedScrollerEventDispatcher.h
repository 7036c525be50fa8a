#pragma once

#include "Trellis/GameSkeleton/UI/Scrolling/UIScroller.h"
#include "Trellis/GameSkeleton/UI/Views/UITrait.h"

#include <optional>
#include <vector>

namespace Quill::Trellis {

/// Shares one gesture among nested scroll views: every enabled scroller of the group tracks the pointer, and when the
/// drag starts, the first whose content scrolls the way the drag goes takes it and the others let go. Swipes and wheel
/// turns go the same way.
class UINestedScrollerEventDispatcher final : public UIScrollerEventProxy {
public:
    static void Describe(TypeBuilder<UINestedScrollerEventDispatcher>& type);

    /// Whether a content that scrolls along `axis` takes a swipe that way; diagonals go with either axis.
    static bool ScrollAxisMatchesGestureDirection(UIScrollAxis axis, SwipeDirection direction);
    static bool ScrollAxisMatchesScrollDelta(UIScrollAxis axis, Vec2 delta);

    /// First in the group, unless it is already there.
    void AddAsRoot(const Handle<UIScroller>& scroller);
    /// Last in the group, unless it is already there.
    void AddAsLeaf(const Handle<UIScroller>& scroller);
    void Remove(const Handle<UIScroller>& scroller);
    const std::vector<Handle<UIScroller>>& ScrollerHierarchy() const { return _scrollerHierarchy; }

    bool IsTracking() const { return _isTracking || _dragPointerId.has_value(); }
    bool IsDragging() const { return _isDragging; }
    bool IsPointerBeingTrackedForDrag(int pointerId) const;

    void OnDragTracked(const Handle<UIScroller>& source, const UIScrollerDragEventData& eventData) override;
    void OnDragUntracked(const Handle<UIScroller>& source, const UIScrollerDragEventData& eventData) override;
    void OnDragStarting(const Handle<UIScroller>& source, const UIScrollerDragEventData& eventData) override;
    void OnDragMoved(const Handle<UIScroller>& source, const UIScrollerDragEventData& eventData) override;
    void OnDragEnded(const Handle<UIScroller>& source, const UIScrollerDragEventData& eventData) override;
    void OnSwipeGestureRecognized(const Handle<UIScroller>& source, const UIScrollerSwipeEventData& eventData) override;
    void OnSwipeGestureFailed(const Handle<UIScroller>& source, const UIScrollerSwipeEventData& eventData) override;
    void OnPotentialSwipeGestureBegan(const Handle<UIScroller>& source,
                                      const UIScrollerSwipeEventData& eventData) override;
    void OnScrolled(const Handle<UIScroller>& source, const UIScrollerScrollEventData& eventData) override;

private:
    bool IsTrackedGesture(const Handle<UIScroller>& source, const UIScrollerDragEventData& eventData) const;
    void StopTracking();

    std::vector<Handle<UIScroller>> _scrollerHierarchy;
    bool _isTracking = false;
    bool _isDragging = false;
    std::optional<int> _dragPointerId;
    Handle<UIScroller> _eventSource;
    std::vector<Handle<UIScroller>> _trackingScrollers;
    Handle<UIScroller> _controlledScroller;
    Handle<UIScroller> _controlledSwiper;
};

/// Puts the scroller on its object into the nearest dispatcher above it when the object is moved under it, as a cell
/// of a list is. It can take away the object's own event-system adapter, so that input arrives only once.
class NestsScrollerOnTransformParentChanged final : public UITrait {
public:
    static void Describe(TypeBuilder<NestsScrollerOnTransformParentChanged>& type);

private:
    void OnParentChanged() override;

    bool _removeEventSystemAdapter = false;
};

} // namespace Quill::Trellis
