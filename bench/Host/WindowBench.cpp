// The program as a player runs it: from its start to the title, and through the first level, in a window on a display
// of its own, beside the same runs without a window.
//
// Each run is a fresh program on a fresh user folder. In a window it draws either with the engine's own drawing
// (SDL_RENDER_DRIVER=software, which leaves the engine no accelerated renderer) or with SDL's accelerated renderer,
// whatever driver that finds. `--baseline=PROGRAM` runs an earlier build of the game beside this one, so that before
// and after are measured in one run on the same machine, each on its own content: that of the checkout that the
// program was built in, or the folder given with `--baseline-content=FOLDER`, and the first level's play of the
// checkout beside it. A run that fails gives no figure, and fails the bench.
//
// A window keeps rasterised drawings in the user's cache folder between runs. Each run here has a cache folder of its
// own, empty as on a player's first start, except for `StartToTitleAgain`, whose runs share one that a first run
// filled, as on every later start.
//
// Budgets: in a window with the engine's drawing, the wall time to the title is under 1.5 s, the CPU time to it at
// most 1.5 times that without a window, and the peak memory through the first level under 150 MB. The splash before
// the title plays for 1 s of its own, which the wall time to the title includes; `wallPastSplash_s` leaves it out.
//
// `FrameTimes` plays the first level in a window of 540x960 with the engine's drawing and then opens the profile, the
// roster and the market from the hub, with the program writing what each of its frames cost (`--frame-times`), and
// gives the longest frame, CPU and wall time, of opening each screen, of the opening story's first tap, of the worker's
// window over the first win's results, and of the first level's load under its loading screen: none is to pass 16 ms,
// and none under the loading screen 25 ms. The programs take turns, five runs each. A program without the option has
// no such figures.

#include "Support/SourceTree.h"
#include "Support/TemporaryFolder.h"
#include "Support/VirtualDisplay.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace Quill::Host {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* BareWindowFlag = "--bare-window=";
constexpr const char* BaselineFlag = "--baseline=";
constexpr const char* BaselineContentFlag = "--baseline-content=";
/// The length of the splash's own timeline, "content/templates/screens/SplashTimeline.json".
constexpr double SplashSeconds = 1.0;

/// How the program shows its frames.
enum class Display { Windowless, EngineDrawing, SdlRenderer };

const char* NameOf(Display display) {
    switch (display) {
    case Display::Windowless:
        return "Windowless";
    case Display::EngineDrawing:
        return "EngineDrawing";
    case Display::SdlRenderer:
        return "SdlRenderer";
    }
    return "";
}

/// What one run of a program cost.
struct Run {
    int exitCode = -1;
    double cpuSeconds = 0.0;
    double wallSeconds = 0.0;
    double peakMegabytes = 0.0;
};

/// The most memory that a running process has held so far; 0 once it has ended.
double PeakMegabytesOf(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

double LoadAverage() {
    double load = 0.0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

/// The environment of this process, but for the render driver, which the engine's drawing names, and the cache folder.
std::vector<std::string> EnvironmentFor(Display display, const std::string& cacheFolder) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text = *variable;
        if (!text.starts_with("SDL_RENDER_DRIVER=") && !text.starts_with("XDG_CACHE_HOME=")) {
            variables.emplace_back(text);
        }
    }
    if (display == Display::EngineDrawing) {
        variables.emplace_back("SDL_RENDER_DRIVER=software");
    }
    variables.emplace_back("XDG_CACHE_HOME=" + cacheFolder);
    return variables;
}

std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

