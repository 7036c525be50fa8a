// The previous version's player file on the road that the import takes: read into the legacy records, repaired, and
// summed up in this game's terms, from bytes that the device's storage, damage or an editor controls.

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/AppServices/GameData/GameDataService.h"
#include "FW2/Legacy/PlayerSaveData.h"
#include "FW2/Migration/LegacyPlayerSaveDataSummarizer.h"
#include "FW2/Migration/PlayerSaveDataMigrator.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataStreamSerializer.h"
#include "FW2/Support/GameTest.h"
#include "Platform/StandIns.h"
#include "Support/SourceTree.h"
#include "Support/TemporaryFolder.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/Serialization/SerializationError.h"

#include <cstdlib>

namespace Quill::FW2 {

namespace {

/// The game, started once for the whole run on the sample content: the summary maps the legacy save onto its
/// configuration, through the migration map and the conversion balance that the migration scene is given.
class Game {
public:
    Game()
        : _folder("fizzwick-fuzz"),
          _quiet(Log::SetSink([](LogLevel, std::string_view) {})),
          _application({.contentFolders = {Testing::SourcePath("content")}, .userFolder = _folder.Path()}) {
        Global<WallClock>().Fix(DateTime(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc));
        Global<AssetStore>().AddFile(GameScene::Bootloader.Path() + ".json", Testing::GameBootSceneJson());
        Platform::InstallStandIns();
        _application.Boot();
        for (int frame = 0; frame < 600 && !IsStarted(); ++frame) {
            WaitForFileJobs();
            _application.Step(1.0f / 60);
        }
        if (!IsStarted()) {
            std::abort();
        }
        _map = Global<AssetStore>().Load<PlayerSaveDataMigrationMapAsset>("config/migration/map");
        _balance = Global<AssetStore>().Load<PlayerSaveDataConversionBalanceAsset>("config/migration/balance");
    }

    ~Game() { Log::SetSink(_quiet); }

    /// A file that reads is repaired and summed up as the migrator and the summarizer do; a failure of either is a
    /// fault, as is a read that fails in any way but the one that the loader reports as a damaged file.
    void Import(ByteView bytes) {
        MemoryStream stream(Bytes(bytes.begin(), bytes.end()));
        Ref<Legacy::PlayerSaveData> save;
        try {
            save = New<LegacyPlayerSaveDataStreamSerializer>()->Deserialize<Legacy::PlayerSaveData>(stream);
        } catch (const Trellis::SerializationError&) {
            return;
        }
        if (!save) {
            std::abort();
        }
        if (PlayerSaveDataMigrator::TryRepairAndReadCounters(*save) &&
            !LegacyPlayerSaveDataSummarizer::Summarize(*save, *_map, *_balance)) {
            std::abort();
        }
    }

private:
    static bool IsStarted() {
        const Handle<SceneObject> boot = Global<SceneManager>().FindObject("Controller", Inactive::Include);
        const Handle<GameSceneController> controller = boot ? boot->GetComponent<GameSceneController>() : nullptr;
        return controller && controller->IsInitialized() && GameDataController::GetInstance();
    }

    Testing::TemporaryFolder _folder;
    Log::Sink _quiet;
    Application _application;
    Handle<PlayerSaveDataMigrationMapAsset> _map;
    Handle<PlayerSaveDataConversionBalanceAsset> _balance;
};

} // namespace

} // namespace Quill::FW2

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Quill::FW2::Game game;
    game.Import({data, size});
    // What the import made and let go of is deleted at the end of a frame, which a run of the fuzzer never reaches.
    Quill::Engine::DeferredDeletion::Collect();
    return 0;
}
