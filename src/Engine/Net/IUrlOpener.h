#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Core/Object.h"

#include <string>

namespace Quill::Engine {

/// The port that hands a web or mail link to the player's browser or mail program: `GetPort<IUrlOpener>().Open(link)`.
class IUrlOpener : public virtual Object {
public:
    /// `failed` runs once, on the main thread, where the link cannot be opened, as on a machine with no program that
    /// opens links. It may run later, when the program that took the link gives up on it.
    virtual void Open(const std::string& url, Action<> failed) = 0;
    void Open(const std::string& url) { Open(url, {}); }
};

} // namespace Quill::Engine