/// Runs a program to its end with all it prints in `outputPath`, and watches its memory as it goes. The memory is read
/// from the process itself, since what the system reports for a child at its end includes what its parent held.
Run RunToEnd(std::vector<std::string> arguments, std::vector<std::string> environment, const std::string& outputPath) {
    std::vector<char*> argumentPointers = PointersTo(arguments);
    std::vector<char*> environmentPointers = PointersTo(environment);
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    const Clock::time_point start = Clock::now();
    pid_t process = 0;
    const int error = posix_spawn(&process, argumentPointers[0], &redirection, nullptr, argumentPointers.data(),
                                  environmentPointers.data());
    posix_spawn_file_actions_destroy(&redirection);
    if (error != 0) {
        throw std::runtime_error("Cannot run " + arguments[0] + ": " + std::strerror(error));
    }
    Run run;
    int status = 0;
    rusage usage{};
    while (wait4(process, &status, WNOHANG, &usage) == 0) {
        run.peakMegabytes = std::max(run.peakMegabytes, PeakMegabytesOf(process));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

/// A build of the game, and the content that it was built with.
struct Program {
    std::string name;
    std::string path;
    std::string contentFolder;
};

using Programs = std::vector<Program>;

/// The content of the checkout that a program in its "build/PRESET" folder was built in.
std::string ContentBeside(const std::string& program) {
    return (std::filesystem::absolute(program).parent_path().parent_path().parent_path() / "content").string();
}

/// Whether any run of any program failed, which fails the bench.
bool anyRunFailed = false;

/// Plays `play` in `program` on a fresh user folder, with a cache folder of its own unless one is given, and the frame
/// times written to `frameTimesPath` if one is given.
Run RunGame(const Program& program, Display display, const std::string& play, std::string cacheFolder = {},
            const std::string& frameTimesPath = {}, const std::string& windowSize = {}) {
    const Testing::TemporaryFolder folder("fizzwick-bench");
    if (cacheFolder.empty()) {
        cacheFolder = folder.Path() + "/cache";
    }
    const std::string playPath = folder.Path() + "/bench.play";
    std::ofstream(playPath) << play;
    std::vector<std::string> arguments = {
        program.path, "--content-dir", program.contentFolder, "--user-dir", folder.Path() + "/user", "--seed", "1",
        "--play",     playPath};
    if (display == Display::Windowless) {
        arguments.insert(arguments.end(), {"--headless", "--size", "540x960"});
    } else if (!windowSize.empty()) {
        arguments.insert(arguments.end(), {"--size", windowSize});
    }
    if (!frameTimesPath.empty()) {
        arguments.insert(arguments.end(), {"--frame-times", frameTimesPath});
    }
    const std::string output = folder.Path() + "/output";
    const Run run = RunToEnd(arguments, EnvironmentFor(display, cacheFolder), output);
    if (run.exitCode != 0) {
        std::cerr << program.name << ": " << std::ifstream(output).rdbuf();
    }
    return run;
}

/// The commands of the play at `path`, with the plays that it plays written in their place and without screenshots.
std::string PlayWithoutScreenshots(const std::string& path) {
    std::ifstream file(path);
    std::string play;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("play ")) {
            play += PlayWithoutScreenshots((std::filesystem::path(path).parent_path() / line.substr(5)).string());
        } else if (!line.starts_with("screenshot")) {
            play += line + "\n";
        }
    }
    return play;
}

/// The first level as "tests/plays/first_level.play" plays it beside the program's content, without its screenshots:
/// an earlier build's lessons ask for other taps.
std::string FirstLevelPlay(const Program& program) {
    const std::filesystem::path checkout = std::filesystem::path(program.contentFolder).parent_path();
    return PlayWithoutScreenshots((checkout / "tests/plays/first_level.play").string()) + "quit\n";
}

/// What one frame cost, as the program wrote it with `--frame-times`.
struct FrameCost {
    double cpuMilliseconds = 0.0;
    double wallMilliseconds = 0.0;
    int playLine = 0;
};

std::vector<FrameCost> ReadFrameTimes(const std::string& path) {
    std::ifstream file(path);
    std::string header;
    std::getline(file, header);
    std::vector<FrameCost> frames;
    int frame = 0;
    for (FrameCost cost; file >> frame >> cost.cpuMilliseconds >> cost.wallMilliseconds >> cost.playLine;) {
        frames.push_back(cost);
    }
    return frames;
}

