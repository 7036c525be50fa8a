/*
 * Checks that relay behaviours turn changes of phase, mood and hits into the events that content
 * wires up in JSON. The templates put a relay beside a WordLog or beside inactive flag children,
 * so a raised event leaves either a word or a lit child to look at. A test ties a relay to its
 * source where it needs one, drives that source through SetPhase, OnHit or OnHittable, and then
 * reads the words or flags. The words pile up over a test, so an expected list holds both what was
 * told and what was kept quiet.
 */
#include "FW2/Core/Level/Patrons/PatronFixture.h"
#include "FW2/Core/Level/Patrons/PatronPhaseEvents.h"
#include "FW2/Core/Level/Pests/HittableBehaviour.h"
#include "FW2/Core/Level/Pests/HittableEvents.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Pests/PestPhaseEvents.h"
#include "FW2/Core/Level/Pests/StealerKinds.h"
#include "FW2/Core/Level/Pests/TheftPhaseEvents.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

/// Writes down the words that content hands it.
class WordLog final : public BaseBehaviour {
public:
    // The templates call Note by this name, as in ".:Note('snatch')", so renaming it here breaks
    // their wiring.
    static void Describe(TypeBuilder<WordLog>& type) { type.Method<&WordLog::Note>("Note"); }

    void Note(std::string word) { words.push_back(std::move(word)); }

    // In order of arrival and never cleared, so comparing the whole list also shows that nothing
    // extra was told.
    std::vector<std::string> words;
};

QUILL_REGISTER(WordLog, BaseBehaviour);

/// The fixture's level, whose patron raises flags for its phases and moods, and relays of a thief, a pest and a
/// hittable that write down or flag what they hear.
class PhaseEventsTest : public PatronFixture {
protected:
    // The templates are added before the fixture's own SetUp and before Begin, so they are in
    // place once the level runs.
    void SetUp() override {
        // The amount is wired up as well, though the thief's test expects no "amount": if that
        // event were raised, its word would show.
        AddFile("templates/Thief.json", R"json({"PaymentStealerBehaviour": {}, "WordLog": {}, "TheftPhaseEvents": {
            "snatch": ".:Note('snatch')", "success": ".:Note('success')", "onStolenAmount": ".:Note('amount')",
            "onStolenPayments": ".:Note('payments')", "onStolenTips": ".:Note('tips')"},
            "TheftPhaseEventToggle": {}})json");
        AddFile("templates/Pest.json", R"json({"PestBehaviour": {}, "WordLog": {}, "PestPhaseEvents": {
            "assigned": ".:Note('assigned')", "vulnerable": ".:Note('vulnerable')",
            "eliminated": ".:Note('eliminated')"}})json");
        // With a limit of 2, one hit raises Hit alone and the second raises Limit too. The flags
        // start inactive, so an active one proves that its event came.
        AddFile("templates/Hittable.json", R"json({"HittableBehaviour": {"hitLimit": 2}, "HittableEvents": {
            "onHit": "Hit:SetActive(true)", "onHitLimitReached": "Limit:SetActive(true)",
            "onHittable": "Hittable:SetActive(true)", "onUnhittable": "Unhittable:SetActive(true)"},
            "/Hit": {"active": false}, "/Limit": {"active": false}, "/Hittable": {"active": false},
            "/Unhittable": {"active": false}})json");
        // Both relays stand on an object that has no PatronBehaviour.
        AddFile("templates/LonelyRelays.json", R"({"PatronPhaseEvents": {}, "PatronMoodEvents": {}})");
        PatronFixture::SetUp();
        Begin();
    }

    // Asks for the child's own switch, so an inactive parent does not alter the answer. The flag
    // has to be a child of the owner by that name.
    static bool IsUp(const Handle<SceneObject>& owner, const char* flag) {
        return owner->FindChild(flag)->IsActiveSelf();
    }
};

