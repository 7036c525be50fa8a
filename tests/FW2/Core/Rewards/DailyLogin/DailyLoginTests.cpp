/*
 * Plays through the daily login calendar day by day: what each day pays, when the cycle starts
 * over, and how the windows close. Moving the clock on a day makes the trigger due, the
 * refresher's pass announces it, the fixture answers with the calendar's item, and the claim
 * writes the index of the last claimed day into the save. That index, counted from zero and -1
 * when nothing is claimed, ties the tests together, and some set it directly to jump to a day. A
 * calendar has to be gone before the next is looked for, because the search returns the first it
 * finds.
 */
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Rewards/DailyLogin/DailyLoginUIView.h"
#include "FW2/Core/Rewards/DailyLogin/DailyRewardsContainer.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/ScheduledTriggerRefresher.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"

#include <set>

namespace Quill::Testing {

namespace {

constexpr const char* PopupPath = "DailyLoginPopup(Clone)";

/// A day of login each time the clock moves on: the refresher's pass over the triggers makes the calendar's item
/// when it refreshes the daily login, as the hub does, and the item queues the calendar.
class DailyLoginTest : public GameTest {
protected:
    void SetUp() override {
        BootGame(R"({"/Refresher": {"ScheduledTriggerRefresher": {}}})");
        LoadGameScene(GameScene::Market, R"({"/Events": {"EventSystem": {}}})");
        // Subscribed before any pass is run, since a refresh that nobody hears would bring no
        // calendar for that day.
        Find<ScheduledTriggerRefresher>("Refresher")
            ->OnScheduledTriggerRefreshAsObservable()
            .Subscribe(this, [](const OnScheduledTriggerRefreshEventData& e) {
                if (e.TriggerDefinition()->Key() == "daily_login") {
                    static_cast<void>(AssetReference("templates/rewards/DailyLoginItem").InstantiateAsync());
                }
            });
    }

    /// The calendar, once a pass has shown it and its cards are made; none when no day came due.
    Handle<DailyLoginUIView> NextDay() {
        Find<ScheduledTriggerRefresher>("Refresher")->RefreshTriggers(false, false);
        Step(2);
        const Handle<DailyLoginUIView> calendar = FindCalendar();
        // Without a calendar there is nothing to wait for, and the caller gets the empty handle.
        // That is how a test sees that no day was due.
        if (calendar) {
            EXPECT_TRUE(StepUntil([&calendar] { return calendar->IsReady(); }));
        }
        return calendar;
    }

    // Returns the first calendar in the loaded scenes, inactive ones included, as it may exist
    // before it is shown.
    Handle<DailyLoginUIView> FindCalendar() const {
        for (const Handle<DailyLoginUIView>& view :
             Global<SceneManager>().FindComponents<DailyLoginUIView>(Inactive::Include)) {
            return view;
        }
        return nullptr;
    }

    static Ref<DailyLoginTriggerData> Login() {
        return Save()->Triggers()->GetTrigger("daily_login").Cast<DailyLoginTriggerData>();
    }

    static int Count(const std::string& key) {
        return Save()->Inventory()->CountResource(Config()->Content()->Resources()->GetDefinition(key));
    }

    int ClaimedCards(const Handle<DailyLoginUIView>& calendar) const {
        int claimed = 0;
        for (const auto& card : calendar->GetComponentInChildren<DailyRewardsContainer>()->DayCards()) {
            claimed += card && card->IsClaimed() ? 1 : 0;
        }
        return claimed;
    }

