/*
 * Lets settings widgets read and change the on/off state and the volume of one audio channel. Each
 * call looks the channel's record up again through the application manager, so nothing is cached
 * and a call made too early is harmless to repeat later. Reads go out through an event when
 * content calls FetchValue; writes go straight to the record and raise no event here.
 */
#include "FW2/Core/Widgets/Settings/AudioSettingModifiers.h"

#include "Engine/Core/Numeric.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/Device/AudioSettingsData.h"

namespace Quill::FW2 {

QUILL_REGISTER(ModifyAudioStateSetting, BaseBehaviour);
QUILL_REGISTER(ModifyAudioVolumeSetting, BaseBehaviour);

namespace {

/// The record of a channel, 0 for music, 1 for effects and 2 for voices; empty while the device's state is not up.
Ref<AudioSettingsData> AudioChannel(int channel) {
    Handle<ApplicationManager> manager;
    // The manager may be registered before it has its state, so both are checked.
    if (!ApplicationManager::TryGetRegisteredInstance(manager) || !manager->GameStateData()) {
        return nullptr;
    }
    const Ref<ApplicationGameStateData>& state = manager->GameStateData();
    // The callers cast their setting enum to this number, so the enum's values must keep matching
    // these cases.
    switch (channel) {
    case 0:
        return state->BGM();
    case 1:
        return state->SFX();
    case 2:
        return state->VO();
    default:
        return nullptr;
    }
}

} // namespace

void ModifyAudioStateSetting::Describe(TypeBuilder<ModifyAudioStateSetting>& type) {
    using Self = ModifyAudioStateSetting;
    type.Field<&Self::_audioSetting>("audioSetting")
        .Field<&Self::_onValueFetched>("onValueFetched")
        .Method<&Self::FetchValue>("FetchValue")
        .Method<&Self::ToggleState>("ToggleState");
}

void ModifyAudioStateSetting::FetchValue() {
    _onValueFetched.Raise(GetValue());
}

bool ModifyAudioStateSetting::GetValue() const {
    const Ref<AudioSettingsData> channel = AudioChannel(static_cast<int>(_audioSetting));
    // A missing record reads as false, the same as a channel that is switched off.
    return channel && channel->Enabled();
}

void ModifyAudioStateSetting::ToggleState(bool state) {
    if (const Ref<AudioSettingsData> channel = AudioChannel(static_cast<int>(_audioSetting))) {
        // Stores the given state and does not flip the current one.
        channel->SetEnabled(state);
    }
}

void ModifyAudioVolumeSetting::Describe(TypeBuilder<ModifyAudioVolumeSetting>& type) {
    using Self = ModifyAudioVolumeSetting;
    type.Field<&Self::_audioSetting>("audioSetting")
        .Field<&Self::_onValueFetched>("onValueFetched")
        .Method<&Self::FetchValue>("FetchValue")
        .Method<&Self::SetValue>("SetValue");
}

void ModifyAudioVolumeSetting::FetchValue() {
    _onValueFetched.Raise(GetValue());
}

int ModifyAudioVolumeSetting::GetValue() const {
    const Ref<AudioSettingsData> channel = AudioChannel(static_cast<int>(_audioSetting));
    // The fraction is cut off, not rounded: 79.9 is reported as 79.
    return channel ? TruncateToInt(channel->Volume()) : UnavailableVolume;
}

void ModifyAudioVolumeSetting::SetValue(int value) {
    if (const Ref<AudioSettingsData> channel = AudioChannel(static_cast<int>(_audioSetting))) {
        channel->SetVolume(static_cast<float>(value));
    }
}

} // namespace Quill::FW2
