// The busiest level of the sample season, played without a window and without drawing, as fast as it goes; and the
// program itself, from its start to the title and through the first level.
//
// Budgets: the level runs at least 100 times faster than real time, its slowest 1% of frames take under an eighth of a
// 60 Hz frame (2.08 ms), and a frame without input allocates nothing in the median. The program's start to the title
// costs under 0.5 s of CPU, it stays under 150 MB, and after fifty levels in a row the memory is within 5% of what it
// was after the fifth, also with every frame drawn by the engine as in a window. A party of ten draws, revealed door by
// door, allocates no more in a frame than the level does. With every decoration bonus of the sample spawned, the level
// still runs at least 100 times faster than real time. No frame takes over 16 ms as the profile, the roster or the
// market opens over the hub, and none over 50 ms while the loading screen lies over the first level as it loads.

#include "Engine/Application.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Graphics/Rendering.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Parties/PartyCatalog.h"
#include "FW2/Core/Config/Parties/PartyConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"
#include "FW2/Core/Hub/VenueHubController.h"
#include "FW2/Core/Level/Decorations/DecorationBonusBehaviour.h"
#include "FW2/Core/Level/Decorations/DecorationDescriptor.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Onboarding/TutorialQueueTrack.h"
#include "FW2/Core/Roster/PartyHost/PartyHostSequenceController.h"
#include "FW2/Core/Roster/PartyHost/PartyHostUtility.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Shop/Decorations/DecorationCardSelectionController.h"
#include "FW2/Core/Shop/Decorations/DecorationMarkerSelectionController.h"
#include "FW2/Core/Widgets/SceneLoading/GameSceneLoaderInvoker.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/LevelPlayer.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Host/Drawing/SoftwareRenderDevice.h"
#include "Host/Play/PlayTargets.h"
#include "Support/AllocationCount.h"
#include "Support/Hand.h"
#include "Support/SourceTree.h"
#include "Support/TemporaryFolder.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Vellum/Core/Scenario/ScenarioTimeline.h"

#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace Quill::FW2 {

namespace {

using Clock = std::chrono::steady_clock;
using Testing::SampleSeasonKey;

using Testing::StepInput;

constexpr float FrameSeconds = Testing::FrameStepper::FrameSeconds;
constexpr double Megabyte = 1024.0 * 1024.0;

/// How long each frame took and how much it allocated.
struct FrameLog {
    std::vector<double> seconds;
    std::vector<size_t> quietAllocations;

