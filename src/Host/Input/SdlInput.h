#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

union SDL_Event;

namespace Quill::Host {

/// Turns SDL's mouse, finger and keyboard events into the engine's input.
class SdlInput {
public:
    SdlInput();

    /// Ignores events of other kinds. `windowSize` is in the window's own units, which need not be pixels.
    void Translate(const SDL_Event& event, Engine::Vec2 windowSize);

private:
    /// SDL's ids of a touch device and of a finger on it.
    using FingerKey = std::pair<std::int64_t, std::int64_t>;

    void TranslateFinger(const SDL_Event& event);
    int ClaimFingerId(FingerKey key);

    /// The fingers that are down, by the engine's finger id. A new finger takes the lowest free one.
    std::vector<std::optional<FingerKey>> _fingers;
};

} // namespace Quill::Host
