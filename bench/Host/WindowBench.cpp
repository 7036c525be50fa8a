// The program as a player runs it: from its start to the title, and through the first level, in a window on a display
// of its own, beside the same runs without a window.
//
// Each run is a fresh program on a fresh user folder. In a window it draws either with the engine's own drawing
// (SDL_RENDER_DRIVER=software, which leaves the engine no accelerated renderer) or with SDL's accelerated renderer,
// whatever driver that finds. `--baseline=PROGRAM` runs an earlier build of the game beside this one, so that before
// and after are measured in one run on the same machine and content.
//
// Budgets: in a window with the engine's drawing, the CPU time to the title is at most 1.5 times that without a
// window, and the peak memory through the first level is under 150 MB. The splash before the title plays for 3.1 s
// of its own, which the wall time to the title includes.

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
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Quill::Host {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* BareWindowFlag = "--bare-window=";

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

/// The environment of this process, but for the render driver, which the engine's drawing names.
std::vector<std::string> EnvironmentFor(Display display) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!std::string_view(*variable).starts_with("SDL_RENDER_DRIVER=")) {
            variables.emplace_back(*variable);
        }
    }
    if (display == Display::EngineDrawing) {
        variables.emplace_back("SDL_RENDER_DRIVER=software");
    }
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

/// Plays `play` in the game at `program` on a fresh user folder.
Run RunGame(const std::string& program, Display display, const std::string& play) {
    const Testing::TemporaryFolder folder("fizzwick-bench");
    const std::string playPath = folder.Path() + "/bench.play";
    std::ofstream(playPath) << play;
    std::vector<std::string> arguments = {
        program,  "--content-dir", Testing::SourcePath("content"), "--user-dir", folder.Path() + "/user", "--seed", "1",
        "--play", playPath};
    if (display == Display::Windowless) {
        arguments.insert(arguments.end(), {"--headless", "--size", "540x960"});
    }
    const std::string output = folder.Path() + "/output";
    const Run run = RunToEnd(arguments, EnvironmentFor(display), output);
    if (run.exitCode != 0) {
        std::cerr << std::ifstream(output).rdbuf();
    }
    return run;
}

/// The first level as "tests/plays/first_level.play" plays it, without its screenshots.
std::string FirstLevelPlay() {
    std::ifstream file(Testing::SourcePath("tests/plays/first_level.play"));
    std::string play;
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with("screenshot")) {
            play += line + "\n";
        }
    }
    return play + "quit\n";
}

void Report(benchmark::State& state, const std::vector<Run>& runs) {
    double cpu = 0.0;
    double wall = 0.0;
    double peak = 0.0;
    int failed = 0;
    for (const Run& run : runs) {
        cpu += run.cpuSeconds;
        wall += run.wallSeconds;
        peak = std::max(peak, run.peakMegabytes);
        failed += run.exitCode == 0 ? 0 : 1;
    }
    const auto count = static_cast<double>(std::max<size_t>(1, runs.size()));
    state.counters["failed"] = failed;
    state.counters["cpu_s"] = cpu / count;
    state.counters["wall_s"] = wall / count;
    state.counters["peakRSS_MB"] = peak;
    state.counters["load"] = LoadAverage();
}

/// From the start of the program until the title answers, and out.
void StartToTitle(benchmark::State& state, const std::string& program, Display display) {
    std::vector<Run> runs;
    for (auto _ : state) {
        runs.push_back(RunGame(program, display, "wait-for Title/Play 10\nquit\n"));
    }
    Report(state, runs);
}

/// From a fresh user folder through the title, the hub and the level list to the first level's win and back.
void FirstLevel(benchmark::State& state, const std::string& program, Display display) {
    const std::string play = FirstLevelPlay();
    std::vector<Run> runs;
    for (auto _ : state) {
        runs.push_back(RunGame(program, display, play));
    }
    Report(state, runs);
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
                                EnvironmentFor(Display::SdlRenderer), output));
        std::ifstream(output) >> added;
    }
    Report(state, runs);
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

/// Each measurement of each program in turn, so that the programs meet the same load.
void RegisterAll(const std::vector<std::pair<std::string, std::string>>& programs) {
    const auto each = [&programs](const std::string& measurement, auto run, int iterations) {
        for (const Display display : {Display::Windowless, Display::EngineDrawing, Display::SdlRenderer}) {
            for (const auto& [name, program] : programs) {
                const std::string title = measurement + "/" + NameOf(display) + "/" + name;
                benchmark::RegisterBenchmark(title.c_str(), run, program, display)
                    ->Iterations(iterations)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    };
    each("StartToTitle", StartToTitle, 5);
    each("FirstLevel", FirstLevel, 1);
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
    std::vector<char*> arguments;
    for (int index = 0; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument.starts_with(BareWindowFlag)) {
            return ShowBareWindow(argument.substr(std::strlen(BareWindowFlag)));
        }
        if (argument.starts_with("--baseline=")) {
            baseline = std::string(argument.substr(std::strlen("--baseline=")));
        } else {
            arguments.push_back(argv[index]);
        }
    }
    const Quill::Testing::TemporaryFolder folder("fizzwick-bench");
    const Quill::Testing::VirtualDisplay display(folder.Path() + "/display");
    if (!display.IsOpen()) {
        std::cerr << "Xvfb did not start; it is needed for the window.\n";
        return 1;
    }
    std::vector<std::pair<std::string, std::string>> programs;
    if (baseline) {
        programs.emplace_back("before", *baseline);
    }
    programs.emplace_back(baseline ? "after" : "this", Quill::Testing::ProgramPath());
    RegisterAll(programs);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
