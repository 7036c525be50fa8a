#include "Support/VirtualDisplay.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace Quill::Testing {

VirtualDisplay::VirtualDisplay(const std::string& numberFile, const std::string& screen, int dotsPerInch) {
    // Xvfb prints its number among its warnings, unless those are sent elsewhere. It stays as it is when its last
    // client goes, where by default it starts again and refuses whoever connects meanwhile.
    const std::string density = dotsPerInch > 0 ? " -dpi " + std::to_string(dotsPerInch) : "";
    _server.emplace(std::vector<std::string>{"sh", "-c",
                                             "exec Xvfb -displayfd 1 -screen 0 " + screen + "x24" + density +
                                                 " -nolisten tcp -noreset 2>/dev/null"},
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
