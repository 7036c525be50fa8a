#pragma once

#include "Engine/Core/Handle.h"
#include "Trellis/Fwd.h"

#include <vector>

namespace Quill::Trellis {

// The UI's lists link across scenes, so an entry may be destroyed without having been taken out.

/// The entries that still exist, each seen as a `T`.
template <class T, class Listed>
std::vector<Handle<T>> LiveLinks(const std::vector<Handle<Listed>>& links) {
    std::vector<Handle<T>> live;
    for (const Handle<Listed>& link : links) {
        if (link) {
            live.push_back(link);
        }
    }
    return live;
}

template <class T>
void RemoveDeadLinks(std::vector<Handle<T>>& links) {
    std::erase_if(links, [](const Handle<T>& link) { return !link; });
}

} // namespace Quill::Trellis
