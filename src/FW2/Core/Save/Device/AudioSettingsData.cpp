/*
 * Keeps one audio channel's volume and switch, and sends changes from both setters through
 * `OnChanged`, while `Reset` writes the fields directly.
 */
#include "FW2/Core/Save/Device/AudioSettingsData.h"

#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(AudioSettingsData, MessagePackData);

void AudioSettingsData::Describe(TypeBuilder<AudioSettingsData>& type) {
    KeyTable(type).Row<&AudioSettingsData::_volume>("volume").Row<&AudioSettingsData::_enabled>("on");
}

void AudioSettingsData::SetVolume(float volume) {
    _volume = volume;
    OnChanged();
}

void AudioSettingsData::SetEnabled(bool enabled) {
    if (enabled != _enabled) {
        _enabled = enabled;
        OnChanged();
    }
}

void AudioSettingsData::Reset() {
    _volume = FullVolume;
    _enabled = true;
    MessagePackData::Reset();
}

void AudioSettingsData::OnChanged() {
    // Marked dirty before the callback runs, so the owner already finds the change recorded when
    // it is told.
    SetDirty(true);
    if (InvokeOnPropertyChanged) {
        InvokeOnPropertyChanged();
    }
}

} // namespace Quill::FW2
