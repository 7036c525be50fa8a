#include "Host/CommandLine.h"

#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <limits>
#include <ostream>
#include <string_view>
#include <vector>

namespace Quill::Host {

using namespace Engine;

namespace {

constexpr int LongestScreenSide = 8192;

/// Ends the refusal of a flag, so that a player who typed one wrong finds the right one.
constexpr std::string_view HelpPointer = " (fizzwick --help lists the flags)";

template <class Number>
bool TryReadWholeNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

WindowSize ReadSize(std::string_view text) {
    const auto tryReadSide = [](std::string_view digits, int& side) {
        return TryReadWholeNumber(digits, side) && side >= 1 && side <= LongestScreenSide;
    };
    const size_t cross = text.find('x');
    WindowSize size;
    if (cross == std::string_view::npos || !tryReadSide(text.substr(0, cross), size.width) ||
        !tryReadSide(text.substr(cross + 1), size.height)) {
        throw ArgumentError(fmt::format("--size: expected a size such as 540x960, each side from 1 to {}, not \"{}\"",
                                        LongestScreenSide, Excerpt(text)));
    }
    return size;
}

std::uint64_t ReadSeed(const std::string& text) {
    std::uint64_t seed = 0;
    if (!TryReadWholeNumber(text, seed)) {
        throw ArgumentError(fmt::format("--seed: expected a whole number from 0 to {}, not \"{}\"",
                                        std::numeric_limits<std::uint64_t>::max(), Excerpt(text)));
    }
    return seed;
}

/// The clock's range. The calendar ends with the year 9999, and the game adds its daily and weekly rounds, the month
/// that a clock put back may be, and its content's spans (two weeks at most) to the time: half a year before the end
/// carries them all, where a start at the very end failed in the middle of a screen. The first moment of the
/// calendar is also the value that stands for "never", and the game takes times off the clock too.
DateTime EarliestStart() {
    return DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
}

DateTime LatestStart() {
    return DateTime(9999, 6, 30, 23, 59, 59, DateTimeKind::Utc);
}

DateTime ReadUtcTime(const std::string& text) {
    DateTime time;
    if (!DateTime::TryParse(text, time)) {
        throw ArgumentError("--now: expected a time such as 2030-01-31T09:00:00Z, not \"" + Excerpt(text) + "\"");
    }
    try {
        time = time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time.WithKind(DateTimeKind::Utc);
    } catch (const OutOfRangeError&) {
        time = DateTime::MinValue();
    }
    if (time < EarliestStart() || time > LatestStart()) {
        throw ArgumentError("--now: expected a time from 1970-01-01T00:00:00Z to 9999-06-30T23:59:59Z, not \"" +
                            Excerpt(text) + "\"");
    }
    return time;
}

/// The content of an installed game, from the folder of its prefix: the program in `bin/`, the content in the data
/// folder of the same prefix, as `cmake --install` lays them out.
constexpr std::string_view InstalledContent = "share/fizzwick";
/// What makes a folder the game's content rather than any folder of that name: the list of its scenes.
constexpr std::string_view ProjectFile = "project.json";

bool HoldsTheGamesContent(const std::string& folder) {
    return Files::Exists(Paths::Join(folder, ProjectFile));
}

/// An installed program's own content first, so that a folder named "content" above its prefix, such as one of the
/// player's in the home, is none of its business; otherwise the nearest "content" beside or above the program that
/// holds the game's project, wherever it is started from, as in a checkout.
std::string FindContentFolder() {
    const std::string program = Paths::Absolute("/proc/self/exe");
    const std::string programFolder = Paths::Folder(program);
    const std::string installed = Paths::Join(Paths::Folder(programFolder), InstalledContent);
    if (HoldsTheGamesContent(installed)) {
        return installed;
    }
    std::vector<std::string> others;
    for (std::string folder = programFolder; folder.size() > 1; folder = Paths::Folder(folder)) {
        const std::string content = Paths::Join(folder, "content");
        if (HoldsTheGamesContent(content)) {
            return content;
        }
        if (Files::FolderExists(content)) {
            others.push_back(content);
        }
    }
    const std::string passedOver = others.empty() ? std::string()
                                                  : fmt::format(" ({} {} no {})", fmt::join(others, " and "),
                                                                others.size() == 1 ? "holds" : "hold", ProjectFile);
    throw StartRefusal(fmt::format("there is no {} in {}, nor in a \"content\" folder beside or above {}{}; name the "
                                   "folder of the game's content with --content-dir",
                                   ProjectFile, installed, program, passedOver));
}

/// What the player asked to see in place of the game.
struct Requests {
    bool help = false;
    bool version = false;
};

void DeclareFlags(CLI::App& parser, LaunchOptions& options, Requests& requests) {
    const auto addParsed = [&parser](const std::string& name, auto& target, auto read, const std::string& help) {
        return parser.add_option_function<std::string>(
            name, [&target, read](const std::string& text) { target = read(text); }, help);
    };
    // Plain flags, read once the rest has been: a mistake beside them is told rather than passed over.
    parser.set_help_flag();
    parser.add_flag("-h,--help", requests.help, "Show this help");
    parser.add_flag("--version", requests.version, "Show the version");
    parser.add_option("--user-dir", options.userFolder, "Where saves go (default: $XDG_DATA_HOME/fizzwick)")
        ->type_name("DIR");
    parser.add_option("--content-dir", options.contentFolder, "The game's content (default: found from the program)")
        ->type_name("DIR");
    addParsed("--size", options.size, ReadSize, "The size of the window, or of the screen without one")
        ->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the display (F11 or Alt+Enter switches)");
    parser.add_flag("--headless", options.headless, "Run without a window, as fast as possible");
    parser.add_option("--play", options.playFile, "Play the commands in a file, then quit")->type_name("FILE");
    addParsed("--seed", options.seed, ReadSeed, "Seed the random numbers")->type_name("N");
    addParsed("--now", options.now, ReadUtcTime, "Start the clock at this time")->type_name("UTC-TIME");
    parser.add_flag("--verbose", options.verbose, "Log more than warnings and errors");
    parser.add_option("--screen", options.firstScreen, "Open this screen first, such as DialogueTester, to try it out")
        ->type_name("KEY");
    parser
        .add_option("--cloud-dir", options.cloudFolder,
                    "Where the games services keep saved games (default: $XDG_DATA_HOME/fizzwick-cloud)")
        ->type_name("DIR");
    parser.add_option("--account", options.account, "Sign in to the games services as this account")->type_name("NAME");
    parser.add_flag("--offline", options.offline, "Start with the network away, as on a device without one");
    parser.add_option("--report-endpoint", options.reportEndpoint, "Send bug reports to this address, for this run")
        ->type_name("URL");
    parser
        .add_option("--frame-times", options.frameTimesFile,
                    "Write each frame's CPU and wall time in milliseconds, and the line of the play, to a file")
        ->type_name("FILE");
    parser.footer("The commands of a play file are described in docs/input.md.");
    // An empty value is a variable that was meant to be set and is not, never the default.
    const CLI::Validator notEmpty(
        [](std::string& text) { return text.empty() ? std::string("expected a value, not an empty text") : ""; }, "");
    for (CLI::Option* option : parser.get_options()) {
        if (option->get_expected_min() > 0) {
            option->check(notEmpty);
        }
    }
}

/// Makes the user folder now, so that one that cannot be made shows before the player has anything to lose.
void CreateUserFolder(const std::string& folder, bool isNamed) {
    try {
        Files::CreateFolder(folder);
    } catch (const IOError& error) {
        if (isNamed) {
            throw ArgumentError(fmt::format("--user-dir: {}", error.what()));
        }
        throw StartRefusal(fmt::format("the default user folder, {}, cannot be made ({}); name another with --user-dir",
                                       folder, error.what()));
    }
}

void CompletePaths(LaunchOptions& options) {
    if (options.contentFolder.empty()) {
        options.contentFolder = FindContentFolder();
    } else if (!Files::FolderExists(options.contentFolder)) {
        throw ArgumentError("--content-dir: there is no folder " + Excerpt(options.contentFolder));
    }
    if (!options.playFile.empty() && !Files::Exists(options.playFile)) {
        throw ArgumentError("--play: there is no file " + Excerpt(options.playFile));
    }
    const std::string defaultUserFolder = ApplicationPaths::DefaultUserFolder();
    if (defaultUserFolder.empty() && (options.userFolder.empty() || options.cloudFolder.empty())) {
        throw StartRefusal(
            options.userFolder.empty()
                ? "there is no home folder to keep the saves in; name one with --user-dir"
                : "there is no home folder to keep the cloud's saved games in; name one with --cloud-dir");
    }
    const bool isUserFolderNamed = !options.userFolder.empty();
    if (!isUserFolderNamed) {
        options.userFolder = defaultUserFolder;
    }
    if (options.cloudFolder.empty()) {
        options.cloudFolder = Paths::Join(Paths::Folder(defaultUserFolder), "fizzwick-cloud");
    }
    CreateUserFolder(options.userFolder, isUserFolderNamed);
}

} // namespace

std::optional<ExitCode> ParseCommandLine(std::span<const char* const> arguments, LaunchOptions& options,
                                         std::ostream& output, std::ostream& errors) {
    CLI::App parser("Fizzwick 2: run a potion shop against the clock.", "fizzwick");
    Requests requests;
    DeclareFlags(parser, options, requests);
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const std::runtime_error& error) {
        errors << "fizzwick: " << error.what() << HelpPointer << '\n';
        return ExitCode::BadUsage;
    }
    if (requests.help || requests.version) {
        output << (requests.help ? parser.help() : "fizzwick " + BuildInfo().version + "\n");
        return ExitCode::Success;
    }
    try {
        CompletePaths(options);
        return std::nullopt;
    } catch (const StartRefusal&) {
        throw;
    } catch (const std::runtime_error& error) {
        errors << "fizzwick: " << error.what() << HelpPointer << '\n';
        return ExitCode::BadUsage;
    }
}

} // namespace Quill::Host
