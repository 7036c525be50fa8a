#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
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

using testing::HasSubstr;
using testing::Not;

/// What the slot on disk holds of the login calendar, read back after each sitting.
struct LoginStanding {
    int gems = 0;
    int claimedDay = -1;
    /// When the calendar last turned to a new day.
    std::string refreshed;
};

/// The login calendar in the game itself over a day's sittings, each a run of the program on the same user folder,
/// started from its title, with the save read back from disk between them.
class ProgramLoginCalendarTest : public GameTest {
protected:
    /// A player past the first session, saved on disk for the sittings.
    void SavePlayerPastTheFirstSession() {
        BootGame();
        _isBooted = true;
        PassFirstSession();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    struct Outcome {
        int exitCode = 0;
        std::string output;
    };

    Outcome Sit(const std::string& play, const std::string& now) const {
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", "540x960", "--seed", "1", "--now", now, "--play",
                              SourcePath("tests/plays/login/" + play + ".play"), "--headless"},
                             UserFolder() + "/" + play + ".output");
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }

    /// The game in this process reads the user folder only once a sitting or the test has made the slot.
    LoginStanding OnDisk() {
        if (!_isBooted) {
            BootGame();
            _isBooted = true;
        }
        LoginStanding calendar;
        const Ref<IPlayerSaveData> save = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
        if (!save) {
            ADD_FAILURE() << "the slot on disk does not load";
            return calendar;
        }
        calendar.gems = save->Inventory()->CountResource(Config()->Content()->UniversalGem());
        Ref<DailyLoginTriggerData> login;
        if (save->Triggers()->TryGetTrigger("daily_login", login)) {
            calendar.claimedDay = login->LastClaimedDailyLoginRewardIndexSinceLastRefresh();
            calendar.refreshed = login->LastRefreshUTC().ToString();
        }
        return calendar;
    }

    /// A sitting went without an error to its quit.
    static void ExpectWhole(const Outcome& outcome) {
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_THAT(outcome.output, Not(HasSubstr("rror"))) << outcome.output;
    }

private:
    bool _isBooted = false;
};

TEST_F(ProgramLoginCalendarTest, ADayWaitingAsANewPlayerQuitsInTheFirstSessionIsOfferedAtTheNextStartOfThatDay) {
    // The day's reward waits for the hub's lesson to end, and the game is left during the lesson.
    ExpectWhole(Sit("first-session-quit-in-the-hub-lesson", "2030-03-04T09:00:00Z"));
    const LoginStanding quit = OnDisk();
    EXPECT_EQ(quit.claimedDay, -1) << "no day was claimed";

    const Outcome back = Sit("first-session-back-that-day", "2030-03-04T10:00:00Z");
    ExpectWhole(back);
    const LoginStanding claimed = OnDisk();
    EXPECT_EQ(claimed.claimedDay, 0) << "the first day was offered after the lesson and claimed" << back.output;
    EXPECT_EQ(claimed.refreshed, quit.refreshed) << "that day, not as the next day's came";
}

TEST_F(ProgramLoginCalendarTest, ADayLeftUnclaimedAsTheGameQuitsWithItsCalendarOpenIsOfferedAgainLaterThatDay) {
    SavePlayerPastTheFirstSession();
    ExpectWhole(Sit("1-first-day", "2030-03-04T09:00:00Z"));
    const LoginStanding firstDay = OnDisk();
    ASSERT_EQ(firstDay.claimedDay, 0) << "the first day was claimed";

    const Outcome open = Sit("2-quit-with-the-calendar-open", "2030-03-05T09:00:00Z");
    ExpectWhole(open);
    const LoginStanding quit = OnDisk();
    EXPECT_EQ(quit.claimedDay, 0) << "the second day is left unclaimed" << open.output;
    EXPECT_EQ(quit.gems, firstDay.gems);

    // The second day's five gems, claimed an hour later. Without a window the game's clock runs ahead of the real one
    // while a wait lasts, far enough to reach the next day's refresh, which would bring a calendar too.
    const Outcome claim = Sit("3-claim-later-that-day", "2030-03-05T10:00:00Z");
    ExpectWhole(claim);
    const LoginStanding claimed = OnDisk();
    EXPECT_EQ(claimed.claimedDay, 1) << claim.output;
    EXPECT_EQ(claimed.gems, quit.gems + 5);
    EXPECT_EQ(claimed.refreshed, quit.refreshed) << "the day was offered that day, not as the next day's came";

    const Outcome later = Sit("4-nothing-later-still", "2030-03-05T12:00:00Z");
    ExpectWhole(later);
    EXPECT_THAT(later.output, HasSubstr("Hub/View/Buttons/Play\n")) << "the hub opened";
    EXPECT_THAT(later.output, Not(HasSubstr("DailyLoginPopup"))) << "a claimed day is not offered again";
    const LoginStanding after = OnDisk();
    EXPECT_EQ(after.claimedDay, 1);
    EXPECT_EQ(after.gems, claimed.gems);
    EXPECT_EQ(after.refreshed, quit.refreshed);
}

} // namespace

} // namespace Quill::Testing
