/*
 * Declares ready-made components that sit on an object and hand its pointer events to others. Each
 * implements the handler interfaces for the notices it takes and forwards them through the base
 * class. Drag and pointer notices can be handled one by one with the small classes, or together
 * with a class that has a mask. Which objects receive them is not decided here but by the base's
 * propagation style, so the classes are final and differ only in the notices they take.
 */
#pragma once

#include "Engine/UI/Pointer/PointerHandlers.h"
#include "Trellis/GameSkeleton/UI/Gestures/SwipeEventData.h"
#include "Trellis/GameSkeleton/UI/Propagators/UIEventSystemPropagator.h"

namespace Quill::Trellis {

// Each passes on one kind of notice, so that a button inside a list does not keep the list's drags to itself.

class UIDragInitEventSystemPropagator final : public UIEventSystemPropagator, public IInitializePotentialDragHandler {
public:
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
};

// Reports the beginning only; the moves and the end have classes of their own.
class UIDragBeginEventSystemPropagator final : public UIEventSystemPropagator, public IBeginDragHandler {
public:
    void OnBeginDrag(PointerEventData& eventData) override;
};

// Takes every drag notice between the beginning and the end, and the base looks for receivers each
// time.
class UIDragMoveEventSystemPropagator final : public UIEventSystemPropagator, public IDragHandler {
public:
    void OnDrag(PointerEventData& eventData) override;
};

class UIDragEndEventSystemPropagator final : public UIEventSystemPropagator, public IEndDragHandler {
public:
    void OnEndDrag(PointerEventData& eventData) override;
};

/// Passes on the drag notices that `events` names.
class UIDragEventSystemPropagator final : public UIEventSystemPropagator,
                                          public IInitializePotentialDragHandler,
                                          public IBeginDragHandler,
                                          public IDragHandler,
                                          public IEndDragHandler {
public:
    // Each notice has a bit of its own, so values can be added up: 2 + 4 = 6 names OnBeginDrag and
    // OnDrag.
    enum class DragEventTypes {
        OnInitializePotentialDrag = 1,
        OnBeginDrag = 2,
        OnDrag = 4,
        OnEndDrag = 8,
        // Sets the low sixteen bits. The four notices need only 1 + 2 + 4 + 8 = 15, so each of
        // them is included.
        All = 65535,
    };

    static void Describe(TypeBuilder<UIDragEventSystemPropagator>& type);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    bool PassesOn(DragEventTypes type) const;

    // Passes everything on until content narrows it.
    DragEventTypes _events = DragEventTypes::All;
};
QUILL_FLAGS(UIDragEventSystemPropagator::DragEventTypes);
// Repeats the enumerators by hand, so a new one has to be entered here as well as in the enum.
QUILL_ENUM(UIDragEventSystemPropagator::DragEventTypes, OnInitializePotentialDrag, OnBeginDrag, OnDrag, OnEndDrag, All);

// Takes finished clicks only. Press and release are separate notices, with separate classes below.
class UIPointerClickEventSystemPropagator final : public UIEventSystemPropagator, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override;
};

class UIPointerDownEventSystemPropagator final : public UIEventSystemPropagator, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData& eventData) override;
};

// Pairs with the exit class: receivers that must undo on exit what they did on enter need both
// components, or the combined one.
class UIPointerEnterEventSystemPropagator final : public UIEventSystemPropagator, public IPointerEnterHandler {
public:
    void OnPointerEnter(PointerEventData& eventData) override;
};

class UIPointerExitEventSystemPropagator final : public UIEventSystemPropagator, public IPointerExitHandler {
public:
    void OnPointerExit(PointerEventData& eventData) override;
};

// Fires far more often than the other pointer classes, with a search for receivers each time.
class UIPointerMoveEventSystemPropagator final : public UIEventSystemPropagator, public IPointerMoveHandler {
public:
    void OnPointerMove(PointerEventData& eventData) override;
};

class UIPointerUpEventSystemPropagator final : public UIEventSystemPropagator, public IPointerUpHandler {
public:
    void OnPointerUp(PointerEventData& eventData) override;
};

/// Passes on the pointer notices that `events` names.
class UIPointerEventSystemPropagator final : public UIEventSystemPropagator,
                                             public IPointerClickHandler,
                                             public IPointerDownHandler,
                                             public IPointerEnterHandler,
                                             public IPointerExitHandler,
                                             public IPointerMoveHandler,
                                             public IPointerUpHandler {
public:
    // Bits to be combined, numbered independently of DragEventTypes: 4 is OnPointerEnter here but
    // OnDrag there.
    enum class PointerEventTypes {
        OnPointerClick = 1,
        OnPointerDown = 2,
        OnPointerEnter = 4,
        OnPointerExit = 8,
        OnPointerMove = 16,
        OnPointerUp = 32,
        // Covers more than the six notices, which add up to 63, so each of them is included.
        All = 65535,
    };

    static void Describe(TypeBuilder<UIPointerEventSystemPropagator>& type);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerMove(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

private:
    bool PassesOn(PointerEventTypes type) const;

    // By default this one component does the work of the six single pointer classes.
    PointerEventTypes _events = PointerEventTypes::All;
};
QUILL_FLAGS(UIPointerEventSystemPropagator::PointerEventTypes);
QUILL_ENUM(UIPointerEventSystemPropagator::PointerEventTypes, OnPointerClick, OnPointerDown, OnPointerEnter,
           OnPointerExit, OnPointerMove, OnPointerUp, All);

// Suits a control that lies over a scrolling area, which would otherwise not get the scroll.
class UIScrollEventSystemPropagator final : public UIEventSystemPropagator, public IScrollHandler {
public:
    void OnScroll(PointerEventData& eventData) override;
};

// Has no mask: the beginning, the success and the failure of a swipe are all passed on, so
// receivers can follow a gesture to its outcome.
class UISwipeEventSystemPropagator final : public UIEventSystemPropagator, public Gestures::ISwipeHandler {
public:
    void OnSwipeGestureRecognized(Gestures::SwipeEventData& eventData) override;
    void OnSwipeGestureFailed(Gestures::SwipeEventData& eventData) override;
    void OnPotentialSwipeGestureBegan(Gestures::SwipeEventData& eventData) override;
};

} // namespace Quill::Trellis
