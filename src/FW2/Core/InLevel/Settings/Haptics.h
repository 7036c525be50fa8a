#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Events/Subscription.h"
#include "Engine/Input/Haptics.h"
#include "FW2/Core/InLevel/Settings/SettingsResponders.h"
#include "FW2/Fwd.h"

namespace Quill::Engine {
class FeedbackPlayer;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButton;
} // namespace Quill::Trellis

namespace Quill::Vellum {
class DraggableBehaviour;
class TappableBehaviour;
} // namespace Quill::Vellum

namespace Quill::FW2 {

class ItemView;
class ToolTimer;

/// Vibrates for one kind of feedback, with a haptic source or with a feedback player, and at most once if told so.
class HapticFeedbackController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<HapticFeedbackController>& type);

    bool IsPlayable() const { return _playable; }

    /// A controller that plays once only stays silent until it is made playable again.
    void PlayHaptics();
    /// The source's clip, or else its fallback preset.
    void PlayHapticsUsingSource();
    void PlayHapticsUsingFeedbackPlayer();
    void TogglePlayableState(bool playable) { _playable = playable; }

    // These change the source's fallback preset, and nothing without a source in use.
    /// From -1 (none) to 8 (soft impact); another index is refused.
    void SetHapticPreset(int presetIndex);
    void SetHapticPresetSelection() { SetPreset(HapticPreset::Selection); }
    void SetHapticPresetSuccess() { SetPreset(HapticPreset::Success); }
    void SetHapticPresetWarning() { SetPreset(HapticPreset::Warning); }
    void SetHapticPresetFailure() { SetPreset(HapticPreset::Failure); }
    void SetHapticPresetLightImpact() { SetPreset(HapticPreset::LightImpact); }
    void SetHapticPresetMediumImpact() { SetPreset(HapticPreset::MediumImpact); }
    void SetHapticPresetHeavyImpact() { SetPreset(HapticPreset::HeavyImpact); }
    void SetHapticPresetRigidImpact() { SetPreset(HapticPreset::RigidImpact); }
    void SetHapticPresetSoftImpact() { SetPreset(HapticPreset::SoftImpact); }
    void SetHapticPresetNone() { SetPreset(HapticPreset::None); }

    /// Only while the device's haptics are on; it cuts short whatever plays.
    void PlayHapticsConstant(float amplitude, float frequency, float duration);

private:
    void SetPreset(HapticPreset preset);

    bool _useHapticSource = false;
    Handle<HapticSource> _hapticSource;
    Handle<FeedbackPlayer> _hapticFeedbackPlayer;
    bool _playOnceOnly = false;
    bool _playable = true;
};

/// Reads and sets the device's switch for haptics and its output level, for the settings.
class GlobalHapticsController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GlobalHapticsController>& type);

    void FetchHapticsEnabledState();
    void FetchHapticsOutputLevel();
    void SetHapticsEnabledState(bool isEnabled);
    void SetHapticsOutputLevel(float level);

private:
    Event<bool> _onFetchHapticsEnabledState;
    Event<float> _onFetchHapticsOutputLevel;
};

/// The settings screen's switch for vibration, which the device keeps for every slot.
class ModifyHapticsStateSetting final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ModifyHapticsStateSetting>& type);

    void FetchValue() { _onValueFetched.Raise(GetValue()); }
    /// False without an application manager.
    bool GetValue() const;
    void ToggleState(bool isOn);

private:
    void OnEnable() override { FetchValue(); }

    Event<bool> _onValueFetched;
};

/// Reports whether vibration is on, once the application has started and after each change.
class ApplicationGameStateDataHapticsPropertyChangedResponder final
    : public OnApplicationGameStateDataChangedResponder {
public:
    static void Describe(TypeBuilder<ApplicationGameStateDataHapticsPropertyChangedResponder>& type);

    void OnApplicationManagerInitialized(const Handle<GameSubsystemBase>& subsystem);
    void OnApplicationGameStateDataChanged(const Ref<ApplicationGameStateData>& state,
                                           const std::optional<PropertyChangedEventData>& change) override;

private:
    Event<bool> _onHapticsToggled;
};

enum class DraggableInteractionType { OnDragStart, OnDragRelease };
enum class TappableInteractionType { OnTapStart, OnTapEnd };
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

/// Vibrates when something is picked up or let go.
class TriggerHapticsOnDraggableBehaviourInput final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TriggerHapticsOnDraggableBehaviourInput>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _draggableDisposable.Clear(); }
    void OnInteraction(DraggableInteractionType interaction);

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
    Subscriptions _tappableDisposable;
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

/// Vibrates on a button's click: once until the click is resolved, when something resolves it.
class TriggerHapticsOnUIButtonInput final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TriggerHapticsOnUIButtonInput>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _pointerDownDisposable.Clear(); }

    Handle<HapticFeedbackController> _hapticFeedbackController;
    Handle<Trellis::UIButton> _uiButton;
    bool _playable = true;
    Subscriptions _pointerDownDisposable;
};

} // namespace Quill::FW2

namespace Quill::FW2 {
QUILL_ENUM(DraggableInteractionType, OnDragStart, OnDragRelease);
QUILL_ENUM(TappableInteractionType, OnTapStart, OnTapEnd);
QUILL_ENUM(ItemViewInteractionType, OnTap, OnDragStart, OnDragRelease, OnPickup, OnReturn, OnEnter, OnExit,
           OnReceiveAsDropZone, OnReceiveAsPlaceTarget);
} // namespace Quill::FW2
