#include "Host/GameHost.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/Vector/RasterCache.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/NativeFileSystem.h"
#include "Engine/IO/Paths.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Host/Audio/SdlAudioDevice.h"
#include "Host/ContentCheck.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Host/EndSignals.h"
#include "Host/Net/CurlWebClient.h"
#include "Host/Net/DesktopUrlOpener.h"
#include "Host/UserFolderNames.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace Quill::Host {

using namespace Engine;

namespace {

constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;
/// Frames a second of a window that nobody sees: enough for the game's timed work, such as its saves and its checks
/// of the network, to come within a quarter of a second.
constexpr int HiddenFrameRate = 4;

/// Sends the log to the console for as long as it exists, and notes whether any of it was an error.
class ConsoleLog final {
public:
    explicit ConsoleLog(bool isVerbose) {
        _previous = Log::SetSink([this, isVerbose](LogLevel level, std::string_view message) {
            _hasErrors |= level == LogLevel::Error;
            if (isVerbose || level != LogLevel::Info) {
                Log::WriteToConsole(level, message);
            }
        });
    }

    ConsoleLog(const ConsoleLog&) = delete;
    ~ConsoleLog() { Log::SetSink(_previous); }

    bool HasErrors() const { return _hasErrors; }

private:
    Log::Sink _previous;
    bool _hasErrors = false;
};

/// "fizzwick" under $XDG_CACHE_HOME, or else under ~/.cache; none without a home.
std::string CacheFolder() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome != nullptr && *cacheHome == '/') {
        return Paths::Join(cacheHome, "fizzwick");
    }
    const std::string home = ApplicationPaths::HomeFolder();
    return home.empty() ? home : Paths::Join(home, ".cache/fizzwick");
}

/// Opens the user folder for this copy of the game and locks it against a second one, or says in a sentence why the
/// game does not start on it.
std::string HoldUserFolder(const std::string& userFolder, std::optional<UserFolderHold>& hold) {
    if (std::string refusal = UserFolderNames::Refusal(userFolder); !refusal.empty()) {
        return refusal;
    }
    std::string folder = userFolder;
    try {
        folder = Paths::Absolute(userFolder);
        const UserFolderOpening& opening = hold.emplace(folder).Opening();
        if (opening.isTakenByAnother) {
            return "The game is already running on the user folder " + folder + ".";
        }
        if (!opening.MayRun()) {
            return "The user folder " + folder + " cannot be locked against a second copy of the game (" +
                   opening.failure + "), so the game does not start.";
        }
    } catch (const IOError& error) {
        hold.reset();
        return "The game cannot reach the user folder " + folder + " just now (" + error.what() +
               "), so it does not start.";
    }
    return {};
}

/// Whether the environment names a display that a box could be shown on.
bool NamesADisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

/// SDL's box is as wide as its longest line, which may be wider than the display.
constexpr std::size_t LongestLineInABox = 72;

