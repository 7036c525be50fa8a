#pragma once

#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollerEvents.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::Trellis {

/// Takes a scroller's input in its place, such as the dispatcher that shares one gesture among nested scrollers.
/// Each handler is told which scroller's adapter saw the notification.
class UIScrollerEventProxy : public UIBehaviour {
public:
    virtual void OnDragTracked(const Handle<UIScroller>& source, const UIScrollerDragEventData& eventData) = 0;
    virtual void OnDragUntracked(const Handle<UIScroller>& source, const UIScrollerDragEventData& eventData) = 0;
    virtual void OnDragStarting(const Handle<UIScroller>& source, const UIScrollerDragEventData& eventData) = 0;
    virtual void OnDragMoved(const Handle<UIScroller>& source, const UIScrollerDragEventData& eventData) = 0;
    virtual void OnDragEnded(const Handle<UIScroller>& source, const UIScrollerDragEventData& eventData) = 0;
    virtual void OnSwipeGestureRecognized(const Handle<UIScroller>& source,
                                          const UIScrollerSwipeEventData& eventData) = 0;
    virtual void OnSwipeGestureFailed(const Handle<UIScroller>& source, const UIScrollerSwipeEventData& eventData) = 0;
    virtual void OnPotentialSwipeGestureBegan(const Handle<UIScroller>& source,
                                              const UIScrollerSwipeEventData& eventData) = 0;
    virtual void OnScrolled(const Handle<UIScroller>& source, const UIScrollerScrollEventData& eventData) = 0;

protected:
    UIScrollerEventProxy() = default;
};

} // namespace Quill::Trellis
