// The roster on a generated cast of 500 patrons and 200 workers, half of each owned: opening the screen, switching its
// tabs and sorting each take under 16 ms of CPU, and a frame of scrolling its list costs at most twice a frame of
// scrolling a roster of 20 patrons. Opening it on ten times the patrons takes at most ten times as long, and under
// 16 ms too.

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Roster/List/PatronWorkerUI.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Platform/StandIns.h"
#include "Support/SourceTree.h"
#include "Support/TemporaryFolder.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Quill::FW2 {

namespace {

// Writes a cast of patrons and workers as JSON into the asset store, boots the game on it,
// acquires every second one and then drives the roster screen through its component and its
// scrollable list. The order is fixed: the files go in before the boot, the acquiring follows it,
// and Open must run before a benchmark uses the screen. Each benchmark pairs an action with the
// frame or frames that carry it out, and leaves the setup outside its timed loop.
constexpr float FrameSeconds = 1.0f / 60.0f;
/// About a third of a card's row a frame, so that rows come and go every few frames.
constexpr float StepPerFrame = 120.0f;
/// The same stretch of the list for every cast, so that each frame shows and hides as much.
constexpr float ScrolledRange = 1100.0f;

// Read with the same index as Portraits, so a rarity goes with one face. PatronConfig takes the
// index modulo 4, so both arrays must keep at least four entries.
constexpr const char* Rarities[] = {"Common", "Rare", "Epic", "Legendary"};
constexpr const char* Portraits[] = {"maple", "tobin", "ysolde", "corvin"};

// The one source of a patron's key: the config's file name, its "key" field, the catalog's
// reference and the lookup in Acquire are built from it and have to agree.
std::string PatronKey(int index) {
    return "patron_" + std::to_string(index);
}

std::string WorkerKey(int index) {
    return "worker_" + std::to_string(index);
}

/// A patron like the sample's Maple, of a rarity and a face that go round the four.
std::string PatronConfig(int index) {
    // Patron 6 gets 6 % 4 = 2, which makes it Epic with the face ysolde.
    const int look = index % 4;
    return R"({"$type": "PatronConfigAsset", "key": ")" + PatronKey(index) + R"(",
      "fullName": "patron.maple", "shortName": "patron.maple.short", "description": "patron.maple.description",
      "acquisitionHint": "patron.hint.party", "tags": ["human", "female", "ranger"], "rarity": ")" +
           Rarities[look] + R"(", "waitingTimeMin": 30, "waitingTimeMax": 60,
      "resources": [{"$type": "PatronTokenDefinition", "config": "@config/resources/token", "maxQuantity": 9999}],
      "perks": [{"config": "@config/abilities/deep_pockets", "isDefault": true, "autoAcquire": true}],
      "skins": [{"key": "default", "isDefault": true, "autoAcquire": true,
                 "assets": {"Gameplay": "@templates/patrons/Patron", "Portrait": "@templates/roster/portraits/)" +
           Portraits[look] + R"("}}]})";
}

/// A worker like the sample's Ember, whose mana cost goes from 1 to 3.
std::string WorkerConfig(int index) {
    // The cost is 1 + index % 3, so workers 0, 1, 2 and 3 cost 1, 2, 3 and again 1.
    return R"({"$type": "WorkerConfigAsset", "key": ")" + WorkerKey(index) + R"(",
      "fullName": "worker.ember", "shortName": "worker.ember.short", "description": "worker.ember.description",
      "location": "worker.ember.location", "acquisitionHint": "worker.ember.hint", "tags": ["brewer", "helper"],
      "manaCost": )" +
           std::to_string(1 + index % 3) +
           R"(, "resources": [{"$type": "WorkerPPDefinition", "config": "@config/resources/wpp", "maxQuantity": 99999}],
      "abilities": [{"config": "@config/abilities/busy_bellows", "isDefault": true, "autoAcquire": true}],
      "skins": [{"key": "default", "isDefault": true, "autoAcquire": true,
                 "assets": {"Gameplay": "@templates/workers/ember", "View": "@templates/workers/EmberLook",
                            "Spirit": "@templates/workers/EmberSpirit", "Portrait": "@templates/workers/EmberPortrait"}}]})";
}