    void Clear() {
        seconds.clear();
        quietAllocations.clear();
    }
};

double PercentileOf(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

double MeanOf(const std::vector<double>& values) {
    double sum = 0.0;
    for (const double value : values) {
        sum += value;
    }
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

/// The memory that the process holds now.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

/// With `LEVEL_BENCH_TRACE` set in the environment (to the number of stacks to tell, 40 if it is no number), the call
/// stacks of the allocations made in the quiet frames of the
/// busiest level's plays, kept on every thread while such a frame steps, and told on the standard error after the
/// figures: for each stack, in how many frames it allocated and how often. The memory for them is taken before the
/// first frame, so that keeping one takes none.
class QuietAllocationTrace {
public:
    static bool IsWanted() { return std::getenv("LEVEL_BENCH_TRACE") != nullptr; }
    /// As many stacks as the variable says, or 40.
    static size_t StacksWanted() {
        const char* wanted = std::getenv("LEVEL_BENCH_TRACE");
        const long count = wanted ? std::strtol(wanted, nullptr, 10) : 0;
        return count > 0 ? static_cast<size_t>(count) : 40;
    }

    QuietAllocationTrace() {
        _allocations.resize(MostAllocations);
        // The first unwinding loads what it unwinds with, which allocates.
        void* warm[Depth];
        backtrace(warm, Depth);
        Current() = this;
        Testing::WatchAllocations(&Watch);
    }

    QuietAllocationTrace(const QuietAllocationTrace&) = delete;

    ~QuietAllocationTrace() {
        Testing::WatchAllocations(nullptr);
        Current() = nullptr;
    }

    /// Keeps what the frame that steps next allocates, until `EndFrame`.
    void BeginFrame() {
        const std::lock_guard lock(_mutex);
        ++_frame;
        _isKeeping = true;
    }

    void EndFrame() {
        const std::lock_guard lock(_mutex);
        _isKeeping = false;
    }

    /// The stacks, those that allocated in the most frames first, as far as `most` of them. Nothing is kept after.
    void Tell(std::ostream& out, size_t most = 40) const;

private:
    static constexpr int Depth = 40;
    // This watcher, the count and the allocator's entry.
    static constexpr int Skipped = 3;
    static constexpr size_t MostAllocations = 1 << 17;

    struct Allocation {
        size_t frame = 0;
        int depth = 0;
        std::array<void*, Depth> stack{};
    };

    static QuietAllocationTrace*& Current() {
        static QuietAllocationTrace* current = nullptr;
        return current;
    }

    static void Watch() {
        if (QuietAllocationTrace* trace = Current()) {
            trace->Keep();
        }
    }

    void Keep() {
        const std::lock_guard lock(_mutex);
        if (!_isKeeping) {
            return;
        }
        if (_kept == _allocations.size()) {
            ++_dropped;
            return;
        }
        Allocation& allocation = _allocations[_kept++];
        allocation.frame = _frame;
        allocation.depth = backtrace(allocation.stack.data(), Depth);
    }

    std::vector<Allocation> _allocations;
    size_t _kept = 0;
    size_t _dropped = 0;
    size_t _frame = 0;
    bool _isKeeping = false;
    mutable std::mutex _mutex;
};

/// The functions, innermost first, at each of `addresses` of this program and the libraries it loaded, as the
/// symbolizer of the tool chain names them from the symbols and the line tables that the build has.
std::map<void*, std::vector<std::string>> FunctionsAt(const std::set<void*>& addresses) {
    struct Module {
        std::string path;
        uintptr_t base = 0;
        uintptr_t start = 0;
        uintptr_t end = 0;
    };
    std::vector<Module> modules;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t /*size*/, void* data) {
            auto& found = *static_cast<std::vector<Module>*>(data);
            for (int index = 0; index < info->dlpi_phnum; ++index) {
                const ElfW(Phdr)& header = info->dlpi_phdr[index];
                if (header.p_type == PT_LOAD) {
                    const uintptr_t start = info->dlpi_addr + header.p_vaddr;
                    // The program itself has no name here; the symbolizer's own link would name the symbolizer.
                    const std::string path = info->dlpi_name && *info->dlpi_name
                                                 ? std::string(info->dlpi_name)
                                                 : std::filesystem::read_symlink("/proc/self/exe").string();
                    found.push_back({path, info->dlpi_addr, start, start + header.p_memsz});
                }
            }
            return 0;
        },
        &modules);
    const Testing::TemporaryFolder folder("fizzwick-trace");
    const std::string input = folder.Path() + "/addresses";
    const std::string output = folder.Path() + "/functions";
    std::vector<void*> asked;
    {
        std::ofstream lines(input);
        for (void* address : addresses) {
            const auto at = reinterpret_cast<uintptr_t>(address);
            const auto module =
                std::ranges::find_if(modules, [&](const Module& m) { return at >= m.start && at < m.end; });
            if (module == modules.end()) {
                continue;
            }
            // A return address: the call is the byte before it.
            lines << '"' << module->path << "\" 0x" << std::hex << (at - module->base - 1) << std::dec << '\n';
            asked.push_back(address);
        }
    }
    const std::string command = "llvm-symbolizer --demangle < '" + input + "' > '" + output + "'";
    std::map<void*, std::vector<std::string>> functions;
    if (std::system(command.c_str()) != 0) {
        std::cerr << "The trace's addresses could not be named (" << command << ").\n";
        return functions;
    }
    // Each address gives a pair of lines for each function inlined there, then an empty line.
    std::ifstream named(output);
    size_t index = 0;
    std::string function;
    std::string place;
    while (index < asked.size() && std::getline(named, function)) {
        if (function.empty()) {
            ++index;
            continue;
        }
        std::getline(named, place);
        // The library's own workings and the allocator's say nothing of who asked for the memory.
        if (function.starts_with("std::") || function.starts_with("__gnu_cxx::") ||
            function.starts_with("operator new") || function == "allocate" || function == "malloc") {
            functions[asked[index]];
            continue;
        }
        // Without its parameters: a name is enough to find it, with its file and line.
        for (size_t at = function.find("(anonymous namespace)"); at != std::string::npos;
             at = function.find("(anonymous namespace)")) {
            function.replace(at, std::strlen("(anonymous namespace)"), "{anonymous}");
        }
        function = function.substr(0, function.find('('));
        functions[asked[index]].push_back(function + "  " + place.substr(place.find_last_of('/') + 1));
    }
    return functions;
}

void QuietAllocationTrace::Tell(std::ostream& out, size_t most) const {
    // Keeping an allocation takes the lock, which telling holds while it allocates.
    Testing::WatchAllocations(nullptr);
    const std::lock_guard lock(_mutex);
    std::set<void*> addresses;
    for (size_t index = 0; index < _kept; ++index) {
        const Allocation& allocation = _allocations[index];
        addresses.insert(allocation.stack.begin() + Skipped, allocation.stack.begin() + allocation.depth);
    }
    const std::map<void*, std::vector<std::string>> functions = FunctionsAt(addresses);
    struct Site {
        std::set<size_t> frames;
        size_t allocations = 0;
    };
    std::map<std::string, Site> sites;
    std::map<std::string, Site> firsts;
    std::set<size_t> frames;
    for (size_t index = 0; index < _kept; ++index) {
        const Allocation& allocation = _allocations[index];
        std::ostringstream stack;
        for (int depth = Skipped; depth < allocation.depth; ++depth) {
            const auto found = functions.find(allocation.stack[static_cast<size_t>(depth)]);
            if (found == functions.end()) {
                stack << "    ?\n";
                continue;
            }
            for (const std::string& function : found->second) {
                stack << "    " << function << '\n';
            }
        }
        Site& site = sites[stack.str()];
        site.frames.insert(allocation.frame);
        ++site.allocations;
        // Each frame counts once more under the first of its allocations: a frame that allocates goes quiet only
        // once each of its stacks does, and the first is where to begin.
        if (frames.insert(allocation.frame).second) {
            firsts[stack.str()].frames.insert(allocation.frame);
        }
    }
    const auto tell = [&](const std::map<std::string, Site>& stacks) {
        std::vector<std::pair<const std::string*, const Site*>> ranked;
        for (const auto& [stack, site] : stacks) {
            ranked.emplace_back(&stack, &site);
        }
        std::ranges::sort(ranked, [](const auto& a, const auto& b) {
            return std::pair(a.second->frames.size(), a.second->allocations) >
                   std::pair(b.second->frames.size(), b.second->allocations);
        });
        for (size_t index = 0; index < std::min(most, ranked.size()); ++index) {
            out << "\n"
                << ranked[index].second->frames.size() << " frames, " << ranked[index].second->allocations
                << " allocations:\n"
                << *ranked[index].first;
        }
    };
    out << "Quiet frames that allocated: " << frames.size() << ", of " << _frame << "; allocations " << _kept;
    if (_dropped > 0) {
        out << " and " << _dropped << " more past the trace's room";
    }
    out << "; " << sites.size() << " stacks\n\nThe frames by the stack of their first allocation:\n";
    tell(firsts);
    out << "\nThe stacks by the frames in which they allocated:\n";
    tell(sites);
}

/// The game's services on the sample content in a throwaway user folder, with the clock and the random numbers fixed.
/// It steps in frames of its own length, a 60th of a second, whatever a player asks for.
class Game : public Testing::FrameStepper {
public:
    Game() : _application({.contentFolders = {Testing::SourcePath("content")}, .userFolder = _userFolder.Path()}) {
        _previousSink = Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                ++_errorCount;
                std::cerr << "error: " << message << '\n';
            }
        });
        Global<WallClock>().Fix(DateTime(2024, 5, 1, 12));
        Global<SystemInfo>().languageCode = "en";
        Random::SeedRun(1);
        Screen::SetSize(540, 960);
        Host::ProvideDrawingPorts();
        Global<AssetStore>().AddFile(GameScene::Bootloader.Path() + ".json", Testing::GameBootSceneJson());
        Platform::InstallStandIns();
        _application.Boot();
        const Handle<GameSceneController> boot =
            Global<SceneManager>().FindObject("Controller")->RequireComponent<GameSceneController>();
        // The saves are read on the worker thread, which frames stepped as fast as they go would outrun.
        for (int frame = 0; frame < 600 && !boot->IsInitialized(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        StepUntil([&] { return boot->IsInitialized(); });
        const Ref<IChapterDefinition> chapter = Testing::FindSampleChapter("c01");
        Testing::GameTest::ChapterSave("c01")->AddResource(chapter->Config()->Appetizer());
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    }

    Game(const Game&) = delete;

    ~Game() override { Log::SetSink(_previousSink); }

    /// Steps one frame, and notes its time and, if nobody touched the screen, its allocations in the log if there is
    /// one.
    void Step(StepInput input = StepInput::None) {
        QuietAllocationTrace* const trace = _log && input == StepInput::None ? _trace : nullptr;
        if (trace) {
            trace->BeginFrame();
        }
        const size_t allocationsBefore = Testing::AllocationCount();
        const Clock::time_point start = Clock::now();
        _application.Step(FrameSeconds);
        const Clock::time_point end = Clock::now();
        // Taken before the log grows, which allocates too.
        const size_t allocations = Testing::AllocationCount() - allocationsBefore;
        if (trace) {
            trace->EndFrame();
        }
        if (_device) {
            Rendering::DrawFrame();
            _device->FinishFrame();
        }
        if (!_log) {
            return;
        }
        _log->seconds.push_back(std::chrono::duration<double>(end - start).count());
        if (input == StepInput::None) {
            _log->quietAllocations.push_back(allocations);
        }
    }

    /// The same game time in frames of the bench's own length.
    void StepFrames(int frames, float secondsEach, StepInput input) override {
        const long count = std::max(1L, std::lround(static_cast<float>(frames) * secondsEach / FrameSeconds));
        for (long frame = 0; frame < count; ++frame) {
            Step(input);
        }
    }

    void StepUntil(const Function<bool()>& condition, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            Step();
        }
        if (!condition()) {
            throw std::runtime_error("The game did not get where it was going.");
        }
    }

    /// From now on draws every frame after its time is taken, with the engine's own drawing as in a window.
    void DrawEachFrame() {
        _device = New<Host::SoftwareRenderDevice>(true);
        ProvidePort<IRenderDevice>(_device);
    }

    void SetLog(FrameLog* log) { _log = log; }
    /// Keeps the stacks of what the quiet frames of the log allocate in `trace`, or nowhere.
    void SetTrace(QuietAllocationTrace* trace) { _trace = trace; }
    int ErrorCount() const { return _errorCount; }

