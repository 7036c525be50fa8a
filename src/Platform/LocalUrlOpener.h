#pragma once

#include "Engine/Net/IUrlOpener.h"

#include <string>
#include <vector>

namespace Quill::Platform {

/// Stands in for the browser where nobody is watching: it only notes the links, and opens none where it is told that
/// the machine has nothing to open them with.
class LocalUrlOpener final : public Engine::IUrlOpener {
public:
    using IUrlOpener::Open;
    void Open(const std::string& url, Engine::Action<> failed) override;

    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    /// As a machine without a browser or a mail program: every link that comes fails.
    void SetCannotOpen(bool cannotOpen) { _cannotOpen = cannotOpen; }

private:
    std::vector<std::string> _openedUrls;
    bool _cannotOpen = false;
};

} // namespace Quill::Platform
