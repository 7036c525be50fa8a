/*
 * Runs the game program as a child process on a save prepared here, then judges the run by its
 * exit code, its printed output and the save it left on disk. The fixture boots the game and saves
 * in this process first, because the child is pointed at the same user folder. Plays within one
 * test share that folder, so a second play goes on from what the first one saved, on the later day
 * given to its clock. Each test runs once per screen size.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

/// The hub's services in the game itself, played by play files on days set by the program's clock.
class ProgramHubTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // The order matters: the first session has to be passed in the booted game before the
        // save, or the child would start from a player still in it.
        BootGame();
        PassFirstSession();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    struct Outcome {
        int exitCode = 0;
        std::string output;
    };

    Outcome Play(const std::string& name, const std::string& now) {
        // Seed and clock are fixed, so days and countdowns come from the `now` argument and not
        // from the machine; the size comes from the test's parameter.
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", GetParam(), "--seed", "1", "--now", now, "--play",
                              SourcePath("tests/plays/program/" + name + ".play"), "--headless"},
                             UserFolder() + "/output");
        // The process has to end before its output is collected, or the text could lack the end of
        // the play.
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }

    Ref<IPlayerSaveData> OnDisk() {
        // Slot 0 is read from disk because the child wrote it; the save held in this process still
        // shows the state before the play.
        return Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    }

    static int Owned(const Ref<IPlayerSaveData>& save, const std::string& key) {
        return save->Inventory()->CountResource(Config()->Content()->Resources()->GetDefinition(key));
    }
};

TEST_P(ProgramHubTest, EachDayTheHubOffersItsLoginRewardOnceAndALevelLeftLeadsToAForcedAdvertisement) {
    const Outcome first = Play("hub-services", "2030-03-04T09:00:00Z");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    Ref<IPlayerSaveData> save = OnDisk();
    ASSERT_TRUE(save);
    Ref<DailyLoginTriggerData> login;
    ASSERT_TRUE(save->Triggers()->TryGetTrigger("daily_login", login));
    EXPECT_EQ(login->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), 0) << "the first day was claimed";
    EXPECT_TRUE(save->Triggers()->GetTrigger("mana_refill")) << "the mana refills in the game itself";
    EXPECT_TRUE(save->Triggers()->GetTrigger("infinite_mana"));
    // Taken after the first day, so the second day's reward is measured against it whatever the
    // player started with.
    const int gems = Owned(save, "gem");
    // The forced advertisement's wait begins again, and the game left soon after keeps it for the next sitting.
    EXPECT_EQ(save->AdModule()->LevelsUntilNextForcedAd(), 5);
    EXPECT_EQ(save->AdModule()->SecondsUntilNextForcedAd(), 900.0);
    EXPECT_THAT(first.output, testing::HasSubstr("List/BuyManaPopup(Clone)"))
        << "the level list's mana counter asked the hub for the buy-mana popup";

    // No new save is laid out in between: the claim moves from index 0 to index 1 only if the
    // first day's claim was kept on disk.
    const Outcome second = Play("hub-next-day", "2030-03-05T09:00:00Z");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    save = OnDisk();
    ASSERT_TRUE(save->Triggers()->TryGetTrigger("daily_login", login));
    EXPECT_EQ(login->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), 1);
    EXPECT_EQ(Owned(save, "gem"), gems + 5) << "the second day's five gems, once";
    EXPECT_THAT(second.output, testing::HasSubstr("Counters/Gems/Amount \"" + std::to_string(gems + 5) + "\""))
        << "the gems flew to their counter";
}

TEST_P(ProgramHubTest, TheManaVideoGivesWayToTheTimeUntilItsTicketsComeBack) {
    const Outcome outcome = Play("mana-videos-run-out", "2030-03-04T09:00:00Z");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(Owned(OnDisk(), "ad_ticket"), 0) << "three videos spent the day's three tickets";
    const std::string watch = "List/BuyManaPopup(Clone)/Panel/Buttons/Watch/";
    // The tickets come back at midnight; the two trees are two seconds apart.
    const std::size_t first = outcome.output.find(watch + "Cooldown \"More videos in 14:59:");
    // From 09:00 to midnight is 15:00:00, so the label reads 14:59 and some seconds during the
    // first minute of the play. Both trees have to be printed within that minute.
    ASSERT_NE(first, std::string::npos) << outcome.output;
    // Searching from one past the first match keeps the same label from being found twice.
    const std::size_t second = outcome.output.find(watch + "Cooldown \"More videos in 14:59:", first + 1);
    ASSERT_NE(second, std::string::npos) << outcome.output;
    // The length of the searched text leads to the two characters of the seconds. Having equal
    // width, they compare as text in the order of their numbers: "57" is greater than "55".
    const std::size_t digits = std::string_view(watch + "Cooldown \"More videos in 14:59:").size();
    EXPECT_GT(outcome.output.substr(first + digits, 2), outcome.output.substr(second + digits, 2)) << "it counts down";
    // The search starts at the first cooldown, since the button may well be printed before the
    // tickets run out.
    EXPECT_EQ(outcome.output.find(watch + "Button\n", first), std::string::npos) << "no video is offered";
}

// One upright and one wide screen; the object paths the tests look for must therefore hold in both
// layouts.
INSTANTIATE_TEST_SUITE_P(Sizes, ProgramHubTest, testing::Values("540x960", "1280x720"));

} // namespace

} // namespace Quill::Testing
