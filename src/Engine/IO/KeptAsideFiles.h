#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Events/Event.h"

#include <string>
#include <vector>

namespace Quill::Engine {

/// The files of the user folder that were found damaged in this run and kept aside as ".damaged", each made anew for
/// the rest of the run; reach it as `Global<KeptAsideFiles>()`.
///
/// What such a file held, a setting or a purchase, may be lost with it, so the player is told where: each file once,
/// whoever kept it aside. The reader that did says why in a warning of its own.
class KeptAsideFiles final : public Object {
public:
    /// False when the file was noted already.
    bool Note(const std::string& path);

    /// Those noted so far, in the order they were.
    const std::vector<std::string>& Paths() const { return _paths; }
    /// Each file as it is first noted.
    Observable<std::string> OnKeptAside() const { return _onKeptAside; }

private:
    std::vector<std::string> _paths;
    Event<std::string> _onKeptAside;
};

} // namespace Quill::Engine
