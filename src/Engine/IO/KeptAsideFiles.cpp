/*
 * Keeps each path once, and raises the event only when a path is new.
 */
#include "Engine/IO/KeptAsideFiles.h"

#include <algorithm>

namespace Quill::Engine {

bool KeptAsideFiles::Note(const std::string& path) {
    if (std::ranges::find(_paths, path) != _paths.end()) {
        return false;
    }
    // Added before the event, so that an observer that reads `Paths` finds it there.
    _paths.push_back(path);
    _onKeptAside.Raise(path);
    return true;
}

} // namespace Quill::Engine
