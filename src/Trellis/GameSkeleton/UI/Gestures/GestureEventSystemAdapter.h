#pragma once

#include "Engine/UI/Pointer/EventSystem.h"
#include "Engine/UI/Pointer/PointerHandlers.h"
#include "Trellis/GameSkeleton/UI/Gestures/GestureBehaviour.h"

#include <map>

namespace Quill::Trellis::Gestures {

/// Feeds a gesture with the event system's pointer notices on its object. This one passes none on.
class GestureEventSystemAdapter : public BaseBehaviour,
                                  public IPointerDownHandler,
                                  public IPointerClickHandler,
                                  public IPointerMoveHandler,
                                  public IPointerUpHandler,
                                  public IBeginDragHandler,
                                  public IEndDragHandler,
                                  public IDragHandler,
                                  public IInitializePotentialDragHandler {
public:
    static void Describe(TypeBuilder<GestureEventSystemAdapter>& type);

    Handle<GestureBehaviour> GestureRecognizer() const { return _gestureRecognizer; }
    void SetGestureRecognizer(const Handle<GestureBehaviour>& recognizer) { _gestureRecognizer = recognizer; }
    /// The one content names, or else the current one, which it then keeps.
    Handle<EventSystem> GetEventSystem();
    void SetEventSystem(const Handle<EventSystem>& eventSystem) { _eventSystem = eventSystem; }

    void OnPointerDown(PointerEventData& /*eventData*/) override {}
    void OnPointerClick(PointerEventData& /*eventData*/) override {}
    void OnPointerMove(PointerEventData& /*eventData*/) override {}
    void OnPointerUp(PointerEventData& /*eventData*/) override {}
    void OnBeginDrag(PointerEventData& /*eventData*/) override {}
    void OnEndDrag(PointerEventData& /*eventData*/) override {}
    void OnDrag(PointerEventData& /*eventData*/) override {}
    void OnInitializePotentialDrag(PointerEventData& /*eventData*/) override {}

protected:
    GestureEventSystemAdapter() = default;

    Handle<GestureBehaviour> _gestureRecognizer;

private:
    Handle<EventSystem> _eventSystem;
};

/// Turns the event system's notices into strokes for a swipe gesture, and tells every `ISwipeHandler` on its own object
/// of each swipe recognized.
class SwipeGestureEventSystemAdapter final : public GestureEventSystemAdapter {
public:
    /// Which notices feed the gesture.
    enum class EventTypes { Pointer = 1, Drag = 2, All = 65535 };

    static void Describe(TypeBuilder<SwipeGestureEventSystemAdapter>& type);

    void OnPotentialSwipeStart(const PointerEventData& eventData);
    void OnPotentialSwipeMove(const PointerEventData& eventData);
    void OnPotentialSwipeEnd(const PointerEventData& eventData);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerMove(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    virtual void OnSwipeGestureRecognized(const Ref<GestureRecognizerEvent>& event);
    virtual void OnPotentialSwipeGestureBegan(const Ref<GestureRecognizerEvent>& event);
    virtual void OnSwipeGestureFailed(const Ref<GestureRecognizerEvent>& event);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool Feeds(EventTypes types) const;

    std::map<int, GesturePointerData> _activePointers;
    Subscription _onRecognized;
    Subscription _onBegan;
    Subscription _onFailed;
    EventTypes _events = EventTypes::Drag;
};
QUILL_FLAGS(SwipeGestureEventSystemAdapter::EventTypes);
QUILL_ENUM(SwipeGestureEventSystemAdapter::EventTypes, Pointer, Drag, All);

} // namespace Quill::Trellis::Gestures
