#pragma once

#include "Engine/Net/IUrlOpener.h"

#include <string>
#include <vector>

namespace Quill::Platform {

/// Stands in for the browser where nobody is watching: it only notes the links.
class LocalUrlOpener final : public Engine::IUrlOpener {
public:
    void Open(const std::string& url) override { _openedUrls.push_back(url); }

    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    std::vector<std::string> _openedUrls;
};

} // namespace Quill::Platform
