/*
 * Drives four kinds of stealer through their theft phases, by hand and by timer, and checks what
 * they take and when they give up. A test fetches a stealer through the fixture, which gives it
 * the level's session and records its phase changes, then starts a snatch or leaves a payment and
 * lets time run. Phases and fail flags collect in two lists that the tests compare in order. Where
 * a theft ends in a callback and not in an amount, a probe in the scene notes it.
 */
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Pests/PestProbe.h"
#include "FW2/Core/Level/Pests/StealerInvoker.h"
#include "FW2/Core/Level/Pests/StealerKinds.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Theft = Constants::TheftPhase;

/// A quiet level that counts stolen coins, with a counter, a patron who leaves ten coins there, and a pest with every
/// kind of stealer, each on an action timer of its own.
class StealerTest : public GameTest {
protected:
    // Tests mostly run one frame past the end of a phase, such as 2.25 s for a snatch of 2 s, so
    // the change has been made when they look.
    static constexpr float Frame = 0.25f;

    void SetUp() override {
        // The empty timeline brings no visitors, so the pest and patrons placed in the scene are
        // left to the tests.
        AddFile("config/chapters/c01/l04_timeline.json", R"({"$type": "LevelTimeline", "tracks": []})");
        BootGame();
        // The four stealers sit on one object, so each names a timer child of its own; a shared
        // one would mix their phases. The timers stop on completion and do not start a finished
        // phase over.
        LoadGameScene(GameScene::VenueGameplay, R"json({
          "/Level": {"LevelDirector": {"map": "/Map"}},
          "/Map": {"LevelMap": {"visitorSlots": ["/Slot"]}},
          "/Slot": {"VisitorSlotBehaviour": {"paymentHandler": "Counter"}, "/Counter": {"PaymentHandler": {}}},
          "/Maple": {"FakePatron": {}}, "/Fern": {"FakePatron": {}}, "/Ash": {"FakePatron": {}},
          "/Probe": {"PestProbe": {}},
          "/Pest": {
            "EarningsStealerBehaviour": {"actionTimer": "Earnings", "snatchDuration": 2, "snatchPercent": 0.1},
            "PatienceStealerBehaviour": {"actionTimer": "Patience", "snatchDuration": 1,
                                         "onPatronSnatched": "/Probe:NoteObject"},
            "ItemStealerBehaviour": {"actionTimer": "Items", "snatchDuration": 1,
                                     "onItemsSnatched": "/Probe:Note('items')"},
            "PaymentStealerBehaviour": {"actionTimer": "Payment", "lurkDuration": 1, "sneakDuration": 1,
                                        "snatchDuration": 1},
            "EarningsStealerInvoker": {"invokeOnEndOfFrame": true},
            "/Earnings": {"ProgressTimerBehaviour": {"timer": {"completion": "Stop"}}},
            "/Patience": {"ProgressTimerBehaviour": {"timer": {"completion": "Stop"}}},
            "/Items": {"ProgressTimerBehaviour": {"timer": {"completion": "Stop"}}},
            "/Payment": {"ProgressTimerBehaviour": {"timer": {"completion": "Stop"}}}}})json");
        director = Find<LevelDirector>("Level");
        director->InitLevel(LevelFixture::PathTo("l04", "h3"));
        director->StartLevel();
        session = director->RootSession();
        slot = Find<VisitorSlotBehaviour>("Slot");
        counter = Find<PaymentHandler>("Counter");
        GameSessionEventBroadcaster::Subscribe<TriggerFailFlagEventData>(
            this, [this](const TriggerFailFlagEventData& signal) {
                // The handler runs inside whichever test raises a flag, so this checks the session
                // of each flag raised in the suite.
                EXPECT_EQ(signal.session, session);
                flags.push_back(EnumName(signal.failFlag));
            });
    }

    void Run(float seconds) { Step(static_cast<int>(seconds / Frame), Frame); }

    template <class T>
    Handle<T> Stealer() {
        // The lookup is by type, as Pest carries one stealer of each kind. The session is what
        // gives a thief a level to take from.
        const Handle<T> stealer = Find<T>("Pest");
        stealer->SetSession(session);
        stealer->OnPhaseChangedAsObservable().Subscribe(
            this, [this](const Handle<StealerBehaviour>& changed) { phases.push_back(EnumName(changed->Phase())); });
        return stealer;
    }

    /// Maple stands at the counter and leaves that much there.
    void LeavePayment(float payment) {
        const Handle<FakePatron> maple = Find<FakePatron>("Maple");
        maple->OnAssignedToSlot(slot);
        counter->SetPayments(payment);
        counter->Pay(maple);
        // A failed ASSERT returns from this helper alone: the calling test is marked as failed but
        // goes on.
        ASSERT_TRUE(slot->IsBlocked());
    }

    // Leaves the list empty, so a second call reports just the phases that followed the first.
    std::vector<std::string> TakePhases() { return std::exchange(phases, {}); }

    Handle<LevelDirector> director;
    Handle<LevelSession> session;
    Handle<VisitorSlotBehaviour> slot;
    Handle<PaymentHandler> counter;
    // Filled by stealers fetched through Stealer; one looked up directly with Find is not
    // recorded.
    std::vector<std::string> phases;
    std::vector<std::string> flags;
};

