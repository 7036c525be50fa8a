/*
 * Boots the sample game against a local, file-backed games platform and checks which achievement
 * progress reaches it. A test changes an epic's total progress, saves the game to disk and then
 * reads the platform's list or its request counts. The change only marks the epic as due; the
 * save, or a sign-in, makes the service load the platform's list and report the floored share of
 * the tier targets, such as 7 of 21 as 33. A change that cannot be sent stays due until a later
 * save or sign-in. Request counts run on through a whole test, so each expected count includes the
 * requests made before it.
 */
#include "FW2/Google/GooglePlayGamesAchievementService.h"

#include "Engine/Core/Time/Time.h"
#include "Engine/IO/FileSystem.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataService.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Google/GooglePlayGamesManager.h"
#include "FW2/Support/GameTest.h"
#include "Platform/LocalGamesServices.h"

namespace Quill::FW2 {

namespace {

/// The sample game, whose catalog mirrors the stars epic (tiers of 5, 7 and 9 stars, the season's 21 in all) as
/// "star_collector" and maps the serving epic to no achievement.
class GooglePlayGamesAchievementServiceTest : public Testing::GameTest {
protected:
    void SetUp() override {
        // Waiting for another device on the game's clock, which the steps move.
        games = New<Platform::LocalGamesServices>(Platform::LocalGamesServicesOptions{
            .cloudFolder = UserFolder() + "/cloud", .account = "alice", .busyClock = [] {
                return Time::PreciseUnscaled();
            }});
        // The platform has to be in place before the boot, because the manager asks for the silent
        // sign-in while the game starts.
        ProvidePort<IGamesServices>(games);
        BootGame();
        // The service sends nothing for a signed-out player, so a test that began before this
        // answer would count requests that depend on timing.
        ASSERT_TRUE(StepUntil([] { return GooglePlayGamesManager::Instance()->IsAuthenticated(); }));
    }

    /// The save's record of that epic, made if it has none.
    static Ref<IEpicSaveData> Epic(const std::string& key, const Ref<IPlayerSaveData>& save = Save()) {
        Ref<EpicDefinition> definition;
        EXPECT_TRUE(Config()->Content()->Epics()->TryGetEpic(key, definition)) << key;
        Ref<IEpicSaveData> epic;
        // Either call fills `epic`: the lookup when the save has a record, the initialization when
        // it has none. A record made here starts to be watched like one the game made.
        if (!save->Progress()->TryGetEpic(key, epic)) {
            save->Progress()->InitializeEpic(definition, epic);
        }
        return epic;
    }

    // Awaiting the save covers only the write to disk. The list request and the report that follow
    // it need game time to be answered, hence the extra 0.2 seconds before a test counts requests.
    void SaveGame() {
        ASSERT_TRUE(Await(PlayerDataService::Instance()->SaveToDiskAsync()));
        StepSeconds(0.2f);
    }

    /// What the platform holds of the achievement, in whole per cent; -1 when nothing was reported.
    int Reported(const std::string& id) {
        // This is a request of its own and adds one to the "LoadAchievements" count, which tests
        // that check that count must include. The list has to be readable at this point, since
        // `value()` has no fallback for an answer without one.
        const auto achievements = Await(GooglePlayGamesManager::Instance()->LoadReportedAchievements());
        for (const PlatformAchievement& achievement : achievements.value()) {
            if (achievement.id == id) {
                return static_cast<int>(achievement.percentCompleted);
            }
        }
        return -1;
    }

