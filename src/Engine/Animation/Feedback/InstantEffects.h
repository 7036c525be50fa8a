#pragma once

#include "Engine/Animation/Feedback/FeedbackEffect.h"
#include "Engine/Audio/SoundNames.h"
#include "Engine/Events/Event.h"
#include "Engine/Input/Haptics.h"

namespace Quill::Engine {

class ParticleEmitter;

/// Switches an object on or off; the other way round in a backward play.
class SetActiveEffect final : public FeedbackEffect {
public:
    static void Describe(TypeBuilder<SetActiveEffect>& type);

private:
    void Capture() override;
    void Restore() override { Switch(_wasActive); }
    void Begin() override { Switch(_isActive != IsBackward()); }
    void Switch(bool isActive) const;

    Handle<SceneObject> _target;
    bool _isActive = true;

    bool _wasActive = true;
};

/// Calls whatever content binds to it.
class EventEffect final : public FeedbackEffect {
public:
    static void Describe(TypeBuilder<EventEffect>& type);

private:
    void Begin() override { _call.Raise(); }

    Event<> _call;
};

/// Starts or stops a particle emitter. The player does not wait for the particles.
class ParticlesEffect final : public FeedbackEffect {
public:
    static void Describe(TypeBuilder<ParticlesEffect>& type);

private:
    void Restore() override;
    void Begin() override;

    Handle<ParticleEmitter> _target;
    bool _stops = false;
};

/// Posts a sound event from the player's object.
class SoundEffect final : public FeedbackEffect {
public:
    static void Describe(TypeBuilder<SoundEffect>& type);

private:
    void Begin() override;

    SoundEvent _event;
};

/// Makes the device vibrate.
class HapticEffect final : public FeedbackEffect {
public:
    static void Describe(TypeBuilder<HapticEffect>& type);

private:
    void Begin() override;

    HapticPreset _preset = HapticPreset::LightImpact;
};

} // namespace Quill::Engine