private:
    // Declared before the application, which writes its settings there as it ends, so that it goes after it.
    Testing::TemporaryFolder _userFolder{"fizzwick-bench"};
    Application _application;
    Log::Sink _previousSink;
    FrameLog* _log = nullptr;
    QuietAllocationTrace* _trace = nullptr;
    int _errorCount = 0;
    Ref<Host::SoftwareRenderDevice> _device;
};

/// A level of the sample season, in one of its variants.
struct LevelChoice {
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    Ref<ILevelDefinition> level;
    Ref<ILevelVariant> variant;

    std::string Name() const { return chapter->Key() + " " + level->Key() + " " + variant->ListElementLabel(); }
};

/// Who comes in and what happens, counted from the timeline's markers and the variant's mutators.
int BusynessOf(const ILevelVariant& variant) {
    int count = static_cast<int>(variant.Mutators().size());
    if (const Ref<ScenarioTimelineBase>& timeline = variant.Timeline()) {
        for (const Handle<IPlayableSequence>& track : timeline->Children()) {
            count += static_cast<int>(track->Events().size());
        }
    }
    return count;
}

/// Whether the variant has a lesson of its own: a scripted one, one in its timeline, or the contextual lesson of a
/// level that can be lost at once.
bool HasLesson(const ILevelVariant& variant) {
    const auto* concrete = dynamic_cast<const LevelVariant*>(&variant);
    if ((concrete && concrete->HasGameplayTutorial()) || variant.FailFlags() != Constants::FailFlags::None) {
        return true;
    }
    const Ref<ScenarioTimelineBase>& timeline = variant.Timeline();
    return timeline && std::ranges::any_of(timeline->Children(), [](const Handle<IPlayableSequence>& track) {
               return track.Is<TutorialQueueTrack>();
           });
}

