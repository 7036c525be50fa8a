/*
 * Provokes failures in start-up services and checks what the player and the log see of them,
 * beside plain checks of version choice and shuffling. Scenes name FailingCloudSync in their JSON,
 * so a controller awaits a sync that throws a frame later. Expected errors are taken out of the
 * log with TookError or TakeErrors, and the offline test relies on that log staying empty.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/AppServices/GameData/GameConfigVersions.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/Screens/CloudSyncSceneControllers.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Data/ShuffleComparer.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/FaultyFileSystem.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

#include <algorithm>
#include <numeric>

namespace Quill::FW2 {

/// A sync that always fails, as one does when the platform's service goes away halfway.
class FailingCloudSync final : public CloudSyncController {
public:
    void SyncActivePlayerData() override {}
    void SyncAllPlayerDataSlots() override {}
    Task<> SyncActivePlayerDataAsync() override { co_return; }
    // The wait puts the throw a frame after the call, so the error reaches the caller through the
    // awaited task and not from the call itself.
    Task<> SyncAllPlayerDataSlotsAsync() override {
        co_await NextFrame();
        throw IOError("The saved games are out of reach.");
    }
};

// Registration lets the scene JSON below create the class by its name.
QUILL_REGISTER(FailingCloudSync, CloudSyncController);

} // namespace Quill::FW2

namespace Quill::Testing {

namespace {

using ServiceFaultTest = GameTest;

Ref<IGameConfig> ConfigOfVersion(const std::string& version) {
    // The version is spliced in unescaped, so it must not hold quotes or backslashes.
    return ReadJson<Ref<GameConfig>>(Json::Parse(R"({"version": ")" + version + R"("})"));
}

TEST_F(ServiceFaultTest, TheHigherConfigurationIsChosenAndAllowed) {
    const Ref<IGameConfig> builtIn = ConfigOfVersion("1.9");
    // Parts compare as numbers: 10 is above 9, though as text "1.10" would sort below "1.9".
    const Ref<IGameConfig> higher = ConfigOfVersion("1.10");
    const Ref<IGameConfig> equal = ConfigOfVersion("1.9.0");
    EXPECT_EQ(HigherVersionSelector().Select({builtIn, higher}), higher);
    EXPECT_EQ(HigherVersionSelector().Select({builtIn, equal}), builtIn) << "the first of equals wins";
    EXPECT_TRUE(HigherVersionApprover().CanOverwriteGameConfig(builtIn, higher));
    EXPECT_FALSE(HigherVersionApprover().CanOverwriteGameConfig(higher, builtIn));
    // "1.9.0" equals "1.9", and an overwrite needs a strictly higher version, so equals are
    // refused.
    EXPECT_FALSE(HigherVersionApprover().CanOverwriteGameConfig(builtIn, equal));
}

TEST_F(ServiceFaultTest, AShuffleKeepsEveryEntry) {
    std::vector<int> list(50);
    std::iota(list.begin(), list.end(), 0);
    ShuffleComparer<int> shuffler;
    shuffler.Shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    // A fair shuffle of fifty entries returns them in their old order once in 50! runs, so this
    // check tells a shuffle from one that does nothing.
    EXPECT_NE(list, expected);
}

TEST_F(ServiceFaultTest, AFailedDeleteIsLoggedAndNotAnnounced) {
    BootGame();
    const Ref<PlayerDataController> slots = PlayerDataController::GetInstance();
    const Ref<PlayerSaveData> save = Await(slots->CreateNewPlayerSaveData());
    ASSERT_TRUE(Await(slots->SaveToDiskAsync(1, save)));
    int deleted = 0;
    slots->OnPlayerDataDeletedAsObservable().Subscribe(this, [&] { ++deleted; });
    {
        // The fault lasts for this block only; the second delete below must meet a working file
        // system to show that the slot can still be deleted and is then announced once.
        FaultyFileSystem faults(FileFault::Error, 0);
        Await(slots->DeleteSlotAsync(1));
    }
    EXPECT_TRUE(TookError("PlayerDataService couldn't delete slot 1."));
    TakeErrors(); // the file pipeline's own word on the failure
    EXPECT_EQ(deleted, 0);
    Await(slots->DeleteSlotAsync(1));
    EXPECT_EQ(deleted, 1);
}

TEST_F(ServiceFaultTest, AFailedSyncAtStartStillLetsTheGameGoOn) {
    BootGame();
    LoadGameScene(GameScene::CloudSyncSilent, R"({"/Controller": {"CloudSyncSceneController": {
        "gameSceneKey": "CloudSyncSilent", "cloudSyncController": "/Sync"}}, "/Sync": {"FailingCloudSync": {}}})");
    EXPECT_TRUE(TookError("The saved games are out of reach."));
}

TEST_F(ServiceFaultTest, OfflineTheStartUpSceneGoesOnWithoutAskingTheCloud) {
    BootGame();
    ReachabilityVerifier::Instance()->SetStatus(ReachabilityStatus::Offline);
    // The sync would log its failure if it were asked.
    LoadGameScene(GameScene::CloudSyncSilent, R"({"/Controller": {"CloudSyncSceneController": {
        "gameSceneKey": "CloudSyncSilent", "cloudSyncController": "/Sync"}}, "/Sync": {"FailingCloudSync": {}}})");
    // The failing sync throws one frame after it is asked, so three steps leave time for its error
    // to show before the log is checked.
    Step(3);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace

} // namespace Quill::Testing
