#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Enum.h"
#include "Engine/Events/Event.h"
#include "Engine/Scene/Component.h"

namespace Quill::Engine {

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};
QUILL_ENUM(HapticPreset, None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
           RigidImpact, SoftImpact);

/// A preset, or with `HapticPreset::None` a steady buzz. Amplitude and frequency run from 0 to 1.
struct Vibration {
    static void Describe(TypeBuilder<Vibration>& type);

    HapticPreset preset = HapticPreset::None;
    float amplitude = 1.0f;
    float frequency = 0.0f;
    float duration = 0.0f;

    bool operator==(const Vibration&) const = default;
};

/// A vibration kept as content.
class HapticClip final : public Asset, public Vibration {
public:
    static void Describe(TypeBuilder<HapticClip>& type);
};

/// The device's vibration motor. A `Global`. A desktop has none, so all it does is tell what it was asked for.
class Haptics {
public:
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    /// Scales the amplitude of everything played.
    float OutputLevel() const { return _outputLevel; }
    void SetOutputLevel(float level) { _outputLevel = level; }

    /// Nothing plays while haptics are off.
    void Play(Vibration vibration) const;
    void PlayPreset(HapticPreset preset) const;
    void PlayConstant(float amplitude, float frequency, float duration) const;
    void Stop() const { _stopped.Raise(); }

    Observable<Vibration> Played() const { return _played; }
    Observable<> Stopped() const { return _stopped; }

private:
    bool _isEnabled = true;
    float _outputLevel = 1.0f;
    Event<Vibration> _played;
    Event<> _stopped;
};

/// Plays a haptic clip, or a preset when it has none.
class HapticSource final : public Component {
public:
    static void Describe(TypeBuilder<HapticSource>& type);

    Handle<HapticClip> Clip() const { return _clip; }
    HapticPreset FallbackPreset() const { return _fallbackPreset; }
    void SetFallbackPreset(HapticPreset preset) { _fallbackPreset = preset; }

    void Play() const;

private:
    Handle<HapticClip> _clip;
    HapticPreset _fallbackPreset = HapticPreset::None;
};

} // namespace Quill::Engine
