/*
 * Checks how cloud sync behaves around the player: what starts it, when a conflict is put as a
 * question, what each answer does to the save and the cloud copy, and that start-up goes on when
 * the platform fails. The conflict tests share one path: add a controller, subscribe to its
 * observable, make the slot and the cloud disagree, start a sync, then step the game until the
 * question comes. The subscription has to precede the sync, because a conflict with no listener is
 * left unresolved and the sync simply ends. Results are read back as nickname and version, such as
 * "Hazel v6".
 */
#include "Engine/Application.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Settings.h"
#include "Engine/Net/IGamesServices.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"
#include "FW2/Core/Hub/VenueHubController.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"
#include "FW2/Google/CloudTest.h"
#include "FW2/Google/GooglePlayGamesCloudSyncController.h"
#include "Support/Hand.h"
#include "Support/SourceTree.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

using Resolution = PlayerSaveDataConflictResolution;
using SyncController = GooglePlayGamesCloudSyncController;

class CloudSyncControllerTest : public CloudTest {
protected:
    // BootCloud waits for both the service and the sign-in, so a test body may call Cloud() and
    // Save() straight away.
    void SetUp() override { BootCloud("hazel"); }

    /// A controller on an object of its own, which a test may wire to a listener.
    Handle<SyncController> AddController(const std::string& name, const GameScene& scene = GameScene::CloudSyncSilent) {
        // The name is spliced into the JSON unescaped and then used for the lookup, so it must be
        // plain text without quotes or backslashes.
        LoadGameScene(scene, R"({"/)" + name + R"(": {"GooglePlayGamesCloudSyncController": {}}})");
        return Find<SyncController>(name);
    }

    /// The slot in play and the cloud disagree, and neither side is older.
    void MakeConflict() {
        // The device holds version 3 and is marked unsynced while the cloud holds version 5, so
        // both have moved since they last agreed. The nickname changes only in memory; a test that
        // needs it on disk saves it afterwards.
        Cloud()->SetDataVersion(0, 3);
        Cloud()->SetSyncStatus(0, false);
        PutCloudCopy(0, "Rowan", 5);
        Save()->Profile()->SetNickname("Hazel");
    }
};

TEST_F(CloudSyncControllerTest, RegainingTheFocusSyncsTheSlotInPlayOnlyWhileEnabled) {
    const Handle<SyncController> controller = AddController("Sync");
    Save()->Profile()->SetNickname("Hazel");
    SetApplicationFocus(false);
    Step(5);
    EXPECT_EQ(Uploads(), 0) << "losing the focus does nothing";
    SetApplicationFocus(true);
    // No save is called here, so the focus alone brings the nickname to the cloud. The slot's
    // first copy goes up as version 0.
    EXPECT_TRUE(StepUntil([&] { return CloudCopy(0) == "Hazel v0"; })) << CloudCopy(0);

    controller->SetEnabled(false);
    Save()->Profile()->SetNickname("Hazel 2");
    // Together with the new nickname this gives a sync something to upload. Without it, an
    // unchanged cloud copy would say little about the controller being disabled.
    Cloud()->SetSyncStatus(0, false);
    SetApplicationFocus(false);
    SetApplicationFocus(true);
    Step(10);
    EXPECT_EQ(CloudCopy(0), "Hazel v0");
    EXPECT_EQ(Uploads(), 1);
}

TEST_F(CloudSyncControllerTest, TheLatestEnabledControllerAnswersAndDisablingEitherLeavesNone) {
    const Handle<SyncController> first = AddController("First");
    const Handle<SyncController> second = AddController("Second", GameScene::Settings);
    EXPECT_TRUE(Cloud()->DefaultDelegate());
    // The second controller was enabled last, so this is its delegate, kept to tell the two apart
    // further down.
    const Ref<IGooglePlayGamesCloudSyncDelegate> secondDelegate = Cloud()->DefaultDelegate();
    first->SetEnabled(false);
    EXPECT_FALSE(Cloud()->DefaultDelegate()) << "a controller clears whichever delegate is set";
    // Enabling sets the delegate anew, this time the first controller's, although the second was
    // not disabled in between.
    first->SetEnabled(true);
    EXPECT_NE(Cloud()->DefaultDelegate(), secondDelegate);
    second->SetEnabled(false);
    EXPECT_FALSE(Cloud()->DefaultDelegate());
}

