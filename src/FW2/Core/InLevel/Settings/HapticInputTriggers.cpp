/*
 * Turns drag, tap and button input into vibration. On being enabled, each component subscribes to
 * the streams of its input source, and a matching event ends in PlayHaptics() on its
 * HapticFeedbackController, which decides whether and how to play. The drag and tap triggers
 * listen to both of their events and filter them by the configured kind, while the button trigger
 * keeps its own flag to hold back repeated clicks.
 */
#include "FW2/Core/InLevel/Settings/HapticInputTriggers.h"

#include "FW2/Core/InLevel/Settings/HapticFeedbackController.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Vellum/Core/Touch/Drag/DraggableBehaviour.h"
#include "Vellum/Core/Touch/Tap/TappableBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(TriggerHapticsOnDraggableBehaviourInput, BaseBehaviour);
QUILL_REGISTER(TriggerHapticsOnTappableBehaviourInput, BaseBehaviour);
QUILL_REGISTER(TriggerHapticsOnUIButtonInput, BaseBehaviour);

void TriggerHapticsOnDraggableBehaviourInput::Describe(TypeBuilder<TriggerHapticsOnDraggableBehaviourInput>& type) {
    using Self = TriggerHapticsOnDraggableBehaviourInput;
    type.Field<&Self::_triggerOnInteraction>("triggerOnInteraction")
        .Field<&Self::_hapticFeedbackController>("hapticFeedbackController")
        .Field<&Self::_draggable>("draggable");
}

// Both handles must be set by the time the component is enabled; if either is missing, nothing is
// subscribed until the next enable.
void TriggerHapticsOnDraggableBehaviourInput::OnEnable() {
    if (!_hapticFeedbackController || !_draggable) {
        return;
    }
    // Both streams are joined whatever kind is configured, so OnInteraction compares against the
    // current value of _triggerOnInteraction at each event.
    _draggableDisposable += _draggable->OnHoldAsObservable().Subscribe(
        this, [this](const Handle<IHoldable>&) { OnInteraction(DraggableInteractionType::OnDragStart); });
    _draggableDisposable += _draggable->OnReleaseAsObservable().Subscribe(
        this, [this](const Handle<IHoldable>&) { OnInteraction(DraggableInteractionType::OnDragRelease); });
}

void TriggerHapticsOnDraggableBehaviourInput::OnInteraction(DraggableInteractionType interaction) {
    // Set to OnDragRelease, a full drag calls this twice: the hold passes OnDragStart and is
    // dropped, the release matches and plays once. The controller is tested again because the
    // event comes later than the check in OnEnable.
    if (interaction == _triggerOnInteraction && _hapticFeedbackController) {
        _hapticFeedbackController->PlayHaptics();
    }
}

void TriggerHapticsOnTappableBehaviourInput::Describe(TypeBuilder<TriggerHapticsOnTappableBehaviourInput>& type) {
    using Self = TriggerHapticsOnTappableBehaviourInput;
    type.Field<&Self::_triggerOnInteraction>("triggerOnInteraction")
        .Field<&Self::_hapticFeedbackController>("hapticFeedbackController")
        .Field<&Self::_tappable>("tappable");
}

void TriggerHapticsOnTappableBehaviourInput::OnEnable() {
    if (!_hapticFeedbackController || !_tappable) {
        return;
    }
    _tappableDisposable += _tappable->OnTapStartObservable().Subscribe(
        this, [this](const Handle<ITappable>&) { OnInteraction(TappableInteractionType::OnTapStart); });
    // The end of a tap arrives on its own stream, so one tap can reach OnInteraction twice but
    // matches the configured kind on one of the two calls.
    _tappableDisposable += _tappable->OnTapEndAsObservable().Subscribe(
        this, [this](const Handle<ITappable>&) { OnInteraction(TappableInteractionType::OnTapEnd); });
}

void TriggerHapticsOnTappableBehaviourInput::OnInteraction(TappableInteractionType interaction) {
    if (interaction == _triggerOnInteraction && _hapticFeedbackController) {
        _hapticFeedbackController->PlayHaptics();
    }
}

void TriggerHapticsOnUIButtonInput::Describe(TypeBuilder<TriggerHapticsOnUIButtonInput>& type) {
    using Self = TriggerHapticsOnUIButtonInput;
    type.Field<&Self::_hapticFeedbackController>("hapticFeedbackController")
        .Field<&Self::_uiButton>("uiButton")
        .Field<&Self::_playable>("playable");
}

void TriggerHapticsOnUIButtonInput::OnEnable() {
    if (!_hapticFeedbackController || !_uiButton) {
        return;
    }
    _pointerDownDisposable +=
        _uiButton->OnClickAsObservable().Subscribe(this, [this](const Ref<UIButtonClickEvent>& click) {
            // While an earlier resolvable click is pending, further clicks end here without a
            // vibration.
            if (!_playable) {
                return;
            }
            // A resolvable click sets the flag to false and blocks the next ones; a null or
            // non-resolvable click leaves it true, so such clicks vibrate each time.
            _playable = !(click && click->IsResolvable());
            if (_hapticFeedbackController) {
                _hapticFeedbackController->PlayHaptics();
            }
        });
    // Resolving plays nothing; it only lets the next click vibrate again.
    _pointerDownDisposable +=
        _uiButton->OnResolveAsObservable().Subscribe(this, [this](const UIButtonResolveEvent&) { _playable = true; });
}

} // namespace Quill::FW2