    // Closes the calendar by whichever button ends it: Collect when the reward popup is open,
    // otherwise Close. The second beforehand lets the claim play out, so that the right one is
    // visible. The handle turns empty when the calendar is destroyed.
    void Leave(const Handle<DailyLoginUIView>& calendar) {
        StepSeconds(1.0f);
        if (Find(std::string(PopupPath) + "/RewardPopup")->IsActiveInHierarchy()) {
            Hand(*this).Tap(std::string(PopupPath) + "/RewardPopup/Content/Collect");
        } else {
            Hand(*this).Tap(std::string(PopupPath) + "/Close");
        }
        Step(2);
        EXPECT_FALSE(calendar);
    }
};

TEST_F(DailyLoginTest, SevenDaysPayOneDayEachHoweverFastTheTapsAndTheCycleStartsOver) {
    // What each day adds. An empty key marks the fourth and seventh days, the mana spring and the
    // chest, whose rewards are not counted here.
    const struct {
        std::string key;
        int added;
    } days[] = {{"mana_global", 3}, {"gem", 5}, {"vc_potluck", 1}, {"", 0}, {"prestige", 2}, {"gem", 10}, {"", 0}};
    for (int day = 0; day < 7; ++day) {
        const Handle<DailyLoginUIView> calendar = NextDay();
        ASSERT_TRUE(calendar) << "day " << day + 1;
        EXPECT_EQ(ClaimedCards(calendar), day) << "The days before are marked.";
        EXPECT_EQ(calendar->GetComponentInChildren<DailyRewardsContainer>()->DayCards().size(), 7u);
        const int before = days[day].key.empty() ? 0 : Count(days[day].key);

        Hand(*this).Tap(std::string(PopupPath) + "/Holder/Panel/Claim");
        // Two more claims, one at once and one two frames later. Either would pay again or move
        // the index past the day if the first claim did not shut them out.
        calendar->OnClaim(nullptr);
        Step(2);
        calendar->OnClaim(nullptr);
        EXPECT_EQ(Login()->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), day);
        if (!days[day].key.empty()) {
            EXPECT_EQ(Count(days[day].key), before + days[day].added) << "day " << day + 1;
        }
        if (day == 6) {
            // The chest is opened in the reward popup before the list.
            Hand(*this).Tap(std::string(PopupPath) + "/RewardPopup/Content/Chest/Button");
            // Opening the chest takes several seconds, and Collect can be tapped only after that.
            StepSeconds(6.0f);
        }
        Leave(calendar);
        EXPECT_FALSE(NextDay()) << "Nothing more on the same day.";
        // The next day comes due only when the clock moves, which is why the pass just before it
        // found nothing.
        Global<WallClock>().Skip(TimeSpan::FromDays(1));
    }

    // The index stood at 6, the last of seven days, so this refresh puts it back to -1 and no card
    // is marked.
    const Handle<DailyLoginUIView> eighth = NextDay();
    ASSERT_TRUE(eighth);
    EXPECT_EQ(ClaimedCards(eighth), 0) << "After the last day the calendar starts over.";
    EXPECT_EQ(Login()->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), -1);
}

TEST_F(DailyLoginTest, EachDayNamesItsRewardBeforeItIsClaimed) {
    const Handle<DailyLoginUIView> calendar = NextDay();
    ASSERT_TRUE(calendar);
    std::string names;
    // Collects the names in the order of the days, each followed by a separator, so the expected
    // text ends with one too.
    for (const auto& card : calendar->GetComponentInChildren<DailyRewardsContainer>()->DayCards()) {
        names += card->GetObject()->FindChild("Name")->GetComponent<Text>()->GetText() + "; ";
    }
    // The third day's brown disc and the fourth day's "30 min" said nothing of what they were.
    EXPECT_EQ(names, "Mana; Gems; Potluck Invitations; Mana Spring; Prestige Medals; Gems; Wooden Chest; ");
    EXPECT_EQ(Find<Text>(std::string(PopupPath) + "/Holder/Panel/Today/DailyTodayCard(Clone)/Name")->GetText(), "Mana")
        << "and so does the day to claim";
}