/// The longest frame, by CPU and by wall time, of those that ran the play's lines from `first` to `last`.
std::pair<double, double> LongestFrameOf(const std::vector<FrameCost>& frames, int first, int last) {
    std::pair<double, double> longest;
    for (const FrameCost& frame : frames) {
        if (frame.playLine >= first && frame.playLine <= last) {
            longest.first = std::max(longest.first, frame.cpuMilliseconds);
            longest.second = std::max(longest.second, frame.wallMilliseconds);
        }
    }
    return longest;
}

/// Whether the program can write its frame times, which builds before the option cannot.
bool WritesFrameTimes(const Program& program) {
    const Testing::TemporaryFolder folder("fizzwick-bench");
    const std::string output = folder.Path() + "/help";
    RunToEnd({program.path, "--help"}, EnvironmentFor(Display::Windowless, folder.Path()), output);
    std::stringstream help;
    help << std::ifstream(output).rdbuf();
    return help.str().find("--frame-times") != std::string::npos;
}

/// The counters of `runs`, each name after `prefix`. `display` is none for runs that show no splash. A failed run
/// measured something other than what it was meant to, so any one leaves no figure and fails the bench.
void Report(benchmark::State& state, const std::vector<Run>& runs, std::optional<Display> display,
            const std::string& prefix = {}) {
    const auto failed = std::ranges::count_if(runs, [](const Run& run) { return run.exitCode != 0; });
    if (failed > 0) {
        anyRunFailed = true;
        const std::string program = prefix.empty() ? std::string() : prefix.substr(0, prefix.size() - 1) + ": ";
        state.SkipWithError((program + std::to_string(failed) + " of " + std::to_string(runs.size()) +
                             " runs failed, so they give no figure")
                                .c_str());
        return;
    }
    double cpu = 0.0;
    double cpuLeast = runs.empty() ? 0.0 : runs.front().cpuSeconds;
    double cpuMost = cpuLeast;
    double wall = 0.0;
    double peak = 0.0;
    for (const Run& run : runs) {
        cpu += run.cpuSeconds;
        cpuLeast = std::min(cpuLeast, run.cpuSeconds);
        cpuMost = std::max(cpuMost, run.cpuSeconds);
        wall += run.wallSeconds;
        peak = std::max(peak, run.peakMegabytes);
    }
    const auto count = static_cast<double>(std::max<size_t>(1, runs.size()));
    state.counters[prefix + "cpu_s"] = cpu / count;
    state.counters[prefix + "cpuLeast_s"] = cpuLeast;
    state.counters[prefix + "cpuMost_s"] = cpuMost;
    state.counters[prefix + "wall_s"] = wall / count;
    // Without a window the splash takes as many frames, but no time of its own.
    if (display && *display != Display::Windowless) {
        state.counters[prefix + "wallPastSplash_s"] = wall / count - SplashSeconds;
    }
    state.counters[prefix + "peakRSS_MB"] = peak;
    state.counters["load"] = LoadAverage();
}

constexpr const char* TitlePlay = "wait-for Title/Play 10\nquit\n";

/// From the start of the program until the title answers, and out: each program in turn at each iteration, so that
/// they meet the same load. With `sharesCache`, the runs of each program share a cache folder that an untimed first
/// run filled.
void StartToTitle(benchmark::State& state, const Programs& programs, Display display, bool sharesCache) {
    std::vector<std::unique_ptr<Testing::TemporaryFolder>> caches;
    for (const Program& program : programs) {
        caches.push_back(sharesCache ? std::make_unique<Testing::TemporaryFolder>("fizzwick-bench") : nullptr);
        if (sharesCache) {
            RunGame(program, display, TitlePlay, caches.back()->Path());
        }
    }
    std::vector<std::vector<Run>> runs(programs.size());
    for (auto _ : state) {
        for (size_t index = 0; index < programs.size(); ++index) {
            const std::string cache = sharesCache ? caches[index]->Path() : std::string();
            runs[index].push_back(RunGame(programs[index], display, TitlePlay, cache));
        }
    }
    for (size_t index = 0; index < programs.size(); ++index) {
        Report(state, runs[index], display, programs.size() > 1 ? programs[index].name + "." : std::string());
    }
}