/// The variant that has the most going on; of those alike, the one that lasts longest. Only variants that `counts`
/// takes, if it is given.
LevelChoice BusiestLevel(const Function<bool(const ILevelVariant&)>& counts = {}) {
    const Ref<ISeasonDefinition> season = Testing::GameTest::Config()->Content()->Seasons()->GetSeason(SampleSeasonKey);
    LevelChoice busiest;
    std::pair<int, int> most{-1, -1};
    for (const Ref<ChapterDefinition>& chapter : season->Config()->Chapters()->Chapters()) {
        if (!chapter->Config()->Levels()) {
            continue;
        }
        for (const Ref<LevelDefinition>& level : chapter->Config()->Levels()->Levels()) {
            for (const Ref<LevelVariant>& variant : level->Config()->Variants()) {
                const std::pair<int, int> busyness{BusynessOf(*variant), variant->LimitValue()};
                if (busyness > most && (!counts || counts(*variant))) {
                    most = busyness;
                    busiest = {season, chapter, level, variant};
                }
            }
        }
    }
    if (!busiest.variant) {
        throw std::runtime_error("The sample season has no such level.");
    }
    return busiest;
}

/// Opens the level as the level list does, and gives its scene once that is ready.
Handle<GameSceneInstance> OpenLevel(Game& game, const LevelChoice& choice) {
    const Ref<VenueGameplayOptions> options =
        New<VenueGameplayOptions>(choice.season, choice.chapter, choice.level, choice.variant);
    const Handle<GameSceneInstance> instance =
        GameSceneManager::Instance()
            ->LoadGameScene(GameScene::VenueGameplay, GameSceneLoadMode::Additive,
                            {{std::string(VenueGameplayOptions::ParamKey), AnyValue(options)}})
            ->Owner();
    game.StepUntil([&] { return instance->IsInitialized(); });
    return instance;
}

void CloseLevel(Game& game, const Handle<GameSceneInstance>& instance) {
    GameSceneManager::Instance()->UnloadGameScene(instance);
    game.StepUntil([&] { return !instance; });
}

/// Opens the level, plays it to its end and closes it again, at the pace given or else within a frame of each move.
/// True if it was won. Only the frames of play go into the log, not those of loading and closing.
bool PlayLevel(Game& game, const LevelChoice& choice, FrameLog& log,
               const std::optional<Testing::LevelPlayer::Pace>& pace = std::nullopt) {
    const Handle<GameSceneInstance> instance = OpenLevel(game, choice);
    const Handle<VenueGameplayController> gameplay =
        Global<SceneManager>().FindObject("Gameplay")->RequireComponent<VenueGameplayController>();

    constexpr float MostSeconds = 600.0f;
    Testing::LevelPlayer player(game);
    if (pace) {
        player.SetPace(*pace);
    }
    game.SetLog(&log);
    player.PlayToEnd(MostSeconds);
    game.SetLog(nullptr);
    const bool isWon =
        gameplay->State() == GameplayState::Ended && gameplay->LevelDirector()->RootSession()->Result()->IsSuccess();

    CloseLevel(game, instance);
    return isWon;
}

/// The busiest level, played through as often as the benchmark asks.
void PlayTheBusiestLevel(benchmark::State& state, const std::optional<Testing::LevelPlayer::Pace>& pace) {
    Game game;
    const LevelChoice choice = BusiestLevel();
    FrameLog log;
    std::optional<QuietAllocationTrace> trace;
    if (QuietAllocationTrace::IsWanted()) {
        game.SetTrace(&trace.emplace());
    }
    int won = 0;
    for (auto _ : state) {
        won += PlayLevel(game, choice, log, pace) ? 1 : 0;
    }
    game.SetTrace(nullptr);
    if (trace) {
        std::cerr << (pace ? "At a person's pace. " : "At the bench's own pace. ");
        trace->Tell(std::cerr, QuietAllocationTrace::StacksWanted());
    }
    double wallSeconds = 0.0;
    for (const double seconds : log.seconds) {
        wallSeconds += seconds;
    }
    const double gameSeconds = static_cast<double>(log.seconds.size()) * FrameSeconds;
    std::vector<double> quiet(log.quietAllocations.begin(), log.quietAllocations.end());
    const auto allocating = std::ranges::count_if(log.quietAllocations, [](size_t count) { return count > 0; });

    state.SetLabel(choice.Name());
    state.counters["won"] = won;
    state.counters["errors"] = game.ErrorCount();
    state.counters["timesRealTime"] = gameSeconds / wallSeconds;
    state.counters["p50_us"] = PercentileOf(log.seconds, 0.5) * 1e6;
    state.counters["p99_us"] = PercentileOf(log.seconds, 0.99) * 1e6;
    state.counters["max_us"] = PercentileOf(log.seconds, 1.0) * 1e6;
    state.counters["quietAllocs_p50"] = PercentileOf(quiet, 0.5);
    state.counters["quietAllocs_mean"] = MeanOf(quiet);
    state.counters["quietAllocs_max"] = PercentileOf(quiet, 1.0);
    state.counters["quietAllocating_pct"] =
        100.0 * static_cast<double>(allocating) / static_cast<double>(std::max<size_t>(1, quiet.size()));
    state.counters["peakRSS_MB"] = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_maxrss) / 1024.0;
    }();
}

/// By a player who acts within a frame of each move.
void PlayBusiestLevel(benchmark::State& state) {
    PlayTheBusiestLevel(state, std::nullopt);
}
BENCHMARK(PlayBusiestLevel)->Iterations(3)->Unit(benchmark::kMillisecond);

