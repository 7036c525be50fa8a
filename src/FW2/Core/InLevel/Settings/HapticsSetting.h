#pragma once

#include "Engine/Events/Event.h"
#include "FW2/Core/InLevel/Settings/SettingsResponders.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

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

} // namespace Quill::FW2
