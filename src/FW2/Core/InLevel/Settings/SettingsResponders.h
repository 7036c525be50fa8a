#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/Core/PropertyChanged.h"
#include "Vellum/Core/Touch/InputController.h"

#include <optional>

namespace Quill::Trellis {
class GameSubsystemBase;
} // namespace Quill::Trellis

namespace Quill::FW2 {

/// Follows the settings that the device keeps for every slot, such as sound and vibration.
class OnApplicationGameStateDataChangedResponder : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnApplicationGameStateDataChangedResponder>& type);

    /// Kept once found; none while the application manager is missing.
    Ref<ApplicationGameStateData> State() const;

    /// Subscribes once. With `invokeOnObserve`, then reports the state without a change.
    virtual void ObserveApplicationGameStateData();
    /// No change is given when the observation begins.
    virtual void OnApplicationGameStateDataChanged(const Ref<ApplicationGameStateData>& state,
                                                   const std::optional<PropertyChangedEventData>& change);

protected:
    void OnEnable() override;
    void OnDisable() override { _onApplicationGameStateDataPropertyChanged.Dispose(); }

private:
    bool _invokeOnObserve = true;
    Subscription _onApplicationGameStateDataPropertyChanged;
    mutable Ref<ApplicationGameStateData> _state;
};

/// Reports the music, sound effect and voice settings, each as on or off and as a whole-number volume.
class ApplicationGameStateDataAudioPropertyChangedResponder final : public OnApplicationGameStateDataChangedResponder {
public:
    static void Describe(TypeBuilder<ApplicationGameStateDataAudioPropertyChangedResponder>& type);

    /// Reports every channel as it is, then follows the changes.
    void OnApplicationManagerInitialized(const Handle<GameSubsystemBase>& subsystem);
    void OnApplicationGameStateDataChanged(const Ref<ApplicationGameStateData>& state,
                                           const std::optional<PropertyChangedEventData>& change) override;

private:
    void Report(const Ref<AudioSettingsData>& channel, const Event<bool>& toggled, const Event<int>& volumeChanged);

    Event<> _onAudioPropertyChanged;
    Event<bool> _onBGMToggled;
    Event<bool> _onSFXToggled;
    Event<bool> _onVOToggled;
    Event<int> _onBGMVolumeChanged;
    Event<int> _onSFXVolumeChanged;
    Event<int> _onVOVolumeChanged;
};

/// Follows the preferences of the save in use, across loads of other slots and new games.
class OnPlayerPreferencesChangedResponder : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnPlayerPreferencesChangedResponder>& type);

    virtual void OnPreferencesChanged(const Ref<IPlayerPreferenceData>& preferences);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Observe(const Ref<IPlayerSaveData>& save);
    void OnPlayerDataChanged(const Ref<IPlayerSaveData>& save);

    Subscriptions _onPlayerDataLoaded;
    Subscriptions _onPlayerDataCreated;
    Subscription _onPreferencesChanged;
};

/// The player's input on the shop floor, whose touch processors the control scheme switches.
class PlayerInputController final : public InputController {
public:
    static void Describe(TypeBuilder<PlayerInputController>& type);
};

/// The control schemes that the settings screen offers.
enum class ControlSchemePreset { Tap, DragAndDrop, ToggleAndDrop, PickAndPlace };

/// Switches the player's touch processors to the preferred control scheme and way of handling items.
class ConfigureTouchProcessorsOnControlSchemeChanged final : public OnPlayerPreferencesChangedResponder {
public:
    static void Describe(TypeBuilder<ConfigureTouchProcessorsOnControlSchemeChanged>& type);

    void OnPreferencesChanged(const Ref<IPlayerPreferenceData>& preferences) override;
    /// Throws `OutOfRangeError` for a combination that names no scheme.
    void SetControlScheme(Constants::ControlScheme scheme, Constants::ItemHandlingMode mode);
    void SetControlScheme(ControlSchemePreset preset);

private:
    /// Content may leave it unset when the controller is on the same object.
    Handle<PlayerInputController> InputController() const;

    Handle<PlayerInputController> _inputController;
};

} // namespace Quill::FW2

namespace Quill::FW2 {
QUILL_ENUM(ControlSchemePreset, Tap, DragAndDrop, ToggleAndDrop, PickAndPlace);
} // namespace Quill::FW2
