/*
 * Runs a hearts timer in quarter second frames and checks how time turns into hearts: five over
 * ten seconds, so two seconds each. Skips move the time itself, while modifiers, floors and
 * ceilings are sums that are undone by adding the negative.
 */
#include "FW2/Core/Mechanics/Timers/HeartsTimerBehaviour.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

/// The sample game's five hearts, lasting ten seconds.
class HeartsTimerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame(R"({"/Patron": {"HeartsTimerBehaviour": {"timer": {"duration": 10}}}})");
        _hearts = Find<HeartsTimerBehaviour>("Patron");
        _hearts->OnCompleteAsObservable().Subscribe(this, [this] { _hasRunOut = true; });
        _hearts->StartAutoTickWithTickProvider();
    }

    void Wait(int seconds) { Step(seconds * 4, 0.25f); }

    Handle<HeartsTimerBehaviour> _hearts;
    bool _hasRunOut = false;
};

TEST(HeartCountTest, FloatNoiseNeitherCostsNorGrantsAHeart) {
    // The count rounds up what is left after six decimals: 2.0000004 becomes 2.000000 and counts
    // 2, while 2.0000007 becomes 2.000001 and counts 3.
    const std::pair<float, int> cases[] = {
        {2.0f, 2}, {2.0000004f, 2}, {2.0000007f, 3}, {0.0000004f, 0}, {0.0000006f, 1}, {2.5f, 3}, {-0.2f, 0},
    };
    for (const auto& [hearts, count] : cases) {
        EXPECT_EQ(HeartsTimer::CeilToIntWithPrecision(hearts, 6), count) << hearts;
    }
}

TEST_F(HeartsTimerTest, HeartsRunDownAndCanBeGivenBack) {
    Wait(5);
    EXPECT_NEAR(_hearts->CurrentHearts(), 2.5f, 1e-4f);
    EXPECT_EQ(_hearts->CurrentHeartsCount(), 3);
    // 2.5 + 1 + 1 gives 4.5 hearts. Without the modifier 3.5 remain, so 1.5 hearts or 3 seconds
    // are spent, and 8 more pass the end at 10.
    _hearts->SkipHeartsBy(1.0f);
    _hearts->AddHeartsModifier(1.0f);
    EXPECT_NEAR(_hearts->CurrentHearts(), 4.5f, 1e-4f);
    _hearts->AddHeartsModifier(-1.0f);
    EXPECT_NEAR(_hearts->ElapsedTime(), 3.0f, 1e-4f);
    Wait(8);
    EXPECT_EQ(_hearts->CurrentHeartsCount(), 0);
    EXPECT_TRUE(_hasRunOut);
}

TEST_F(HeartsTimerTest, LostGoldenHeartsStayLost) {
    _hearts->SetMaxGoldenHearts(2);
    _hearts->SetHeartDiff(3);
    _hearts->SetGoldenHeartLimit(2);
    // Each row goes on from the one before. Golden hearts are those above 3; at 3.2 the first is
    // begun but not lost, so 5 brings back 1, not 2. At 1 both are gone for good.
    for (const auto& [hearts, golden] :
         {std::pair(4.5f, 1.5f), {3.2f, 0.2f}, {5.0f, 1.0f}, {1.0f, 0.0f}, {5.0f, 0.0f}}) {
        _hearts->SkipHeartsTo(hearts);
        EXPECT_NEAR(_hearts->CurrentGoldenHearts(), golden, 1e-4f) << hearts;
    }
}

TEST_F(HeartsTimerTest, AFloorHoldsUntilItIsTakenBack) {
    _hearts->AddHeartsMinValue(1.0f);
    Wait(12);
    EXPECT_EQ(_hearts->CurrentHeartsCount(), 1);
    EXPECT_FALSE(_hasRunOut);

    // With the floor back at nought the timer may complete again, though it now lasts 12 seconds.
    _hearts->AddHeartsMinValue(-1.0f);
    _hearts->AddDurationModifier(2.0f);
    Wait(5);
    EXPECT_TRUE(_hasRunOut);
}

TEST_F(HeartsTimerTest, TakingBackTheLastCeilingCostsNoHearts) {
    _hearts->AddHeartsMaxValue(3.0f);
    _hearts->AddHeartsMaxValue(1.0f);
    _hearts->SkipHeartsTo(5.0f);
    EXPECT_EQ(_hearts->CurrentHeartsCount(), 4);
    // The ceiling falls from 4 to 3 and cuts the hearts to 3. A sum of 0 then means no ceiling,
    // not a ceiling of 0: a second later 2.5 hearts count as 3, and 5 can be reached again.
    _hearts->AddHeartsMaxValue(-1.0f);
    _hearts->AddHeartsMaxValue(-3.0f);
    Wait(1);
    EXPECT_EQ(_hearts->CurrentHeartsCount(), 3);
    _hearts->SkipHeartsTo(5.0f);
    EXPECT_EQ(_hearts->CurrentHeartsCount(), 5);
}

} // namespace

} // namespace Quill::FW2