// Builds a catalog that refers to its configs by path instead of holding them. For the folder
// "patrons" and a count of 2 it lists "@config/patrons/patron_0" and "@config/patrons/patron_1",
// each with starting level 1. The folder and keyOf must therefore match the paths under which the
// constructor adds the files. A count of 0 gives an empty but valid list.
std::string Catalog(const std::string& type, const std::string& key, const std::string& folder, int count,
                    std::string (*keyOf)(int)) {
    std::string definitions;
    for (int index = 0; index < count; ++index) {
        // The separator goes before each entry but the first, so no comma trails at the end, which
        // JSON would not allow.
        definitions += (index ? ", " : "") + std::string(R"({"config": "@config/)") + folder + "/" + keyOf(index) +
                       R"(", "startingLevel": 1})";
    }
    return R"({"$type": ")" + type + R"(", "key": ")" + key + R"(", "definitions": [)" + definitions + "]}";
}

/// The game on the sample content with a generated cast, half of it owned, and the roster open on its patrons.
class Roster {
public:
    Roster(int patrons, int workers)
        : _application({.contentFolders = {Testing::SourcePath("content")}, .userFolder = _userFolder.Path()}) {
        // A fixed moment keeps whatever depends on the date the same from run to run.
        Global<WallClock>().Fix(DateTime(2024, 5, 1, 12));
        Screen::SetSize(540, 960);
        AssetStore& assets = Global<AssetStore>();
        for (int index = 0; index < patrons; ++index) {
            assets.AddFile("config/patrons/" + PatronKey(index) + ".json", PatronConfig(index));
        }
        for (int index = 0; index < workers; ++index) {
            assets.AddFile("config/workers/" + WorkerKey(index) + ".json", WorkerConfig(index));
        }
        // The count and key function are those of the loops above, so each entry of the catalog
        // has its file.
        assets.AddFile("config/patrons/all.json",
                       Catalog("PatronCatalogAsset", "patrons", "patrons", patrons, PatronKey));
        assets.AddFile("config/workers/all.json",
                       Catalog("WorkerCatalogAsset", "workers", "workers", workers, WorkerKey));
        assets.AddFile(GameScene::Bootloader.Path() + ".json", Testing::GameBootSceneJson());
        Platform::InstallStandIns();
        _application.Boot();
        const Handle<GameSceneController> boot =
            Global<SceneManager>().FindObject("Controller")->RequireComponent<GameSceneController>();
        StepUntil([&] { return boot->IsInitialized(); });
        // Comes after the boot has finished, since it reads the game config and the player's save
        // from the session.
        Acquire(patrons, workers);
    }

    /// Loads the roster and waits until its list is filled.
    void Open() {
        GameSceneManager::Instance()->LoadGameScene(GameScene::PatronWorkerUI, GameSceneLoadMode::Additive, {});
        StepUntil([] {
            const Handle<GameSceneInstance> roster = GameSceneUtility::GetGameSceneInstance(GameScene::PatronWorkerUI);
            return roster && roster->IsInitialized();
        });
        // Looked up again on each opening, because Close unloads the scene that the previous
        // handles pointed into.
        ui = Global<SceneManager>().FindObject("Roster")->RequireComponent<PatronWorkerUI>();
        content = Global<SceneManager>().FindObject("Content")->RequireComponent<UIScrollable>();
    }

    void Close() {
        GameSceneManager::Instance()->UnloadGameScene(
            GameSceneUtility::GetGameSceneInstance(GameScene::PatronWorkerUI));
        // Waits for both: the instance can no longer be found, and none is still unloading.
        // Otherwise the next Open could start while the old screen is being taken down, and its
        // timing would include that work.
        StepUntil([] {
            return !GameSceneUtility::GetGameSceneInstance(GameScene::PatronWorkerUI) &&
                   !GameSceneManager::Instance()->HasUnloadingGameSceneInstance(GameScene::PatronWorkerUI);
        });
    }

    void Step() { _application.Step(FrameSeconds); }

