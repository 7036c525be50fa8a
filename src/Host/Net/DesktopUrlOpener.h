#pragma once

#include "Engine/Net/IUrlOpener.h"

#include <string>

namespace Quill::Host {

/// Starts the desktop's opener with the link as its one argument. No shell ever sees the link. A link fails where the
/// opener cannot be started, as where none is installed, and where it ends with a failure of its own, as when it finds
/// no program for the link.
class DesktopUrlOpener final : public Engine::IUrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    using IUrlOpener::Open;
    void Open(const std::string& url, Engine::Action<> failed) override;

private:
    std::string _program;
};

} // namespace Quill::Host
