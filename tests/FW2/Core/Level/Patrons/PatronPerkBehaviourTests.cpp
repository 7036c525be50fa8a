/*
 * Checks when a patron perk may become active and how long it lives. Both tests let a patron
 * arrive, spawn a perk from a template registered in SetUp, tie it to that patron and then
 * activate it.
 */
#include "FW2/Core/Level/Patrons/PatronFixture.h"
#include "FW2/Core/Level/Patrons/PatronPerkBehaviour.h"

namespace Quill::Testing {

namespace {

/// The fixture's level, and a perk for a first visit and one that outlasts its patron.
class PatronPerkBehaviourTest : public PatronFixture {
protected:
    void SetUp() override {
        AddFile("templates/FirstVisitPerk.json", R"({"PatronPerkBehaviour": {"requireFirstVisit": true}})");
        AddFile("templates/LingeringPerk.json", R"({"PatronPerkBehaviour": {"persistsBeyondPatron": true}})");
        PatronFixture::SetUp();
        Begin();
    }
};

TEST_F(PatronPerkBehaviourTest, APerkForAFirstVisitWaitsForOne) {
    const Handle<PatronBehaviour> patron = Arrive();
    const Handle<PatronPerkBehaviour> perk = Spawn("FirstVisitPerk")->GetComponent<PatronPerkBehaviour>();
    perk->Activate();
    EXPECT_FALSE(perk->IsActive()) << "no patron yet";
    EXPECT_TRUE(patron->IsFirstVisit()) << "the level's first maple";
    // With the flag cleared, a bound perk still refuses to activate. The refusal is not final: the
    // same perk activates below once the flag is true again.
    patron->SetIsFirstVisit(false);
    perk->OnInstantiate(patron);
    EXPECT_EQ(perk->Patron(), patron);
    perk->Activate();
    EXPECT_FALSE(perk->IsActive());
    patron->SetIsFirstVisit(true);
    int announced = 0;
    // Subscribed after the two refused calls, so the count of 1 covers the successful activation
    // alone.
    GameSessionEventBroadcaster::Subscribe<OnPatronPerkActivatedEventData>(this, [&announced] { ++announced; });
    patron->OnAbilityInstantiated(perk);
    perk->Activate();
    EXPECT_TRUE(perk->IsActive());
    EXPECT_EQ(announced, 1);
}

TEST_F(PatronPerkBehaviourTest, ALingeringPerkStaysAtTheCounterUntilTheLevelIsOver) {
    const Handle<PatronBehaviour> patron = Arrive();
    const Handle<PatronPerkBehaviour> perk = Spawn("LingeringPerk")->GetComponent<PatronPerkBehaviour>();
    perk->OnInstantiate(patron);
    perk->Activate();
    EXPECT_EQ(perk->GetObject()->Parent(), Slot()->GetObject());
    Serve(patron);
    Run(4.0f);
    // An ASSERT, because the checks below prove nothing unless the patron has really left.
    ASSERT_EQ(patron->Phase(), Constants::PatronPhase::Exited);
    EXPECT_TRUE(perk) << "the patron has gone; the perk has not";
    EXPECT_TRUE(perk->IsActive());
    _session->Dispose();
    // The handle is read one step after the session is disposed, and by then the perk is gone.
    Step();
    EXPECT_FALSE(perk);
}

} // namespace

} // namespace Quill::Testing
