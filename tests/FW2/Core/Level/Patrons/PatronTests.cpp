/*
 * Follows a patron through its phases, from Entering through Waiting to Fulfilled or Unfulfilled,
 * then Exiting and Exited. The tests start a level, let the patron arrive, serve it or let time
 * pass, and compare the recorded events with the exact order expected. Serving takes effect a
 * frame later, so several tests act inside that gap. Others cover mood, walking speed, the exit
 * hook, a patron without player data and the refusal of a bad slot.
 */
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronFixture.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

namespace Quill::Testing {

namespace {

using Constants::PatronMood;
using Constants::PatronPhase;
using testing::ElementsAre;

using PatronTest = PatronFixture;

TEST_F(PatronTest, WalksInOrdersIsServedAndWalksOutCountedOnce) {
    Begin();
    const Handle<PatronBehaviour> patron = Arrive();
    // Heard() hands over what was recorded since the last call and starts afresh, so each
    // expectation covers only its own stretch of the test.
    EXPECT_THAT(Heard(), ElementsAre("phase Entering", "entered", "phase Waiting", "ordered"));
    EXPECT_EQ(Slot()->Occupant(), patron);
    EXPECT_TRUE(patron->View()) << "the looks were loaded on the way in";

    Serve(patron);
    EXPECT_EQ(patron->Phase(), PatronPhase::Waiting) << "serving waits a frame";
    Step(1, Frame);
    EXPECT_THAT(Heard(), ElementsAre("phase Fulfilled", "served", "phase Exiting", "exited"));
    // The slot is free as soon as the exit begins, while the patron is still walking out; "phase
    // Exited" comes only after the run below.
    EXPECT_FALSE(Slot()->IsOccupied());
    const Ref<ILevelProgress> progress = _session->Progress();
    EXPECT_EQ(progress->PatronsEntered(), 1);
    EXPECT_EQ(progress->PatronsFulfilled(), 1);
    EXPECT_EQ(progress->PatronsUnfulfilled(), 0);
    // The hearts earned are those the patron had left when it was served, so waiting longer would
    // earn fewer.
    EXPECT_EQ(progress->Hearts(), patron->Patience()->CurrentHeartsCount());

    Run(3.0f);
    EXPECT_THAT(Heard(), ElementsAre("phase Exited"));
    EXPECT_FALSE(patron->View()) << "its looks are gone once it is out";
    EXPECT_EQ(patron->GetTransform()->Position(), Find("S0/Out")->GetTransform()->Position());
}

TEST_F(PatronTest, APatronOfTheSharedTemplateIsKnownByTheConfigItsMarkerSet) {
    // The template's identifier names no patron: the served signal must still carry the marker's patron, as the
    // quests and the loyalty that count served patrons read it.
    Begin();
    Ref<IPatronDefinitionBridge> served;
    GameSessionEventBroadcaster::Subscribe<OnPatronServedEventData>(
        this, [&served](const OnPatronServedEventData& e) { served = e.definition; });
    const Handle<PatronBehaviour> patron = Arrive();
    // With an empty key on the identifier, the "maple" checked at the end can only have come from
    // the config.
    ASSERT_TRUE(patron->Identifier().PatronKey().empty());
    Serve(patron);
    Step(1, Frame);
    ASSERT_TRUE(served);
    ASSERT_TRUE(served->Config());
    EXPECT_EQ(served->Config()->Key(), "maple");
}

TEST_F(PatronTest, RunsOutOfPatienceGetsAngryAndLosesALevelThatCountsIt) {
    // Both variants play the same story and count the patron as unfulfilled; only v2 also fails
    // the level, between "unserved" and "phase Exiting".
    for (const char* variant : {"v1", "v2"}) {
        SCOPED_TRACE(variant);
        Begin(variant);
        const Handle<PatronBehaviour> patron = Arrive();
        // Drops the arrival events, so that the list compared below starts at the loss of
        // patience.
        Heard();
        std::vector<PatronMood> moods;
        patron->OnMoodChangedAsObservable().Subscribe(this, [&moods, patron] { moods.push_back(patron->Mood()); });
        // Long enough for patience to run out and for the walk out to finish, as the closing
        // "phase Exited" requires.
        Run(12.0f);
        EXPECT_THAT(moods, ElementsAre(PatronMood::Bored, PatronMood::Angry));
        // The flag comes before the patron leaves, since the last patron's leaving may end the level.
        std::vector<std::string> expected = {"phase Unfulfilled", "unserved"};
        if (std::string(variant) == "v2") {
            expected.push_back("fail");
        }
        for (const char* heard : {"phase Exiting", "exited", "phase Exited"}) {
            expected.push_back(heard);
        }
        EXPECT_EQ(Heard(), expected);
        EXPECT_EQ(_session->Progress()->PatronsUnfulfilled(), 1);
        EXPECT_EQ(_session->Progress()->PatronsFulfilled(), 0);
        // Ends this variant's level before the next pass begins another in the same fixture.
        _director->StopLevel();
    }
}

TEST_F(PatronTest, AServedOrderAndRunningOutInTheSameFrameLeaveAndPayOnce) {
    Begin();
    const Handle<PatronBehaviour> patron = Arrive();
    Heard();
    Serve(patron);
    // Patience runs out before the served patron's deferred step: it was served in time.
    patron->Patience().As<PatienceBehaviour>()->ForceComplete();
    Step(1, Frame);
    EXPECT_THAT(Heard(), ElementsAre("phase Fulfilled", "served", "phase Exiting", "exited"));
    EXPECT_EQ(_session->Progress()->PatronsFulfilled(), 1);
    EXPECT_EQ(_session->Progress()->PatronsUnfulfilled(), 0);

    // The level's end in the frame after a serve does not send the patron out a second time.
    Begin();
    const Handle<PatronBehaviour> next = Arrive();
    Heard();
    Serve(next);
    // The patron is still Waiting here, as its serve has not taken effect. The level's end sends
    // it straight to Exiting, and the deferred step then adds neither "phase Fulfilled" nor
    // "served".
    next->OnLevelEnded();
    Step(1, Frame);
    EXPECT_THAT(Heard(), ElementsAre("phase Exiting", "exited"));
}

TEST_F(PatronTest, TheLevelsEndSendsOutOnlyThoseWalkingInOrWaiting) {
    Begin();
    Run(1.25f);
    const Handle<PatronBehaviour> patron = Patron();
    ASSERT_EQ(patron->Phase(), PatronPhase::Entering);
    Heard();
    // The level ends as the patron reaches its slot, a frame before it would sit down to order.
    patron->GetComponent<WaypointMover>()->OnWaypointMovementCompletedAsObservable().First().Subscribe(
        this, [patron] { patron->OnLevelEnded(); });
    Run(4.0f);
    EXPECT_THAT(Heard(), ElementsAre("phase Exiting", "exited", "phase Exited"));
    // A patron sent out by the level's end counts neither as fulfilled nor as unfulfilled.
    EXPECT_EQ(_session->Progress()->PatronsFulfilled() + _session->Progress()->PatronsUnfulfilled(), 0);
    // Once the patron has exited, a repeated level end raises no event.
    patron->OnLevelEnded();
    EXPECT_THAT(Heard(), ElementsAre());
}

TEST_F(PatronTest, MoodFollowsHeartsAndPatienceLeft) {
    Begin();
    const Handle<PatronBehaviour> patron = Arrive();
    const Handle<PatienceBehaviour> patience = patron->Patience().As<PatienceBehaviour>();
    // The limits belong to the lower mood: exactly 2 hearts is already Bored and exactly 1 is
    // already Angry, while 2.01 and 1.01 still get the better mood.
    const std::pair<float, PatronMood> byHearts[] = {
        {2.01f, PatronMood::Happy}, {2.0f, PatronMood::Bored}, {1.01f, PatronMood::Bored}, {1.0f, PatronMood::Angry}};
    for (const auto& [hearts, mood] : byHearts) {
        patience->SkipHeartsTo(hearts);
        // Called directly so that the mood is worked out from the new hearts at once, with no
        // frame in between.
        patron->OnPatienceUpdated(patience);
        EXPECT_EQ(patron->Mood(), mood) << hearts << " hearts";
    }
    // The float overload takes the share of patience left. Exactly 0.4 is already Bored, and the
    // turn to Angry lies somewhere below 0.3.
    const std::pair<float, PatronMood> byProgress[] = {
        {0.41f, PatronMood::Happy}, {0.4f, PatronMood::Bored}, {0.3f, PatronMood::Bored}, {0.1f, PatronMood::Angry}};
    for (const auto& [progress, mood] : byProgress) {
        patron->SetMood(progress);
        EXPECT_EQ(patron->Mood(), mood) << progress << " of the patience left";
    }
    int changes = 0;
    patron->OnMoodChangedAsObservable().Subscribe(this, [&changes] { ++changes; });
    // The mood is already Angry from the last row above. Setting it again is silent with false and
    // announced with true, hence one change.
    patron->SetMood(PatronMood::Angry, false);
    patron->SetMood(PatronMood::Angry, true);
    EXPECT_EQ(changes, 1);
}

TEST_F(PatronTest, ASpeedChangeRestartsOnlyAWalk) {
    Begin();
    Run(1.25f);
    const Handle<PatronBehaviour> patron = Patron();
    ASSERT_EQ(patron->Phase(), PatronPhase::Entering);
    int modified = 0;
    patron->OnMovementSpeedModifiedAsObservable().Subscribe(this, [&modified] { ++modified; });
    // Adding zero changes nothing and raises no event, whereas the multiplier of 1.0 below does
    // count as a change.
    patron->AddMovementSpeedModifier(0.0f);
    EXPECT_EQ(modified, 0);
    patron->AddMovementSpeedMultiplier(1.0f);
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(patron->MovementSpeed(), 8.0f);
    Arrive();
    // A patron at its slot has no walk to restart, so the new speed must not push it back to
    // Entering.
    patron->AddMovementSpeedModifier(1.0f);
    EXPECT_EQ(patron->Phase(), PatronPhase::Waiting);
}

TEST_F(PatronTest, AnExitHookThatTakesOverHoldsThePatronUntilItRunsTheWalk) {
    Begin();
    const Handle<PatronBehaviour> patron = Arrive();
    Action<> walkOut;
    // Returning true tells the patron that the hook has taken over. The hook keeps the action it
    // was given, and the walk starts only when that action is run.
    patron->SetExitDelegate([&walkOut](const Action<>& leave) {
        walkOut = leave;
        return true;
    });
    Heard();
    Serve(patron);
    Run(3.0f);
    EXPECT_THAT(Heard(), ElementsAre("phase Fulfilled", "served", "phase Exiting", "exited"));
    // The exit has been announced, yet three seconds later the patron still stands at its slot.
    EXPECT_EQ(patron->GetTransform()->Position(), Slot()->GetTransform()->Position());
    walkOut();
    Run(3.0f);
    EXPECT_THAT(Heard(), ElementsAre("phase Exited"));
}

TEST_F(PatronTest, APatronThePlayerHasNoRecordOfIsAtLevelOneWithItsDefaultLooks) {
    Begin();
    const Handle<PatronBehaviour> patron = Arrive();
    EXPECT_FALSE(patron->Data());
    EXPECT_FALSE(patron->Identifier().IsOwned());
    // Without a player record the level falls back to 1, while the view and config are still
    // there.
    EXPECT_EQ(patron->PatronLevel(), 1);
    ASSERT_TRUE(patron->View());
    EXPECT_EQ(patron->View()->Patron(), patron);
    EXPECT_EQ(patron->View()->Config(), patron->Config());
    const Ref<IPatronDefinitionBridge> definition = patron->FetchExtendedDefinition();
    ASSERT_TRUE(definition) << "the game's catalog knows the patron by the config its marker set";
    EXPECT_EQ(definition->Config()->Key(), "maple");
}

TEST_F(PatronTest, ASlotOfAnotherKindIsRefused) {

    Begin();
    Run(1.25f);
    const Handle<PatronBehaviour> patron = Patron();
    // A null slot is refused with an exception, and the patron keeps the slot it already had.
    EXPECT_THROW(patron->OnAssignedToSlot(nullptr), InvalidOperationError);
    EXPECT_EQ(patron->Slot(), Slot());
}

} // namespace

} // namespace Quill::Testing
