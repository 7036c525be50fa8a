#pragma once

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Platform/StandIns.h"
#include "Trellis/Support/KernelTest.h"

#include <string>

namespace Quill::Testing {

using namespace FW2;

/// The game's own boot scene, which stops short of loading a first screen. `overrides` is merged into it, object by
/// object: `R"({"/GameSystem": {"/PlayerData": {"PlayerDataService": {"availableSlots": 1}}}})"`.
std::string GameBootSceneJson(const std::string& overrides = "{}");

inline constexpr const char* SampleSeasonKey = "s01";
Ref<IChapterDefinition> FindSampleChapter(const std::string& chapterKey);

/// Starts loading a level of the sample season in the gameplay scene, beside what is loaded, as the level list does.
/// The chapter's record is made first if the save has none.
Handle<GameSceneInstance> LoadSampleLevel(const std::string& levelKey, const std::string& variantKey = "v1",
                                          const std::string& chapterKey = "c01");

/// Gives the player that worker of the sample content, as a new game acquires it, and returns the player's record.
Ref<IWorkerSaveData> AcquireSampleWorker(const std::string& workerKey);

/// Marks today's day of the login calendar as offered and claimed already, with nothing granted, so that a screen that
/// offers it on a new day (the hub) opens without it. The next day offers the next one.
void PassTodaysLoginCalendar();

/// Marks a new player's first session as gone through, for a test of something else that starts in the hub: the first
/// shift's lessons and the hub's first lesson completed, and the first chapter's stories seen. The hub then opens on
/// itself, and the first level without its story or scripted lesson; the runner's lesson in the timeline of the first
/// level's first variant still plays whenever that variant is played.
void PassFirstSession();

/// Adds the game's real services to a fixture, such as `EngineTest` or one that can draw. They run on the sample
/// configuration, and with a new game in slot 0 unless an earlier run of the test has saved one.
template <class Fixture>
class WithGame : public WithKernel<Fixture> {
public:
    /// Returns once every service is initialised, and the configuration too. Call it again after `Restart`.
    void BootGame(const std::string& overrides = "{}") {
        Global<AssetStore>().AddFile(GameScene::Bootloader.Path() + ".json", GameBootSceneJson(overrides));
        Platform::InstallStandIns();
        this->App().Boot();
        const Handle<GameSceneController> boot = this->template Find<GameSceneController>("Controller");
        ASSERT_TRUE(this->StepUntil([&] { return boot->IsInitialized(); })) << "The game did not start.";
        Config();
    }

    /// Loads a level of the sample season (see `LoadSampleLevel`) and returns once its scene is initialised. The
    /// level's opening sign is still up then.
    Handle<GameSceneInstance> OpenSampleLevel(const std::string& levelKey, const std::string& variantKey = "v1",
                                              const std::string& chapterKey = "c01") {
        const Handle<GameSceneInstance> instance = LoadSampleLevel(levelKey, variantKey, chapterKey);
        EXPECT_TRUE(this->StepUntil([&] { return instance->IsInitialized(); }))
            << "The level " << levelKey << " " << variantKey << " did not load.";
        return instance;
    }

    static Ref<IGameConfig> Config() {
        Ref<IGameConfig> gameConfig;
        GameSessionUtility::GetAndInitialize(gameConfig);
        return gameConfig;
    }

    static Ref<IPlayerSaveData> Save() { return GameSessionUtility::GetPlayerSaveData(); }

    static Ref<IChapterDefinition> Chapter(const std::string& chapterKey = "c01") {
        return FindSampleChapter(chapterKey);
    }

    /// Makes the chapter's record if the save has none.
    static Ref<IChapterSaveData> ChapterSave(const std::string& chapterKey = "c01") {
        Ref<IChapterDefinition> chapter;
        Ref<IChapterSaveData> chapterData;
        GameSessionUtility::GetAndInitializeChapter(SampleSeasonKey, chapterKey, chapter, chapterData);
        return chapterData;
    }
};

using GameTest = WithGame<EngineTest>;

} // namespace Quill::Testing
