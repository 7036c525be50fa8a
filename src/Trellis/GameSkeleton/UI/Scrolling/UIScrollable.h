#pragma once

#include "Engine/Core/Collections/OrderedSet.h"
#include "Engine/Core/Function.h"
#include "Engine/Events/Event.h"
#include "Engine/Events/Subscription.h"
#include "Engine/UI/PressHold.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollAxis.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIViewport.h"
#include "Trellis/GameSkeleton/UI/UIEdgeSize.h"

namespace Quill::Trellis {

class UIScrollable;

struct UIScrollableEvent {
    Handle<UIScrollable> scrollable;
};

/// The content of a scroll view, which moves behind its bounds (usually a viewport's rectangle).
///
/// Its offset is measured from its origin: where the bounds' anchor lies when the bounds' pivot is at the origin of
/// the content's parent. Whoever drives the content (a dragging scroller, a jumping page jumper) grabs and releases
/// control of it; the content reports when the first grabs it and when the last lets go.
class UIScrollable : public UIBehaviour {
public:
    /// (scrollable, requested offset, clamp) -> the offset to take. A dynamics controller installs its rubber band
    /// here.
    using OffsetHook = Function<Vec2(const Handle<UIScrollable>&, Vec2, bool)>;

    static void Describe(TypeBuilder<UIScrollable>& type);

    /// Its own switch, and the component active and enabled.
    virtual bool IsScrollable() const;
    virtual void SetScrollable(bool isScrollable) { _isScrollable = isScrollable; }
    /// Whether a fling keeps only its stronger axis.
    virtual bool IsAxisLocked() const { return _isAxisLocked; }
    virtual void SetAxisLocked(bool isAxisLocked) { _isAxisLocked = isAxisLocked; }
    virtual UIScrollAxis ScrollAxis() const { return _scrollAxis; }
    virtual void SetScrollAxis(UIScrollAxis axis) { _scrollAxis = axis; }
    /// Scrollable, and every axis of `axis` allowed.
    bool IsScrollableAxis(UIScrollAxis axis) const;

    /// Its rectangle's, or the fields' on an object without one.
    virtual Vec2 ContentSize() const;
    virtual void SetContentSize(Vec2 size);
    virtual Vec2 ContentPivot() const;
    virtual void SetContentPivot(Vec2 pivot);
    virtual UIEdgeSize ContentInset() const { return _contentInset; }
    virtual void SetContentInset(const UIEdgeSize& inset);

    virtual Vec2 BoundsSize() const { return _boundsSize; }
    /// Resizes the bounds viewport as well, when the bounds follow one.
    virtual void SetBoundsSize(Vec2 size);
    virtual Vec2 BoundsAnchor() const { return _boundsAnchor; }
    /// Keeps the content where it is on its parent's plane; the offset is measured anew. Needs `_viewport`.
    virtual void SetBoundsAnchor(Vec2 anchor);
    virtual Vec2 BoundsPivot() const { return _boundsPivot; }
    virtual void SetBoundsPivot(Vec2 pivot);

    /// The part of the content, relative to its pivot, that lies inside the bounds.
    virtual UIBounds ContentBounds() const;
    /// The limits of the offset; 0 lies within them unless `_allowNonZeroOffsetBounds` says otherwise.
    virtual UIBounds ContentOffsetBounds() const;
    Vec2 ContentOffsetMin() const { return ContentOffsetBounds().min; }
    Vec2 ContentOffsetMax() const { return ContentOffsetBounds().max; }
    virtual Vec2 ContentOrigin() const;

    virtual Vec2 ContentOffset() const;
    /// Moves the content there as it is, and reports the change.
    virtual void SetContentOffset(Vec2 offset);
    /// The way to move content: axes that may not scroll keep their offset, then the hook or else the limits apply.
    void SetContentOffset(Vec2 offset, bool clampToBounds);
    void ClampContentOffset();
    bool IsContentOffsetWithinBounds() const;

    const OffsetHook& ContentOffsetDelegate() const { return _contentOffsetDelegate; }
    void SetContentOffsetDelegate(OffsetHook hook) { _contentOffsetDelegate = std::move(hook); }

