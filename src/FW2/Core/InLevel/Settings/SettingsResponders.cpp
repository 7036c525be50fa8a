#include "FW2/Core/InLevel/Settings/SettingsResponders.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Vellum/Core/Touch/Drag/DragAndDropProcessor.h"
#include "Vellum/Core/Touch/Place/SelectAndPlaceProcessor.h"
#include "Vellum/Core/Touch/Tap/TapProcessor.h"

#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(OnApplicationGameStateDataChangedResponder, BaseBehaviour);
QUILL_REGISTER(ApplicationGameStateDataAudioPropertyChangedResponder, OnApplicationGameStateDataChangedResponder);
QUILL_REGISTER(OnPlayerPreferencesChangedResponder, BaseBehaviour);
QUILL_REGISTER(PlayerInputController, InputController);
QUILL_REGISTER(ConfigureTouchProcessorsOnControlSchemeChanged, OnPlayerPreferencesChangedResponder);

using Constants::ControlScheme;
using Constants::ItemHandlingMode;

void OnApplicationGameStateDataChangedResponder::Describe(
    TypeBuilder<OnApplicationGameStateDataChangedResponder>& type) {
    type.Field<&OnApplicationGameStateDataChangedResponder::_invokeOnObserve>("invokeOnObserve");
}

Ref<ApplicationGameStateData> OnApplicationGameStateDataChangedResponder::State() const {
    if (!_state) {
        Handle<ApplicationManager> manager;
        if (ApplicationManager::TryGetRegisteredInstance(manager)) {
            _state = manager->GameStateData();
        }
    }
    return _state;
}

void OnApplicationGameStateDataChangedResponder::OnEnable() {
    if (State()) {
        ObserveApplicationGameStateData();
    }
}

void OnApplicationGameStateDataChangedResponder::ObserveApplicationGameStateData() {
    const Ref<ApplicationGameStateData> state = State();
    if (!_onApplicationGameStateDataPropertyChanged.IsActive() && state) {
        _onApplicationGameStateDataPropertyChanged =
            state->PropertyChangedAsObservable().Subscribe(this, [this](const PropertyChangedEventData& change) {
                OnApplicationGameStateDataChanged(State(), change);
            });
    }
    if (state && _invokeOnObserve) {
        OnApplicationGameStateDataChanged(state, std::nullopt);
    }
}

void OnApplicationGameStateDataChangedResponder::OnApplicationGameStateDataChanged(
    const Ref<ApplicationGameStateData>& /*state*/, const std::optional<PropertyChangedEventData>& /*change*/) {}

void ApplicationGameStateDataAudioPropertyChangedResponder::Describe(
    TypeBuilder<ApplicationGameStateDataAudioPropertyChangedResponder>& type) {
    using Self = ApplicationGameStateDataAudioPropertyChangedResponder;
    type.Field<&Self::_onAudioPropertyChanged>("onAudioPropertyChanged")
        .Field<&Self::_onBGMToggled>("onBGMToggled")
        .Field<&Self::_onSFXToggled>("onSFXToggled")
        .Field<&Self::_onVOToggled>("onVOToggled")
        .Field<&Self::_onBGMVolumeChanged>("onBGMVolumeChanged")
        .Field<&Self::_onSFXVolumeChanged>("onSFXVolumeChanged")
        .Field<&Self::_onVOVolumeChanged>("onVOVolumeChanged")
        .Method<&Self::OnApplicationManagerInitialized>("OnApplicationManagerInitialized");
}

void ApplicationGameStateDataAudioPropertyChangedResponder::OnApplicationManagerInitialized(
    const Handle<GameSubsystemBase>& /*subsystem*/) {
    const Ref<ApplicationGameStateData> state = State();
    if (!state) {
        return;
    }
    _onBGMToggled.Raise(state->BGM()->Enabled());
    _onBGMVolumeChanged.Raise(TruncateToInt(state->BGM()->Volume()));
    _onSFXToggled.Raise(state->SFX()->Enabled());
    _onSFXVolumeChanged.Raise(TruncateToInt(state->SFX()->Volume()));
    _onVOToggled.Raise(state->VO()->Enabled());
    _onVOVolumeChanged.Raise(TruncateToInt(state->VO()->Volume()));
    ObserveApplicationGameStateData();
}

void ApplicationGameStateDataAudioPropertyChangedResponder::OnApplicationGameStateDataChanged(
    const Ref<ApplicationGameStateData>& state, const std::optional<PropertyChangedEventData>& change) {
    if (!change || !state) {
        return;
    }
    const std::string& name = change->PropertyName();
    if (name == "BGM") {
        Report(state->BGM(), _onBGMToggled, _onBGMVolumeChanged);
    } else if (name == "SFX") {
        Report(state->SFX(), _onSFXToggled, _onSFXVolumeChanged);
    } else if (name == "VO") {
        Report(state->VO(), _onVOToggled, _onVOVolumeChanged);
    }
}

void ApplicationGameStateDataAudioPropertyChangedResponder::Report(const Ref<AudioSettingsData>& channel,
                                                                   const Event<bool>& toggled,
                                                                   const Event<int>& volumeChanged) {
    _onAudioPropertyChanged.Raise();
    toggled.Raise(channel->Enabled());
    volumeChanged.Raise(TruncateToInt(channel->Volume()));
}

void OnPlayerPreferencesChangedResponder::Describe(TypeBuilder<OnPlayerPreferencesChangedResponder>& /*type*/) {}

