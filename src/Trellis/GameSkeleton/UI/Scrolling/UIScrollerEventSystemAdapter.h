#pragma once

#include "Engine/UI/Pointer/EventSystem.h"
#include "Engine/UI/Pointer/PointerHandlers.h"
#include "Trellis/GameSkeleton/UI/Gestures/SwipeEventData.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScroller.h"

#include <optional>
#include <set>

namespace Quill::Trellis {

/// Hands the event system's drags, wheel turns and swipes on its object to a scroller, or to that scroller's proxy.
/// Only the left button drags.
class UIScrollerEventSystemAdapter final : public UIBehaviour,
                                           public IInitializePotentialDragHandler,
                                           public IBeginDragHandler,
                                           public IDragHandler,
                                           public IEndDragHandler,
                                           public IPointerUpHandler,
                                           public IPointerClickHandler,
                                           public IScrollHandler,
                                           public Gestures::ISwipeHandler {
public:
    static void Describe(TypeBuilder<UIScrollerEventSystemAdapter>& type);

    Handle<UIScroller> Scroller() const { return _scroller; }
    void SetScroller(const Handle<UIScroller>& scroller) { _scroller = scroller; }
    /// The one content names, or else the current one, which it then keeps.
    Handle<EventSystem> GetEventSystem();

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnSwipeGestureRecognized(Gestures::SwipeEventData& eventData) override;
    void OnSwipeGestureFailed(Gestures::SwipeEventData& eventData) override;
    void OnPotentialSwipeGestureBegan(Gestures::SwipeEventData& eventData) override;

private:
    using DragHandler = void (UIScroller::*)(const UIScrollerDragEventData&);
    using ProxyDragHandler = void (UIScrollerEventProxy::*)(const Handle<UIScroller>&, const UIScrollerDragEventData&);
    using SwipeHandler = void (UIScroller::*)(const UIScrollerSwipeEventData&);
    using ProxySwipeHandler = void (UIScrollerEventProxy::*)(const Handle<UIScroller>&,
                                                             const UIScrollerSwipeEventData&);

    void OnDisable() override;

    void ForwardDrag(const UIScrollerDragEventData& data, DragHandler handler, ProxyDragHandler proxyHandler);
    void ForwardSwipe(const Gestures::SwipeEventData& eventData, SwipeHandler handler, ProxySwipeHandler proxyHandler);

    Handle<UIScroller> _scroller;
    Handle<EventSystem> _eventSystem;
    /// The last that began tracking or a drag, or moved one: what ends them if the adapter is switched off.
    std::optional<UIScrollerDragEventData> _lastPointerEventData;
    /// Each pointer's own, so that a second finger's release does not use up the first one's.
    std::set<int> _trackingPointers;
    bool _isDragging = false;
};

} // namespace Quill::Trellis