    bool UseViewportAsBounds() const { return _useViewportAsBounds; }
    void SetUseViewportAsBounds(bool useViewport) { _useViewportAsBounds = useViewport; }
    Handle<IUIViewport> ViewportAsBounds() const { return _viewportAsBounds; }
    /// Takes the viewport's size, pivot and the anchor where the content stands in it, and follows its layout.
    void SetViewportAsBounds(const Handle<IUIViewport>& viewport);

    /// A controller that grabs twice counts once. The first grab reports control lost.
    virtual void OnControlGrabbedBy(const Handle<Object>& controller);
    /// The last release reports control returned. A controller that never grabbed changes nothing.
    virtual void OnControlReleasedBy(const Handle<Object>& controller);
    bool IsControlled() const { return _controllers.Count() > 0; }

    /// Brings a rectangle of the content into view. This one does nothing.
    virtual void ScrollRectToVisible(const Rect& rect, const Action<>& completion = {});

    const Event<UIScrollableEvent>& OnContentLayoutChangedEvent() const { return _onContentLayoutChanged; }
    const Event<UIScrollableEvent>& OnContentOffsetChangedEvent() const { return _onContentOffsetChanged; }
    const Event<UIScrollableEvent>& OnBoundsLayoutChangedEvent() const { return _onBoundsLayoutChanged; }
    const Event<UIScrollableEvent>& OnControlLostEvent() const { return _onControlLost; }
    const Event<UIScrollableEvent>& OnControlReturnedEvent() const { return _onControlReturned; }
    Observable<UIScrollableEvent> OnContentLayoutChangedAsObservable() const { return _onContentLayoutChanged; }
    Observable<UIScrollableEvent> OnContentOffsetChangedAsObservable() const { return _onContentOffsetChanged; }
    Observable<UIScrollableEvent> OnBoundsLayoutChangedAsObservable() const { return _onBoundsLayoutChanged; }
    Observable<UIScrollableEvent> OnControlLostAsObservable() const { return _onControlLost; }
    Observable<UIScrollableEvent> OnControlReturnedAsObservable() const { return _onControlReturned; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectResized() override;

    void Raise(const Event<UIScrollableEvent>& event);

private:
    void HoldTapsWhileMovingByItself(Vec2 step);
    void OnViewportLayoutChanged(const UIViewportEvent& event);
    void SubscribeToViewport();

    bool _isScrollable = true;
    bool _isAxisLocked = false;
    UIScrollAxis _scrollAxis = UIScrollAxis::All;
    UIEdgeSize _contentInset;
    Vec2 _contentSize;
    Vec2 _contentPivot;
    Vec2 _contentOriginOffset;
    bool _invertX = false;
    bool _invertY = false;
    bool _allowNonZeroOffsetBounds = false;
    bool _offsetAffectsAnchor = true;
    OffsetHook _contentOffsetDelegate;
    bool _useViewportAsBounds = false;
    Handle<UIViewport> _viewport;
    Handle<IUIViewport> _viewportAsBounds;
    Vec2 _boundsSize;
    Vec2 _boundsAnchor{0.5f};
    Vec2 _boundsPivot;
    Event<UIScrollableEvent> _onContentLayoutChanged;
    Event<UIScrollableEvent> _onContentOffsetChanged;
    Event<UIScrollableEvent> _onBoundsLayoutChanged;
    Event<UIScrollableEvent> _onControlLost;
    Event<UIScrollableEvent> _onControlReturned;
    Subscription _onViewportLayoutChanged;
    OrderedSet<Handle<Object>> _controllers;
    /// Held while the content moves by itself, and a moment after.
    Ref<PressHold> _movingHold;
    static constexpr double MovingHoldSeconds = 0.1;
    /// In its own units a second: the slow end of a spring's settling is not seen as moving.
    static constexpr float MovingSpeed = 120.0f;
    static constexpr float MinimumFrameSeconds = 1.0f / 240.0f;
};

using IUIScrollable = UIScrollable;
using UIScrollableBase = UIScrollable;
using IUIScrollableEvent = UIScrollableEvent;

} // namespace Quill::Trellis
