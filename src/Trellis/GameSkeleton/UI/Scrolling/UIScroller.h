#pragma once

#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollerEventProxy.h"

#include <optional>

namespace Quill::Trellis {

/// The input side of a scroll view: follows one pointer at a time, grabs its content and moves it while the pointer
/// drags, and reports each step. Its event-system adapter (or a proxy) feeds it.
class UIScroller : public UIBehaviour {
public:
    /// When control of the content is taken: as soon as a pointer is tracked, or when it starts to drag.
    enum class ControlMode { Immediate, OnMove };

    static void Describe(TypeBuilder<UIScroller>& type);

    Handle<UIScrollerEventProxy> Proxy() const { return _proxy; }
    void SetProxy(const Handle<UIScrollerEventProxy>& proxy);
    bool HasProxy() const { return _hasProxy; }

    /// On a scroller these mean its own switch together with the component's. The component's alone is
    /// `Component::SetEnabled`.
    bool IsEnabled() const;
    void SetEnabled(bool isEnabled);
    /// Enabled, and its content scrollable.
    bool CanScroll() const;
    void SetCanScroll(bool canScroll);
    bool CanSwipe() const;
    void SetCanSwipe(bool canSwipe) { _canSwipe = canSwipe; }
    bool IsTracking() const { return _isTracking || _dragPointerId.has_value(); }
    bool IsDragging() const { return _isDragging; }

    Handle<UIViewport> Viewport() const { return _viewport; }
    /// Takes only a `UIViewport`; anything else clears it.
    void SetViewport(const Handle<Object>& viewport) { _viewport = viewport.As<UIViewport>(); }
    Handle<UIScrollable> Content() const { return _content; }
    /// Takes only a `UIScrollable`; anything else clears it.
    void SetContent(const Handle<Object>& content) { _content = content.As<UIScrollable>(); }

    Vec2 ViewportSize() const { return _viewport->ViewportSize(); }
    Vec2 ContentSize() const { return _content->ContentSize(); }
    void SetContentSize(Vec2 size) { _content->SetContentSize(size); }
    Vec2 ContentAnchor() const { return _content->ContentPivot(); }
    void SetContentAnchor(Vec2 anchor) { _content->SetContentPivot(anchor); }
    Vec2 ContentOffset() const { return _content->ContentOffset(); }
    void SetContentOffset(Vec2 offset) { _content->SetContentOffset(offset); }
    UIEdgeSize ContentInset() const { return _content->ContentInset(); }
    void SetContentInset(const UIEdgeSize& inset) { _content->SetContentInset(inset); }

    /// The records that its handlers take, made from the event system's pointer data.
    static UIScrollerDragEventData CreateDragEventData(const PointerEventData& eventData) {
        return UIScrollerDragEventData::From(eventData);
    }
    static UIScrollerScrollEventData CreateScrollEventData(const PointerEventData& eventData) {
        return UIScrollerScrollEventData::From(eventData);
    }

    virtual void OnDragTracked(const UIScrollerDragEventData& eventData);
    virtual void OnDragUntracked(const UIScrollerDragEventData& eventData);
    virtual void OnDragStarting(const UIScrollerDragEventData& eventData);
    virtual void OnSwipeGestureRecognized(const UIScrollerSwipeEventData& eventData);
    virtual void OnSwipeGestureFailed(const UIScrollerSwipeEventData& eventData);
    virtual void OnPotentialSwipeGestureBegan(const UIScrollerSwipeEventData& eventData);
    virtual void OnDragMoved(const UIScrollerDragEventData& eventData);
    virtual void OnDragEnded(const UIScrollerDragEventData& eventData);
    virtual void OnScrolled(const UIScrollerScrollEventData& eventData);

    virtual void GrabControl(const Handle<UIScrollable>& content);
    virtual void ReleaseControl(const Handle<UIScrollable>& content);
    /// Forgets the pointer without a word to anyone, the content included.
    void StopTracking();

    const Event<UIScrollerDragEvent>& OnDragTrackedEvent() const { return _onDragTracked; }
    const Event<UIScrollerDragEvent>& OnDragUntrackedEvent() const { return _onDragUntracked; }
    const Event<UIScrollerDragEvent>& OnDragStartingEvent() const { return _onDragStarting; }
    const Event<UIScrollerDragEvent>& OnDragMovedEvent() const { return _onDragMoved; }
    const Event<UIScrollerDragEvent>& OnDragEndedEvent() const { return _onDragEnded; }
    const Event<UIScrollerScrollEvent>& OnScrolledEvent() const { return _onScrolled; }
    const Event<UIScrollerSwipeEvent>& OnSwipedEvent() const { return _onSwiped; }
    Observable<UIScrollerDragEvent> OnDragTrackedAsObservable() const { return _onDragTracked; }
    Observable<UIScrollerDragEvent> OnDragUntrackedAsObservable() const { return _onDragUntracked; }
    Observable<UIScrollerDragEvent> OnDragStartingAsObservable() const { return _onDragStarting; }
    Observable<UIScrollerDragEvent> OnDragMovedAsObservable() const { return _onDragMoved; }
    Observable<UIScrollerDragEvent> OnDragEndedAsObservable() const { return _onDragEnded; }
    Observable<UIScrollerScrollEvent> OnScrolledAsObservable() const { return _onScrolled; }
    Observable<UIScrollerSwipeEvent> OnSwipedAsObservable() const { return _onSwiped; }

protected:
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void KeepHasProxyInStep();
    bool IsTrackedPointer(const UIScrollerDragEventData& eventData) const;
    Vec2 LocalPointOf(const UIScrollerDragEventData& eventData) const;
    void RaiseDrag(const Event<UIScrollerDragEvent>& event, const UIScrollerDragEventData& eventData);

    Handle<UIScrollerEventProxy> _proxy;
    bool _hasProxy = false;
    Handle<UIViewport> _viewport;
    Handle<UIScrollable> _content;
    bool _allowDragBeyondViewport = false;
    ControlMode _grabControlMode = ControlMode::Immediate;
    Vec2 _dragScale{1.0f};
    bool _dragInvertX = false;
    bool _dragInvertY = false;
    Event<UIScrollerDragEvent> _onDragTracked;
    Event<UIScrollerDragEvent> _onDragUntracked;
    Event<UIScrollerDragEvent> _onDragStarting;
    Event<UIScrollerDragEvent> _onDragMoved;
    Event<UIScrollerDragEvent> _onDragEnded;
    Event<UIScrollerScrollEvent> _onScrolled;
    Event<UIScrollerSwipeEvent> _onSwiped;
    bool _isTracking = false;
    bool _isDragging = false;
    std::optional<int> _dragPointerId;
    Vec2 _dragPreviousPosition;
    Vec2 _dragStartPosition;
    Vec2 _dragStartContentOffset;
    bool _canSwipe = false;
    bool _isEnabled = true;
};
QUILL_ENUM(UIScroller::ControlMode, Immediate, OnMove);

using IUIScroller = UIScroller;
using UIScrollerBase = UIScroller;

} // namespace Quill::Trellis
