#pragma once

#include "Engine/Net/IUrlOpener.h"

#include <string>

namespace Quill::Host {

/// Starts the desktop's opener with the link as its one argument. No shell ever sees the link.
class DesktopUrlOpener final : public Engine::IUrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    void Open(const std::string& url) override;

private:
    std::string _program;
};

} // namespace Quill::Host
