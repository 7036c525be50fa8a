// A sync of the slot in play with the local cloud, when nothing has changed and after a change, against one plain save
// of the slot: the wall time until it has ended, the frames it spans, and the bytes the program reads and writes
// meanwhile (all reads and writes through the system, from /proc/self/io).

#include "Engine/Application.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Net/IGamesServices.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Google/GooglePlayGamesCloudDataService.h"
#include "FW2/Google/GooglePlayGamesManager.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalGamesServices.h"
#include "Platform/StandIns.h"
#include "Support/SourceTree.h"
#include "Support/TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace Quill::FW2 {

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int Runs = 25;

/// Bytes through read and write calls so far.
struct Io {
    long long read = 0;
    long long written = 0;

    static Io Now() {
        Io io;
        std::ifstream file("/proc/self/io");
        std::string key;
        long long value = 0;
        while (file >> key >> value) {
            if (key == "rchar:") {
                io.read = value;
            } else if (key == "wchar:") {
                io.written = value;
            }
        }
        return io;
    }
};

struct Measure {
    double milliseconds = 0;
    int frames = 0;
    long long read = 0;
    long long written = 0;
};

/// The game on the sample content, signed in to a cloud of its own.
class Game {
public:
    Game() : _application({.contentFolders = {Testing::SourcePath("content")}, .userFolder = _folder.Path()}) {
        Global<WallClock>().Fix(DateTime(2024, 5, 1, 12));
        Global<AssetStore>().AddFile(GameScene::Bootloader.Path() + ".json", Testing::GameBootSceneJson());
        Platform::InstallStandIns({.cloudFolder = _folder.Path() + "/cloud", .account = "hazel"});
        _application.Boot();
        StepUntil([] {
            const Handle<GooglePlayGamesCloudDataService> cloud = GooglePlayGamesCloudDataService::Instance();
            return cloud && cloud->IsFeatureAvailable() && GooglePlayGamesManager::FindRegisteredInstance() &&
                   GooglePlayGamesManager::FindRegisteredInstance()->IsAuthenticated();
        });
    }

    /// Steps frames until the task has ended, and says how long that took.
    template <class T>
    Measure Time(const Function<Task<T>()>& start) {
        const Io before = Io::Now();
        const auto began = std::chrono::steady_clock::now();
        const Task<T> task = start();
        int frames = 0;
        while (!task.IsCompleted()) {
            _application.Step(FrameSeconds);
            ++frames;
        }
        const auto ended = std::chrono::steady_clock::now();
        const Io after = Io::Now();
        return {std::chrono::duration<double, std::milli>(ended - began).count(), frames, after.read - before.read,
                after.written - before.written};
    }

    void StepUntil(const Function<bool()>& condition) {
        for (int frame = 0; frame < 600 && !condition(); ++frame) {
            _application.Step(FrameSeconds);
        }
    }

    void SetSignedIn(bool isSignedIn) {
        Platform::LocalGamesServices& games = *FindPort<IGamesServices>().Cast<Platform::LocalGamesServices>();
        if (isSignedIn) {
            games.SwitchAccount("hazel");
            GooglePlayGamesManager::FindRegisteredInstance()->OnAuthenticate(SignInStatus::Success);
        } else {
            games.SignOut();
            GooglePlayGamesManager::FindRegisteredInstance()->OnAuthenticate(SignInStatus::Canceled);
        }
        // The account handling of a sign-in may start a sync of its own: let it end first.
        for (int frame = 0; frame < 30; ++frame) {
            _application.Step(FrameSeconds);
        }
    }

private:
    Testing::TemporaryFolder _folder{"fizzwick-cloud-bench"};
    Application _application;
};

Measure Median(std::vector<Measure> runs) {
    const auto middle = [&](auto field) {
        std::vector<std::remove_cvref_t<decltype(runs[0].*field)>> values;
        for (const Measure& run : runs) {
            values.push_back(run.*field);
        }
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    return {middle(&Measure::milliseconds), middle(&Measure::frames), middle(&Measure::read),
            middle(&Measure::written)};
}

void Print(const char* what, const Measure& measure) {
    std::printf("%-34s %8.3f ms %4d frames %9lld bytes read %9lld bytes written\n", what, measure.milliseconds,
                measure.frames, measure.read, measure.written);
}

} // namespace

} // namespace Quill::FW2

int main() {
    using namespace Quill;
    using namespace Quill::FW2;
    Game game;
    const Ref<PlayerDataController> players = PlayerDataController::GetInstance();
    const Handle<GooglePlayGamesCloudDataService> cloud = GooglePlayGamesCloudDataService::Instance();
    std::vector<Measure> saves;
    std::vector<Measure> changed;
    std::vector<Measure> unchanged;
    for (int run = 0; run < Runs; ++run) {
        players->PlayerSaveData()->Profile()->SetNickname("Hazel " + std::to_string(run));
        // Signed out, a save starts no sync: this is the save alone.
        game.SetSignedIn(false);
        saves.push_back(game.Time<bool>([&] { return players->SaveToDiskAsync(); }));
        game.SetSignedIn(true);
        changed.push_back(game.Time<void>([&] { return cloud->SyncActivePlayerData(nullptr); }));
        unchanged.push_back(game.Time<void>([&] { return cloud->SyncActivePlayerData(nullptr); }));
    }
    std::printf("Medians of %d runs.\n", Runs);
    Print("One plain save of the slot", Median(saves));
    Print("A sync after a change (upload)", Median(changed));
    Print("A sync with nothing changed", Median(unchanged));
    return 0;
}
