/*
 * Checks how long a seated patron waits, when that time runs and what winds it back. Each test
 * opens the shop, seats Maple, lets game time pass and compares lost time or duration with a
 * figure worked out by hand. Lost time is the shared measure: waiting raises it, restorations
 * lower it, and a pause or a phase after waiting freezes it.
 */
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Items/Orders/OrderTest.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"

namespace Quill::Testing {

namespace {

class PatienceTest : public OrderTest {
protected:
    // The record goes on the patron before seating. Level 0 attaches none, and nothing here clears
    // an earlier one, so the loop below tries 0 first.
    Handle<TestPatron> SeatAtLevel(const std::string& name, int level) {
        const Handle<TestPatron> patron = Find<TestPatron>(name);
        if (level > 0) {
            const Ref<PatronSaveData> data = New<PatronSaveData>();
            data->SetLevel(level);
            patron->SetData(data);
        }
        return Seat(name, "C");
    }
};

TEST_F(PatienceTest, APatronWaitsLongerAtEachLevel) {
    OpenShop();
    // Maple waits from 30 seconds at the first patron level to 60 at the last; no record counts as the first.
    const Ref<GameProgressionConfig> progression = Config()->Progression();
    const float span = static_cast<float>(progression->MaxPatronLevel() - progression->MinPatronLevel());
    for (const int level : {0, 1, 2, progression->MaxPatronLevel()}) {
        SeatAtLevel("Maple", level);
        // Levels 0 and 1 both give 30. With a span of 10, level 2 would give 30 + 1 * 30 / 10 =
        // 33.
        const float expected = 30.0f + static_cast<float>(std::max(level, 1) - 1) * 30.0f / span;
        EXPECT_FLOAT_EQ(PatienceOf("Maple")->Duration(), expected) << "level " << level;
    }
    EXPECT_FLOAT_EQ(PatienceOf("Maple")->Duration(), 60.0f);
    const Handle<PatienceBehaviour> patience = PatienceOf("Maple");
    EXPECT_EQ(patience->MaxGoldenHearts(), 0) << "The level's goal is not golden hearts.";
    EXPECT_EQ(patience->HeartDiff(), 5);
}

TEST_F(PatienceTest, ItRunsOnlyWhileThePatronWaits) {
    OpenShop();
    const Handle<TestPatron> maple = SeatAtLevel("Maple", 0);
    Wait(3.0f);
    EXPECT_NEAR(maple->Patience()->LostTime(), 3.0f, 0.3f);

    // Five fixed seconds plus a tenth of the 30-second wait make 8, against about 3 lost, so only
    // a floor at zero explains the result.
    PatienceRestoration restoration;
    restoration.SetValueRestored(5.0f);
    restoration.SetPercentRestored(0.1f);
    PatienceOf("Maple")->RestorePatience(restoration);
    EXPECT_FLOAT_EQ(maple->Patience()->LostTime(), 0.0f) << "8 seconds back, but no further than full.";

    Find<LevelDirector>("Level")->PausePatience();
    Wait(2.0f);
    EXPECT_FLOAT_EQ(maple->Patience()->LostTime(), 0.0f) << "The level's patience timer holds every patience.";
    Find<LevelDirector>("Level")->ResumePatience();
    // Two seconds run after the resume, so the value frozen below is not simply the zero from
    // before.
    Wait(2.0f);
    maple->SetPhase(Constants::PatronPhase::Unfulfilled);
    const float lost = maple->Patience()->LostTime();
    Wait(2.0f);
    maple->SetPhase(Constants::PatronPhase::Exiting);
    Wait(2.0f);
    EXPECT_FLOAT_EQ(maple->Patience()->LostTime(), lost);

    PatienceOf("Maple")->DetachFromPatron();
    EXPECT_FALSE(maple->Patience());
}

TEST_F(PatienceTest, BonusRestorersAndConfiguredRestorationsWindItBack) {
    OpenShop(R"("/Bonus": {"BonusPatienceRestorerBehaviour": {}},
        "/Appetizer": {"ApplyPatienceRestoration": {"patienceRestoration": {"valueRestored": 2}}},)");
    const Handle<TestPatron> maple = Seat("Maple", "CC");
    Step(2);
    const Handle<BonusPatienceRestorerBehaviour> bonus = Find<BonusPatienceRestorerBehaviour>("Bonus");
    bonus->AttachToPatron(maple);
    bonus->AddBonusPatienceRestorationValueModifier(1.0f);
    bonus->AddBonusPatienceRestorationPercentModifier(0.0f);
    // About 20 lost seconds leave room for all the restorations below, 9 in total, without
    // reaching the floor at zero.
    Wait(20.0f);
    const float before = maple->Patience()->LostTime();

    Find<ApplyPatienceRestoration>("Appetizer")->Apply(Handle<IPatron>(maple));
    EXPECT_NEAR(maple->Patience()->LostTime(), before - 2.0f, 0.01f);

    Store("C", 1);
    Step();
    // From exactly 20 lost seconds, the 2 already restored, the order's 6 and the bonus's 1 leave
    // 11, plus 0.05 for time that runs on meanwhile.
    TapAndSettle("Maple", 0);
    // One of two served: the order gives back a fifth of 30 seconds, and the bonus one more.
    EXPECT_NEAR(maple->Patience()->LostTime(), before - 2.0f - 6.0f - 1.0f + 3.0f / 60.0f, 0.05f);
    EXPECT_FLOAT_EQ(bonus->BonusPatienceRestoration()->ValueRestored(), 1.0f);
}

} // namespace

} // namespace Quill::Testing