/// By a player at a person's pace, 1.2 s from one action to the next, whose patrons wait longer and run low on hearts:
/// its quiet frames are those of a person who looks before a tap.
void PlayBusiestLevelAtAPersonsPace(benchmark::State& state) {
    PlayTheBusiestLevel(state, Testing::LevelPlayer::Pace{});
}
BENCHMARK(PlayBusiestLevelAtAPersonsPace)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Plays the level through with its lessons as often as the benchmark asks, and times the frames in which a lesson
/// lights something up.
void PlayWithLessons(benchmark::State& state, Game& game, const LevelChoice& choice) {
    FrameLog log;
    std::vector<size_t> lighting;
    const Ref<Object> listener = New<Object>();
    const Subscription highlights = GameSessionEventBroadcaster::Subscribe<Ref<OnTutorialSetHighlightEventData>>(
        listener, [&](const Ref<OnTutorialSetHighlightEventData>&) { lighting.push_back(log.seconds.size()); });
    int won = 0;
    for (auto _ : state) {
        won += PlayLevel(game, choice, log) ? 1 : 0;
    }
    double wallSeconds = 0.0;
    for (const double seconds : log.seconds) {
        wallSeconds += seconds;
    }
    std::vector<double> lit;
    for (const size_t frame : lighting) {
        if (frame < log.seconds.size()) {
            lit.push_back(log.seconds[frame]);
        }
    }
    state.SetLabel(choice.Name());
    state.counters["won"] = won;
    state.counters["errors"] = game.ErrorCount();
    state.counters["timesRealTime"] = static_cast<double>(log.seconds.size()) * FrameSeconds / wallSeconds;
    state.counters["p99_us"] = PercentileOf(log.seconds, 0.99) * 1e6;
    state.counters["highlightFrames"] = static_cast<double>(lit.size());
    state.counters["highlightFrame_max_us"] = PercentileOf(lit, 1.0) * 1e6;
}

/// The busiest level that has a lesson, for a player who has been through a first lesson elsewhere, as a level's
/// contextual lesson asks.
void PlayBusiestLessonLevel(benchmark::State& state) {
    Game game;
    Testing::GameTest::Save()->Onboarding()->TryCompleteTutorial("hub_welcome");
    PlayWithLessons(state, game, BusiestLevel(HasLesson));
}
BENCHMARK(PlayBusiestLessonLevel)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The first level's first variant, with the scripted lesson and the one in its timeline, which lights the herb basket
/// and the water jug, for a new player.
void PlayFirstShiftWithItsLessons(benchmark::State& state) {
    Game game;
    const Ref<ISeasonDefinition> season = Testing::GameTest::Config()->Content()->Seasons()->GetSeason(SampleSeasonKey);
    const Ref<IChapterDefinition> chapter = Testing::FindSampleChapter("c01");
    const Ref<ILevelDefinition> level = chapter->Config()->GetLevel("l01");
    PlayWithLessons(
        state, game,
        {season, chapter, level, level->Config()->GetVariant(Constants::LevelVariantType::VariantForKey("v1"))});
}
BENCHMARK(PlayFirstShiftWithItsLessons)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The first venue's hub, open and settled.
Handle<GameSceneInstance> OpenFirstHub(Game& game) {
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(Testing::GameTest::Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
    options->SetChapter(Testing::FindSampleChapter("c01"));
    const Handle<GameSceneInstance> hub =
        GameSceneManager::Instance()
            ->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive,
                            {{std::string(VenueHubSceneOptions::ParamKey), AnyValue(options)}})
            ->Owner();
    game.StepUntil([&] { return hub->IsInitialized(); });
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
    }
    return hub;
}

double LongestMillisecondsOf(const FrameLog& log) {
    return log.seconds.empty() ? 0.0 : *std::ranges::max_element(log.seconds) * 1000.0;
}