    Ref<Platform::LocalGamesServices> games;
};

TEST_F(GooglePlayGamesAchievementServiceTest, TheFirstSaveAfterAChangeReportsTheEpicOnce) {
    Epic("stars")->SetTotalProgress(7);
    EXPECT_EQ(games->RequestCount("ReportProgress"), 0) << "a change only raises the flag";
    SaveGame();
    EXPECT_EQ(Reported("star_collector"), 33) << "7 of 21";
    EXPECT_EQ(games->RequestCount("ReportProgress"), 1);

    SaveGame();
    // One request came from the first save and one from `Reported` above; the second save added
    // none.
    EXPECT_EQ(games->RequestCount("LoadAchievements"), 2) << "a save without a change asks the platform nothing";
    Epic("stars")->SetTotalProgress(9);
    SaveGame();
    SaveGame();
    // The first of the two saves sends 9 stars and clears the mark, so the second has nothing due.
    EXPECT_EQ(games->RequestCount("ReportProgress"), 2) << "two saves after one change report once";
    EXPECT_EQ(Reported("star_collector"), 42) << "9 of 21";
}

TEST_F(GooglePlayGamesAchievementServiceTest, AListThatDoesNotComeIsAskedForAgainAtTheNextSaveWithoutAnError) {
    // A time outside the calendar once kept the list from coming for good.
    const std::string list = UserFolder() + "/cloud/alice/achievements.txt";
    Files::WriteText(list, "first 50 9000000000000000000\n");
    Epic("stars")->SetTotalProgress(7);
    SaveGame();
    EXPECT_EQ(Reported("star_collector"), 33) << "the line that does not read is skipped";

    // Another device holds the list past the platform's wait, and the platform gives none.
    std::unique_ptr<IFile> otherDevice = FileSystem().Open(list, FileMode::ReadWrite);
    // The new total is set while the file is held, so this save finds a change to report but gets
    // no list to compare it with.
    Epic("stars")->SetTotalProgress(9);
    SaveGame();
    // The platform measures its wait on the clock handed over in SetUp, so stepping the game
    // brings the wait to its end.
    ASSERT_TRUE(StepUntil([this] { return !Warnings().empty(); }, 2000)) << "the platform gives up on the list";
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("gives up on the achievements")));
    // Still the one report of 7 stars: without the list the service sends nothing, rather than
    // guess what is already completed.
    EXPECT_EQ(games->RequestCount("ReportProgress"), 1);
    // The file must be free before the next save. No new progress is set, so a second report can
    // only come from the change that was kept.
    otherDevice.reset();
    SaveGame();
    EXPECT_EQ(games->RequestCount("ReportProgress"), 2) << "the change waited for the next save";
    EXPECT_EQ(Reported("star_collector"), 42) << "9 of 21";
}