/// From a fresh user folder through the title, the hub and the level list to the first level's win and back.
void FirstLevel(benchmark::State& state, const Program& program, Display display) {
    const std::string play = FirstLevelPlay(program);
    std::vector<Run> runs;
    for (auto _ : state) {
        runs.push_back(RunGame(program, display, play));
    }
    Report(state, runs, display);
}

/// The play of the first level, then the profile, the roster and the market opened from the hub in turn, and the lines
/// of the play whose frames each measurement takes: from the tap that opens a screen through a second after it shows;
/// from the opening story's first tap through the wait after it, as its next scene comes; from the tap that ends the
/// opening story until the level's first lesson line shows; and from the wait for the worker's window over the first
/// win's results through the wait after it, as her figure comes.
struct ScreensPlay {
    std::string play;
    std::vector<std::tuple<std::string, int, int>> measured;
};

ScreensPlay OpenScreensPlay(const Program& program) {
    ScreensPlay result;
    std::string firstLevel = FirstLevelPlay(program);
    firstLevel.erase(firstLevel.rfind("quit\n"));
    std::istringstream lines(firstLevel);
    int line = 0;
    int previous = 0;
    // The line that ends the opening story, before the level's sign is waited for.
    int storyEnd = 0;
    // A measurement begun at its line, which takes the frames until the next command's too.
    std::optional<std::pair<std::string, int>> open;
    const auto isMeasured = [&](std::string_view name) {
        return std::ranges::any_of(result.measured, [name](const auto& entry) { return std::get<0>(entry) == name; });
    };
    for (std::string text; std::getline(lines, text);) {
        ++line;
        result.play += text + "\n";
        const bool isCommand = !text.starts_with("#") && !text.empty();
        if (open && isCommand && line != open->second) {
            result.measured.emplace_back(open->first, open->second, line);
            open.reset();
        }
        if (text.starts_with("tap Frame") && !isMeasured("story") && !open) {
            open.emplace("story", line);
        }
        if (text.starts_with("wait-for HUD/Sign/Board") && storyEnd == 0) {
            storyEnd = previous;
        }
        // The level's first lesson line comes once the loading screen has gone: beneath it the level draws its first
        // picture, and reads its patrons' figures, after its sign is made. The lesson's first step points its hand
        // at the herb basket as its line shows, so a play waits for either.
        if ((text.starts_with("wait-for Lesson/Box/Panel/Line") || text.starts_with("wait-for TutorialHands/Tap")) &&
            storyEnd != 0 && !isMeasured("loading")) {
            result.measured.emplace_back("loading", storyEnd, line);
        }
        if (text.starts_with("wait-for Screen/Worker/Panel/Continue") && !isMeasured("worker") && !open) {
            open.emplace("worker", line);
        }
        if (isCommand) {
            previous = line;
        }
    }
    const auto add = [&](const std::string& text) {
        result.play += text + "\n";
        return ++line;
    };
    add("tap List/Frame/Panel/Back");
    add("wait-for Hub/View/Buttons/Profile 10");
    add("wait 1.5");
    const auto openScreen = [&](const std::string& name, const std::string& button, const std::string& shown,
                                const std::string& close) {
        const int first = add("tap " + button);
        add("wait-for " + shown + " 10");
        const int last = add("wait 1");
        result.measured.emplace_back(name, first, last);
        add("tap " + close);
        add("wait 1.5");
    };
    openScreen("profile", "Hub/View/Buttons/Profile", "Screen/Frame/Panel/ProfileTab/Header/Avatar/Icon",
               "Screen/Frame/Panel/Close");
    openScreen("roster", "Hub/View/Buttons/Roster", "Roster/Frame/Panel/Tabs/Patrons/Label", "Roster/Frame/Panel/Back");
    const int first = add("tap Hub/View/Buttons/Market");
    add("wait-for Gem.Pouch_Listing_50/Buy 10");
    result.measured.emplace_back("market", first, add("wait 1"));
    add("quit");
    return result;
}