TEST_F(PhaseEventsTest, RelaysRaiseTheEventOfEachPhaseMoodAndHit) {
    const Handle<PatronBehaviour> patron = Arrive();
    const Handle<SceneObject> flags = patron->GetObject()->FindChild("Flags");
    EXPECT_TRUE(IsUp(flags, "Waiting"));
    EXPECT_FALSE(IsUp(flags, "Angry"));
    // One run covers both the turn to anger and the exit, and the Angry flag is still up once the
    // patron has gone.
    Run(12.0f);
    EXPECT_TRUE(IsUp(flags, "Angry"));
    EXPECT_TRUE(IsUp(flags, "Exited"));

    const Handle<SceneObject> pest = Spawn("Hittable");
    const Handle<HittableBehaviour> hittable = pest->GetComponent<HittableBehaviour>();
    // Set before the relay attaches, so that the state it tells of on attaching is the unhittable
    // one.
    hittable->OnHittable(false);
    pest->GetComponent<HittableEvents>()->AttachToAndInvokeCurrentPhase(hittable);
    EXPECT_TRUE(IsUp(pest, "Unhittable"));
    EXPECT_FALSE(IsUp(pest, "Hittable"));
    // Made hittable again before the two hits. The first is below the limit of 2, so Limit stays
    // down until the second.
    hittable->OnHittable(true);
    hittable->OnHit();
    EXPECT_TRUE(IsUp(pest, "Hit"));
    EXPECT_FALSE(IsUp(pest, "Limit"));
    hittable->OnHit();
    EXPECT_TRUE(IsUp(pest, "Limit"));
}

TEST_F(PhaseEventsTest, APatronsRelaysWithoutAPatronWaitQuietly) {
    const Handle<SceneObject> relays = Spawn("LonelyRelays");
    // Switching off and on again takes the relays through being disabled and enabled with no
    // patron to listen to.
    relays->SetActive(false);
    relays->SetActive(true);
    EXPECT_TRUE(relays->GetComponent<PatronPhaseEvents>()->IsActiveAndEnabled());
}

TEST_F(PhaseEventsTest, AThiefsRelayTellsWhatASuccessTookAndPausesWithItsToggle) {
    const Handle<SceneObject> thief = Spawn("Thief");
    const Handle<PaymentStealerBehaviour> stealer = thief->GetComponent<PaymentStealerBehaviour>();
    // A plain AttachTo tells nothing of the current phase, so the first word comes from the change
    // to Success.
    thief->GetComponent<TheftPhaseEvents>()->AttachTo(Handle<StealerBehaviour>(stealer));
    stealer->SetPhase(Constants::TheftPhase::Success);
    EXPECT_THAT(thief->GetComponent<WordLog>()->words, ElementsAre("success", "payments", "tips"));

    const Handle<TheftPhaseEventToggle> toggle = thief->GetComponent<TheftPhaseEventToggle>();
    // The change to Snatch falls between Disable and Enable, so it is neither told at the time nor
    // made up for later.
    toggle->Disable(stealer);
    stealer->SetPhase(Constants::TheftPhase::Snatch);
    toggle->Enable(stealer);
    EXPECT_THAT(thief->GetComponent<WordLog>()->words, ElementsAre("success", "payments", "tips"))
        << "switched back on, it does not tell of the phase it missed";
    // The thief is already in Snatch, entered while the relay was off. Going by way of Success
    // makes the next Snatch a real change of phase.
    stealer->SetPhase(Constants::TheftPhase::Success);
    stealer->SetPhase(Constants::TheftPhase::Snatch);
    EXPECT_EQ(thief->GetComponent<WordLog>()->words.back(), "snatch");
}

// The relay sits on the second pest but listens to the first, so the words land in the second
// pest's log.
TEST_F(PhaseEventsTest, APestsRelayCanTellOfThePhaseItIsInAsItAttaches) {
    const Handle<SceneObject> first = Spawn("Pest");
    const Handle<SceneObject> second = Spawn("Pest");
    const Handle<PestBehaviour> pest = first->GetComponent<PestBehaviour>();
    // The phase changes before the relay attaches: "vulnerable" can then come only from the invoke
    // on attaching, and "eliminated" from the listening that follows.
    pest->SetPhase(Constants::PestPhase::Vulnerable);
    const Handle<PestPhaseEvents> relay = second->GetComponent<PestPhaseEvents>();
    relay->AttachToAndInvokeCurrentPhase(pest);
    pest->SetPhase(Constants::PestPhase::Eliminated);
    EXPECT_THAT(second->GetComponent<WordLog>()->words, ElementsAre("vulnerable", "eliminated"));

    // Attached to another pest, it no longer hears the first.
    relay->AttachTo(second->GetComponent<PestBehaviour>());
    // Assigned is wired to a word in the template, so the unchanged list shows that attaching
    // elsewhere ended the first tie.
    pest->SetPhase(Constants::PestPhase::Assigned);
    EXPECT_THAT(second->GetComponent<WordLog>()->words, ElementsAre("vulnerable", "eliminated"));
}

} // namespace

} // namespace Quill::Testing