TEST_F(StealerTest, AnEarningsThiefTakesItsShareOfTheRunningTotalEachTime) {
    const Handle<EarningsStealerBehaviour> thief = Stealer<EarningsStealerBehaviour>();
    session->Progress()->Earnings()->AddPaymentsCollected(100.0f);
    thief->OnSnatch();
    // Halfway through the 2 s snatch nothing is taken yet: the share comes at the end, as a tenth
    // of 100.
    Run(1.0f);
    EXPECT_EQ(thief->AmountStolen(), 0.0f);
    Run(1.25f);
    EXPECT_FLOAT_EQ(thief->AmountStolen(), 10.0f);

    // The stealer never changes the earnings itself: the total is still 100 raw, and the share is taken of it.
    session->Progress()->Earnings()->AddPaymentsCollected(-50.0f);
    // The total is now 50, so this snatch adds 5 to the 10 taken before. Had the first theft been
    // deducted, 40 would be left and the sum would be 14.
    thief->OnSnatch();
    Run(2.25f);
    EXPECT_FLOAT_EQ(thief->AmountStolen(), 15.0f);
    EXPECT_THAT(TakePhases(), ElementsAre("Snatch", "Success", "Snatch", "Success"));

    // Foiled before its time is up, it takes nothing more.
    thief->OnSnatch();
    Run(1.0f);
    // With invokeOnEndOfFrame set, the invoker holds the call back until the frame ends, so the
    // thief is still snatching on the next line.
    Find<EarningsStealerInvoker>("Pest")->OnFoiled(thief);
    EXPECT_EQ(thief->Phase(), Theft::Snatch);
    Step();
    // Three seconds more outlast the 2 s snatch and show that its timer no longer brings a
    // success.
    Run(3.0f);
    EXPECT_FLOAT_EQ(thief->AmountStolen(), 15.0f);
    EXPECT_THAT(TakePhases(), ElementsAre("Snatch", "Foiled"));
}

TEST_F(StealerTest, ThievesPauseWithTheLevel) {
    const Handle<EarningsStealerBehaviour> thief = Stealer<EarningsStealerBehaviour>();
    session->Progress()->Earnings()->AddPaymentsCollected(100.0f);
    thief->OnSnatch();
    Run(1.0f);
    director->PauseLevel();
    // Five seconds would finish the 2 s snatch if paused time counted.
    Run(5.0f);
    EXPECT_EQ(thief->Phase(), Theft::Snatch);
    director->ResumeLevel();
    // One second before the pause and 1.25 s after it make 2.25 s.
    Run(1.25f);
    EXPECT_EQ(thief->Phase(), Theft::Success);
}

TEST_F(StealerTest, WithoutALevelASnatchTakesNothingAndGoesOn) {
    // Looked up directly and not through Stealer, so this thief has no session.
    const Handle<EarningsStealerBehaviour> thief = Find<EarningsStealerBehaviour>("Pest");
    const Handle<PatienceStealerBehaviour> pincher = Stealer<PatienceStealerBehaviour>();
    // Nobody has entered: the patience thief finds no one.
    pincher->OnSnatch();
    thief->OnSnatch();
    // This is longer than both snatches, 2 s and 1 s. With nothing to take, the thieves stay in
    // the phase and do not succeed.
    Run(3.0f);
    EXPECT_EQ(thief->Phase(), Theft::Snatch);
    EXPECT_EQ(pincher->Phase(), Theft::Snatch);
    EXPECT_EQ(thief->AmountStolen(), 0.0f);
}

TEST_F(StealerTest, APatienceThiefNamesOnlyThePatronsWhoWait) {
    const Handle<PatienceStealerBehaviour> pincher = Stealer<PatienceStealerBehaviour>();
    for (const char* name : {"Maple", "Fern", "Ash"}) {
        GameSessionEventBroadcaster::Publish(
            OnPatronEnteredEventData{{.session = session, .patron = Find<FakePatron>(name)}});
    }
    // The phases are set after the patrons have entered, so the thief cannot go by the phase a
    // patron had on entering. Maple keeps its first phase and is not named.
    Find<FakePatron>("Fern")->SetPhase(Constants::PatronPhase::Waiting);
    Find<FakePatron>("Ash")->SetPhase(Constants::PatronPhase::Fulfilled);
    pincher->OnSnatch();
    Run(1.25f);
    EXPECT_THAT(Find<PestProbe>("Probe")->TakeNotes(), ElementsAre("Fern"));
    EXPECT_THAT(TakePhases(), ElementsAre("Snatch", "Success"));
}

