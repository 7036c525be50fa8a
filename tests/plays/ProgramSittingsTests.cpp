#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>

namespace Quill::Testing {

namespace {

using testing::HasSubstr;
using testing::Not;

/// What the slot on disk holds of a player's progress, read back after each sitting.
struct Standing {
    std::string name;
    int gems = 0;
    int coins = 0;
    int level = 0;
    int experience = 0;
    std::vector<int> stars;
    bool hasLantern = false;
    bool hasMaple = false;
    int loginDay = -1;

    bool operator==(const Standing&) const = default;
};

void PrintTo(const Standing& standing, std::ostream* out) {
    *out << Format("{0}: {1} gems, {2} coins, level {3} and {4} experience, stars", standing.name, standing.gems,
                   standing.coins, standing.level, standing.experience);
    for (const int stars : standing.stars) {
        *out << " " << stars;
    }
    *out << (standing.hasLantern ? ", the lantern" : "") << (standing.hasMaple ? ", Maple" : "") << ", login day "
         << standing.loginDay;
}

/// The game itself over a new player's sittings, each a run of the program on the same user folder, started from its
/// title: some end with a quit and some with the program killed in a level, on a screen, on the results or right after
/// a purchase. The save on disk is read back after each, and the next sitting goes on from it.
class ProgramSittingsTest : public GameTest {
protected:
    /// The sittings' plays are in `folder` under tests/plays.
    explicit ProgramSittingsTest(std::string folder = "sittings") : _playFolder(std::move(folder)) {}

    struct Outcome {
        int exitCode = 0;
        std::string output;
    };

    std::vector<std::string> CommandLine(const std::string& play, const std::string& now) const {
        return {ProgramPath(),
                "--content-dir",
                SourcePath("content"),
                "--user-dir",
                UserFolder(),
                "--size",
                "540x960",
                "--seed",
                "1",
                "--now",
                now,
                "--play",
                SourcePath("tests/plays/" + _playFolder + "/" + play + ".play"),
                "--headless"};
    }

    Outcome Sit(const std::string& play, const std::string& now) const {
        ChildProcess process(CommandLine(play, now), UserFolder() + "/" + play + ".output");
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }

    /// Runs the sitting until it prints `moment`, and kills the program there.
    std::string SitUntilKilled(const std::string& play, const std::string& now, const std::string& moment) const {
        ChildProcess process(CommandLine(play, now), UserFolder() + "/" + play + ".output");
        EXPECT_TRUE(process.WaitForOutput(moment)) << process.Output();
        EXPECT_TRUE(process.Kill()) << "the sitting was still going on";
        return process.Output();
    }

    /// The game in this process reads the user folder only once the first sitting has made the slot.
    Standing OnDisk() {
        if (!_isBooted) {
            BootGame();
            _isBooted = true;
        }
        Standing standing;
        const Ref<IPlayerSaveData> save = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
        if (!save) {
            ADD_FAILURE() << "the slot on disk does not load";
            return standing;
        }
        const Ref<IGameConfig> config = Config();
        const Ref<ISeasonDefinition> season = config->Content()->Seasons()->GetSeason(std::string(SampleSeasonKey));
        standing.name = save->Profile()->Nickname();
        standing.gems = save->Inventory()->CountResource(config->Content()->Resources()->GetDefinition("gem"));
        standing.coins = save->Inventory()->GetCoinsForSeason(season);
        standing.level = save->Level();
        standing.experience = save->Inventory()->CountResource(config->Content()->Resources()->GetDefinition("xp"));
        Ref<ISeasonSaveData> seasonData;
        Ref<IChapterSaveData> chapter;
        if (save->Progress()->TryGetSeason(SampleSeasonKey, seasonData) && seasonData->TryGetChapter("c01", chapter)) {
            for (const std::string level : {"l01", "l02", "l03"}) {
                const Ref<IChapterStandardLevelData> record = chapter->GetLevel(level);
                standing.stars.push_back(record ? record->TotalStars() : 0);
            }
            Ref<IDecorationSaveData> lantern;
            standing.hasLantern = chapter->TryGetDecoration("glow_lantern", lantern);
        }
        standing.hasMaple = static_cast<bool>(save->Inventory()->GetPatron("maple"));
        Ref<DailyLoginTriggerData> login;
        if (save->Triggers()->TryGetTrigger("daily_login", login)) {
            standing.loginDay = login->LastClaimedDailyLoginRewardIndexSinceLastRefresh();
        }
        return standing;
    }

    /// A sitting that ended by itself went without an error and left the game as it played it.
    static void ExpectWhole(const Outcome& outcome) {
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_THAT(outcome.output, Not(HasSubstr("rror"))) << outcome.output;
    }

private:
    std::string _playFolder;
    bool _isBooted = false;
};

/// Sittings of one player with the device's clock set far ahead once and then put right, moved back and forward again.
class ProgramClockSittingsTest : public ProgramSittingsTest {
protected:
    ProgramClockSittingsTest() : ProgramSittingsTest("clock") {}