TEST_F(DailyLoginTest, TheCountdownsCaptionStandsOnOneLineInEitherLanguage) {
    // A day due, so that the calendar shows again in each language.
    const Handle<DailyLoginUIView> first = NextDay();
    ASSERT_TRUE(first);
    // The first calendar would be found again in place of the new ones, so it is destroyed, and a
    // step is run for that to take effect.
    Destroy(first->GetObject());
    Step();
    for (const char* locale : {"en", "fr"}) {
        // Chosen before the calendar is made, so that its texts are built in this language.
        Global<Localization>().SelectLocale(locale);
        static_cast<void>(AssetReference("templates/rewards/DailyLoginItem").InstantiateAsync());
        Step(2);
        const Handle<DailyLoginUIView> calendar = FindCalendar();
        ASSERT_TRUE(calendar);
        ASSERT_TRUE(StepUntil([&calendar] { return calendar->IsReady(); }));
        const Handle<Text> caption = Find<Text>(std::string(PopupPath) + "/Holder/Panel/Countdown/Label");
        // Glyphs on one line share the height of the pen, so the number of different heights is
        // the number of lines.
        std::set<float> lines;
        for (const PlacedGlyph& glyph : caption->Glyphs()) {
            lines.insert(glyph.pen.y);
        }
        EXPECT_EQ(lines.size(), 1u) << locale << ": \"" << caption->GetText() << "\"";
        Destroy(calendar->GetObject());
        Step();
    }
}

TEST_F(DailyLoginTest, AShowingAfterTheLastDayGrantsNothingAndLeavesTheCycleToRestart) {
    const Handle<DailyLoginUIView> calendar = NextDay();
    ASSERT_TRUE(calendar);
    Destroy(calendar->GetObject());
    Step();
    // The seventh day counts as claimed although the day has not changed, so the calendar made
    // next has no day left to give.
    Login()->SetLastClaimedDailyLoginRewardIndexSinceLastRefresh(6);
    static_cast<void>(AssetReference("templates/rewards/DailyLoginItem").InstantiateAsync());
    Step(2);
    const Handle<DailyLoginUIView> again = FindCalendar();
    ASSERT_TRUE(again);
    ASSERT_TRUE(StepUntil([&again] { return again->IsReady(); }));
    EXPECT_EQ(ClaimedCards(again), 7);
    const int gems = Count("gem");
    // With all seven claimed, this must neither grant a reward nor write 7, which would be past
    // the last day.
    again->OnClaim(nullptr);
    Step(2);
    EXPECT_EQ(Login()->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), 6) << "Not moved past the end.";
    EXPECT_EQ(Count("gem"), gems);

    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    // The old calendar has to go, or NextDay would find it and pass without a new one. The refresh
    // then turns the index from 6 to -1.
    Destroy(again->GetObject());
    Step();
    ASSERT_TRUE(NextDay());
    EXPECT_EQ(Login()->LastClaimedDailyLoginRewardIndexSinceLastRefresh(), -1);
}

// The calendar's OK, once the day is claimed, and the Collect of the chest that the seventh day opens each end a window
// of one button, and take the back key and Enter alike.
TEST_F(DailyLoginTest, TheOKOfAClaimedDayAndTheCollectOfItsChestTakeTheBackKeyAndEnterAlike) {
    const Handle<DailyLoginUIView> first = NextDay();
    ASSERT_TRUE(first);
    Hand(*this).Tap(std::string(PopupPath) + "/Holder/Panel/Claim");
    StepSeconds(1.0f);
    ASSERT_TRUE(Find(std::string(PopupPath) + "/Close")->IsActiveInHierarchy());
    // Close is visible by now, so the key has a button to press; the empty handle shows that the
    // calendar is gone.
    InputFeed::PressKey(Key::Enter);
    Step(3);
    EXPECT_FALSE(first) << "Enter presses the OK";

    Global<WallClock>().Skip(TimeSpan::FromDays(1));
    // Claims up to the sixth day, so the seventh with its chest is due without playing the days
    // between.
    Login()->SetLastClaimedDailyLoginRewardIndexSinceLastRefresh(5);
    const Handle<DailyLoginUIView> seventh = NextDay();
    ASSERT_TRUE(seventh);
    Hand(*this).Tap(std::string(PopupPath) + "/Holder/Panel/Claim");
    StepSeconds(1.0f);
    Hand(*this).Tap(std::string(PopupPath) + "/RewardPopup/Content/Chest/Button");
    // Collect appears only when the chest has finished opening. A key pressed earlier would not
    // meet the button this test is about.
    ASSERT_TRUE(StepUntil(
        [this] { return Find(std::string(PopupPath) + "/RewardPopup/Content/Collect")->IsActiveInHierarchy(); }, 600));
    StepSeconds(1.0f);
    InputFeed::PressKey(Key::Back);
    EXPECT_TRUE(StepUntil([&seventh] { return !seventh; }, 60))
        << "the back key presses Collect, which ends the calendar";
}

