// The profile screen open over nothing, and the language switched between English and French under it: each switch,
// with the frame that follows, re-reads every text of the screen.

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Localization.h"
#include "FW2/Core/Profile/ProfileSpawnHandlers.h"
#include "FW2/Support/GameTest.h"
#include "Platform/StandIns.h"
#include "Support/SourceTree.h"
#include "Support/TemporaryFolder.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace Quill::FW2 {

namespace {

// Boots the game on the sample content in a temporary user folder, loads the profile over it and
// steps frames until it settles, all before a benchmark's timed loop begins. One benchmark times a
// change of locale plus one frame, the other the frame alone, so the difference between them is
// the price of the change. Time moves in fixed steps of a sixtieth of a second, whatever the
// machine's speed.
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr const char* SecondLocale = "fr";

class OpenProfile {
public:
    OpenProfile()
        : _application({.contentFolders = {Testing::SourcePath("content")}, .userFolder = _userFolder.Path()}) {
        Global<WallClock>().Fix(DateTime(2024, 5, 1, 12));
        Screen::SetSize(540, 960);
        Global<AssetStore>().AddFile(GameScene::Bootloader.Path() + ".json", Testing::GameBootSceneJson());
        Platform::InstallStandIns();
        _application.Boot();
        const Handle<GameSceneController> boot =
            Global<SceneManager>().FindObject("Controller")->RequireComponent<GameSceneController>();
        StepUntil([&] { return boot->IsInitialized(); });
        GameSceneManager::Instance()->LoadGameScene(GameScene::Profile, GameSceneLoadMode::Additive, {});
        // The instance may not exist in the first frames after the load is asked for, so the
        // handle is tested before it is used.
        StepUntil([] {
            const Handle<GameSceneInstance> profile = GameSceneUtility::GetGameSceneInstance(GameScene::Profile);
            return profile && profile->IsInitialized();
        });
        // Half a second of game time for what the screen still does once initialized, kept out of
        // the measurement.
        for (int frame = 0; frame < 30; ++frame) {
            Step();
        }
    }

    /// Opens the avatar picker over the profile, so that its cells' texts switch too.
    void OpenAvatarPicker() {
        const Handle<AvatarSelectorSpawnHandler> handler =
            Global<SceneManager>().FindObject("Screen/Logic")->RequireComponent<AvatarSelectorSpawnHandler>();
        handler->SpawnAvatarSelector();
        StepUntil([&] { return static_cast<bool>(handler->InstantiatedObject()); });
        for (int frame = 0; frame < 30; ++frame) {
            Step();
        }
    }

    void Step() { _application.Step(FrameSeconds); }

private:
    // Tests before each step, so a condition that already holds costs no frame. It gives up after
    // 600 frames, ten seconds of game time, and throws. The condition is evaluated once more after
    // the loop, so it must not have side effects.
    void StepUntil(const Function<bool()>& condition) {
        for (int frame = 0; frame < 600 && !condition(); ++frame) {
            _application.Step(FrameSeconds);
        }
        if (!condition()) {
            throw std::runtime_error("The game did not get where it was going.");
        }
    }

    // Declared before the application, whose initializer reads its path; destruction runs in
    // reverse, so the folder outlives the application.
    Testing::TemporaryFolder _userFolder{"fizzwick-profile-bench"};
    Application _application;
};

void SwitchTheLanguage(benchmark::State& state) {
    OpenProfile profile;
    if (state.range(0) == 1) {
        profile.OpenAvatarPicker();
    }
    bool second = false;
    for (auto _ : state) {
        // Flips on each pass, giving fr, en, fr and so on, so that no two passes in a row select
        // the same locale.
        second = !second;
        Global<Localization>().SelectLocale(second ? SecondLocale : "en");
        profile.Step();
    }
}
BENCHMARK(SwitchTheLanguage)->Arg(0)->Arg(1)->ArgNames({"picker"})->Unit(benchmark::kMicrosecond);

/// A frame of the open profile with nothing switched, to set the switch against.
void StepTheProfile(benchmark::State& state) {
    OpenProfile profile;
    for (auto _ : state) {
        profile.Step();
    }
}
BENCHMARK(StepTheProfile)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Quill::FW2
