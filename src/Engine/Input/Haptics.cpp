/*
 * Turns requests to vibrate into events. Presets, constant buzzes and clips all pass through
 * Haptics::Play, the one place where the enabled switch and output level are applied.
 */
#include "Engine/Input/Haptics.h"

#include "Engine/Core/Global.h"

namespace Quill::Engine {

QUILL_REGISTER(HapticClip, Asset);
QUILL_REGISTER(HapticSource, Component);

void Vibration::Describe(TypeBuilder<Vibration>& type) {
    type.Field<&Vibration::preset>("preset")
        .Field<&Vibration::amplitude>("amplitude")
        .Field<&Vibration::frequency>("frequency")
        .Field<&Vibration::duration>("duration");
}

void HapticClip::Describe(TypeBuilder<HapticClip>& type) {
    type.Base<Vibration>();
}

void Haptics::Play(Vibration vibration) const {
    if (_isEnabled) {
        // Scales the by-value copy, so a clip's own amplitude stays unchanged: 0.8 at level 0.5 is
        // announced as 0.4.
        vibration.amplitude *= _outputLevel;
        _played.Raise(vibration);
    }
}

void Haptics::PlayPreset(HapticPreset preset) const {
    // None is stopped here, as Play would take it for a steady buzz.
    if (preset != HapticPreset::None) {
        Play({.preset = preset});
    }
}

void Haptics::PlayConstant(float amplitude, float frequency, float duration) const {
    Play({.amplitude = amplitude, .frequency = frequency, .duration = duration});
}

void HapticSource::Describe(TypeBuilder<HapticSource>& type) {
    type.Field<&HapticSource::_clip>("clip")
        .Field<&HapticSource::_fallbackPreset>("fallbackPreset")
        .Method<&HapticSource::Play>("Play");
}

void HapticSource::Play() const {
    if (_clip) {
        // Only the clip's Vibration part is copied; the fallback preset is ignored while a clip is
        // set.
        Global<Haptics>().Play(*_clip);
    } else {
        Global<Haptics>().PlayPreset(_fallbackPreset);
    }
}

} // namespace Quill::Engine
