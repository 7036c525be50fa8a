#pragma once

#include "Engine/UI/PointerEventData.h"
#include "Trellis/Fwd.h"
#include "Trellis/Utilities/SwipeGeometry.h"

namespace Quill::Trellis {

class UIScroller;

/// What a scroller needs of one pointer notification, copied when it arrives.
struct UIScrollerDragEventData {
    static UIScrollerDragEventData From(const PointerEventData& eventData);

    int pointerId = PointerEventData::MousePointerId;
    /// In screen pixels.
    Vec2 pointerPosition;
    /// Since the previous notification.
    Vec2 pointerDeltaPosition;
    /// That of the canvas that was pressed; none for an overlay.
    Handle<Camera> camera;
    /// What is being dragged, as the event system reports it.
    Handle<SceneObject> target;
    RaycastResult raycastResult;
    Handle<GraphicRaycaster> raycaster;
};

struct UIScrollerScrollEventData {
    static UIScrollerScrollEventData From(const PointerEventData& eventData);

    /// In notches of the wheel; up and right are positive.
    Vec2 scrollDelta;
};

struct UIScrollerSwipeEventData {
    SwipeDirection swipeDirection = SwipeDirection::None;
};

struct UIScrollerEvent {
    Handle<UIScroller> scroller;
};

struct UIScrollerDragEvent : UIScrollerEvent {
    UIScrollerDragEventData data;
};

struct UIScrollerScrollEvent : UIScrollerEvent {
    UIScrollerScrollEventData data;
};

struct UIScrollerSwipeEvent : UIScrollerEvent {
    UIScrollerSwipeEventData data;
};

using IUIScrollerDragEventData = UIScrollerDragEventData;
using UIScrollerDragEventDataBase = UIScrollerDragEventData;
using IUIScrollerScrollEventData = UIScrollerScrollEventData;
using UIScrollerScrollEventDataBase = UIScrollerScrollEventData;
using IUIScrollerSwipeEventData = UIScrollerSwipeEventData;
using UIScrollerSwipeEventDataBase = UIScrollerSwipeEventData;
using IUIScrollerEvent = UIScrollerEvent;
using IUIScrollerDragEvent = UIScrollerDragEvent;
using IUIScrollerScrollEvent = UIScrollerScrollEvent;
using IUIScrollerSwipeEvent = UIScrollerSwipeEvent;

} // namespace Quill::Trellis
