#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class HapticFeedbackController;
class ItemView;
class ToolTimer;

enum class ItemViewInteractionType {
    OnTap,
    OnDragStart,
    OnDragRelease,
    OnPickup,
    OnReturn,
    OnEnter,
    OnExit,
    OnReceiveAsDropZone,
    OnReceiveAsPlaceTarget
};

/// Vibrates on one kind of handling of an item on the shop floor; never for an item shown in an order or the recipe
/// book.
class TriggerHapticsOnGameplayItemViewInteraction final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TriggerHapticsOnGameplayItemViewInteraction>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    ItemViewInteractionType _triggerOnItemInteraction = ItemViewInteractionType::OnTap;
    Handle<HapticFeedbackController> _hapticFeedbackController;
    Handle<ItemView> _itemView;
    bool _activeWhileDisabled = false;
    Subscription _itemViewDisposable;
};

/// Vibrates when a tool's countdown to ruin runs out.
class TriggerHapticsOnToolRuinationComplete final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TriggerHapticsOnToolRuinationComplete>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _timerDisposable.Dispose(); }

    Handle<HapticFeedbackController> _hapticFeedbackController;
    Handle<ToolTimer> _timer;
    Subscription _timerDisposable;
};

} // namespace Quill::FW2

namespace Quill::FW2 {
QUILL_ENUM(ItemViewInteractionType, OnTap, OnDragStart, OnDragRelease, OnPickup, OnReturn, OnEnter, OnExit,
           OnReceiveAsDropZone, OnReceiveAsPlaceTarget);
} // namespace Quill::FW2
