#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SoundNames.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <string>
#include <vector>

namespace Quill::Engine {

/// One thing that a sound event does. In content, "@sounds/coin.wav" alone plays that clip.
struct SoundAction {
    static void Describe(TypeBuilder<SoundAction>& type);

    /// If set, the action is skipped unless the emitter's switch, or else the state, of that group has this value.
    SoundChoice when;

    /// Each names an event, for its sounds on the same emitter, or a bus, for all its sounds.
    std::string stop;
    std::string pause;
    std::string resume;

    /// One of them is played; they take turns.
    std::vector<Handle<AudioClip>> play;
    std::string bus;
    float volume = 1.0f;
    bool loop = false;

    /// Seconds over which what is stopped fades out and what is played fades in.
    float fade = 0.0f;
};

/// What posting an event does. In content, one action or a list of them.
struct SoundEventDefinition {
    static void Describe(TypeBuilder<SoundEventDefinition>& type);

    std::vector<SoundAction> actions;
};

/// A volume that a family of sounds shares, such as the music.
struct SoundBus {
    static void Describe(TypeBuilder<SoundBus>& type);

    float volume = 1.0f;
    /// If set, scales the volume as a percentage.
    SoundParameter parameter;
    SoundState mutedWhen;
};

/// A package of sound events, with the buses and starting values they need. `SoundEngine` loads it.
class SoundBank final : public Asset {
public:
    static void Describe(TypeBuilder<SoundBank>& type);

    OrderedMap<std::string, SoundEventDefinition> events;
    OrderedMap<std::string, SoundBus> buses;

    /// These apply when the bank is loaded, to whatever has no value by then.
    OrderedMap<std::string, float> parameters;
    std::vector<SoundState> states;
};

} // namespace Quill::Engine