TEST_F(CloudSyncControllerTest, TheSlotInPlayAsksThePlayerAndTheFirstAnswerCounts) {
    const Handle<SyncController> controller = AddController("Sync");
    // Holding the conflict here keeps the question open. A listener that lets go of it unanswered
    // ends the sync's wait.
    Ref<IResolvablePlayerSaveDataConflict> asked;
    controller->OnResolveConflictAsObservable().Subscribe(
        this, [&](const Ref<IResolvablePlayerSaveDataConflict>& conflict) { asked = conflict; });
    MakeConflict();
    // The task is kept rather than awaited: it can't complete until this test answers the
    // question, so awaiting it here would block the answer.
    const Task<> sync = controller->SyncActivePlayerDataAsync();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(asked); }));
    EXPECT_EQ(asked->LocalDataVersion()->DataVersion(), 3U);
    EXPECT_EQ(asked->CloudDataVersion()->PlayerSaveData()->Profile()->Nickname(), "Rowan");
    Step(5);
    EXPECT_FALSE(sync.IsCompleted()) << "the sync waits for the player, however long";

    asked->Resolve(Resolution::KeepLocalAndOverwriteCloud);
    asked->Resolve(Resolution::OverwriteLocalAndKeepCloud);
    Await(sync);
    // The kept copy goes up one above the cloud's version, not the device's: 5 + 1 = 6, where 3 +
    // 1 = 4 would fall below the copy it replaces. The second answer changed neither side, so the
    // game is still Hazel.
    EXPECT_EQ(CloudCopy(0), "Hazel v6");
    EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel");
}

TEST_F(CloudSyncControllerTest, TheQuestionWaitsForTheHubWhileALevelIsInPlay) {
    const Handle<SyncController> controller = AddController("Sync");
    Ref<IResolvablePlayerSaveDataConflict> asked;
    controller->OnResolveConflictAsObservable().Subscribe(
        this, [&](const Ref<IResolvablePlayerSaveDataConflict>& conflict) { asked = conflict; });
    // An otherwise empty scene loaded as VenueGameplay is enough to count as a level in play.
    const Handle<GameSceneController> level = LoadGameScene(GameScene::VenueGameplay, R"({"/Floor": {}})");
    MakeConflict();
    const Task<> sync = controller->SyncActivePlayerDataAsync();
    // Two seconds give a question that ignores the level ample time to show itself, while the sync
    // stays pending.
    StepSeconds(2.0f);
    EXPECT_FALSE(asked) << "nothing is put to the player over a level";

    GameSceneManager::Instance()->UnloadGameScene(*level);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(asked); })) << "back in the hub, the question comes";
    asked->Resolve(Resolution::OverwriteLocalAndKeepCloud);
    Await(sync);
    EXPECT_EQ(Save()->Profile()->Nickname(), "Rowan");
}

