/*
 * Plays haptic feedback through one of two routes, chosen by `_useHapticSource`: a haptic source
 * or a feedback player. `PlayHaptics` is the gated entry, which `_playable` can silence; the
 * methods for a single route and for constant haptics do not look at that flag. The preset setters
 * alter the source's fallback, which is heard when the source has no clip.
 */
#include "FW2/Core/InLevel/Settings/HapticFeedbackController.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

QUILL_REGISTER(HapticFeedbackController, BaseBehaviour);

void HapticFeedbackController::Describe(TypeBuilder<HapticFeedbackController>& type) {
    using Self = HapticFeedbackController;
    type.Field<&Self::_useHapticSource>("useHapticSource")
        .Field<&Self::_hapticSource>("hapticSource")
        .Field<&Self::_hapticFeedbackPlayer>("hapticFeedbackPlayer")
        .Field<&Self::_playOnceOnly>("playOnceOnly")
        .Field<&Self::_playable>("playable")
        .Method<&Self::PlayHaptics>("PlayHaptics")
        .Method<&Self::PlayHapticsUsingSource>("PlayHapticsUsingSource")
        .Method<&Self::PlayHapticsUsingFeedbackPlayer>("PlayHapticsUsingFeedbackPlayer")
        .Method<&Self::TogglePlayableState>("TogglePlayableState")
        .Method<&Self::SetHapticPreset>("SetHapticPreset")
        .Method<&Self::SetHapticPresetSelection>("SetHapticPresetSelection")
        .Method<&Self::SetHapticPresetSuccess>("SetHapticPresetSuccess")
        .Method<&Self::SetHapticPresetWarning>("SetHapticPresetWarning")
        .Method<&Self::SetHapticPresetFailure>("SetHapticPresetFailure")
        .Method<&Self::SetHapticPresetLightImpact>("SetHapticPresetLightImpact")
        .Method<&Self::SetHapticPresetMediumImpact>("SetHapticPresetMediumImpact")
        .Method<&Self::SetHapticPresetHeavyImpact>("SetHapticPresetHeavyImpact")
        .Method<&Self::SetHapticPresetRigidImpact>("SetHapticPresetRigidImpact")
        .Method<&Self::SetHapticPresetSoftImpact>("SetHapticPresetSoftImpact")
        .Method<&Self::SetHapticPresetNone>("SetHapticPresetNone")
        .Method<&Self::PlayHapticsConstant>("PlayHapticsConstant");
}

void HapticFeedbackController::PlayHaptics() {
    if (!_playable) {
        return;
    }
    // Settled before playing: with `_playOnceOnly` true the flag turns false, and the next call
    // returns at the test above until `TogglePlayableState(true)`. With it false the flag stays
    // true. The one turn is used up even if the chosen source or player is not set.
    _playable = !_playOnceOnly;
    if (_useHapticSource) {
        PlayHapticsUsingSource();
    } else {
        PlayHapticsUsingFeedbackPlayer();
    }
}

void HapticFeedbackController::PlayHapticsUsingSource() {
    if (!_hapticSource) {
        return;
    }
    if (_hapticSource->Clip()) {
        _hapticSource->Play();
    } else {
        // Without a clip the source itself is not played; its preset goes straight to the global
        // haptics.
        Global<Haptics>().PlayPreset(_hapticSource->FallbackPreset());
    }
}

void HapticFeedbackController::PlayHapticsUsingFeedbackPlayer() {
    if (_hapticFeedbackPlayer) {
        _hapticFeedbackPlayer->Play();
    }
}

void HapticFeedbackController::SetHapticPreset(int presetIndex) {
    // The bounds come from the enum's first and last presets, so this check relies on their order.
    // Index 9 is logged with the object's path and leaves the preset as it was.
    if (presetIndex < static_cast<int>(HapticPreset::None) ||
        presetIndex > static_cast<int>(HapticPreset::SoftImpact)) {
        Log::Error(Format("{0}: no haptic preset has the index {1}.", GetObject()->Path(), presetIndex));
        return;
    }
    SetPreset(static_cast<HapticPreset>(presetIndex));
}

void HapticFeedbackController::SetPreset(HapticPreset preset) {
    // Both conditions count: a source that is set but not in use keeps its preset.
    if (_useHapticSource && _hapticSource) {
        _hapticSource->SetFallbackPreset(preset);
    }
}

void HapticFeedbackController::PlayHapticsConstant(float amplitude, float frequency, float duration) {
    const Haptics& haptics = Global<Haptics>();
    if (!haptics.IsEnabled()) {
        return;
    }
    // Whatever is still playing is stopped first, so the constant vibration does not have to share
    // the device with it.
    haptics.Stop();
    haptics.PlayConstant(amplitude, frequency, duration);
}

} // namespace Quill::FW2
