/*
 * Checks what a badge's trigger checker reports when the badge is switched on, and what its
 * countdown text shows afterwards. A test puts a trigger record into the save, shows the badge,
 * then reads the notes that the checker's events left with the probe and the variable it writes
 * for the text. The check happens on activation, so the record, the held resources and the network
 * status must be set before the badge is shown. The clock is fixed for each showing but runs on
 * with the steps, which is how the countdown can be watched.
 */
#include "Engine/Core/Time/WallClock.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Quests/Triggers/TriggerChecker.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"
#include "Trellis/GameSkeleton/Networking/ReachabilityVerifier.h"

namespace Quill::Testing {

namespace {

const DateTime NineOClock(2025, 6, 2, 9, 0, 0, DateTimeKind::Utc);

/// A badge whose checker watches one of the sample's daily triggers, refreshed at nine on a day whose next refresh
/// comes at midnight; the probe notes its events.
class TriggerCheckerTest : public GameTest {
protected:
    void SetUp() override {
        Global<WallClock>().Fix(NineOClock);
        Global<Localization>().AddEntries("en", LocalizedString::DefaultTable,
                                          {{"badge.wait", "Back in {COUNTDOWN_TIME}"}});
        BootGame();
        // The checker does nothing on activation without a verified connection, so the tests start
        // online.
        ReachabilityVerifier::Instance()->SetStatus(ReachabilityStatus::NetVerified);
    }

    // Makes the record if the save has none, and sets its last refresh to nine in either case.
    // With the clock at nine too, no refresh is due and the next one is midnight.
    Ref<ITriggerData> Record(const std::string& key) {
        Ref<ITriggerData> record;
        if (!Save()->Triggers()->TryGetTrigger(key, record)) {
            Save()->Triggers()->InitializeTrigger(Definition(key), record);
        }
        record->SetLastRefreshUTC(NineOClock);
        return record;
    }

    static Ref<ITriggerDefinition> Definition(const std::string& key) {
        return Config()->Triggers()->Triggers()->GetTrigger(key);
    }

    /// Shows it at nine o'clock sharp.
    void ShowBadge(const std::string& checker, const std::string& fields = "") {
        // The badge is loaded inactive, so nothing is checked until the clock is set. The extra
        // fields are pasted in front of another one, so text that is not empty must end with a
        // comma.
        LoadGameScene(GameScene::VenueHub,
                      R"json({"/Probe": {"ResponderProbe": {}}, "/Badge": {"active": false, ")json" + checker +
                          R"json(": {)json" + fields +
                          R"json("cooldownTextEvent": "Text", "onAvailable": "/Probe:Note('available')",
                     "onCooldown": "/Probe:Note('cooldown')"},
                  "/Text": {"Text": {}, "LocalizedText": "badge.wait"}}})json");
        Global<WallClock>().Fix(NineOClock);
        Find("Badge")->SetActive(true);
    }

    // Switching the badge off and on brings a new check. The clock goes back to nine, so the
    // countdown starts from 15 hours again.
    void ShowAgain() {
        Find("Badge")->SetActive(false);
        Global<WallClock>().Fix(NineOClock);
        Find("Badge")->SetActive(true);
    }

    // Takes the notes away as it reads them, so each call gives just what came since the last one.
    std::vector<std::string> Notes() { return Find<ResponderProbe>("Probe")->TakeNotes(); }
    std::string Countdown() const {
        return Find<LocalizedText>("Badge/Text")->StringReference().Variables().At("COUNTDOWN_TIME").ToString();
    }
};

TEST_F(TriggerCheckerTest, AFreePartyLeftIsAvailableAndNoneLeftCountsDownToTheNextRefresh) {
    const Ref<IDailyPartyTriggerData> party = Record("daily_party").Cast<IDailyPartyTriggerData>();
    // The number is what is left, not what was used: 1 gives available, 0 gives cooldown.
    party->SetFreePotluckUsesSinceLastRefresh(1);
    ShowBadge("DailyPartyTriggerChecker");
    EXPECT_EQ(Notes(), std::vector<std::string>{"available"});
    EXPECT_EQ(Countdown(), "");

    party->SetFreePotluckUsesSinceLastRefresh(0);
    ShowAgain();
    EXPECT_EQ(Notes(), std::vector<std::string>{"cooldown"});
    // From 09:00 to midnight is 15 hours. After 1.5 seconds 14:59:58.5 remain, and the fraction is
    // cut off.
    EXPECT_EQ(Countdown(), "15:00:00");
    StepSeconds(1.5f);
    EXPECT_EQ(Countdown(), "14:59:58");

    // Past the refresh time, until the record is refreshed, it counts up.
    Global<WallClock>().Fix(NineOClock + TimeSpan::FromHours(15) + TimeSpan::FromSeconds(5));
    StepSeconds(1.0f);
    EXPECT_EQ(Countdown(), "00:00:05");

    // A refresh ends the countdown and checks again at once.
    party->Refresh(Definition("daily_party"), DateTime::UtcNow());
    EXPECT_EQ(Notes(), std::vector<std::string>{"available"});
    // The same text two seconds later shows that no countdown is running any more.
    const std::string shown = Countdown();
    StepSeconds(2.0f);
    EXPECT_EQ(Countdown(), shown);
}