TEST_F(CloudSyncControllerTest, TheQuestionAlsoWaitsForALevelAskedForAndNotYetLoaded) {
    const Handle<SyncController> controller = AddController("Sync");
    Ref<IResolvablePlayerSaveDataConflict> asked;
    controller->OnResolveConflictAsObservable().Subscribe(
        this, [&](const Ref<IResolvablePlayerSaveDataConflict>& conflict) { asked = conflict; });
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    const Ref<LevelListSceneOptions> options =
        New<LevelListSceneOptions>(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), Chapter());
    const Handle<GameSceneInstance> list =
        GameSceneManager::Instance()
            ->LoadGameScene(GameScene::LevelList, GameSceneLoadMode::Additive,
                            {{std::string(LevelListSceneOptions::ParamKey), AnyValue(options)}})
            ->Owner();
    ASSERT_TRUE(StepUntil([&] { return list->IsInitialized(); }));
    StepSeconds(0.5f);
    MakeConflict();

    // The list's Play has paid, and the list closes: the level is on its way.
    Hand(*this).Tap("List/Frame/Panel/Stars/Play");
    // Guards the loop below: had the tap missed the button, the list would have no reason to close
    // and the loop no reason to end.
    ASSERT_TRUE(Find<VenueLevelsView>("List")->HasPlayed());
    // The sync begins in the gap after Play, when the list is still closing and no level scene
    // exists yet.
    const Task<> sync = controller->SyncActivePlayerDataAsync();
    // The handle turns false once the list's scene instance is gone. Checking before each step
    // catches a question in any frame of the closing.
    while (list) {
        ASSERT_FALSE(asked) << "nothing is put to the player as the list closes after Play";
        Step();
    }
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(asked); })) << "with the list gone and no level, it comes";
    // Left for later, each time that it comes.
    const auto answerLater = [&](const Task<>& task) {
        // Leaving a conflict for later doesn't remove it, so one sync may ask more than once
        // before it completes. Clearing the variable lets the next question be told from the one
        // just answered.
        return StepUntil([&] {
            if (asked) {
                asked->Resolve(Resolution::IgnoreAndResolveLater);
                asked = nullptr;
            }
            return task.IsCompleted();
        });
    };
    ASSERT_TRUE(answerLater(sync));

    // The hub waits for the level through the story before it.
    const Handle<GameSceneController> hub =
        LoadGameScene(GameScene::VenueHub, R"({"/Hub": {"CanvasGroup": {}, "VenueHubController": {"interfaceLock": "."},
                                "SetsCanvasGroupInteractablePropertyOnUILockMessages": {"canvasGroup": "."}}})");
    // No level scene is loaded here, so it is the hub's own waiting state that holds the question
    // back. Unloading the hub ends that state, and the question then comes.
    Find<VenueHubController>("Hub")->AwaitLevel();
    ASSERT_TRUE(Find<VenueHubController>("Hub")->IsAwaitingLevel());
    const Task<> again = controller->SyncActivePlayerDataAsync();
    StepSeconds(2.0f);
    EXPECT_FALSE(asked) << "nor while the hub waits for the level";
    GameSceneManager::Instance()->UnloadGameScene(*hub);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(asked); }));
    ASSERT_TRUE(answerLater(again));
}

