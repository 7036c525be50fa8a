/*
 * Puts a gem giver, a fame giver, a hearts timer and an adjuster on the patron of a running level,
 * then checks what the level's progress is credited with. A gift passes through an amount, a
 * chance and a session before it reaches the progress. The gem giver's observables report failed
 * rolls and given amounts, which the fixture totals over a whole test. The adjuster links the
 * other two, turning the hearts left into extra fame on the giver.
 */
#include "Engine/Core/Random.h"
#include "FW2/Core/Level/Givers/FameGiverBehaviour.h"
#include "FW2/Core/Level/Givers/HeartBasedFameGivenAdjuster.h"
#include "FW2/Core/Level/Givers/ResourceGiverBehaviours.h"
#include "FW2/Core/Level/Givers/ShopFloorTest.h"
#include "FW2/Core/Mechanics/Timers/HeartsTimerBehaviour.h"

namespace Quill::Testing {

namespace {

class ResourceGiverTest : public ShopFloorTest {
protected:
    void SetUp() override {
        // The text starts with a comma because Open splices it in after the patron's own
        // component. Both "." references lead the adjuster to components on this same object.
        Open(R"(, "GemGiverBehaviour": {}, "FameGiverBehaviour": {},
                  "HeartsTimerBehaviour": {"timer": {"duration": 10}},
                  "HeartBasedFameGivenAdjuster": {"fameGiver": ".", "heartsTimer": "."})");
        _gems = Find<GemGiverBehaviour>("Maple");
        // Only the gem giver is bound to the level here. A test that pays out fame must bind the
        // fame giver first, by SetLevelSession or by AttachToPatron.
        _gems->SetLevelSession(_session);
        _fame = Find<FameGiverBehaviour>("Maple");
        _hearts = Find<HeartsTimerBehaviour>("Maple");
        _adjuster = Find<HeartBasedFameGivenAdjuster>("Maple");
        _gems->OnResourceGiveFailedAsObservable().Subscribe(this, [this] { ++_failures; });
        _gems->OnResourceAmountGivenAsObservable().Subscribe(this, [this](float amount) { _reported += amount; });
    }

