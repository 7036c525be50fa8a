/*
 * Declares three components that link an input source to a HapticFeedbackController. Each holds
 * handles to both, subscribes in OnEnable and drops its subscriptions in OnDisable, so input
 * causes no vibration through a disabled component. The drag and tap versions pick one of two
 * interaction kinds, and the button version tracks whether it may play.
 */
#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Trellis {
class UIButton;
} // namespace Quill::Trellis

namespace Quill::Vellum {
class DraggableBehaviour;
class TappableBehaviour;
} // namespace Quill::Vellum

namespace Quill::FW2 {

// Forward declarations are enough here, since the class is used only through a Handle.
class HapticFeedbackController;

enum class DraggableInteractionType { OnDragStart, OnDragRelease };
enum class TappableInteractionType { OnTapStart, OnTapEnd };

/// Vibrates when something is picked up or let go.
class TriggerHapticsOnDraggableBehaviourInput final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TriggerHapticsOnDraggableBehaviourInput>& type);

private:
    void OnEnable() override;
    // Clearing on disable pairs with the += in OnEnable; without it, each further enable would add
    // another set of subscriptions and one drag would play several times.
    void OnDisable() override { _draggableDisposable.Clear(); }
    void OnInteraction(DraggableInteractionType interaction);

    // Compared at each event, not when subscribing, so a new value counts from the next event on.
    DraggableInteractionType _triggerOnInteraction = DraggableInteractionType::OnDragStart;
    Handle<HapticFeedbackController> _hapticFeedbackController;
    Handle<Vellum::DraggableBehaviour> _draggable;
    Subscriptions _draggableDisposable;
};

/// Vibrates when something is tapped.
class TriggerHapticsOnTappableBehaviourInput final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TriggerHapticsOnTappableBehaviourInput>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _tappableDisposable.Clear(); }
    void OnInteraction(TappableInteractionType interaction);

    TappableInteractionType _triggerOnInteraction = TappableInteractionType::OnTapStart;
    Handle<HapticFeedbackController> _hapticFeedbackController;
    Handle<Vellum::TappableBehaviour> _tappable;
    // Holds two subscriptions while enabled, one for the start and one for the end of a tap.
    Subscriptions _tappableDisposable;
};

/// Vibrates on a button's click: once until the click is resolved, when something resolves it.
class TriggerHapticsOnUIButtonInput final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TriggerHapticsOnUIButtonInput>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _pointerDownDisposable.Clear(); }

    Handle<HapticFeedbackController> _hapticFeedbackController;
    Handle<Trellis::UIButton> _uiButton;
    // False from a resolvable click until the button reports a resolve. It is separate from the
    // controller's own playable flag, and both must be true for a click to vibrate.
    bool _playable = true;
    Subscriptions _pointerDownDisposable;
};

} // namespace Quill::FW2

namespace Quill::FW2 {
QUILL_ENUM(DraggableInteractionType, OnDragStart, OnDragRelease);
QUILL_ENUM(TappableInteractionType, OnTapStart, OnTapEnd);
} // namespace Quill::FW2