TEST_F(CloudSyncControllerTest, TheQuestionAfterALevelPutsAndKeepsTheGameAsItStandsThen) {
    // Each row pairs a way for the sync to start with an answer. The cloud begins at version 5.
    // Keeping the local copy puts it up as 6, and a further upload makes it 7 by the end of the
    // case; taking the cloud's copy leaves it at 5.
    const struct {
        std::string road;
        Resolution answer;
        std::string expectedGame;
        std::string expectedCloud;
    } cases[] = {
        {"a save", Resolution::KeepLocalAndOverwriteCloud, "Hazel, level won", "Hazel, level won v7"},
        {"a save", Resolution::OverwriteLocalAndKeepCloud, "Rowan", "Rowan v5"},
        {"a sign-in", Resolution::KeepLocalAndOverwriteCloud, "Hazel, level won", "Hazel, level won v7"},
        {"a sign-in", Resolution::OverwriteLocalAndKeepCloud, "Rowan", "Rowan v5"},
        {"a switch", Resolution::KeepLocalAndOverwriteCloud, "Hazel, level won", "Hazel, level won v7"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.road + ", answered " + std::string(EnumName(test.answer)));
        // The rows share one test body, so each starts from an empty folder and boots again.
        // Otherwise saves and data versions from the row before could decide the next one.
        RestartOnAnEmptyUserFolder();
        BootCloud("hazel");
        const Handle<SyncController> controller = AddController("Sync");
        Ref<IResolvablePlayerSaveDataConflict> asked;
        controller->OnResolveConflictAsObservable().Subscribe(
            this, [&](const Ref<IResolvablePlayerSaveDataConflict>& conflict) { asked = conflict; });
        Save()->Profile()->SetNickname("Hazel");
        // Puts the game on disk before the level starts, since one of the roads below syncs from
        // the disk. The steps after it give work begun by the save time to finish.
        ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync()));
        Step(10);
        // The level is on its way when the sync that asks begins.
        const Handle<GameSceneController> level = LoadGameScene(GameScene::VenueGameplay, R"({"/Floor": {}})");
        if (test.road == "a save") {
            // The conflict has to be there before the save, because on this road the save starts
            // the sync that meets version 5 in the cloud.
            MakeConflict();
            ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync()));
        } else if (test.road == "a sign-in") {
            // Another account signs in, whose cloud has a copy of this game: its sync of every slot reads the disk.
            Games().WriteCopy("rowan", "0", CloudBlob("Rowan", 5));
            SignIn("rowan");
        } else {
            Games().WriteCopy("rowan", "0", CloudBlob("Rowan", 5));
            // Only the service changes account; OnAuthenticate is not called as it is in SignIn.
            // The save that follows is therefore what leads to the sync with the other account's
            // copy.
            Games().SwitchAccount("rowan");
            ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync()));
        }
        StepSeconds(2.0f);
        ASSERT_FALSE(asked);
        // The level is won, and saved.
        Save()->Profile()->SetNickname("Hazel, level won");
        ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync()));

        GameSceneManager::Instance()->UnloadGameScene(*level);
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(asked); }));
        EXPECT_EQ(asked->LocalDataVersion()->PlayerSaveData()->Profile()->Nickname(), "Hazel, level won")
            << "the device's copy is put as it is now";
        // Read before answering, so that the upload caused by the answer can be told from earlier
        // ones.
        const int uploads = Uploads();
        asked->Resolve(test.answer);
        if (test.answer == Resolution::KeepLocalAndOverwriteCloud) {
            // The count rises with the request, when the old copy may still be in place, so both
            // conditions are needed. Version 6 is checked at once, before the further upload turns
            // it into 7.
            ASSERT_TRUE(StepUntil([&] { return Uploads() > uploads && CloudCopy(0) != "Rowan v5"; }));
            EXPECT_EQ(CloudCopy(0), "Hazel, level won v6") << "the kept copy went up as it is now";
        }
        // Leaves time for that further upload, and for any late change to the game, before the
        // final state is compared.
        StepSeconds(3.0f);
        EXPECT_EQ(Save()->Profile()->Nickname(), test.expectedGame);
        EXPECT_EQ(CloudCopy(0), test.expectedCloud);
    }
}

TEST_F(CloudSyncControllerTest, AConflictThatNobodyHearsOrAnswersIsLeftForLater) {
    const Handle<SyncController> controller = AddController("Sync");
    MakeConflict();
    Await(controller->SyncActivePlayerDataAsync());
    EXPECT_EQ(CloudCopy(0), "Rowan v5") << "with nobody to ask, nothing is chosen";

    int heard = 0;
    // This listener takes no argument and keeps no reference to the conflict, unlike those that
    // store it. The wait then ends with both sides unchanged, as if the answer were to leave it
    // for later.
    controller->OnResolveConflictAsObservable().Subscribe(this, [&] { ++heard; });
    Await(controller->SyncActivePlayerDataAsync());
    EXPECT_EQ(heard, 1) << "a listener that drops the question unanswered ends the wait";
    EXPECT_EQ(CloudCopy(0), "Rowan v5");
    EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel");
}

TEST_F(CloudSyncControllerTest, SyncingAllSlotsAsksNobodyAndTouchesNoConflictingSlot) {
    const Handle<SyncController> controller = AddController("Sync");
    int heard = 0;
    controller->OnResolveConflictAsObservable().Subscribe(this, [&] { ++heard; });
    MakeConflict();
    // The sync of all slots reads the disk, so the conflicting game has to be saved first. A plain
    // save would start a sync that asks, as on the "a save" road above; saved with this context,
    // no question is heard and the count stays at 0.
    Await(PlayerDataController::GetInstance()->SaveToDiskAsync(
        0, Save(), Service::OverwriteLocalWithCloudSyncSaveContext::PersistentContext()));
    Await(controller->SyncAllPlayerDataSlotsAsync());
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(CloudCopy(0), "Rowan v5");
    EXPECT_EQ(Save()->Profile()->Nickname(), "Hazel");
}

