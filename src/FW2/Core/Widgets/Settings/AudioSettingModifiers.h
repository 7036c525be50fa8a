#pragma once

#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Binds a settings toggle to whether one audio channel plays. It shows the stored state when it comes on, and
/// stores what the toggle says.
class ModifyAudioStateSetting final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ModifyAudioStateSetting>& type);

    enum class AudioSetting { BGM = 0, SFX = 1, VO = 2 };

    void FetchValue();
    /// Off while the device's state is out of reach.
    bool GetValue() const;
    /// Writes only a change.
    void ToggleState(bool state);

private:
    void OnEnable() override { FetchValue(); }

    AudioSetting _audioSetting = AudioSetting::BGM;
    Event<bool> _onValueFetched;
};

/// Binds a settings slider to the volume of one audio channel, as a whole percentage.
class ModifyAudioVolumeSetting final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ModifyAudioVolumeSetting>& type);

    enum class AudioSetting { BGM = 0, SFX = 1, VO = 2 };

    /// What a slider shows while the device's state is out of reach.
    static constexpr int UnavailableVolume = 50;

    void FetchValue();
    /// The stored volume without its fraction.
    int GetValue() const;
    /// Writes on every call, as a slider moves.
    void SetValue(int value);

private:
    void OnEnable() override { FetchValue(); }

    AudioSetting _audioSetting = AudioSetting::BGM;
    Event<int> _onValueFetched;
};

QUILL_ENUM(ModifyAudioStateSetting::AudioSetting, BGM, SFX, VO);
QUILL_ENUM(ModifyAudioVolumeSetting::AudioSetting, BGM, SFX, VO);

} // namespace Quill::FW2