    Handle<GemGiverBehaviour> _gems;
    Handle<FameGiverBehaviour> _fame;
    Handle<HeartsTimerBehaviour> _hearts;
    Handle<HeartBasedFameGivenAdjuster> _adjuster;
    int _failures = 0;
    float _reported = 0.0f;
};

TEST_F(ResourceGiverTest, ItGivesWhatItsChanceAllows) {
    _gems->SetAmountBase(1.0f);
    struct Case {
        float probability;
        double draw;
        bool gives;
    };
    // A draw of -1 is none: a chance of at least 1, or of nothing, is not drawn for.
    const Case cases[] = {{1.5f, -1, true},   {1.0f, -1, true},      {0.0f, -1, false},
                          {-0.5f, -1, false}, {0.25f, 0.2499, true}, {0.25f, 0.25, false}};
    for (const Case& each : cases) {
        _gems->SetProbabilityBase(each.probability);
        if (each.draw >= 0) {
            // A roll succeeds only when the draw is strictly below the chance: at 0.25, a draw of
            // 0.2499 gives and one of exactly 0.25 fails.
            Random::ScriptFractions({each.draw});
        }
        // The counter runs on through all the cases, so each one compares the difference.
        const int failuresBefore = _failures;
        EXPECT_EQ(_gems->TryGiveGems(), each.gives) << each.probability << " drawn " << each.draw;
        EXPECT_EQ(_failures - failuresBefore, each.gives ? 0 : 1) << each.probability;
        if (each.draw < 0) {
            // An unscripted draw would have been random; the next scripted fraction shows none was taken.
            Random::ScriptFractions({0.75});
            EXPECT_FLOAT_EQ(Random::Shared().Value(), 0.75f) << each.probability;
        }
    }
}

// The fraction is dropped at different points. Gems lose it at every gift, so 2 + 2 makes 4, while
// fame keeps its sum of 5.8 and loses it only when read, which makes 5.
TEST_F(ResourceGiverTest, GemsAreWholeAndFameIsNot) {
    _gems->SetAmountBase(2.9f);
    _gems->GiveGems();
    _gems->GiveGems();
    EXPECT_EQ(Progress()->GemsGained(), 4) << "2.9 gives 2 each time.";
    EXPECT_FLOAT_EQ(_reported, 5.8f) << "The amount given is told as it is.";

    _fame->SetLevelSession(_session);
    _fame->SetFameGivenBaseValue(2.9f);
    _fame->GiveFame();
    _fame->GiveFame();
    EXPECT_EQ(Progress()->FameGained(), 5) << "5.8 fame, read whole.";
}

TEST_F(ResourceGiverTest, NothingIsGivenOrRolledWithoutAnAmountOrALevel) {
    // The chance lies between 0 and 1, so a roll could really happen and fail. The failure count
    // staying at 0 is what tells an early exit from an unlucky roll.
    _gems->SetProbabilityBase(0.5f);
    EXPECT_FALSE(_gems->TryGiveGems()) << "No amount.";
    _gems->SetAmountBase(3.0f);
    _gems->SetLevelSession(nullptr);
    EXPECT_FALSE(_gems->TryGiveGems()) << "No level.";
    EXPECT_EQ(_failures, 0) << "Neither rolls.";
    EXPECT_EQ(Progress()->GemsGained(), 0);
}

TEST_F(ResourceGiverTest, ModifiersAddAndResetsStartOver) {
    // The multiplier is added before there is a base and still counts, as the amount is worked out
    // from its parts: 2 x 1.5 = 3.
    _gems->AddGemsGivenMultiplier(0.5f);
    _gems->SetAmountBase(2.0f);
    EXPECT_FLOAT_EQ(_gems->Amount(), 3.0f) << "The multiplier went from 1 to 1.5.";
    // Modifiers join the base before the multiplication: (2 + 1) x 1.5 = 4.5, where adding
    // afterwards would give 4. The modifier of 0 changes nothing.
    _gems->AddGemsGivenModifier(1.0f);
    _gems->AddGemsGivenModifier(0.0f);
    EXPECT_FLOAT_EQ(_gems->Amount(), 4.5f);
    // Setting the final amount solves for the base: 6 / 1.5 - 1 = 3.
    _gems->SetAmount(6.0f);
    EXPECT_FLOAT_EQ(_gems->AmountBase(), 3.0f) << "The base is worked out under the modifiers.";

    _gems->ResetToDefaultNeverProbable();
    // With the base back at 0, the 5 gems given below also prove that the old modifiers went: a
    // surviving multiplier of 1.5 would give 7, and a surviving modifier of 1 would give 6.
    _gems->AddGemsGivenModifier(5.0f);
    EXPECT_FALSE(_gems->TryGiveGems()) << "An amount, but no chance.";
    _gems->AddProbabilityModifier(1.0f);
    EXPECT_TRUE(_gems->TryGiveGems());
    EXPECT_EQ(Progress()->GemsGained(), 5);

    _gems->ResetToDefaultAlwaysProbable();
    EXPECT_FLOAT_EQ(_gems->Amount(), 0.0f);
    EXPECT_FLOAT_EQ(_gems->Probability(), 1.0f);
}

TEST_F(ResourceGiverTest, TheFameGiverPaysTheRarityRewardWhenThePatronIsServed) {
    // The sample's common patrons earn a fame reward of 1.
    _fame->SetFameGivenBaseValue(9.0f);
    // Attaching binds the giver to the patron's level, registers it with the patron and replaces
    // the base of 9 with the reward.
    _fame->AttachToPatron(_maple);
    EXPECT_EQ(_fame->LevelSession(), _session);
    EXPECT_EQ(_maple->FameGiver(), _fame);
    EXPECT_FLOAT_EQ(_fame->AmountBase(), 1.0f);
    _maple->SetPhase(Constants::PatronPhase::Waiting);
    EXPECT_EQ(Progress()->FameGained(), 0);
    _maple->SetPhase(Constants::PatronPhase::Fulfilled);
    EXPECT_EQ(Progress()->FameGained(), 1);

    _fame->DetachFromPatron();
    _maple->SetPhase(Constants::PatronPhase::Fulfilled);
    EXPECT_EQ(Progress()->FameGained(), 1);
    EXPECT_EQ(_fame->Patron(), _maple) << "It stays known.";
}

TEST_F(ResourceGiverTest, HeartsAddWholeFamePointsThatShrinkAsHeartsAreLost) {
    _fame->SetAmountBase(10.0f);
    _adjuster->SetFamePerHeart(1.5f);
    // The contribution is the rate times the hearts left, cut to a whole number: 4.5 becomes 4,
    // and 10 + 4 = 14.
    _hearts->SkipHeartsTo(3.0f);
    EXPECT_EQ(_adjuster->Contribution(), 4) << "1.5 x 3, truncated.";
    EXPECT_FLOAT_EQ(_fame->FameGiven(), 14.0f);
    _hearts->SkipHeartsTo(2.0f);
    EXPECT_FLOAT_EQ(_fame->FameGiven(), 13.0f) << "4 taken back, 3 added.";

    // A new rate holds at once, and what was added is what is taken back.
    _adjuster->SetFamePerHeart(0.0f);
    EXPECT_FLOAT_EQ(_fame->FameGiven(), 10.0f);
    _hearts->SkipHeartsTo(1.0f);
    EXPECT_FLOAT_EQ(_fame->FameGiven(), 10.0f);
    _adjuster->SetFamePerHeart(3.0f);
    EXPECT_FLOAT_EQ(_fame->FameGiven(), 13.0f);
    _hearts->SkipHeartsTo(2.0f);
    EXPECT_FLOAT_EQ(_fame->FameGiven(), 16.0f);
    // The adjuster has to remember what it added. Working out the old share with the new rate
    // would take back 1 x 2 and leave 16; taking back the real 6 and adding 2 gives 12.
    _adjuster->SetFamePerHeart(1.0f);
    EXPECT_FLOAT_EQ(_fame->FameGiven(), 12.0f) << "6 taken back, not 2.";
    _hearts->SkipHeartsTo(1.0f);
    EXPECT_FLOAT_EQ(_fame->FameGiven(), 11.0f);

    _adjuster->SetEnabled(false);
    EXPECT_FLOAT_EQ(_fame->FameGiven(), 10.0f) << "Disabled, it adds nothing.";
    // Enabling works the share out afresh from the current rate and hearts, 1 x 1, so it is not
    // added twice.
    _adjuster->SetEnabled(true);
    EXPECT_FLOAT_EQ(_fame->FameGiven(), 11.0f);
}

} // namespace

} // namespace Quill::Testing
