#pragma once

#include "Engine/Input/Haptics.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Engine {
class FeedbackPlayer;
} // namespace Quill::Engine

namespace Quill::FW2 {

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

} // namespace Quill::FW2