TEST_F(DailyLoginTest, TheCountdownShowsHoursMinutesAndSecondsOfTheDay) {
    const Handle<DailyLoginUIView> calendar = NextDay();
    ASSERT_TRUE(calendar);
    // Noon to midnight is 12 hours; the steps taken to show the calendar may already have used up
    // part of a second, hence the two accepted texts.
    const Handle<Text> time = Find<Text>(std::string(PopupPath) + "/Holder/Panel/Countdown/Time");
    EXPECT_THAT(time->GetText(), testing::AnyOf("12:00:00", "11:59:59"))
        << "The day ends at midnight; the clock starts at noon.";
    calendar->UpdateCountdown(TimeSpan::FromHours(1) + TimeSpan::FromMinutes(2) + TimeSpan::FromSeconds(3));
    EXPECT_EQ(time->GetText(), "01:02:03");
    // 25 hours are one day and one hour. The text has no place for days, so one hour is shown.
    calendar->UpdateCountdown(TimeSpan::FromHours(25));
    EXPECT_EQ(time->GetText(), "01:00:00");
}

} // namespace

} // namespace Quill::Testing

namespace Quill::Testing {

namespace {

/// A calendar of one day that gives between 5 and 50 gems.
class DailyLoginRangeTest : public DailyLoginTest {
protected:
    // The trigger file is replaced before the base class boots the game, since the configuration
    // is read then. Its one entry under dailyRewards makes a calendar of a single day.
    void SetUp() override {
        AddFile("config/triggers.json", R"({"$type": "GameTriggersConfigAsset", "key": "triggers", "version": "1",
          "triggers": [{"config": {"$type": "DailyLoginTriggerConfig", "key": "daily_login",
            "scheduler": {"$type": "DailyRefreshEvaluator"},
            "dailyRewards": [{"rewards": [{"GemRewardConfig": "@config/resources/gem", "hasRange": true,
                                           "minQuantity": 5, "maxQuantity": 50}]}]}}]})");
        DailyLoginTest::SetUp();
    }
};

TEST_F(DailyLoginRangeTest, ARangedRewardShowsAndFliesTheAmountThatWasGranted) {
    std::vector<int> burst;
    // Subscribed before the claim, because the burst is sent while the claim is handled.
    GameSessionEventBroadcaster::Subscribe<OnResourceBurst>(
        this, [&burst](const OnResourceBurst& e) { burst.push_back(e.resourceQuantity); });
    const Handle<DailyLoginUIView> calendar = NextDay();
    ASSERT_TRUE(calendar);
    // Counted before the claim, so that the difference afterwards is the amount granted.
    const int gems = Count("gem");
    Hand(*this).Tap(std::string(PopupPath) + "/Holder/Panel/Claim");
    Step(2);
    ASSERT_EQ(burst.size(), 1u);
    // If the claim grants 23 gems, the burst has to say 23. An amount drawn anew from the range
    // would agree only by chance.
    EXPECT_EQ(burst[0], Count("gem") - gems) << "Not a second draw.";
}

} // namespace

} // namespace Quill::Testing