/// The window's size in the frame runs, a phone's upright, and how many runs each program makes.
constexpr const char* FrameRunSize = "540x960";
constexpr int FrameRuns = 5;

/// The longest frames of each moment of `OpenScreensPlay`, in a window of a phone's size with the engine's drawing: the
/// programs take turns, the first of each round alternating, so that each meets the same load. Each run's figures are
/// printed as they come; the counters give the least and the most of each program's runs.
void FrameTimes(benchmark::State& state, const Programs& programs) {
    std::vector<ScreensPlay> plays;
    for (const Program& program : programs) {
        plays.push_back(OpenScreensPlay(program));
    }
    std::vector<std::vector<Run>> runs(programs.size());
    // For each program, each moment's longest frames of its runs, CPU and wall.
    std::vector<std::map<std::string, std::vector<std::pair<double, double>>>> longest(programs.size());
    int round = 0;
    for (auto _ : state) {
        for (size_t turn = 0; turn < programs.size(); ++turn) {
            const size_t index = round % 2 == 0 ? turn : programs.size() - 1 - turn;
            const Testing::TemporaryFolder folder("fizzwick-bench");
            const std::string frameTimes = folder.Path() + "/frames";
            runs[index].push_back(
                RunGame(programs[index], Display::EngineDrawing, plays[index].play, {}, frameTimes, FrameRunSize));
            if (runs[index].back().exitCode != 0) {
                continue;
            }
            const std::vector<FrameCost> frames = ReadFrameTimes(frameTimes);
            std::cerr << programs[index].name << " at a load of " << LoadAverage() << ":";
            for (const auto& [name, first, last] : plays[index].measured) {
                const auto [cpu, wall] = LongestFrameOf(frames, first, last);
                longest[index][name].emplace_back(cpu, wall);
                std::cerr << " " << name << " " << cpu << " (" << wall << ")";
            }
            std::cerr << " ms\n";
        }
        ++round;
    }
    for (size_t index = 0; index < programs.size(); ++index) {
        const std::string prefix = programs.size() > 1 ? programs[index].name + "." : std::string();
        for (const auto& [name, figures] : longest[index]) {
            const auto [least, most] = std::ranges::minmax(figures, {}, &std::pair<double, double>::first);
            const auto [leastWall, mostWall] = std::ranges::minmax(figures, {}, &std::pair<double, double>::second);
            state.counters[prefix + name + "_longestFrameLeast_ms"] = least.first;
            state.counters[prefix + name + "_longestFrameMost_ms"] = most.first;
            state.counters[prefix + name + "_longestFrameWallLeast_ms"] = leastWall.second;
            state.counters[prefix + name + "_longestFrameWallMost_ms"] = mostWall.second;
        }
        Report(state, runs[index], Display::EngineDrawing, prefix);
    }
}