void OnPlayerPreferencesChangedResponder::OnEnable() {
    Ref<PlayerDataController> controller;
    if (!PlayerDataController::TryGetInstance(controller)) {
        return;
    }
    const auto onChanged = [this](const PlayerDataEventData& event) { OnPlayerDataChanged(event.playerSaveData); };
    _onPlayerDataCreated += controller->OnPlayerDataCreatedAsObservable().Subscribe(this, onChanged);
    _onPlayerDataLoaded += controller->OnPlayerDataLoadedAsObservable().Subscribe(this, onChanged);
    // A save replaced in memory, as by the cloud's copy, would otherwise leave it following the old record.
    _onPlayerDataLoaded += controller->OnPlayerDataReplacedAsObservable().Subscribe(this, onChanged);
    if (const Ref<IPlayerSaveData> save = controller->PlayerSaveData()) {
        OnPlayerDataChanged(save);
    }
}

void OnPlayerPreferencesChangedResponder::OnDisable() {
    _onPlayerDataLoaded.Clear();
    _onPlayerDataCreated.Clear();
    _onPreferencesChanged.Dispose();
}

void OnPlayerPreferencesChangedResponder::OnPlayerDataChanged(const Ref<IPlayerSaveData>& save) {
    if (!save || !save->Preferences()) {
        return;
    }
    Observe(save);
    OnPreferencesChanged(save->Preferences());
}

void OnPlayerPreferencesChangedResponder::Observe(const Ref<IPlayerSaveData>& save) {
    _onPreferencesChanged.Dispose();
    const Ref<IPlayerPreferenceData> preferences = save->Preferences();
    _onPreferencesChanged = preferences->PropertyChangedAsObservable().Subscribe(
        this, [this, preferences = Handle<IPlayerPreferenceData>(preferences)](const PropertyChangedEventData&) {
            if (preferences) {
                OnPreferencesChanged(preferences);
            }
        });
}

void OnPlayerPreferencesChangedResponder::OnPreferencesChanged(const Ref<IPlayerPreferenceData>& /*preferences*/) {}

void PlayerInputController::Describe(TypeBuilder<PlayerInputController>& /*type*/) {}

void ConfigureTouchProcessorsOnControlSchemeChanged::Describe(
    TypeBuilder<ConfigureTouchProcessorsOnControlSchemeChanged>& type) {
    using Self = ConfigureTouchProcessorsOnControlSchemeChanged;
    type.Field<&Self::_inputController>("inputController")
        .Method<static_cast<void (Self::*)(ControlSchemePreset)>(&Self::SetControlScheme)>("SetControlScheme");
}

Handle<PlayerInputController> ConfigureTouchProcessorsOnControlSchemeChanged::InputController() const {
    return _inputController ? _inputController : GetComponent<PlayerInputController>();
}

void ConfigureTouchProcessorsOnControlSchemeChanged::OnPreferencesChanged(
    const Ref<IPlayerPreferenceData>& preferences) {
    SetControlScheme(preferences->ControlScheme(), preferences->ItemHandling());
}

void ConfigureTouchProcessorsOnControlSchemeChanged::SetControlScheme(ControlScheme scheme, ItemHandlingMode mode) {
    bool tap = true;
    bool dragAndDrop = false;
    bool selectAndPlace = false;
    if (scheme == ControlScheme::Classic && mode == ItemHandlingMode::DragAndDrop) {
        dragAndDrop = true;
    } else if (scheme == ControlScheme::Classic && mode == ItemHandlingMode::SelectAndPlace) {
        selectAndPlace = true;
    } else if (scheme != ControlScheme::Casual) {
        throw OutOfRangeError(
            Format("No control scheme is {0} with {1}.", static_cast<int>(scheme), static_cast<int>(mode)));
    }
    const Handle<PlayerInputController> input = InputController();
    if (!input) {
        return;
    }
    for (const Handle<TapProcessor>& processor : input->GetProcessors<TapProcessor>()) {
        processor->SetEnabled(tap);
    }
    for (const Handle<DragAndDropProcessor>& processor : input->GetProcessors<DragAndDropProcessor>()) {
        processor->SetEnabled(dragAndDrop);
    }
    for (const Handle<SelectAndPlaceProcessor>& processor : input->GetProcessors<SelectAndPlaceProcessor>()) {
        processor->SetEnabled(selectAndPlace);
    }
}

void ConfigureTouchProcessorsOnControlSchemeChanged::SetControlScheme(ControlSchemePreset preset) {
    const auto setToggleTouch = [this](bool toggleTouch) {
        const Handle<PlayerInputController> input = InputController();
        Handle<DragAndDropProcessor> processor;
        if (input && input->TryGetProcessor(processor)) {
            processor->SetToggleTouch(toggleTouch);
        }
    };
    switch (preset) {
    case ControlSchemePreset::Tap:
        SetControlScheme(ControlScheme::Casual, ItemHandlingMode::DragAndDrop);
        return;
    case ControlSchemePreset::DragAndDrop:
        SetControlScheme(ControlScheme::Classic, ItemHandlingMode::DragAndDrop);
        setToggleTouch(false);
        return;
    case ControlSchemePreset::ToggleAndDrop:
        SetControlScheme(ControlScheme::Classic, ItemHandlingMode::DragAndDrop);
        setToggleTouch(true);
        return;
    case ControlSchemePreset::PickAndPlace:
        SetControlScheme(ControlScheme::Classic, ItemHandlingMode::SelectAndPlace);
        return;
    }
    throw OutOfRangeError(Format("controlSchemePreset: {0} names no control scheme.", static_cast<int>(preset)));
}

} // namespace Quill::FW2
