/*
 * Keeps the list of files that could not be read, and logs and announces each path once.
 */
#include "Engine/IO/UnavailableFiles.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Quill::Engine {

bool UnavailableFiles::LeaveAlone(const std::string& path, std::string_view whatGoesOn) {
    if (std::ranges::find(_paths, path) != _paths.end()) {
        return false;
    }
    // Noted before the event is raised, so a listener that reports the same path again just gets
    // false.
    _paths.push_back(path);
    Log::Warning("\"" + path + "\" could not be read now, so it is left as it is, and " + std::string(whatGoesOn) +
                 ".");
    _onLeftAlone.Raise(path);
    return true;
}

} // namespace Quill::Engine