    /// Whether the login calendar was over the hub when the sitting printed what was on screen.
    static bool OffersTheCalendar(const Outcome& outcome) {
        return outcome.output.find("DailyLoginPopup(Clone)") != std::string::npos;
    }
};

TEST_F(ProgramSittingsTest, EachSittingGoesOnFromTheSaveThatTheLastOneLeftWhetherItQuitOrWasKilled) {
    constexpr const char* FirstDay = "2030-03-04T09:00:00Z";
    ExpectWhole(Sit("1-new-player", FirstDay));
    const Standing first = OnDisk();
    EXPECT_EQ(first.name, "Keeper");
    ASSERT_EQ(first.stars.size(), 3u) << testing::PrintToString(first);
    EXPECT_GT(first.stars[0], 0) << "the first level was won";
    EXPECT_EQ(first.loginDay, 0) << "the first day of the calendar was claimed";

    const Outcome second = Sit("2-second-level", "2030-03-04T10:00:00Z");
    ExpectWhole(second);
    const Standing afterSecond = OnDisk();
    ASSERT_EQ(afterSecond.stars.size(), 3u);
    EXPECT_GT(afterSecond.stars[1], 0) << "the second level was won";
    EXPECT_GT(afterSecond.coins, first.coins) << "with the coins it earned";
    EXPECT_GT(afterSecond.experience, first.experience);
    EXPECT_THAT(second.output, HasSubstr("Hub/View/Buttons/Play\n")) << "the results led back to the hub";

    // The chest holds 7 gems, and the pouch 50; three biscuits cost 50 coins, which leaves too few for the lantern
    // of the next day; the market's counter shows what the save holds.
    const Outcome third = Sit("3-chest-roster-market", "2030-03-04T11:00:00Z");
    ExpectWhole(third);
    const Standing afterThird = OnDisk();
    EXPECT_EQ(afterThird.gems, afterSecond.gems + 57);
    EXPECT_EQ(afterThird.coins, afterSecond.coins - 50) << "the biscuits were paid for";
    EXPECT_LT(afterThird.coins, 150) << "short of the lantern's price";
    EXPECT_THAT(third.output, HasSubstr(Format("Market/Top/Gems/Amount \"{0}\"", afterThird.gems)));
    EXPECT_THAT(third.output, HasSubstr(Format("Market/Top/Coins/Amount \"{0}\"", afterThird.coins)));

    // Killed in a level, and then on a screen over the hub: what was saved before stays, and the next start goes on.
    const std::string inALevel = SitUntilKilled("4-killed-in-a-level", "2030-03-04T12:00:00Z", "HUD/Sign/Board");
    EXPECT_EQ(OnDisk(), afterThird) << inALevel;
    const std::string onAScreen =
        SitUntilKilled("5-killed-in-the-profile", "2030-03-04T13:00:00Z", "AvatarPicker(Clone)/Frame/Close");
    EXPECT_EQ(OnDisk(), afterThird) << onAScreen;

    // A day later: the calendar's 5 gems, 1 gem for the lantern's missing coins and 5 for the level it brings.
    const Outcome nextDay = Sit("6-next-day", "2030-03-05T09:00:00Z");
    ExpectWhole(nextDay);
    const Standing afterNextDay = OnDisk();
    EXPECT_EQ(afterNextDay.loginDay, 1);
    EXPECT_TRUE(afterNextDay.hasLantern);
    EXPECT_EQ(afterNextDay.level, 2) << "with the lantern's experience";
    EXPECT_TRUE(afterNextDay.hasMaple) << "the party brought her";
    EXPECT_EQ(afterNextDay.gems, afterThird.gems + 9);
    EXPECT_EQ(afterNextDay.coins, 0) << "the lantern took every coin";
    EXPECT_THAT(nextDay.output, HasSubstr("Hub/View/Decorations/Lantern/lantern_amber(Clone)"));
    EXPECT_THAT(nextDay.output, Not(HasSubstr("DailyLoginPopup(Clone)/Holder"))) << "the calendar was closed";

    // The second level won again for its second star, and the program killed while the results come: the win stays.
    const std::string onTheResults =
        SitUntilKilled("7-killed-on-the-results", "2030-03-05T09:30:00Z", "WinPanel(Clone)/Title/Level \"2-2\"");
    const Standing afterResults = OnDisk();
    ASSERT_EQ(afterResults.stars.size(), 3u);
    EXPECT_EQ(afterResults.stars[1], 2) << onTheResults;
    EXPECT_GT(afterResults.coins, afterNextDay.coins) << "with the coins it earned";

    // The third level lost and retried, and left from its pause menu: it earns nothing and loses nothing.
    const Outcome lost = Sit("8-lose-and-retry", "2030-03-05T10:00:00Z");
    ExpectWhole(lost);
    const Standing afterLost = OnDisk();
    ASSERT_EQ(afterLost.stars.size(), 3u);
    EXPECT_EQ(afterLost.stars[2], 0);
    EXPECT_EQ(afterLost.gems, afterResults.gems);
    EXPECT_EQ(afterLost.coins, afterResults.coins);
    EXPECT_EQ(afterLost.stars, afterResults.stars);

    // Gems bought, and the program killed right after, while they still fly and their save may still be on its way:
    // the next start has them once, whether from the save or from the store, which had not seen the purchase
    // confirmed, and the market shows them.
    const std::string afterAPurchase =
        SitUntilKilled("9-killed-after-a-purchase", "2030-03-05T11:00:00Z", "Market/Top/Gems/Amount");
    const Outcome back = Sit("10-back-after-the-purchase", "2030-03-05T11:30:00Z");
    ExpectWhole(back);
    const Standing afterPurchase = OnDisk();
    EXPECT_EQ(afterPurchase.gems, afterLost.gems + 50) << afterAPurchase << back.output;
    EXPECT_THAT(back.output, HasSubstr(Format("Market/Top/Gems/Amount \"{0}\"", afterPurchase.gems)));
    EXPECT_EQ(afterPurchase.stars, afterLost.stars);
}

// A start with the clock far ahead leaves the login calendar's last refresh at that date. Once the clock is put right,
// the calendar comes round on the next real day, and a clock moved back and forward again, within a day or by up to a
// month, pays nothing that the real days did not bring.
TEST_F(ProgramClockSittingsTest, AClockPutRightAfterASittingFarAheadOffersTheLoginDayOfEachRealDayAndNoMore) {
    ExpectWhole(Sit("1-far-ahead", "9999-06-01T10:00:00Z"));
    const Standing farAhead = OnDisk();
    ASSERT_EQ(farAhead.loginDay, 0) << "the far day of the calendar was claimed";

    const Outcome putRight = Sit("2-put-right", "2030-03-04T10:00:00Z");
    ExpectWhole(putRight);
    EXPECT_FALSE(OffersTheCalendar(putRight)) << "the day of the far date is not paid again";
    EXPECT_EQ(OnDisk(), farAhead);

    // The calendar's second day holds 5 gems.
    const Outcome nextDay = Sit("3-next-day", "2030-03-05T09:00:00Z");
    ExpectWhole(nextDay);
    const Standing afterNextDay = OnDisk();
    EXPECT_EQ(afterNextDay.loginDay, 1) << "the next real day was offered and claimed";
    EXPECT_EQ(afterNextDay.gems, farAhead.gems + 5);

    const std::pair<const char*, const char*> withinTheDay[] = {
        {"4-back-to-the-evening-before", "2030-03-04T20:00:00Z"},
        {"5-later-that-day", "2030-03-05T12:00:00Z"},
    };
    for (const auto& [play, now] : withinTheDay) {
        const Outcome outcome = Sit(play, now);
        ExpectWhole(outcome);
        EXPECT_FALSE(OffersTheCalendar(outcome)) << play << ": the day claimed is not offered twice";
        EXPECT_EQ(OnDisk(), afterNextDay) << play;
    }

    // The calendar's third day holds a party voucher and no gems.
    const Outcome dayAfter = Sit("6-the-day-after", "2030-03-06T09:00:00Z");
    ExpectWhole(dayAfter);
    const Standing afterDayAfter = OnDisk();
    EXPECT_EQ(afterDayAfter.loginDay, 2) << "the real day after was offered and claimed";
    EXPECT_EQ(afterDayAfter.gems, afterNextDay.gems);

    // Put back two days, a week and four weeks, each time forward again later on the day claimed.
    for (const char* now : {"2030-03-04T09:00:00Z", "2030-03-06T12:00:00Z", "2030-02-27T09:00:00Z",
                            "2030-03-06T15:00:00Z", "2030-02-05T09:00:00Z", "2030-03-06T18:00:00Z"}) {
        const Outcome outcome = Sit("hub-without-the-calendar", now);
        ExpectWhole(outcome);
        EXPECT_FALSE(OffersTheCalendar(outcome)) << now << ": the day claimed is not offered twice";
        EXPECT_EQ(OnDisk(), afterDayAfter) << now;
    }

    // The calendar's fourth day holds the mana spring, which the save keeps apart from the calendar.
    const Outcome fourthDay = Sit("claim-the-day", "2030-03-07T09:00:00Z");
    ExpectWhole(fourthDay);
    EXPECT_EQ(OnDisk().loginDay, 3) << "the next real day was offered and claimed";
}

} // namespace

} // namespace Quill::Testing
