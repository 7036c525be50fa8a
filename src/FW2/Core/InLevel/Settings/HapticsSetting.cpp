/*
 * Connects the vibration settings to two separate places: the engine's Haptics service and the
 * saved application state. GlobalHapticsController reads and sets the service directly and answers
 * through events. ModifyHapticsStateSetting works on the saved value, and the responder passes
 * that value on to its listeners, first on initialization and then after each change.
 */
#include "FW2/Core/InLevel/Settings/HapticsSetting.h"

#include "Engine/Input/Haptics.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"

namespace Quill::FW2 {

QUILL_REGISTER(GlobalHapticsController, BaseBehaviour);
QUILL_REGISTER(ModifyHapticsStateSetting, BaseBehaviour);
QUILL_REGISTER(ApplicationGameStateDataHapticsPropertyChangedResponder, OnApplicationGameStateDataChangedResponder);

namespace {

// Looks the manager up on each call and keeps no reference, so callers work with whichever
// instance is registered at that moment, or get null.
Ref<ApplicationGameStateData> ApplicationState() {
    Handle<ApplicationManager> manager;
    return ApplicationManager::TryGetRegisteredInstance(manager) ? manager->GameStateData() : nullptr;
}

} // namespace

void GlobalHapticsController::Describe(TypeBuilder<GlobalHapticsController>& type) {
    using Self = GlobalHapticsController;
    type.Field<&Self::_onFetchHapticsEnabledState>("onFetchHapticsEnabledState")
        .Field<&Self::_onFetchHapticsOutputLevel>("onFetchHapticsOutputLevel")
        .Method<&Self::FetchHapticsEnabledState>("FetchHapticsEnabledState")
        .Method<&Self::FetchHapticsOutputLevel>("FetchHapticsOutputLevel")
        .Method<&Self::SetHapticsEnabledState>("SetHapticsEnabledState")
        .Method<&Self::SetHapticsOutputLevel>("SetHapticsOutputLevel");
}

void GlobalHapticsController::FetchHapticsEnabledState() {
    _onFetchHapticsEnabledState.Raise(Global<Haptics>().IsEnabled());
}

// Raises the level the service holds now; a later SetHapticsOutputLevel() raises nothing, so
// listeners need another fetch to see it.
void GlobalHapticsController::FetchHapticsOutputLevel() {
    _onFetchHapticsOutputLevel.Raise(Global<Haptics>().OutputLevel());
}

void GlobalHapticsController::SetHapticsEnabledState(bool isEnabled) {
    Global<Haptics>().SetEnabled(isEnabled);
}

// Hands the level on as given, with no clamping at this point.
void GlobalHapticsController::SetHapticsOutputLevel(float level) {
    Global<Haptics>().SetOutputLevel(level);
}

void ModifyHapticsStateSetting::Describe(TypeBuilder<ModifyHapticsStateSetting>& type) {
    using Self = ModifyHapticsStateSetting;
    type.Field<&Self::_onValueFetched>("onValueFetched")
        .Method<&Self::FetchValue>("FetchValue")
        .Method<&Self::ToggleState>("ToggleState");
}

bool ModifyHapticsStateSetting::GetValue() const {
    const Ref<ApplicationGameStateData> state = ApplicationState();
    // Falls back to false without a state, so the settings switch then shows vibration as off.
    return state && state->HapticsEnabled();
}

void ModifyHapticsStateSetting::ToggleState(bool isOn) {
    // Only the saved state is written and _onValueFetched is not raised, so a display fed by that
    // event updates on the next FetchValue().
    if (const Ref<ApplicationGameStateData> state = ApplicationState()) {
        state->SetHapticsEnabled(isOn);
    }
}

void ApplicationGameStateDataHapticsPropertyChangedResponder::Describe(
    TypeBuilder<ApplicationGameStateDataHapticsPropertyChangedResponder>& type) {
    using Self = ApplicationGameStateDataHapticsPropertyChangedResponder;
    type.Field<&Self::_onHapticsToggled>("onHapticsToggled")
        .Method<&Self::OnApplicationManagerInitialized>("OnApplicationManagerInitialized");
}

void ApplicationGameStateDataHapticsPropertyChangedResponder::OnApplicationManagerInitialized(
    const Handle<GameSubsystemBase>& /*subsystem*/) {
    // Raised before observing begins, which puts the starting value ahead of any change.
    if (const Ref<ApplicationGameStateData> state = State()) {
        _onHapticsToggled.Raise(state->HapticsEnabled());
    }
    ObserveApplicationGameStateData();
}

void ApplicationGameStateDataHapticsPropertyChangedResponder::OnApplicationGameStateDataChanged(
    const Ref<ApplicationGameStateData>& state, const std::optional<PropertyChangedEventData>& change) {
    // All three conditions are needed: a missing state or missing change data raises nothing, nor
    // does a change to another property. The value sent is read from the state, not from the
    // change data.
    if (state && change && change->PropertyName() == "HapticsEnabled") {
        _onHapticsToggled.Raise(state->HapticsEnabled());
    }
}

} // namespace Quill::FW2