/// The longest frame of opening the profile, the roster and the market over the first venue's hub, from the request
/// until the screen is ready and ten frames more; the first opening of each reads its files, as on a player's first
/// visit, and four more follow it.
void OpenScreens(benchmark::State& state) {
    Game game;
    Testing::PassTodaysLoginCalendar();
    OpenFirstHub(game);
    for (auto _ : state) {
        for (const GameScene* screen : {&GameScene::Profile, &GameScene::PatronWorkerUI, &GameScene::Market}) {
            double again = 0.0;
            for (int opening = 0; opening < 5; ++opening) {
                FrameLog log;
                game.SetLog(&log);
                const Handle<GameSceneInstance> instance =
                    GameSceneManager::Instance()->LoadGameScene(*screen, GameSceneLoadMode::Additive)->Owner();
                game.StepUntil([&] { return instance->IsInitialized(); });
                for (int frame = 0; frame < 10; ++frame) {
                    game.Step();
                }
                game.SetLog(nullptr);
                if (opening == 0) {
                    state.counters[screen->Key() + "_longestFrame_ms"] = LongestMillisecondsOf(log);
                } else {
                    again = std::max(again, LongestMillisecondsOf(log));
                }
                CloseLevel(game, instance);
            }
            state.counters[screen->Key() + "_longestFrameAgain_ms"] = again;
        }
    }
    state.counters["errors"] = game.ErrorCount();
}
BENCHMARK(OpenScreens)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The longest frame while the loading screen between root scenes lies over the first level as it loads, as after the
/// opening story, from the request until the loading screen has gone.
void FirstLevelUnderItsLoadingScreen(benchmark::State& state) {
    Game game;
    const Ref<ISeasonDefinition> season = Testing::GameTest::Config()->Content()->Seasons()->GetSeason(SampleSeasonKey);
    const Ref<IChapterDefinition> chapter = Testing::FindSampleChapter("c01");
    const Ref<ILevelDefinition> level = chapter->Config()->GetLevel("l01");
    const Ref<VenueGameplayOptions> options = New<VenueGameplayOptions>(
        season, chapter, level, level->Config()->GetVariant(Constants::LevelVariantType::VariantForKey("v1")));
    for (auto _ : state) {
        FrameLog log;
        game.SetLog(&log);
        const Handle<GameSceneInstance> instance =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::VenueGameplay, GameSceneLoadMode::Additive,
                                {{std::string(VenueGameplayOptions::ParamKey), AnyValue(options)}},
                                LoadingDisplay(GameScene::TransitionLoader))
                ->Owner();
        game.StepUntil(
            [&] { return instance && instance->IsInitialized() && !Global<SceneManager>().FindObject("Loading"); });
        game.SetLog(nullptr);
        state.counters["longestFrame_ms"] = LongestMillisecondsOf(log);
        state.counters["frames"] = static_cast<double>(log.seconds.size());
        CloseLevel(game, instance);
    }
    state.counters["errors"] = game.ErrorCount();
}
BENCHMARK(FirstLevelUnderItsLoadingScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The busiest level with both of the first venue's decorations owned, so that every decoration bonus of the sample,
/// the lantern's patience and the tip jar's tips, is spawned for each attempt and applied to its patrons.
void PlayBusiestLevelWithEveryDecorationBonus(benchmark::State& state) {
    Game game;
    const Ref<IChapterDefinition> chapter = Testing::FindSampleChapter("c01");
    for (const char* key : {"glow_lantern", "tip_jar"}) {
        Ref<IDecorationSaveData> record;
        Testing::GameTest::ChapterSave("c01")->TryAcquireDecoration(
            chapter->Config()->Decorations()->GetDecoration(key), &IAcquisitionChannel::Shop, record);
    }
    const LevelChoice choice = BusiestLevel();
    FrameLog log;
    int won = 0;
    size_t bonuses = 0;
    for (auto _ : state) {
        const Handle<GameSceneInstance> instance = OpenLevel(game, choice);
        for (int frame = 0; frame < 10; ++frame) {
            game.Step();
        }
        bonuses = Global<SceneManager>().FindComponents<DecorationBonusBehaviour>().size();
        const Handle<VenueGameplayController> gameplay =
            Global<SceneManager>().FindObject("Gameplay")->RequireComponent<VenueGameplayController>();
        Testing::LevelPlayer player(game);
        game.SetLog(&log);
        player.PlayToEnd(600.0f);
        game.SetLog(nullptr);
        won +=
            gameplay->State() == GameplayState::Ended && gameplay->LevelDirector()->RootSession()->Result()->IsSuccess()
                ? 1
                : 0;
        CloseLevel(game, instance);
    }
    double wallSeconds = 0.0;
    for (const double seconds : log.seconds) {
        wallSeconds += seconds;
    }
    state.SetLabel(choice.Name());
    state.counters["bonuses"] = static_cast<double>(bonuses);
    state.counters["won"] = won;
    state.counters["errors"] = game.ErrorCount();
    state.counters["timesRealTime"] = static_cast<double>(log.seconds.size()) * FrameSeconds / wallSeconds;
    state.counters["p99_us"] = PercentileOf(log.seconds, 0.99) * 1e6;
}
BENCHMARK(PlayBusiestLevelWithEveryDecorationBonus)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The processor time of this process.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// What `steps` cost in processor time and allocations.
std::pair<double, size_t> CostOf(const Function<void()>& steps) {
    const size_t allocationsBefore = Testing::AllocationCount();
    const double before = CpuSeconds();
    steps();
    return {CpuSeconds() - before, Testing::AllocationCount() - allocationsBefore};
}

/// In the first venue's hub: decoration mode entered, the lantern's build mode opened and cancelled, and decoration
/// mode left, each by the click that its button hands its handler; beside it, Play's click opening the level list.
/// Each includes the frames until it has settled.
void HubBuildModeAgainstLevelList(benchmark::State& state) {
    Game game;
    Testing::PassTodaysLoginCalendar();
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(Testing::GameTest::Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
    options->SetChapter(Testing::FindSampleChapter("c01"));
    const Handle<GameSceneInstance> hub =
        GameSceneManager::Instance()
            ->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive,
                            {{std::string(VenueHubSceneOptions::ParamKey), AnyValue(options)}})
            ->Owner();
    game.StepUntil([&] { return hub->IsInitialized(); });
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
    }
    const auto isActive = [](const char* path) {
        const Handle<SceneObject> object = Global<SceneManager>().FindObject(path, Inactive::Include);
        return object && object->IsActiveInHierarchy();
    };
    // Each click goes to the handler that its button binds, and waits for that handler as a button's click does.
    const auto click = [](const Handle<IUIResolver>& resolver) {
        const Ref<UIButtonClickEvent> event = New<UIButtonClickEvent>(nullptr);
        event->SetResolvers({resolver});
        return event;
    };
    const auto find = [](const char* path) { return Global<SceneManager>().FindObject(path, Inactive::Include); };
    const Handle<VenueHubController> hubController = find("Hub")->RequireComponent<VenueHubController>();
    const Handle<DecorationMarkerSelectionController> markers =
        find("Hub/Build")->RequireComponent<DecorationMarkerSelectionController>();
    const Handle<DecorationCardSelectionController> cards =
        find("Hub/Build")->RequireComponent<DecorationCardSelectionController>();
    const Handle<DecorationMarker> lantern =
        find("Hub/View/DecorationMode/Lantern")->RequireComponent<DecorationMarker>();
    const Handle<DecorationCard> firstCard =
        find("Hub/View/BuildMode/Panel/FirstBuild/Slot/Card")->RequireComponent<DecorationCard>();
    const Handle<GameSceneLoaderInvoker> levelList =
        find("Loaders/LevelList")->RequireComponent<GameSceneLoaderInvoker>();
    std::vector<double> buildSeconds;
    std::vector<double> listSeconds;
    std::vector<double> buildAllocations;
    std::vector<double> listAllocations;
    const auto waitFor = [&](const char* what, const Function<bool()>& condition) {
        try {
            game.StepUntil(condition);
        } catch (const std::runtime_error&) {
            throw std::runtime_error(std::string("The hub did not reach ") + what + ".");
        }
    };
    for (auto _ : state) {
        const auto [buildCpu, buildAllocs] = CostOf([&] {
            hubController->OnDecorateButtonPressed(click(hubController));
            waitFor("decoration mode", [&] { return isActive("Hub/View/DecorationMode/Lantern/Xp"); });
            lantern->OnButtonPressed(click(lantern));
            // Until the card has its picture and the venue shows the lantern that the card previews.
            waitFor("build mode", [&] {
                const Handle<DecorationDescriptor> spot = hubController->PreviewedDecoration();
                return firstCard->ActiveIcon() && spot && spot->ActivePreview() && spot->ActivePreview()->View();
            });
            cards->OnCancelButtonPressed(click(cards));
            waitFor("the end of build mode", [&] { return !isActive("Hub/View/BuildMode"); });
            markers->OnBackButtonPressed(click(markers));
            waitFor("the hub's buttons", [&] { return isActive("Hub/View/Buttons/Play"); });
        });
        const auto [listCpu, listAllocs] = CostOf([&] {
            levelList->LoadGameSceneOnButtonClick(click(levelList));
            waitFor("the level list", [&] { return isActive("List/Frame/Panel/Stars/Play"); });
        });
        GameSceneManager::Instance()->UnloadGameScene(GameSceneUtility::GetGameSceneInstance(GameScene::LevelList));
        game.StepUntil([&] { return !GameSceneUtility::GetGameSceneInstance(GameScene::LevelList); });
        for (int frame = 0; frame < 30; ++frame) {
            game.Step();
        }
        buildSeconds.push_back(buildCpu);
        buildAllocations.push_back(static_cast<double>(buildAllocs));
        listSeconds.push_back(listCpu);
        listAllocations.push_back(static_cast<double>(listAllocs));
    }
    state.counters["errors"] = game.ErrorCount();
    // The first entry makes the card's picture and the preview, which later ones reuse.
    state.counters["buildMode_first_cpu_ms"] = buildSeconds.front() * 1e3;
    state.counters["buildMode_first_allocs"] = buildAllocations.front();
    state.counters["levelList_first_cpu_ms"] = listSeconds.front() * 1e3;
    state.counters["levelList_first_allocs"] = listAllocations.front();
    state.counters["buildMode_cpu_ms"] = PercentileOf(buildSeconds, 0.5) * 1e3;
    state.counters["buildMode_allocs"] = PercentileOf(buildAllocations, 0.5);
    state.counters["levelList_cpu_ms"] = PercentileOf(listSeconds, 0.5) * 1e3;
    state.counters["levelList_allocs"] = PercentileOf(listAllocations, 0.5);
}
BENCHMARK(HubBuildModeAgainstLevelList)->Iterations(5)->Unit(benchmark::kMillisecond);

