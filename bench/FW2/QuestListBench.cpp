// The first venue's quest screen over nothing, with a generated quest list of 10 or of 200 quests. Opening it builds
// the list, makes the cells of every quest and the containers of those in view, and must take under 16 ms of CPU
// with 200 quests; a frame of scrolling it may cost at most twice as much with 200 quests as with 10.

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Profile/Quests/QuestCellContainer.h"
#include "FW2/Core/Profile/Quests/QuestDataSource.h"
#include "FW2/Core/Settings/ScreenSceneControllers.h"
#include "FW2/Support/GameTest.h"
#include "Platform/StandIns.h"
#include "Support/SourceTree.h"
#include "Support/TemporaryFolder.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace Quill::FW2 {

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
/// About a tenth of a cell a frame, so that a cell comes into view and another leaves every ten frames.
constexpr float StepPerFrame = 32.0f;
/// The same stretch of the list for both lengths: what 10 quests take beyond the view.
constexpr float ScrolledRange = 1800.0f;

/// A catalog of `count` quests of three tiers each, open from the start.
std::string QuestCatalog(int count) {
    std::string quests;
    for (int index = 0; index < count; ++index) {
        const std::string key = "q" + std::to_string(index);
        std::string tiers;
        for (const int target : {5, 15, 30}) {
            tiers += std::string(tiers.empty() ? "" : ", ") + R"({"target": {"$type": "IntTaskTarget", "value": )" +
                     std::to_string(target) + R"(, "description": "quest.regulars.goal_1"}, "rewards": [
                     {"CoinRewardConfig": "@config/resources/coin", "quantity": 25}]})";
        }
        quests += std::string(quests.empty() ? "" : ",\n") + R"({"key": ")" + key +
                  R"(", "fullName": "quest.regulars", "taskTracker": {"$type": "ChapterQuestTracker", "modules":
                  [{"$type": "PatronServedTaskModule"}]}, "tiers": [)" +
                  tiers + "]}";
    }
    return R"({"$type": "QuestCatalogAsset", "key": "c01_quests", "definitions": [)" + quests + "]}";
}

class QuestScreen {
public:
    explicit QuestScreen(int quests)
        : _application({.contentFolders = {Testing::SourcePath("content")}, .userFolder = _userFolder.Path()}) {
        Global<WallClock>().Fix(DateTime(2024, 5, 1, 12));
        Screen::SetSize(540, 960);
        Global<AssetStore>().AddFile("config/chapters/c01/quests.json", QuestCatalog(quests));
        Global<AssetStore>().AddFile(GameScene::Bootloader.Path() + ".json", Testing::GameBootSceneJson());
        Platform::InstallStandIns();
        _application.Boot();
        const Handle<GameSceneController> boot =
            Global<SceneManager>().FindObject("Controller")->RequireComponent<GameSceneController>();
        StepUntil([&] { return boot->IsInitialized(); });
    }

    /// Until the list has made its cells and shown those in view.
    void Open() {
        VenueQuestSceneController::LoadVenueQuestScene(New<VenueQuestSceneOptions>(nullptr, nullptr));
        StepUntil([] {
            const Handle<QuestDataSource> source = Global<SceneManager>().FindComponent<QuestDataSource>();
            return source && !source->Cells().empty() && source->Cells().front()->Container();
        });
    }

    void Close() {
        const Handle<GameSceneInstance> screen = GameSceneUtility::GetGameSceneInstance(GameScene::VenueQuest);
        GameSceneManager::Instance()->UnloadGameScene(screen);
        StepUntil([] { return !GameSceneUtility::GetGameSceneInstance(GameScene::VenueQuest); });
    }

    void Step() { _application.Step(FrameSeconds); }

private:
    void StepUntil(const Function<bool()>& condition) {
        for (int frame = 0; frame < 600 && !condition(); ++frame) {
            _application.Step(FrameSeconds);
        }
        if (!condition()) {
            throw std::runtime_error("The game did not get where it was going.");
        }
    }

    Testing::TemporaryFolder _userFolder{"fizzwick-quest-list-bench"};
    Application _application;
};

void OpenTheQuestScreen(benchmark::State& state) {
    QuestScreen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        screen.Open();
        state.PauseTiming();
        screen.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenTheQuestScreen)->Arg(10)->Arg(200)->ArgNames({"quests"})->Unit(benchmark::kMillisecond);

void ScrollTheQuestList(benchmark::State& state) {
    QuestScreen screen(static_cast<int>(state.range(0)));
    screen.Open();
    const Handle<UIScrollable> content = Global<SceneManager>().FindComponent<UIScrollable>();
    float offset = 0.0f;
    for (auto _ : state) {
        offset += StepPerFrame;
        if (offset > ScrolledRange) {
            offset = 0.0f;
        }
        content->SetContentOffset({0.0f, offset});
        screen.Step();
    }
    const SceneManager& scenes = Global<SceneManager>();
    state.counters["cells"] = static_cast<double>(scenes.FindComponent<QuestDataSource>()->Cells().size());
    state.counters["containers"] =
        static_cast<double>(scenes.FindComponents<QuestCellContainer>(Inactive::Include).size());
    state.counters["offset"] = static_cast<double>(content->ContentOffset().y);
}
BENCHMARK(ScrollTheQuestList)->Arg(10)->Arg(200)->ArgNames({"quests"})->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Quill::FW2
