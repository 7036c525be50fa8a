// The hub's first lesson over the game's own hub, played by its taps from the moment the tutorial screen is asked
// for until it has closed again: a copy of the Play button is made and lifted, then a cell of the level list, the
// hand taps at each, and the dimming comes and goes. Every frame is timed: `lift_us` is the slowest frame in which the
// copy was made, `highlight_us` the slowest in which the highlights were applied (the hand leaves its rest),
// `slowest_us` the slowest of the whole lesson, which includes loading the tutorial screen.
//
// Budget: a frame in which a highlight or a copy is made stays under 2 ms.

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialLoading.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialSceneController.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialSequenceController.h"
#include "FW2/Core/Onboarding/Tutorial/UITutorialObject.h"
#include "FW2/Support/GameTest.h"
#include "Platform/StandIns.h"
#include "Support/SourceTree.h"
#include "Support/TemporaryFolder.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Quill::FW2 {

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

/// The game's services on the sample content with its hub open, in a throwaway user folder.
class Game {
public:
    Game() : _application({.contentFolders = {Testing::SourcePath("content")}, .userFolder = _userFolder.Path()}) {
        Global<WallClock>().Fix(DateTime(2024, 5, 1, 12));
        Global<AssetStore>().AddFile(GameScene::Bootloader.Path() + ".json", Testing::GameBootSceneJson());
        Platform::InstallStandIns();
        _application.Boot();
        const Handle<GameSceneController> boot =
            Global<SceneManager>().FindObject("Controller")->RequireComponent<GameSceneController>();
        StepUntil([&] { return boot->IsInitialized(); });
        Testing::PassTodaysLoginCalendar();
        const Handle<GameSceneInstance> hub =
            GameSceneManager::Instance()->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive, {})->Owner();
        StepUntil([&] { return hub->IsInitialized(); });
        lesson =
            ReadJson<Ref<TutorialSequenceDefinition>>(Json::Parse(R"({"config": "@config/tutorials/hub_welcome"})"));
        lesson->Initialize();
    }

    /// The time of the frame.
    double Step() {
        const Clock::time_point start = Clock::now();
        _application.Step(FrameSeconds);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    void StepUntil(const Function<bool()>& condition) {
        for (int frame = 0; frame < 600 && !condition(); ++frame) {
            Step();
        }
        if (!condition()) {
            throw std::runtime_error("The game did not get where it was going.");
        }
    }

    Ref<TutorialSequenceDefinition> lesson;

private:
    // The folder goes last, and the application before what it holds.
    Testing::TemporaryFolder _userFolder{"fizzwick-tutorial-bench"};
    Application _application;
};

Handle<TutorialSequenceController> Sequence() {
    const Handle<SceneObject> logic = Global<SceneManager>().FindObject("Logic");
    return logic ? logic->GetComponent<TutorialSequenceController>() : nullptr;
}

bool IsLifted() {
    return static_cast<bool>(Global<SceneManager>().FindObject("Layer/Play(Clone)"));
}

/// The hand leaves its place of rest, far below the screen, when a highlight is applied.
bool IsPointing() {
    const Handle<SceneObject> hand = Global<SceneManager>().FindObject("Hand/Pointer");
    return hand && hand->GetRectTransform()->AnchoredPosition().y > -1000.0f;
}

void HubLesson(benchmark::State& state) {
    Game game;
    double slowest = 0.0;
    double lift = 0.0;
    double highlight = 0.0;
    for (auto _ : state) {
        TutorialSceneController::LoadAndPresentTutorialScene(TutorialLoading::OptionsFor(game.lesson, false));
        double lessonSlowest = 0.0;
        const auto play = [&](Function<bool()> until) {
            for (int frame = 0; frame < 600 && !until(); ++frame) {
                const bool wasLifted = IsLifted();
                const bool wasPointing = IsPointing();
                const double seconds = game.Step();
                lessonSlowest = std::max(lessonSlowest, seconds);
                if (!wasLifted && IsLifted()) {
                    lift = std::max(lift, seconds);
                }
                if (!wasPointing && IsPointing()) {
                    highlight = std::max(highlight, seconds);
                }
            }
            if (!until()) {
                throw std::runtime_error("The lesson did not get where it was going.");
            }
        };
        for (int step = 0; step < 3; ++step) {
            play([step] {
                const Handle<TutorialSequenceController> sequence = Sequence();
                return sequence && sequence->StepCount() == step && (step != 1 || IsLifted());
            });
            // Long enough for the step to be set up and to take input.
            play([count = 0]() mutable { return ++count > 45; });
            if (step == 0) {
                Sequence()->OnScreenTap();
            } else {
                const char* target = step == 1 ? "Layer/Play(Clone)" : "Layer/VenueLevelCell(Clone)";
                Global<SceneManager>().FindObject(target)->RequireComponent<UIButton>()->Click();
            }
        }
        play([] { return !GameSceneUtility::GetGameSceneInstance(GameScene::Tutorial); });
        slowest = std::max(slowest, lessonSlowest);
        // The level list that Play opened goes, so that the next lesson starts from the hub again.
        if (const Handle<GameSceneInstance> list = GameSceneUtility::GetGameSceneInstance(GameScene::LevelList)) {
            GameSceneManager::Instance()->UnloadGameScene(*list->GetGameSceneController());
        }
        game.StepUntil([] { return !GameSceneUtility::GetGameSceneInstance(GameScene::LevelList); });
    }
    state.counters["slowest_us"] = slowest * 1e6;
    state.counters["lift_us"] = lift * 1e6;
    state.counters["highlight_us"] = highlight * 1e6;
}
BENCHMARK(HubLesson)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace Quill::FW2
