#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/PointerEventData.h"

namespace Quill::Engine {

// A component implements these to hear of pointers. Press, click, drag and wheel go to the nearest object, from the one
// that was hit upwards, that has an enabled handler. One gesture gives:
//   down, potential drag, [begin drag, drag ...], up, [click], [end drag]
// A drag that another object takes than the pressed one releases the pressed one at once, without a click.

/// Hears of a pointer coming over its object or one below it.
class IPointerEnterHandler : public virtual Object {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

/// Hears of a pointer leaving, which a finger also does when it is lifted.
class IPointerExitHandler : public virtual Object {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

/// Hears of a pointer moving over its object or one below it, pressed or not.
class IPointerMoveHandler : public virtual Object {
public:
    virtual void OnPointerMove(PointerEventData& eventData) = 0;
};

/// Hears of a press.
class IPointerDownHandler : public virtual Object {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

/// Hears of the release, wherever it happens, if its object took the press or else would take the click.
class IPointerUpHandler : public virtual Object {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// Hears of a press and a release that were both over its object.
class IPointerClickHandler : public virtual Object {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// Hears of a press that may become a drag of its object.
class IInitializePotentialDragHandler : public virtual Object {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

/// Hears that the pointer has moved far enough to be dragging.
class IBeginDragHandler : public virtual Object {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

/// Hears of each movement of a drag. Only an object that has one of these gets the other drag events.
class IDragHandler : public virtual Object {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

/// Hears of the release that ends a drag.
class IEndDragHandler : public virtual Object {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

/// Hears of the mouse wheel.
class IScrollHandler : public virtual Object {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

/// Hears of each keystroke while its object has the focus, before a key presses anything else.
class IKeystrokeHandler : public virtual Object {
public:
    /// False leaves the keystroke to the controls that its key presses.
    virtual bool OnKeystroke(const Keystroke& keystroke) = 0;
};

} // namespace Quill::Engine
