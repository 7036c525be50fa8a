#pragma once

namespace Quill::Host {

/// Starts SDL's video subsystem, as `SDL_InitSubSystem` does and with its result, but for asking a driver that can find
/// no display. Where the player names no driver and no Wayland display can be reached, SDL tries its other drivers
/// alone: the Wayland library would print on the console, before the game's own sentence, that it has no folder to
/// look for a display in.
int StartSdlVideo();

} // namespace Quill::Host
