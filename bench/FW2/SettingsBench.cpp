// The settings open over the title, and the language switched with them open: a switch of the string tables alone,
// with the frame that follows, re-reads every text of both screens; a switch confirmed in the language window also
// makes the title again under the quick loader, until the new title is initialised and the loader has gone.

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Scenes/LanguageWindowSpawnHandler.h"
#include "FW2/Core/Settings/LanguageSelectionView.h"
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

constexpr float FrameSeconds = 1.0f / 60.0f;

class SettingsOverTheTitle {
public:
    SettingsOverTheTitle()
        : _application({.contentFolders = {Testing::SourcePath("content")}, .userFolder = _userFolder.Path()}) {
        Global<WallClock>().Fix(DateTime(2024, 5, 1, 12));
        Screen::SetSize(540, 960);
        Global<AssetStore>().AddFile(GameScene::Bootloader.Path() + ".json", Testing::GameBootSceneJson());
        Platform::InstallStandIns();
        _application.Boot();
        const Handle<GameSceneController> boot =
            Global<SceneManager>().FindObject("Controller")->RequireComponent<GameSceneController>();
        StepUntil([&] { return boot->IsInitialized(); });
        OpenTitleAndSettings();
    }

    /// The title in place of what was there, and the settings over it.
    void OpenTitleAndSettings() {
        GameSceneManager::Instance()->LoadGameScene(GameScene::Title, GameSceneLoadMode::SingleRoot, {});
        StepUntil([] { return IsReady(GameScene::Title); });
        const Ref<SettingsSceneOptions> options = New<SettingsSceneOptions>();
        options->SetSource(SettingsSource::Title);
        GameSceneManager::Instance()->LoadGameScene(GameScene::Settings, GameSceneLoadMode::Additive,
                                                    {{std::string(SettingsSceneOptions::ParamKey), AnyValue(options)}});
        StepUntil([] { return IsReady(GameScene::Settings); });
        Settle();
    }

    /// Opens the language window over the settings, with French chosen in it.
    Handle<LanguageSelectionView> OpenLanguageWindow() {
        const Handle<LanguageWindowSpawnHandler> handler = Global<SceneManager>()
                                                               .FindObject("Screen/Spawners/Language")
                                                               ->RequireComponent<LanguageWindowSpawnHandler>();
        handler->SpawnLanguageSelector();
        StepUntil([&] { return static_cast<bool>(handler->InstantiatedObject()); });
        const Handle<LanguageSelectionView> window =
            handler->InstantiatedObject()->GetComponent<LanguageSelectionView>();
        Settle();
        return window;
    }

    /// Until the title made again in the new language is up and the quick loader has gone; gives the frames.
    int WaitForTheNewTitle(const Handle<GameSceneInstance>& oldTitle) {
        int frames = 0;
        StepUntil([&] {
            ++frames;
            const Handle<GameSceneInstance> title = GameSceneUtility::GetGameSceneInstance(GameScene::Title);
            return title && title != oldTitle && title->IsInitialized() &&
                   !GameSceneUtility::GetGameSceneInstance(GameScene::QuickLoader) &&
                   !GameSceneManager::Instance()->HasLoadingGameSceneInstance(GameScene::QuickLoader);
        });
        const Handle<Text> play = Global<SceneManager>().FindObject("Title/Play/Label")->RequireComponent<Text>();
        if (play->GetText() != "Jouer") {
            throw std::runtime_error("The title was not made again in French.");
        }
        return frames;
    }

    void Step() { _application.Step(FrameSeconds); }

private:
    static bool IsReady(const GameScene& scene) {
        const Handle<GameSceneInstance> instance = GameSceneUtility::GetGameSceneInstance(scene);
        return instance && instance->IsInitialized();
    }

    void Settle() {
        for (int frame = 0; frame < 30; ++frame) {
            Step();
        }
    }

    void StepUntil(const Function<bool()>& condition) {
        for (int frame = 0; frame < 1200 && !condition(); ++frame) {
            _application.Step(FrameSeconds);
        }
        if (!condition()) {
            throw std::runtime_error("The game did not get where it was going.");
        }
    }

    Testing::TemporaryFolder _userFolder{"fizzwick-settings-bench"};
    Application _application;
};

/// The string tables switched under the open settings, with the frame that follows.
void SwitchTheLanguage(benchmark::State& state) {
    SettingsOverTheTitle screens;
    bool french = false;
    for (auto _ : state) {
        french = !french;
        Global<Localization>().SelectLocale(french ? "fr" : "en");
        screens.Step();
    }
}
BENCHMARK(SwitchTheLanguage)->Unit(benchmark::kMicrosecond);

/// A frame of the open settings with nothing switched, to set the switch against.
void StepTheSettings(benchmark::State& state) {
    SettingsOverTheTitle screens;
    for (auto _ : state) {
        screens.Step();
    }
}
BENCHMARK(StepTheSettings)->Unit(benchmark::kMicrosecond);

/// French confirmed in the language window, until the title is made again in it; each round first goes back to
/// English and opens the settings and the window anew, untimed.
void ConfirmALanguage(benchmark::State& state) {
    SettingsOverTheTitle screens;
    for (auto _ : state) {
        state.PauseTiming();
        Global<Localization>().SelectLocale("en");
        screens.OpenTitleAndSettings();
        const Handle<LanguageSelectionView> window = screens.OpenLanguageWindow();
        window->SetCurrentLanguageCode("fr");
        const Handle<GameSceneInstance> oldTitle = GameSceneUtility::GetGameSceneInstance(GameScene::Title);
        state.ResumeTiming();
        window->SetPlayerLanguageCode(nullptr);
        state.counters["frames"] = screens.WaitForTheNewTitle(oldTitle);
    }
}
BENCHMARK(ConfirmALanguage)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

} // namespace Quill::FW2
