#include "Trellis/GameSkeleton/UI/Gestures/GestureEventSystemAdapter.h"

#include "Engine/UI/Pointer/EventDelivery.h"

namespace Quill::Trellis::Gestures {

QUILL_REGISTER(GestureBehaviour, BaseBehaviour);
QUILL_REGISTER(SwipeGestureBehaviour, GestureWrapperBehaviour<SwipeGestureRecognizer>);
QUILL_REGISTER(GestureEventSystemAdapter, BaseBehaviour);
QUILL_REGISTER(SwipeGestureEventSystemAdapter, GestureEventSystemAdapter);

void GestureEventSystemAdapter::Describe(TypeBuilder<GestureEventSystemAdapter>& type) {
    type.Field<&GestureEventSystemAdapter::_gestureRecognizer>("gestureRecognizer")
        .Field<&GestureEventSystemAdapter::_eventSystem>("eventSystem");
}

Handle<EventSystem> GestureEventSystemAdapter::GetEventSystem() {
    if (!_eventSystem) {
        _eventSystem = EventSystem::Current();
    }
    return _eventSystem;
}

void SwipeGestureEventSystemAdapter::Describe(TypeBuilder<SwipeGestureEventSystemAdapter>& type) {
    type.Field<&SwipeGestureEventSystemAdapter::_events>("events");
}

void SwipeGestureEventSystemAdapter::OnPotentialSwipeStart(const PointerEventData& eventData) {
    _activePointers.erase(eventData.pointerId);
    const GesturePointerData& pointer =
        _activePointers.insert_or_assign(eventData.pointerId, GesturePointerData(eventData)).first->second;
    if (_gestureRecognizer) {
        _gestureRecognizer->OnPointerBegan(pointer);
    }
}

void SwipeGestureEventSystemAdapter::OnPotentialSwipeMove(const PointerEventData& eventData) {
    const auto entry = _activePointers.find(eventData.pointerId);
    if (entry == _activePointers.end()) {
        return;
    }
    entry->second.Ingest(eventData);
    if (_gestureRecognizer) {
        _gestureRecognizer->OnPointerMoved(entry->second);
    }
}

void SwipeGestureEventSystemAdapter::OnPotentialSwipeEnd(const PointerEventData& eventData) {
    const auto entry = _activePointers.find(eventData.pointerId);
    if (entry == _activePointers.end()) {
        return;
    }
    entry->second.Ingest(eventData);
    // Taken out first: what the gesture's listeners do may start this pointer again.
    const GesturePointerData pointer = entry->second;
    _activePointers.erase(entry);
    if (_gestureRecognizer) {
        _gestureRecognizer->OnPointerEnded(pointer);
    }
}

void SwipeGestureEventSystemAdapter::OnPointerDown(PointerEventData& eventData) {
    if (Feeds(EventTypes::Pointer)) {
        OnPotentialSwipeStart(eventData);
    }
}

void SwipeGestureEventSystemAdapter::OnPointerClick(PointerEventData& eventData) {
    if (Feeds(EventTypes::Pointer)) {
        OnPotentialSwipeEnd(eventData);
    }
}

void SwipeGestureEventSystemAdapter::OnPointerMove(PointerEventData& eventData) {
    if (Feeds(EventTypes::Pointer)) {
        OnPotentialSwipeMove(eventData);
    }
}

void SwipeGestureEventSystemAdapter::OnPointerUp(PointerEventData& eventData) {
    if (Feeds(EventTypes::Pointer)) {
        OnPotentialSwipeEnd(eventData);
    }
}

void SwipeGestureEventSystemAdapter::OnEndDrag(PointerEventData& eventData) {
    if (Feeds(EventTypes::Drag)) {
        OnPotentialSwipeEnd(eventData);
    }
}

void SwipeGestureEventSystemAdapter::OnDrag(PointerEventData& eventData) {
    if (Feeds(EventTypes::Drag)) {
        OnPotentialSwipeMove(eventData);
    }
}

void SwipeGestureEventSystemAdapter::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (Feeds(EventTypes::Drag)) {
        OnPotentialSwipeStart(eventData);
    }
}

void SwipeGestureEventSystemAdapter::OnSwipeGestureRecognized(const Ref<GestureRecognizerEvent>& event) {
    const Ref<SwipeGestureRecognizerEvent> swipe = event.As<SwipeGestureRecognizerEvent>();
    if (!swipe) {
        return;
    }
    SwipeEventData eventData(GetEventSystem(), swipe->SwipeDirection());
    DeliverEvent<ISwipeHandler>(GetObject(), &GestureEventHandlers::SwipeRecognizedHandler, eventData);
}

void SwipeGestureEventSystemAdapter::OnPotentialSwipeGestureBegan(const Ref<GestureRecognizerEvent>& /*event*/) {}

void SwipeGestureEventSystemAdapter::OnSwipeGestureFailed(const Ref<GestureRecognizerEvent>& /*event*/) {}

void SwipeGestureEventSystemAdapter::OnEnable() {
    if (!_gestureRecognizer) {
        return;
    }
    _onRecognized = _gestureRecognizer->OnRecognizedAsObservable().Subscribe(
        this, &SwipeGestureEventSystemAdapter::OnSwipeGestureRecognized);
    _onBegan = _gestureRecognizer->OnBeganAsObservable().Subscribe(
        this, &SwipeGestureEventSystemAdapter::OnPotentialSwipeGestureBegan);
    _onFailed = _gestureRecognizer->OnFailedAsObservable().Subscribe(
        this, &SwipeGestureEventSystemAdapter::OnSwipeGestureFailed);
}

void SwipeGestureEventSystemAdapter::OnDisable() {
    std::exchange(_onRecognized, {}).Dispose();
    std::exchange(_onBegan, {}).Dispose();
    std::exchange(_onFailed, {}).Dispose();
}

bool SwipeGestureEventSystemAdapter::Feeds(EventTypes types) const {
    return (_events & types) != EventTypes{};
}

} // namespace Quill::Trellis::Gestures