/// What a window alone holds, shown through its own surface or through SDL's accelerated renderer: a run of this
/// program with the flag, which prints the memory that the window added.
void BareWindow(benchmark::State& state, const std::string& kind) {
    std::vector<Run> runs;
    double added = 0.0;
    for (auto _ : state) {
        const Testing::TemporaryFolder folder("fizzwick-bench");
        const std::string output = folder.Path() + "/output";
        runs.push_back(RunToEnd({std::filesystem::read_symlink("/proc/self/exe").string(), BareWindowFlag + kind},
                                EnvironmentFor(Display::SdlRenderer, folder.Path() + "/cache"), output));
        std::ifstream(output) >> added;
    }
    Report(state, runs, std::nullopt);
    state.counters["added_MB"] = added;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Opens a window of the game's size, shows a few frames in it and prints how much memory that added at its peak.
int ShowBareWindow(std::string_view kind) {
    const double before = ResidentMegabytes();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return 1;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 518, 921, 0);
    SDL_Renderer* renderer = kind == "renderer" ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window == nullptr || (kind == "renderer" && renderer == nullptr)) {
        return 1;
    }
    for (int frame = 0; frame < 10; ++frame) {
        if (renderer != nullptr) {
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        } else {
            SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0);
            SDL_UpdateWindowSurface(window);
        }
    }
    std::cout << PeakMegabytesOf(getpid()) - before << '\n';
    return 0;
}

/// Each measurement of each program; starts alternate between the programs, so that they meet the same load.
void RegisterAll(const Programs& programs) {
    const auto displays = {Display::Windowless, Display::EngineDrawing, Display::SdlRenderer};
    for (const auto& [measurement, sharesCache] : {std::pair{"StartToTitle", false}, {"StartToTitleAgain", true}}) {
        for (const Display display : displays) {
            const std::string title = std::string(measurement) + "/" + NameOf(display);
            benchmark::RegisterBenchmark(title.c_str(), StartToTitle, programs, display, sharesCache)
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const Display display : displays) {
        for (const Program& program : programs) {
            const std::string title = std::string("FirstLevel/") + NameOf(display) + "/" + program.name;
            benchmark::RegisterBenchmark(title.c_str(), FirstLevel, program, display)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    Programs writing;
    for (const Program& program : programs) {
        if (WritesFrameTimes(program)) {
            writing.push_back(program);
        } else {
            std::cerr << program.name << ": " << program.path
                      << " cannot write its frame times (it has no --frame-times), so it gives no frame figures.\n";
        }
    }
    if (!writing.empty()) {
        benchmark::RegisterBenchmark("FrameTimes/EngineDrawing", FrameTimes, writing)
            ->Iterations(FrameRuns)
            ->Unit(benchmark::kMillisecond);
    }
    for (const char* kind : {"surface", "renderer"}) {
        benchmark::RegisterBenchmark((std::string("BareWindow/") + kind).c_str(), BareWindow, kind)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

} // namespace Quill::Host

int main(int argc, char** argv) {
    using namespace Quill::Host;
    std::optional<std::string> baseline;
    std::optional<std::string> baselineContent;
    std::vector<char*> arguments;
    for (int index = 0; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument.starts_with(BareWindowFlag)) {
            return ShowBareWindow(argument.substr(std::strlen(BareWindowFlag)));
        }
        if (argument.starts_with(BaselineFlag)) {
            baseline = std::string(argument.substr(std::strlen(BaselineFlag)));
        } else if (argument.starts_with(BaselineContentFlag)) {
            baselineContent = std::string(argument.substr(std::strlen(BaselineContentFlag)));
        } else {
            arguments.push_back(argv[index]);
        }
    }
    Programs programs;
    if (baseline) {
        const std::string content = baselineContent.value_or(ContentBeside(*baseline));
        if (!std::filesystem::is_regular_file(content + "/project.json")) {
            std::cerr << "There is no content for " << *baseline << " at " << content << "; give it with "
                      << BaselineContentFlag << "FOLDER.\n";
            return 2;
        }
        programs.push_back({"before", *baseline, content});
    }
    programs.push_back(
        {baseline ? "after" : "this", Quill::Testing::ProgramPath(), Quill::Testing::SourcePath("content")});
    const Quill::Testing::TemporaryFolder folder("fizzwick-bench");
    const Quill::Testing::VirtualDisplay display(folder.Path() + "/display");
    if (!display.IsOpen()) {
        std::cerr << "Xvfb did not start; it is needed for the window.\n";
        return 1;
    }
    RegisterAll(programs);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return anyRunFailed ? 1 : 0;
}