TEST_F(StealerTest, AnItemThiefEmptiesWhatContentHandsIt) {
    const Handle<ItemStealerBehaviour> magpie = Stealer<ItemStealerBehaviour>();
    magpie->OnSnatch();
    // A null slot holds nothing to empty, yet the theft still ends in success and its callback
    // runs.
    magpie->OnGetTaggedItemSlot(nullptr);
    Run(1.25f);
    EXPECT_THAT(Find<PestProbe>("Probe")->TakeNotes(), ElementsAre("items"));
    // Called on the stealer itself, the foil takes effect at once, where the invoker above waits
    // for the end of the frame.
    magpie->OnFoiled();
    // Foiled after it succeeded: what it took stays taken.
    EXPECT_THAT(TakePhases(), ElementsAre("Snatch", "Success", "Foiled"));
}

TEST_F(StealerTest, APaymentThiefWaitsForCoinsAndSnatchesThemWithTheLevelsFailFlag) {
    const Handle<PaymentStealerBehaviour> pinchling = Stealer<PaymentStealerBehaviour>();
    pinchling->AttachTo(slot);
    // Without a payment in the slot the thief stays idle, and attaching it records no phase
    // change: the list below begins with Lurk.
    EXPECT_EQ(pinchling->Phase(), Theft::Idle);

    LeavePayment(10.0f);
    EXPECT_EQ(pinchling->Phase(), Theft::Lurk);
    // Lurk, sneak and snatch take 1 s each, and one frame is added.
    Run(3.25f);
    EXPECT_THAT(TakePhases(), ElementsAre("Lurk", "Sneak", "Snatch", "Success"));
    EXPECT_EQ(pinchling->PaymentsStolen(), 10.0f);
    EXPECT_EQ(pinchling->TipsStolen(), 0.0f);
    EXPECT_EQ(counter->Payments(), 0.0f);
    EXPECT_FALSE(slot->IsBlocked());
    EXPECT_THAT(flags, ElementsAre("StolenCoins"));

    // After a success a new payment does not tempt it again.
    LeavePayment(4.0f);
    // Four seconds would be enough for another full theft of 3 s.
    Run(4.0f);
    EXPECT_EQ(pinchling->PaymentsStolen(), 10.0f);
}

TEST_F(StealerTest, CollectingWhileItLurksSendsItBackAndWhileItSneaksMakesItFumble) {
    const Handle<PaymentStealerBehaviour> pinchling = Stealer<PaymentStealerBehaviour>();
    pinchling->AttachTo(slot);
    LeavePayment(10.0f);
    Run(0.5f);
    counter->Collect();
    EXPECT_EQ(pinchling->Phase(), Theft::Idle);

    LeavePayment(6.0f);
    // The new lurk takes 1 s, which leaves the thief 0.25 s into its sneak.
    Run(1.25f);
    EXPECT_EQ(pinchling->Phase(), Theft::Sneak);
    counter->Collect();
    EXPECT_EQ(pinchling->Phase(), Theft::Fumbled);
    LeavePayment(6.0f);
    // After a fumble a fresh payment does not tempt it: 4 s would cover a whole theft, but no
    // further phase is recorded.
    Run(4.0f);
    EXPECT_THAT(TakePhases(), ElementsAre("Lurk", "Idle", "Lurk", "Sneak", "Fumbled"));
    EXPECT_EQ(pinchling->PaymentsStolen(), 0.0f);
    EXPECT_THAT(flags, IsEmpty());
}

TEST_F(StealerTest, ALongerLurkWhileItSneaksCountsFromTheNextLurk) {
    const Handle<PaymentStealerBehaviour> pinchling = Stealer<PaymentStealerBehaviour>();
    pinchling->AttachTo(slot);
    LeavePayment(10.0f);
    Run(1.25f);
    ASSERT_EQ(pinchling->Phase(), Theft::Sneak);
    pinchling->AddLurkDurationModifier(5.0f);
    EXPECT_EQ(pinchling->LurkDuration(), 6.0f);
    // The three phases share this one timer. It is timing the sneak now, so the 5 s added to the
    // lurk must not reach it.
    EXPECT_EQ(Find<ProgressTimerBehaviour>("Payment")->Duration(), 1.0f);
    // A longer snatch while it snatches counts at once.
    Run(1.0f);
    ASSERT_EQ(pinchling->Phase(), Theft::Snatch);
    pinchling->AddSnatchDurationModifier(2.0f);
    EXPECT_EQ(Find<ProgressTimerBehaviour>("Payment")->Duration(), 3.0f);
    // The snatch was 0.25 s old, so this makes 2.25 s of its 3 s; at its former length of 1 s it
    // would be over.
    Run(2.0f);
    EXPECT_EQ(pinchling->Phase(), Theft::Snatch);
    Run(1.25f);
    EXPECT_EQ(pinchling->Phase(), Theft::Success);
}

} // namespace

} // namespace Quill::Testing