/// The busiest level paused while a patron waits at the counter, when nothing at all happens: what its frames allocate.
void PausedLevel(benchmark::State& state) {
    constexpr int Frames = 600;
    Game game;
    const LevelChoice choice = BusiestLevel();
    const Handle<GameSceneInstance> instance = OpenLevel(game, choice);
    game.StepUntil([] { return Host::PlayTargets::Exists("Shop/Left/Bubble/Root/Back"); }, 60 * 30);
    Testing::Hand::Mouse(game).Tap(Host::PlayTargets::PlaceOf("PauseButton"));
    // The window's opening effect runs its course first.
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
    }
    FrameLog log;
    game.SetLog(&log);
    for (auto _ : state) {
        for (int frame = 0; frame < Frames; ++frame) {
            game.Step();
        }
    }
    game.SetLog(nullptr);
    state.counters["paused"] = Host::PlayTargets::Exists("Pause/Window") ? 1 : 0;
    state.counters["allocs_max"] =
        static_cast<double>(log.quietAllocations.empty() ? 0 : std::ranges::max(log.quietAllocations));
    state.counters["allocatingFrames"] =
        static_cast<double>(std::ranges::count_if(log.quietAllocations, [](size_t count) { return count > 0; }));
    state.counters["frames"] = static_cast<double>(log.quietAllocations.size());
    state.counters["p50_us"] = PercentileOf(log.seconds, 0.5) * 1e6;
    CloseLevel(game, instance);
}
BENCHMARK(PausedLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A party of ten draws revealed on the party screen, each door let open, its guest seen in the lobby and a tap on
/// the background for the next: what its frames allocate, beside a level's.
void PartyRevealOfTenDraws(benchmark::State& state) {
    Game game;
    FrameLog log;
    for (auto _ : state) {
        const Handle<GameSceneInstance> screen =
            GameSceneManager::Instance()->LoadGameScene(GameScene::PartyHost, GameSceneLoadMode::Additive, {})->Owner();
        game.StepUntil([&] { return screen->IsInitialized(); });
        const AssetOperationOf<SceneObject> loading =
            AssetReference("templates/party/PartySequence")
                .InstantiateAsync({.parent = Global<SceneManager>().FindObject("Screen")});
        game.StepUntil([&] { return loading.IsDone(); });
        Global<SceneManager>().FindObject("Screen")->RequireComponent<UINavigationStack>()->Push(loading.Result());
        const Handle<PartyHostSequenceController> reveal =
            loading.Result()->RequireComponent<PartyHostSequenceController>();
        // Two shindigs' draws, as one party of ten: the first brings new patrons, the second mostly their tokens.
        PartyDrawRequest request{.party =
                                     Testing::GameTest::Config()->Content()->Parties()->GetParty("shindig")->Config()};
        PartyHostUtility::Pull(request, 0);
        PartyHostUtility::Pull(request, 0);
        reveal->Initialize(request);
        game.SetLog(&log);
        while (!reveal->IsShowingResults()) {
            for (int frame = 0; frame < 150; ++frame) {
                game.Step();
            }
            reveal->OnBackgroundPressed(nullptr);
        }
        for (int frame = 0; frame < 120; ++frame) {
            game.Step();
        }
        game.SetLog(nullptr);
        state.counters["draws"] = static_cast<double>(request.result.drawInfos.size());
        GameSceneManager::Instance()->UnloadGameScene(screen);
        game.StepUntil([&] { return !screen; });
    }
    std::vector<double> quiet(log.quietAllocations.begin(), log.quietAllocations.end());
    state.counters["errors"] = game.ErrorCount();
    state.counters["frames"] = static_cast<double>(quiet.size());
    state.counters["quietAllocs_p50"] = PercentileOf(quiet, 0.5);
    state.counters["quietAllocs_mean"] = MeanOf(quiet);
    state.counters["quietAllocs_max"] = PercentileOf(quiet, 1.0);
    state.counters["quietAllocating_pct"] =
        100.0 * static_cast<double>(std::ranges::count_if(quiet, [](double count) { return count > 0; })) /
        static_cast<double>(std::max<size_t>(1, quiet.size()));
}
BENCHMARK(PartyRevealOfTenDraws)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The busiest level fifty times in a row, and the memory held after the fifth and after the last.
void PlayFiftyLevels(benchmark::State& state, bool isDrawn) {
    constexpr int Levels = 50;
    constexpr int Settled = 5;
    Game game;
    if (isDrawn) {
        game.DrawEachFrame();
    }
    const LevelChoice choice = BusiestLevel();
    FrameLog log;
    double afterSettled = 0.0;
    double afterLast = 0.0;
    int won = 0;
    for (auto _ : state) {
        for (int level = 1; level <= Levels; ++level) {
            won += PlayLevel(game, choice, log) ? 1 : 0;
            log.Clear();
            if (level == Settled) {
                afterSettled = ResidentMegabytes();
            }
        }
        afterLast = ResidentMegabytes();
    }
    state.counters["won"] = won;
    state.counters["errors"] = game.ErrorCount();
    state.counters["RSS5_MB"] = afterSettled;
    state.counters["RSS50_MB"] = afterLast;
    state.counters["growth_pct"] = 100.0 * (afterLast - afterSettled) / afterSettled;
}
void FiftyLevels(benchmark::State& state) {
    PlayFiftyLevels(state, false);
}
BENCHMARK(FiftyLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The same with every frame drawn as in a window, where the drawing keeps pictures and glyphs of its own.
void FiftyLevelsDrawn(benchmark::State& state) {
    PlayFiftyLevels(state, true);
}
BENCHMARK(FiftyLevelsDrawn)->Iterations(1)->Unit(benchmark::kMillisecond);

/// What a run of the built program cost: its CPU time and the most memory it held.
struct ProgramRun {
    int exitCode = -1;
    double cpuSeconds = 0.0;
    double peakMegabytes = 0.0;
};

/// The most memory that a running process has held so far, from its status; 0 once it has ended.
double PeakMegabytesOf(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

/// Runs the program without a window on a fresh user folder, through the play file, and watches its memory as it goes.
/// The memory is read from the process itself, since what the system reports for a child at its end includes what its
/// parent held when it was started.
ProgramRun RunProgram(const std::string& play) {
    const Testing::TemporaryFolder temporary("fizzwick-bench");
    const std::string& folder = temporary.Path();
    std::ofstream(folder + "/bench.play") << play;
    std::vector<std::string> arguments = {Testing::ProgramPath(),
                                          "--headless",
                                          "--user-dir",
                                          folder + "/user",
                                          "--size",
                                          "540x960",
                                          "--seed",
                                          "1",
                                          "--play",
                                          folder + "/bench.play"};
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    const std::string output = folder + "/output";
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawn(&process, pointers[0], &redirection, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (error != 0) {
        throw std::runtime_error("Cannot run " + arguments[0] + ": " + std::strerror(error));
    }

    ProgramRun run;
    int status = 0;
    rusage usage{};
    while (wait4(process, &status, WNOHANG, &usage) == 0) {
        run.peakMegabytes = std::max(run.peakMegabytes, PeakMegabytesOf(process));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    if (run.exitCode != 0) {
        std::cerr << std::ifstream(output).rdbuf();
    }
    return run;
}

void Report(benchmark::State& state, const std::vector<ProgramRun>& runs) {
    double cpu = 0.0;
    double peak = 0.0;
    int failed = 0;
    for (const ProgramRun& run : runs) {
        cpu += run.cpuSeconds;
        peak = std::max(peak, run.peakMegabytes);
        failed += run.exitCode == 0 ? 0 : 1;
    }
    state.counters["failed"] = failed;
    state.counters["cpu_s"] = cpu / static_cast<double>(std::max<size_t>(1, runs.size()));
    state.counters["peakRSS_MB"] = peak;
}

/// From the start of the program until the title answers, and out.
void ProgramStartToTitle(benchmark::State& state) {
    std::vector<ProgramRun> runs;
    for (auto _ : state) {
        runs.push_back(RunProgram("wait-for Title/Play 10\nquit\n"));
    }
    Report(state, runs);
}
BENCHMARK(ProgramStartToTitle)->Iterations(5)->Unit(benchmark::kMillisecond);

/// A play file with the files that it plays in their places, without its screenshots.
std::string PlayWithoutScreenshots(const std::string& path) {
    std::ifstream file(path);
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    std::string play;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("play ")) {
            play += PlayWithoutScreenshots(folder + line.substr(5));
        } else if (!line.starts_with("screenshot")) {
            play += line + "\n";
        }
    }
    return play;
}

/// A new player's first session on a fresh user folder, from the title through the opening story, the first level
/// with its lessons, its results and the story after it to the hub's lesson and the level list, as
/// "tests/plays/first_level.play" plays it, without its screenshots.
void ProgramFirstLevel(benchmark::State& state) {
    const std::string play = PlayWithoutScreenshots(Testing::SourcePath("tests/plays/first_level.play"));
    std::vector<ProgramRun> runs;
    for (auto _ : state) {
        runs.push_back(RunProgram(play + "quit\n"));
    }
    Report(state, runs);
}
BENCHMARK(ProgramFirstLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Quill::FW2
