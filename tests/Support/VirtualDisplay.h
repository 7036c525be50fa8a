#pragma once

#include "Support/ChildProcess.h"

#include <optional>
#include <string>

namespace Quill::Testing {

/// An X display of its own, without a screen, for a game that opens a real window. The programs started while it
/// lives draw on it.
class VirtualDisplay {
public:
    /// `numberFile` takes what the server prints. The screen is 1280 by 1024 unless `screen` says otherwise, as in
    /// "2400x4800", and of the server's own density unless `dotsPerInch` names one.
    explicit VirtualDisplay(const std::string& numberFile, const std::string& screen = "1280x1024",
                            int dotsPerInch = 0);

    /// False if the server did not start.
    bool IsOpen() const { return _isOpen; }

private:
    std::optional<ChildProcess> _server;
    bool _isOpen = false;
};

} // namespace Quill::Testing
