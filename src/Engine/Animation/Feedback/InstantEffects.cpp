/*
 * Carries out the effects whose work is a single call made as they begin. Each looks up its target
 * or service inside the hook that uses it. Only the object switch records a state in Capture for
 * Restore to bring back; the particles are just stopped, and events, sounds and vibrations add no
 * undoing.
 */
#include "Engine/Animation/Feedback/InstantEffects.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Audio/SoundEngine.h"
#include "Engine/Core/Global.h"
#include "Engine/Graphics/ParticleEmitter.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

QUILL_REGISTER(SetActiveEffect, FeedbackEffect);
QUILL_REGISTER(EventEffect, FeedbackEffect);
QUILL_REGISTER(ParticlesEffect, FeedbackEffect);
QUILL_REGISTER(SoundEffect, FeedbackEffect);
QUILL_REGISTER(HapticEffect, FeedbackEffect);

void SetActiveEffect::Describe(TypeBuilder<SetActiveEffect>& type) {
    type.Field<&SetActiveEffect::_target>("target").Field<&SetActiveEffect::_isActive>("active");
}

void SetActiveEffect::Capture() {
    const Handle<SceneObject> target = OrOwnObject(_target);
    // Records the object's own flag, which is what Switch sets again; without a target it is
    // false.
    _wasActive = target && target->IsActiveSelf();
}

void SetActiveEffect::Switch(bool isActive) const {
    if (const Handle<SceneObject> target = OrOwnObject(_target)) {
        target->SetActive(isActive);
    }
}

void EventEffect::Describe(TypeBuilder<EventEffect>& type) {
    type.Field<&EventEffect::_call>("call");
}

void ParticlesEffect::Describe(TypeBuilder<ParticlesEffect>& type) {
    type.Field<&ParticlesEffect::_target>("target").Field<&ParticlesEffect::_stops>("stop");
}

void ParticlesEffect::Restore() {
    // No earlier state is recorded, so the emitter ends up stopped whichever way _stops is set.
    if (const Handle<ParticleEmitter> emitter = OrOwnComponent(_target)) {
        emitter->Stop();
    }
}

void ParticlesEffect::Begin() {
    const Handle<ParticleEmitter> emitter = OrOwnComponent(_target);
    // Direction plays no part: a backward play starts or stops the emitter just as a forward one
    // does.
    if (emitter && _stops) {
        emitter->Stop();
    } else if (emitter) {
        emitter->Play();
    }
}

void SoundEffect::Describe(TypeBuilder<SoundEffect>& type) {
    type.Field<&SoundEffect::_event>("event");
}

void SoundEffect::Begin() {
    Global<SoundEngine>().Post(_event, Player().GetObject());
}

void HapticEffect::Describe(TypeBuilder<HapticEffect>& type) {
    type.Field<&HapticEffect::_preset>("preset");
}

void HapticEffect::Begin() {
    Global<Haptics>().PlayPreset(_preset);
}

} // namespace Quill::Engine
