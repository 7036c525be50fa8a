#include "Host/SdlVideo.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace Quill::Host {

namespace {

/// The Wayland library connects to a socket named by its absolute path, or handed over open, without further ado; any
/// other name it looks for in the runtime folder, and complains where there is none.
bool CanReachWayland() {
    const char* socket = std::getenv("WAYLAND_SOCKET");
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    return (socket != nullptr && *socket != '\0') || (display != nullptr && *display == '/') ||
           (runtimeFolder != nullptr && *runtimeFolder == '/');
}

/// Every video driver of SDL's but Wayland's, in SDL's order, as its variable lists them.
std::string DriversButWayland() {
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        if (driver != "wayland") {
            drivers += (drivers.empty() ? "" : ",") + std::string(driver);
        }
    }
    return drivers;
}

} // namespace

int StartSdlVideo() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || CanReachWayland()) {
        return SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DriversButWayland().c_str(), SDL_HINT_DEFAULT);
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // Named by nobody: the driver that SDL falls back on is still the one that it chose.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return result;
}

} // namespace Quill::Host