TEST_F(CloudSyncControllerTest, WithoutTheServiceTheControllerDoesNothing) {
    // The service goes before the controller is added, with a step in between for the destruction
    // to take effect. Uploads can still be called afterwards because it asks the games service
    // port, not Cloud().
    Destroy(Cloud()->GetObject());
    Step();
    const Handle<SyncController> controller = AddController("Sync");
    Await(controller->SyncActivePlayerDataAsync());
    Await(controller->SyncAllPlayerDataSlotsAsync());
    SetApplicationFocus(false);
    SetApplicationFocus(true);
    Step(5);
    EXPECT_EQ(Uploads(), 0);
}

/// The game's own start-up scene, on a platform that misbehaves from the first moment.
class CloudStartUpTest : public GameTest {
protected:
    /// True once the start-up scene has let the game go on.
    bool StartGoesOn() {
        // The scene is read from the source tree, so edits to that content file are tested here
        // too.
        const std::string scene = Files::ReadText(SourcePath("content/scenes/GoogleMobileCloudSyncSilent.json"));
        const Handle<GameSceneController> controller = LoadGameScene(GameScene::CloudSyncSilent, scene);
        return controller && controller->IsInitialized();
    }
};

TEST_F(CloudStartUpTest, TheStartGoesOnWhenTheSignInNeverAnswers) {
    const Ref<Platform::LocalGamesServices> games = New<Platform::LocalGamesServices>(
        Platform::LocalGamesServicesOptions{.cloudFolder = UserFolder() + "/cloud", .account = "hazel"});
    // This fixture doesn't boot the game in a SetUp of its own, so the outcome and the port can be
    // put in place before BootGame and apply from the first sign-in.
    games->SetSignInOutcome(Platform::LocalSignInOutcome::NeverAnswer);
    ProvidePort<IGamesServices>(games);
    BootGame();
    EXPECT_TRUE(StartGoesOn());
}

TEST_F(CloudStartUpTest, TheStartGoesOnWhenTheCloudCannotBeReadAndPushesNothing) {
    Global<Settings>().SetString(Platform::LocalGamesServices::AccountSettingKey, "hazel");
    BootGame();
    ASSERT_TRUE(StepUntil([] { return Service::Instance() && Service::Instance()->IsFeatureAvailable(); }));
    ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync()));
    // Waits until the slot is marked synced, so that the cloud has a copy before the device's
    // record of its version is cleared.
    ASSERT_TRUE(StepUntil([] { return Service::Instance()->GetSyncStatus(0); }));
    // As a device whose bookkeeping was lost, and whose save has changed since its copy went up: its save may be
    // older than the cloud's.
    Service::Instance()->ClearDataVersion(0);
    Save()->Profile()->SetNickname("Later");
    ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync(
        0, Save(), Service::OverwriteLocalWithCloudSyncSaveContext::PersistentContext())));
    Platform::LocalGamesServices& games = *FindPort<IGamesServices>().Cast<Platform::LocalGamesServices>();
    // The set-up has already committed a copy, so later commits are compared with this reading
    // rather than with 0. The failure is armed last so that it is left for the start-up scene's
    // first open.
    const int commits = games.RequestCount("CommitUpdate");
    games.FailNext(Platform::LocalSavedGameStep::Open);

    EXPECT_TRUE(StartGoesOn());
    // A failed open must not be taken for an empty cloud: that could give the slot a version and
    // push "Later" over a newer copy.
    std::uint32_t version = 0;
    EXPECT_FALSE(Service::Instance()->TryGetDataVersion(0, version)) << "nothing was decided from the failed read";
    EXPECT_EQ(games.RequestCount("CommitUpdate"), commits);
}

} // namespace

} // namespace Quill::Testing