    // Set by Open and of use until Close; before the first Open both are empty.
    Handle<PatronWorkerUI> ui;
    Handle<UIScrollable> content;

private:
    // Runs game frames until the condition holds, none if it holds at once. The limit is 600
    // frames, or ten seconds of game time, after which it throws and so ends the benchmark run
    // instead of measuring a screen that never came up.
    void StepUntil(const Function<bool()>& condition) {
        for (int frame = 0; frame < 600 && !condition(); ++frame) {
            _application.Step(FrameSeconds);
        }
        if (!condition()) {
            throw std::runtime_error("The game did not get where it was going.");
        }
    }

    // Takes the even indices, so 500 patrons give 250 owned, from patron_0 to patron_498, and an
    // odd count rounds up. As rarities repeat every four, the owned patrons are the Common and
    // Epic ones, while the Rare and Legendary ones stay unowned.
    void Acquire(int patrons, int workers) {
        const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
        const Ref<IPlayerInventoryData> inventory = GameSessionUtility::GetPlayerSaveData()->Inventory();
        for (int index = 0; index < patrons; index += 2) {
            inventory->AcquirePatron(config->Progression(),
                                     config->Content()->Patrons()->GetDefinition(PatronKey(index)),
                                     &IAcquisitionChannel::Default);
        }
        for (int index = 0; index < workers; index += 2) {
            inventory->AcquireWorker(config->Progression(),
                                     config->Content()->Workers()->GetDefinition(WorkerKey(index)),
                                     &IAcquisitionChannel::Default);
        }
    }

    // The folder goes last, and the application before what it holds.
    Testing::TemporaryFolder _userFolder{"fizzwick-roster-bench"};
    Application _application;
};

// The cast of workers stays at 200 while the patrons grow tenfold, so the ratio of the two results
// shows the effect of the patrons. Closing is not timed, yet has to happen in each pass so that
// the next one opens the screen afresh.
void OpenTheRoster(benchmark::State& state) {
    Roster roster(static_cast<int>(state.range(0)), 200);
    for (auto _ : state) {
        roster.Open();
        state.PauseTiming();
        roster.Close();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenTheRoster)->Arg(500)->Arg(5000)->ArgNames({"patrons"})->Unit(benchmark::kMillisecond);

void SwitchTabs(benchmark::State& state) {
    Roster roster(500, 200);
    roster.Open();
    for (auto _ : state) {
        // Each toggle gets a frame of its own, so that work put off to the next frame is counted
        // too. The pass ends on the patrons, where it began, which makes all passes alike.
        roster.ui->ToggleWorkerData();
        roster.Step();
        roster.ui->TogglePatronData();
        roster.Step();
    }
    // A pass holds two switches, so the reported time per iteration is that of two, while the
    // items per second count single switches.
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(SwitchTabs)->Unit(benchmark::kMillisecond);

void SortATab(benchmark::State& state) {
    Roster roster(500, 200);
    roster.Open();
    // The workers' tab is chosen before the loop, so the toggle call itself is not timed.
    if (state.range(0) == 1) {
        roster.ui->ToggleWorkerData();
    }
    for (auto _ : state) {
        roster.ui->Sort();
        roster.Step();
    }
}
BENCHMARK(SortATab)->Arg(0)->Arg(1)->ArgNames({"workers"})->Unit(benchmark::kMillisecond);

void ScrollTheList(benchmark::State& state) {
    const int patrons = static_cast<int>(state.range(0));
    Roster roster(patrons, 200);
    roster.Open();
    // One frame before the loop, so that what the opening left for it is not charged to scrolling.
    roster.Step();
    float offset = 0.0f;
    for (auto _ : state) {
        // The offset goes 120, 240 and on to 1080; the next, 1200, is beyond the range and becomes
        // 0. A round is thus ten frames, nine of them small steps and one a jump back to the top.
        offset += StepPerFrame;
        if (offset > ScrolledRange) {
            offset = 0.0f;
        }
        roster.content->SetContentOffset({0.0f, offset});
        roster.Step();
    }
}
// The short and the long list to compare: the cost of a frame should follow the rows in view and
// not the length of the list.
BENCHMARK(ScrollTheList)->Arg(20)->Arg(500)->ArgNames({"patrons"})->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Quill::FW2
