#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Reflection/TypeInfo.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Serialization/Records/MessagePackData.h"

namespace Quill::FW2 {

/// The volume and the switch of one audio channel.
class AudioSettingsData final : public MessagePackData {
public:
    static constexpr float FullVolume = 100.0f;

    static void Describe(TypeBuilder<AudioSettingsData>& type);

    /// A percentage. Its readers drop the fraction.
    float Volume() const { return _volume; }
    /// Counts as a change even when the volume is the same.
    void SetVolume(float volume);
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Full volume and on, without running the callback.
    void Reset() override;

    /// How the setters tell the channel's owner.
    Action<> InvokeOnPropertyChanged;

private:
    void OnChanged();

    float _volume = FullVolume;
    bool _enabled = true;
};

} // namespace Quill::FW2
