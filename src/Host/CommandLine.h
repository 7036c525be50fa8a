#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Time/DateTime.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>

namespace Quill::Host {

/// What the program's exit code says.
enum class ExitCode { Success = 0, Failure = 1, BadUsage = 2, NoDisplay = 3 };

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

/// How the game was asked to run.
struct LaunchOptions {
    std::string userFolder;
    std::string contentFolder;
    std::optional<WindowSize> size;
    bool fullscreen = false;
    bool headless = false;
    /// Empty if a person plays.
    std::string playFile;
    std::optional<std::uint64_t> seed;
    std::optional<Engine::DateTime> now;
    bool verbose = false;
    /// A screen to open first, by its key in the scene table; empty for the usual start.
    std::string firstScreen;
    /// Where the local games services keep the player's cloud; user folders that share it are devices of one player.
    std::string cloudFolder;
    /// The account signed in to the games services; empty for the one the device remembers.
    std::string account;
    /// The local web answers nothing until a play file's `stand-in web online`.
    bool offline = false;
    /// The base address that bug reports are sent to, for this run; empty to use the stored setting.
    std::string reportEndpoint;
    /// Where to write what each frame cost (see `FrameTimes`); empty for nowhere.
    std::string frameTimesFile;
};

/// The game cannot start as the flags have it, though none of them is wrong: its content is nowhere to be found, or
/// the usual folder of the saves cannot be made. The sentence names the flag that would mend it.
class StartRefusal final : public Engine::Exception {
public:
    using Exception::Exception;
};

/// Reads the arguments, the program's own name first, into `options`, finds the content and makes the user folder. An
/// exit code means that the game is not to start: help or the version has been written to `output`, or one line about
/// the flag that is wrong to `errors`. Throws `StartRefusal`.
std::optional<ExitCode> ParseCommandLine(std::span<const char* const> arguments, LaunchOptions& options,
                                         std::ostream& output, std::ostream& errors);

} // namespace Quill::Host
