#pragma once

#include "Engine/Core/Json.h"

#include <string>

namespace Quill::Engine {

/// Names an event of a sound bank; "PlayCoin" in content.
struct SoundEvent {
    std::string name;

    static SoundEvent FromJson(const Json& json) { return {json.AsString()}; }
    Json ToJson() const { return name; }

    bool IsSet() const { return !name.empty(); }
    bool operator==(const SoundEvent&) const = default;
};

/// Names a number that the game sets and sounds follow; "MusicVolume" in content.
struct SoundParameter {
    std::string name;

    static SoundParameter FromJson(const Json& json) { return {json.AsString()}; }
    Json ToJson() const { return name; }

    bool operator==(const SoundParameter&) const = default;
};

/// One value out of a group; "Floor/Wood" in content. Set on an emitter it is a switch, set for all it is a state.
struct SoundChoice {
    std::string group;
    std::string value;

    static SoundChoice FromJson(const Json& json);
    Json ToJson() const { return IsSet() ? group + "/" + value : ""; }

    bool IsSet() const { return !group.empty(); }
    bool operator==(const SoundChoice&) const = default;
};

using SoundSwitch = SoundChoice;
using SoundState = SoundChoice;

} // namespace Quill::Engine
