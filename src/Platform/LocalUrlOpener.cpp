/*
 * Notes each link, or calls `failed`, if given, before Open returns and notes nothing.
 */
#include "Platform/LocalUrlOpener.h"

namespace Quill::Platform {

void LocalUrlOpener::Open(const std::string& url, Engine::Action<> failed) {
    if (_cannotOpen) {
        if (failed) {
            failed();
        }
        return;
    }
    _openedUrls.push_back(url);
}

} // namespace Quill::Platform