TEST_F(GooglePlayGamesAchievementServiceTest, TheShareIsOfTheTierTargetsSumInThirtyTwoBitFloats) {
    struct Case {
        std::int64_t progress;
        std::int64_t total;
        std::optional<float> percentage;
    };
    // The share is a whole number rounded down: 1 of 3 is 33.33 and gives 33. It is not capped
    // here, so 130 of 100 stays 130 and the limit of 100 is left to the platform.
    const std::vector<Case> cases{
        {37, 100, 37.0f},
        {99, 100, 99.0f},
        {100, 100, 100.0f},
        {130, 100, 130.0f},
        {1, 3, 33.0f},
        // 0.53 and then 53 are each rounded to a float, just below, before the floor.
        {530, 1000, 52.0f},
        // An epic without tiers, or with targets of 0, is skipped rather than reported as infinite or NaN.
        {5, 0, std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(GooglePlayGamesAchievementService::ProgressPercentage(test.progress, test.total), test.percentage)
            << test.progress << " of " << test.total;
    }
    Epic("stars")->SetTotalProgress(50);
    SaveGame();
    EXPECT_EQ(Reported("star_collector"), 100) << "the platform keeps at most 100 of the 238 reported";
}

TEST_F(GooglePlayGamesAchievementServiceTest, UnmappedUnstartedAndCompletedEpicsAreSkipped) {
    // The serving epic has real progress, so what keeps it from being sent is its missing
    // achievement id and not an empty total.
    Epic("serve")->SetTotalProgress(20);
    Epic("stars")->SetTotalProgress(0);
    SaveGame();
    EXPECT_EQ(games->RequestCount("ReportProgress"), 0) << "serving has an empty id, and no star is won yet";

    // This report goes through the manager and accounts for the single request counted below. The
    // service finds the achievement completed in the platform's list and adds none, although the
    // epic has changed.
    Await(GooglePlayGamesManager::Instance()->ReportProgress("star_collector", 100.0));
    Epic("stars")->SetTotalProgress(50);
    SaveGame();
    EXPECT_EQ(games->RequestCount("ReportProgress"), 1) << "a completed achievement is never reported again";
}

TEST_F(GooglePlayGamesAchievementServiceTest, ProgressMadeSignedOutReachesTheAccountAsItSignsIn) {
    games->SignOut();
    Epic("stars")->SetTotalProgress(12);
    SaveGame();
    EXPECT_EQ(games->RequestCount("LoadAchievements"), 0) << "nothing is sent signed out";

    // The title's Sign in: the account's list has the stars at once, as the game's own list has them.
    games->SetAccountToPick("alice");
    EXPECT_EQ(Await(GooglePlayGamesManager::Instance()->LogInToGooglePlayGamesPlatformAsync(false, {})),
              SignInStatus::Success);
    // No save runs between the sign-in and the count, so the report comes from the sign-in itself.
    // 12 of 21 is 57.14 and floors to 57.
    StepSeconds(0.2f);
    EXPECT_EQ(games->RequestCount("ReportProgress"), 1);
    EXPECT_EQ(Reported("star_collector"), 57) << "12 of 21";
    SaveGame();
    EXPECT_EQ(games->RequestCount("ReportProgress"), 1) << "what the sign-in reported is not reported again";
}

TEST_F(GooglePlayGamesAchievementServiceTest, AReplacedSaveIsWatchedInPlaceOfTheOldOne) {
    const Ref<IPlayerSaveData> old = Save();
    // The old record is fetched before the save is replaced, so that the test can still change it
    // afterwards.
    const Ref<IEpicSaveData> oldStars = Epic("stars");
    const Ref<IPlayerSaveData> replacement = Await(PlayerDataService::Instance()->CreateNewPlayerSaveData());
    PlayerDataService::Instance()->OverwritePlayerSaveData(replacement, true);
    ASSERT_EQ(Save(), replacement);

    oldStars->SetTotalProgress(7);
    SaveGame();
    EXPECT_EQ(games->RequestCount("ReportProgress"), 0) << "the record that went is no longer watched";

    Epic("stars", replacement)->SetTotalProgress(7);
    SaveGame();
    EXPECT_EQ(Reported("star_collector"), 33) << "a new epic record marks a sync and is watched from then on";
    // The record already exists now, so this report depends on its changes being watched and not
    // on its creation. 8 of 21 is 38.1 and floors to 38.
    Epic("stars", replacement)->SetTotalProgress(8);
    SaveGame();
    EXPECT_EQ(Reported("star_collector"), 38);
}

using GameWithASilentPlatformTest = Testing::GameTest;

// This test uses the plain game fixture, since the SetUp above waits for a sign-in that never
// comes here. Start-up must finish with the service initialized but its feature unavailable.
TEST_F(GameWithASilentPlatformTest, TheGameStartsWhenTheSilentSignInNeverAnswers) {
    const Ref<Platform::LocalGamesServices> games = New<Platform::LocalGamesServices>(
        Platform::LocalGamesServicesOptions{.cloudFolder = UserFolder() + "/cloud", .account = "alice"});
    // The outcome is set before the boot, which sends the one sign-in request counted at the end.
    games->SetSignInOutcome(Platform::LocalSignInOutcome::NeverAnswer);
    ProvidePort<IGamesServices>(games);
    BootGame();
    EXPECT_TRUE(GooglePlayGamesManager::Instance()->IsInitialized());
    EXPECT_TRUE(GooglePlayGamesAchievementService::Instance()->IsInitialized());
    EXPECT_FALSE(GooglePlayGamesAchievementService::Instance()->IsFeatureAvailable());
    EXPECT_EQ(games->RequestCount("Authenticate"), 1);
}

} // namespace

} // namespace Quill::FW2
