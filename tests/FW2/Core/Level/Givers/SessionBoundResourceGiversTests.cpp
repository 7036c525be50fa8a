/*
 * Spawns one object holding three givers and a connector, and checks what each of them credits to
 * the level's progress. Tokens also need a patron to be credited to, while experience and worker
 * points go to the level itself. The connector listens for the experience giver's failed rolls and
 * has the worker point giver give instead.
 */
#include "FW2/Core/Level/Givers/SessionBoundResourceGivers.h"
#include "FW2/Core/Level/Patrons/PatronFixture.h"
#include "FW2/Core/Level/Session/LevelProgress.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

/// The fixture's level, and givers of tokens, experience that never rolls, and worker points as its fallback.
class SessionBoundResourceGiversTest : public PatronFixture {
protected:
    void SetUp() override {
        // A probability of 0 makes each experience roll fail without scripting any random numbers.
        // The connector names both of its givers by type on its own object.
        AddFile("templates/Givers.json", R"({"PatronTokenGiverBehaviour": {"amount": 2.9},
            "PlayerXPGiverBehaviour": {"amount": 5, "probability": 0},
            "WorkerPPGiverBehaviour": {"amount": 3},
            "SessionBoundResourceGiverFallbackConnector": {"autoConnect": true, "primary": ".:PlayerXPGiverBehaviour",
                                                           "fallback": ".:WorkerPPGiverBehaviour"}})");
        PatronFixture::SetUp();
        Begin();
    }
};

TEST_F(SessionBoundResourceGiversTest, GiversCreditTheLevelAndAFallbackGivesWhenTheFirstRollFails) {
    const Handle<PatronBehaviour> patron = Arrive();
    const Handle<SceneObject> givers = Spawn("Givers");
    const Handle<PatronTokenGiverBehaviour> tokens = givers->GetComponent<PatronTokenGiverBehaviour>();
    const Handle<PlayerXPGiverBehaviour> experience = givers->GetComponent<PlayerXPGiverBehaviour>();
    const Handle<WorkerPPGiverBehaviour> proficiency = givers->GetComponent<WorkerPPGiverBehaviour>();
    std::vector<float> amounts;
    tokens->OnPatronTokensGivenAmountAsObservable().Subscribe(this,
                                                              [&amounts](float amount) { amounts.push_back(amount); });

    // Without a patron a token giver rolls, credits nothing and announces nothing.
    tokens->SetLevelSession(_session);
    EXPECT_FALSE(tokens->TryGivePatronTokens());
    EXPECT_THAT(amounts, ElementsAre());

    tokens->AttachToPatron(patron);
    // The announced amount keeps its fraction, while the credit read back below is whole: 2.9 is
    // told and 2 is credited.
    EXPECT_TRUE(tokens->TryGivePatronTokens());
    EXPECT_THAT(amounts, ElementsAre(2.9f));
    int credited = 0;
    EXPECT_TRUE(_session->Progress()->TryGetPatronTokenModificationForPatron(patron, credited));
    EXPECT_EQ(credited, 2);

    experience->SetLevelSession(_session);
    proficiency->SetLevelSession(_session);
    // Each call fails its roll and sets off one fallback gift of 3, so two calls make 6 worker
    // points, no experience and two log lines.
    experience->GivePlayerXP();
    experience->GivePlayerXP();
    EXPECT_EQ(_session->Progress()->PlayerXPGained(), 0);
    EXPECT_EQ(_session->Progress()->WorkerPPGained(), 6) << "once for each failed roll";
    EXPECT_EQ(std::count(Infos().begin(), Infos().end(), "FALLBACK GIVING RESOURCES."), 2);

    // Nothing to give is no failure, so the fallback stays still.
    experience->ResetToDefaultNeverProbable();
    experience->GivePlayerXP();
    EXPECT_EQ(_session->Progress()->WorkerPPGained(), 6);
}

} // namespace

} // namespace Quill::Testing