/// `sentence` with its first letter a capital, broken into lines at spaces; a word longer than a line, as a path may
/// be, has one to itself.
std::string AsShownInABox(const std::string& sentence) {
    std::string shown;
    std::size_t lineStart = 0;
    std::size_t lastSpace = std::string::npos;
    for (const char letter : sentence) {
        if (letter == ' ') {
            lastSpace = shown.size();
        }
        shown += letter;
        if (shown.size() - lineStart > LongestLineInABox && lastSpace != std::string::npos && lastSpace > lineStart) {
            shown[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    if (!shown.empty()) {
        shown.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(shown.front())));
    }
    return shown;
}

/// Ends the program with `sentence` on the console, and where the game would have opened a window, in a box of SDL's
/// too, which waits for the player to close it: one who started the game from the desktop's menu sees no console.
/// Never for a play, which nobody is there to answer.
ExitCode Refuse(const LaunchOptions& options, const std::string& sentence, ExitCode code) {
    std::cerr << "fizzwick: " << sentence << '\n';
    if (options.headless || !options.playFile.empty() || !NamesADisplay()) {
        return code;
    }
    // Where it cannot be shown after all, the console's line is all that there is.
    static_cast<void>(
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Fizzwick 2", AsShownInABox(sentence).c_str(), nullptr));
    return code;
}

} // namespace

GameHost::GameHost(const LaunchOptions& options)
    : _rendererProbe(options.headless ? nullptr : Window::ProbeRenderer()),
      _application({{options.contentFolder}, options.userFolder, {options.firstScreen, options.reportEndpoint}}),
      _frameTimes(options.frameTimesFile) {
    ContentCheck::Run(options.contentFolder);
    if (options.seed) {
        Random::SeedRun(*options.seed);
    }
    if (options.now || options.headless) {
        Global<WallClock>().Fix(options.now.value_or(DateTime::UtcNow()));
    }
    if (!options.playFile.empty()) {
        _playDriver = New<PlayDriver>(options.playFile, std::cout);
    }
    ProvideDrawingPorts();
    _application.ReadStoredSettings();
    if (!options.headless) {
        _window.emplace(options.size, options.fullscreen, std::move(_rendererProbe));
        // Only a window keeps rasters between runs: without one, drawings are rasterised for screenshots alone, and
        // tests that take them must not share files.
        Global<RasterCache>().SetFolder(CacheFolder());
        SdlAudioDevice::ProvideIfAvailable();
    } else if (options.size) {
        Screen::SetSize(options.size->width, options.size->height);
    }
    // Only what the player sends on purpose takes the real network; curl connects only when a report is sent.
    ProvidePort<IUploadWebClient>(New<CurlWebClient>());
    // A play file's taps must not open anybody's browser.
    if (_window && !_playDriver) {
        ProvidePort<IUrlOpener>(New<DesktopUrlOpener>());
    }
}

void GameHost::Run() {
    _application.Boot();
    RefuseBrokenContent();
    while (!Global<FrameLoop>().IsQuitRequested()) {
        // A play file, or a run without a window, repeats exactly only if each save ends in the same frame however
        // slow the disk. The player's frames do not wait for it.
        if (_playDriver || !_window) {
            WaitForFileJobs();
        }
        if (_window) {
            StepInWindow();
        } else {
            _frameTimes.BeginFrame();
            _application.Step(HeadlessFrameSeconds);
            EndFrameTimes();
        }
        // As a closed window does, within the frame, so that a play hears of it.
        if (EndSignals::HasCome()) {
            Global<FrameLoop>().RequestQuit();
        }
        RefuseBrokenContent();
        if (_playDriver) {
            _playDriver->Advance();
        }
    }
}

void GameHost::RefuseBrokenContent() {
    if (const std::string& refusal = Global<FrameLoop>().StartRefusal(); !refusal.empty()) {
        throw FormatError(refusal);
    }
    // The configuration has no value to fall back on for a mistake, and a game that played on with what the reading
    // left, such as a level that costs nothing, could not be played as it was meant to be.
    if (const std::string mistake = Global<AssetStore>().FirstMistakeIn(ContentCheck::ConfigurationFolder);
        !mistake.empty()) {
        throw FormatError(mistake);
    }
}

void GameHost::StepInWindow() {
    // A frame that showed nothing new need not have waited for the window's rate, and the next need not either when
    // some of the game waits on frames rather than on time, as the boot does from step to step: held to the rate,
    // those frames made the start a third of a second longer for nothing to see.
    //
    // Minimised or hidden, nobody sees a frame: the game draws nothing and steps only as often as its clock needs,
    // and the display's first event, such as the window shown again, starts the next frame at once.
    const bool isShown = _window->IsShown();
    const float seconds =
        isShown ? _pacer.AwaitFrame(Screen::TargetFrameRate(), _wasStill && Global<Scheduler>().AwaitsFramesAlone())
                : _pacer.AwaitFrame(HiddenFrameRate, false,
                                    [this](PacerClock::TimePoint until) { _window->AwaitEvent(until); });
    _frameTimes.BeginFrame();
    HandleWindowEvents();
    _application.Step(seconds);
    // A frame that has built a screen has spent its time: the screen's first picture, with the rasters and glyphs that
    // it draws for the first time, waits for the next frame, and the window goes on showing the last one meanwhile.
    const bool showed = _window->IsShown() && !Global<SceneManager>().HasOpenedInThisFrame() && _window->Show();
    _wasStill = _window->IsShown() && !showed;
    EndFrameTimes();
}

void GameHost::EndFrameTimes() {
    _frameTimes.EndFrame(Time::FrameCount(), _playDriver ? _playDriver->CurrentLine() : 0);
}

void GameHost::HandleWindowEvents() {
    _window->HandleEvents([this](const SDL_Event& event) {
        const auto [width, height] = _window->Size();
        _input.Translate(event, Vec2(width, height));
        if (event.type == SDL_QUIT) {
            Global<FrameLoop>().RequestQuit();
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            _application.SetFocused(true);
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            _application.SetFocused(false);
        } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            _window->Expose();
        }
    });
}

ExitCode RunProgram(std::span<const char* const> arguments, const Action<const LaunchOptions&>& provideServices) {
    if (arguments.size() == 2 && arguments[1] == RendererProbe::ProbeFlag) {
        return static_cast<ExitCode>(RendererProbe::AnswerAsProbe());
    }
    LaunchOptions options;
    try {
        if (const std::optional<ExitCode> code = ParseCommandLine(arguments, options, std::cout, std::cerr)) {
            return *code;
        }
    } catch (const StartRefusal& refusal) {
        return Refuse(options, refusal.what(), ExitCode::BadUsage);
    }
    // Before anything else touches the folder: from here on each of its files is reached from the folder locked. Every
    // look at it here may fail as a disk fails, and ends the start with a sentence that names it.
    std::optional<UserFolderHold> userFolderHold;
    if (const std::string refusal = HoldUserFolder(options.userFolder, userFolderHold); !refusal.empty()) {
        return Refuse(options, refusal, ExitCode::Failure);
    }
    const EndSignals endSignals;
    if (!options.headless) {
        Window::PrepareProcess();
    }
    const ConsoleLog log(options.verbose);
    try {
        GameHost host(options);
        provideServices(options);
        host.Run();
    } catch (const NoDisplayError& error) {
        // Its own code, so that a script can run the game without a window instead.
        std::cerr << "fizzwick: " << error.what() << '\n';
        return ExitCode::NoDisplay;
    } catch (const std::exception& error) {
        return Refuse(options, error.what(), ExitCode::Failure);
    }
    return !options.playFile.empty() && log.HasErrors() ? ExitCode::Failure : ExitCode::Success;
}

} // namespace Quill::Host
