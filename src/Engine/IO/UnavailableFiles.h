#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Events/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

/// The files of the user folder that the system would not read when the game needed them (`FileUnavailableError`),
/// for the rest of the run; reach it as `Global<UnavailableFiles>()`.
///
/// Such a file may be whole, so whoever reads it goes on without what it holds and writes nothing over it, and says so
/// here: the player is told of it, since what is changed meanwhile is not kept. Each file is noted once.
class UnavailableFiles final : public Object {
public:
    /// Notes the file with a warning that says what goes on without it. False when it was noted already.
    bool LeaveAlone(const std::string& path, std::string_view whatGoesOn);

    /// Those noted so far, in the order they were.
    const std::vector<std::string>& Paths() const { return _paths; }

    /// For a sitting that plays a game it will throw away, because the player's own could not be read now: nothing
    /// that the sitting changes may then reach the disk, where it would stand for the player's.
    void WriteNothingUntilTheNextStart() { _writesNothing = true; }
    bool WritesNothing() const { return _writesNothing; }
    /// Each file as it is first noted.
    Observable<std::string> OnLeftAlone() const { return _onLeftAlone; }

private:
    std::vector<std::string> _paths;
    bool _writesNothing = false;
    Event<std::string> _onLeftAlone;
};

} // namespace Quill::Engine
