#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/UI/Pointer/PointerHandlers.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::FW2 {

/// Tells content that its element was pressed.
class UIPointerDownHandler : public UIBehaviour, public IPointerDownHandler {
public:
    static void Describe(TypeBuilder<UIPointerDownHandler>& type);

    void OnPointerDown(PointerEventData& eventData) override;
    virtual Event<Handle<UIPointerDownHandler>>& OnPointerDownEvent() { return _onPointerDown; }
    virtual Observable<Handle<UIPointerDownHandler>> OnPointerDownAsObservable() const { return _onPointerDown; }

private:
    Event<Handle<UIPointerDownHandler>> _onPointerDown;
};

/// Tells content that its element was released.
class UIPointerUpHandler : public UIBehaviour, public IPointerUpHandler {
public:
    static void Describe(TypeBuilder<UIPointerUpHandler>& type);

    void OnPointerUp(PointerEventData& eventData) override;
    virtual Event<Handle<UIPointerUpHandler>>& OnPointerUpEvent() { return _onPointerUp; }
    /// Carries the releases, whatever the name says.
    virtual Observable<Handle<UIPointerUpHandler>> OnPointerDownAsObservable() const { return _onPointerUp; }

private:
    Event<Handle<UIPointerUpHandler>> _onPointerUp;
};

/// Tells content that its element has begun to be dragged.
class UIBeginDragHandler : public BaseBehaviour, public IBeginDragHandler {
public:
    static void Describe(TypeBuilder<UIBeginDragHandler>& type);

    void OnBeginDrag(PointerEventData& eventData) override;
    virtual Event<Handle<UIBeginDragHandler>>& OnBeginDragEvent() { return _onBeginDrag; }
    virtual Observable<Handle<UIBeginDragHandler>> OnBeginDragAsObservable() const { return _onBeginDrag; }

private:
    Event<Handle<UIBeginDragHandler>> _onBeginDrag;
};

class UIHoverable;

/// Names the element that the pointer came over or left.
class UIHoverEvent final : public Object {
public:
    explicit UIHoverEvent(Handle<UIHoverable> hoverable) : _hoverable(std::move(hoverable)) {}

    const Handle<UIHoverable>& Hoverable() const { return _hoverable; }

private:
    Handle<UIHoverable> _hoverable;
};

/// Tells content that the pointer came over its element, or left it, while it is active and enabled.
class UIHoverable : public UIBehaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
    static void Describe(TypeBuilder<UIHoverable>& type);

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    virtual Event<Ref<UIHoverEvent>>& OnHoverEvent() { return _onHover; }
    virtual Event<Ref<UIHoverEvent>>& OnUnhoverEvent() { return _onUnhover; }
    virtual Observable<Ref<UIHoverEvent>> OnHoverAsObservable() const { return _onHover; }
    virtual Observable<Ref<UIHoverEvent>> OnUnhoverAsObservable() const { return _onUnhover; }

protected:
    virtual void OnHover(PointerEventData& eventData);
    virtual void OnUnhover(PointerEventData& eventData);

private:
    Event<Ref<UIHoverEvent>> _onHover;
    Event<Ref<UIHoverEvent>> _onUnhover;
};

/// Tells content, as its element is released, that it was held for long enough; and, every frame while it is held,
/// that it is being held, so that a display can count down.
class UIPointerLongPressHandler : public UIBehaviour,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler,
                                  public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<UIPointerLongPressHandler>& type);

    float LongPressDuration() const { return _longPressDuration; }
    /// Seconds since the last press.
    float LongPressTime() const;
    /// Seconds still to hold, never below 0.
    float RemainingTime() const;
    bool IsTracking() const { return _isTracking; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    virtual Event<Handle<UIPointerLongPressHandler>>& OnPointerLongPressEvent() { return _onPointerLongPress; }
    virtual Observable<Handle<UIPointerLongPressHandler>> OnPointerLongPressAsObservable() const {
        return _onPointerLongPress;
    }
    Observable<Handle<UIPointerLongPressHandler>> OnHeldAsObservable() const { return _onHeld; }

private:
    void StopTracking();
    Routine Track();

    float _longPressDuration = 1.0f;
    Event<Handle<UIPointerLongPressHandler>> _onHeld;
    Event<Handle<UIPointerLongPressHandler>> _onPointerLongPress;

    float _lastPointerDownTime = 0.0f;
    bool _isTracking = false;
    RoutineHandle _updateRoutine;
};

/// Sends the presses and releases of the handlers bound to it across the game, while it is active and enabled.
class UIPointerEventPublisher final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<UIPointerEventPublisher>& type);

    void OnPointerDown(const Handle<UIPointerDownHandler>& handler);
    void OnPointerUp(const Handle<UIPointerUpHandler>& handler);
};

/// Answers presses and releases anywhere in the game, except those of its own handlers.
class UIPointerEventResponder final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<UIPointerEventResponder>& type);

    void OnPointerDownEvent(const UIPointerDownEventData& signal);
    void OnPointerUpEvent(const UIPointerUpEventData& signal);

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    Handle<UIPointerDownHandler> _pointerDown;
    Handle<UIPointerUpHandler> _pointerUp;
    Event<> _onUIPointerDown;
    Event<> _onUIPointerUp;
    Subscriptions _subscriptions;
};

} // namespace Quill::FW2