TEST_F(TriggerCheckerTest, OfflineNothingIsCheckedAndDisablingStopsTheCountdown) {
    Record("daily_party").Cast<IDailyPartyTriggerData>()->SetFreePotluckUsesSinceLastRefresh(0);
    ReachabilityVerifier::Instance()->SetStatus(ReachabilityStatus::Offline);
    ShowBadge("DailyPartyTriggerChecker");
    EXPECT_TRUE(Notes().empty());
    ReachabilityVerifier::Instance()->SetStatus(ReachabilityStatus::NetVerified);
    StepSeconds(2.0f);
    EXPECT_TRUE(Notes().empty()) << "coming back online is no check";

    ShowAgain();
    EXPECT_EQ(Notes(), std::vector<std::string>{"cooldown"});
    Find("Badge")->SetActive(false);
    // Read after the badge is switched off, so a countdown still running would change it within
    // the two seconds.
    const std::string shown = Countdown();
    StepSeconds(2.0f);
    EXPECT_EQ(Countdown(), shown);
}

TEST_F(TriggerCheckerTest, TheAllowanceIsAvailableWhileATicketIsHeldWhateverItsRecordSays) {
    // The record is the same in both halves of the test; the ticket count alone turns the answer
    // from available to cooldown.
    Record("ad_allowance");
    const Ref<IResourceDefinition> ticket = Config()->Content()->Resources()->GetResource("ad_ticket");
    Save()->Inventory()->SetResource(ticket, 1);
    ShowBadge("IncentivizedAdAllowanceTriggerChecker", R"("incentivizedAdTicket": "@config/resources/ad_ticket", )");
    EXPECT_EQ(Notes(), std::vector<std::string>{"available"});

    Save()->Inventory()->SetResource(ticket, 0);
    ShowAgain();
    EXPECT_EQ(Notes(), std::vector<std::string>{"cooldown"});
}

TEST_F(TriggerCheckerTest, TheCountdownShowsOnlyTheHoursOfTheDayWithoutASign) {
    Record("daily_party").Cast<IDailyPartyTriggerData>()->SetFreePotluckUsesSinceLastRefresh(0);
    ShowBadge("DailyPartyTriggerChecker");
    const Handle<DailyPartyTriggerChecker> checker = Find<DailyPartyTriggerChecker>("Badge");
    // OnCooldown measures from the current time, so the clock is put back to nine to make the
    // differences exact.
    Global<WallClock>().Fix(NineOClock);
    // 26 hours are one day and two hours, and the day is dropped. The second call is 90 minutes in
    // the past, and its minus sign is dropped.
    checker->OnCooldown(NineOClock + TimeSpan::FromHours(26));
    EXPECT_EQ(Countdown(), "02:00:00");
    checker->OnCooldown(NineOClock - TimeSpan::FromMinutes(90));
    EXPECT_EQ(Countdown(), "01:30:00");
}

TEST_F(TriggerCheckerTest, ATriggerDefinitionWithoutConfigHasNoKeyNoTextAndNoName) {
    const Ref<TriggerDefinition> definition = New<TriggerDefinition>();
    EXPECT_EQ(definition->Key(), "");
    EXPECT_EQ(definition->ToString(), "");
    EXPECT_EQ(definition->ListElementLabel(), "Unnamed");
    // The key belongs to the config, so setting it without one leaves it empty and must not crash.
    definition->SetKey("lost");
    EXPECT_EQ(definition->Key(), "");
    definition->Initialize();
    EXPECT_TRUE(definition->IsInitialized());
}

} // namespace

} // namespace Quill::Testing
