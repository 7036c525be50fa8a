#include "Support/VirtualDisplay.h"

#include <cstdlib>

namespace Quill::Testing {

VirtualDisplay::VirtualDisplay(const std::string& numberFile) {
    // Xvfb prints its number among its warnings, unless those are sent elsewhere. It stays as it is when its last
    // client goes, where by default it starts again and refuses whoever connects meanwhile.
    _server.emplace(
        std::vector<std::string>{"sh", "-c",
                                 "exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null"},
        numberFile);
    if (!_server->WaitForOutput("\n")) {
        return;
    }
    setenv("DISPLAY", (":" + std::to_string(std::stoi(_server->Output()))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    _isOpen = true;
}

} // namespace Quill::Testing
