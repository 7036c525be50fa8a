#pragma once

#include "Support/ChildProcess.h"

#include <optional>
#include <string>

namespace Quill::Testing {

/// An X display of its own, without a screen, for a game that opens a real window. The programs started while it
/// lives draw on it.
class VirtualDisplay {
public:
    /// `numberFile` takes what the server prints.
    explicit VirtualDisplay(const std::string& numberFile);

    /// False if the server did not start.
    bool IsOpen() const { return _isOpen; }

private:
    std::optional<ChildProcess> _server;
    bool _isOpen = false;
};

} // namespace Quill::Testing
