/*
 * Checks what surrounds a level in play: the opening sign, the goal and the limit, the combo, the
 * counter with its patrons and the pause menu. A test opens a level variant, changes something
 * through the session, a component or a published signal, lets time run where the display needs
 * it, and reads the outcome from scene objects by path. The expected numbers belong to the variant
 * opened, so the two have to be changed together. The layout tests measure positions, while the
 * last one draws frames and samples their colours on the way from the sign to the question about
 * quitting.
 */
#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "Engine/Scene/RectTransform.h"
#include "FW2/Core/InLevel/Hud/HudFixture.h"
#include "FW2/Core/InLevel/Hud/LevelStartTransition.h"
#include "FW2/Core/InLevel/Hud/ShopHUDCombo.h"
#include "FW2/Core/InLevel/Hud/ShopHUDGoal.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"

namespace Quill::Testing {

namespace {

using GameplayHudTest = HudFixture<EngineTest>;
using GameplayHudLookTest = HudFixture<DrawingTest>;

TEST_F(GameplayHudTest, TheSignNamesTheShopAndTheLevelWithItsStar) {
    Open("l04", "v2");
    // Both parts of the key go into the label: l04 and v2 give 4-2.
    EXPECT_EQ(TextOf("Sign/Board/Level"), "Level 4-2");
    EXPECT_EQ(TextOf("Sign/Board/Name"), "The Tipsy Cauldron");
    // Its cards show the goal of ninety-five coins and the one condition that loses the level at once.
    Run(0.5f);
    EXPECT_EQ(TextOf("Sign/Board/Cards/Goal/Value"), "95");
    EXPECT_EQ(Find("Sign/Board/Cards")->Children().size(), 1u) << "The variant arms no fail condition.";
    // The extra shifts have no star of their own, and show the third.
    for (const auto& [key, star] :
         std::initializer_list<std::pair<const char*, int>>{{"v1", 1}, {"h2", 2}, {"v3", 3}, {"v0", 3}, {"h0", 3}}) {
        // In these keys the star follows the digit and not the letter: h2 shows the second just as
        // a v2 would, and a 0 falls back to the third.
        EXPECT_EQ(ShownStarOf(key), star) << key;
    }
}

TEST_F(GameplayHudTest, TheTopShowsTheGoalAndTheTimeLeftAndFollowsTheScore) {
    // Five potions in a minute.
    Open("l02", "v1");
    Run(1.0f);
    // One second of the sixty has run.
    EXPECT_EQ(TextOf("Limit/Container/Counter"), "59");
    EXPECT_EQ(Find("Limit/Container/Icon")->Children().size(), 1u);
    EXPECT_EQ(Find("Goal/Icon")->Children().size(), 1u);
    EXPECT_TRUE(Find("Goal/Glows/Items")->IsActiveSelf());
    // With nothing sold the bar rests at its minimum offset instead of at zero.
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Goal/Bar")->Progress(), ShopHUDGoal::MIN_BAR_PERCENT_OFFSET);

    // The sale is entered straight into the session's progress and the goal is then told to
    // refresh. Two of five potions put the bar at 2 / 5 = 0.4, the plain ratio without the offset,
    // once the following second has let it move.
    Session()->Progress()->AddSoldItem(2);
    Find<ShopHUDGoal>("Goal")->RefreshGoal();
    Run(1.0f);
    EXPECT_EQ(TextOf("Goal/Counter"), "2");
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Goal/Bar")->Progress(), 0.4f);
}

TEST_F(GameplayHudTest, TheGoalsIconAndItsGlowStandClearOfTheNumberAndTheBar) {
    Open("l01", "v1");
    // Corners 0 and 2 lie opposite each other, so their x values are the left and right edges. The
    // last check adds both edges, which is twice the centre, so equal sums mean that the glow and
    // the icon share a middle.
    const auto left = [this](const char* path) { return Find<RectTransform>(path)->WorldCorners()[0].x; };
    const auto right = [this](const char* path) { return Find<RectTransform>(path)->WorldCorners()[2].x; };
    EXPECT_LT(right("Goal/Icon"), left("Goal/Counter"));
    EXPECT_LT(right("Goal/Icon"), left("Goal/Bar"));
    EXPECT_GT(left("Goal/Icon"), left("Goal"));
    // The glow rings the icon.
    EXPECT_NEAR(left("Goal/Glows") + right("Goal/Glows"), left("Goal/Icon") + right("Goal/Icon"), 0.01f);
}

// A portrait screen shows 540 canvas units on either side of the middle; a worker's figure is some 180 wide.
TEST_F(GameplayHudTest, EveryPlaceOfTheWorkersKeepsTheirFiguresOnAPortraitScreen) {
    Open("l01", "v1");
    // Places are measured in world units but the limit is in canvas units, so the scale is taken
    // from the canvas itself. Were it 10.8 units wide with a size of 1080, the scale would be
    // 0.01, and a place 4 units right of the middle would come out at 400.
    const Handle<RectTransform> hud = Find<RectTransform>("HUD");
    const auto hudCorners = hud->WorldCorners();
    const float scale = (hudCorners[2].x - hudCorners[0].x) / hud->Size().x;
    const float middle = (hudCorners[0].x + hudCorners[2].x) / 2;
    for (const char* place : {"One/A", "Two/A", "Two/B", "Three/A", "Three/B", "Three/C"}) {
        const float x = (Find<RectTransform>(std::string("WorkerPlaces/") + place)->Position().x - middle) / scale;
        // A place marks the middle of a figure, and half of its 180 is 90, so the place may lie at
        // most 540 - 90 = 450 from the centre before the figure is cut off.
        EXPECT_LE(std::abs(x), 540.0f - 90.0f) << place;
    }
}

TEST_F(GameplayHudTest, EachSlotsHeartsStayClearOfTheEmptyMiddlePlaceAtTheCounter) {
    Open("l01", "v1");
    // The counter's picture has three places; the middle one spans 37% to 63% of its width.
    const Handle<SpriteRenderer> counter = Find<SpriteRenderer>("Counter/Front");
    // The bounds are in the sprite's own space, so both corners go through its transform to take
    // in where the counter stands and how it is scaled.
    const Rect bounds = counter->LocalBounds();
    const float counterLeft = counter->GetTransform()->TransformPoint(Vec3(bounds.Min(), 0.0f)).x;
    const float counterRight = counter->GetTransform()->TransformPoint(Vec3(bounds.Max(), 0.0f)).x;
    // On a counter from -5 to 5, for instance, the middle place would reach from -1.3 to 1.3.
    const float middleLeft = counterLeft + (counterRight - counterLeft) * 0.37f;
    const float middleRight = counterLeft + (counterRight - counterLeft) * 0.63f;
    // Gives the left and right edge of a heart's full picture, in that order.
    const auto extent = [this](const std::string& heart) {
        const Handle<SpriteRenderer> full = Find<SpriteRenderer>(heart + "/Full");
        const Rect local = full->LocalBounds();
        return std::pair{full->GetTransform()->TransformPoint(Vec3(local.Min(), 0.0f)).x,
                         full->GetTransform()->TransformPoint(Vec3(local.Max(), 0.0f)).x};
    };
    for (const char* heart : {"H0", "H1", "H2", "H3", "H4", "G0", "G1"}) {
        // The left slot's hearts must end before the middle place begins, and the right slot's
        // must begin after it ends, hence the right edge of one and the left edge of the other.
        EXPECT_LT(extent(std::string("Shop/Left/Hearts/") + heart).second, middleLeft) << heart;
        EXPECT_GT(extent(std::string("Shop/Right/Hearts/") + heart).first, middleRight) << heart;
    }
}

TEST_F(GameplayHudTest, AServeStartsTheComboWhoseWindowRunsOutOnTheLevelsClock) {
    Open("l02", "v1");
    const Handle<ShopHUDCombo> combo = Find<ShopHUDCombo>("HUD/Combo");
    // The combo is raised directly, so no patron has to be served first.
    combo->AddCombo();
    EXPECT_TRUE(Find("Combo/Counts/x1")->IsActiveSelf());
    gameplay->Pause(true);
    // The pause lasts longer than the 3.5 seconds that end the combo below, so a window that ran
    // on through it would have closed here.
    Run(4.0f);
    EXPECT_EQ(combo->CurrentCombo(), 1) << "A paused level holds the combo.";
    gameplay->Pause(false);
    Run(3.5f);
    EXPECT_EQ(combo->CurrentCombo(), 0);
    EXPECT_FALSE(Find("Combo/Counts/x1")->IsActiveSelf());
}

TEST_F(GameplayHudTest, ReachingThePatronLimitClosesTheShopAndARetryOpensItAgain) {
    // Three patrons.
    Open("l01", "v1");
    // The signals stand for patrons without any being created; the limit counts signals, and three
    // of them bring the counter from 3 to 0.
    for (int patron = 0; patron < 3; ++patron) {
        GameSessionEventBroadcaster::Publish(OnPatronEnteredEventData{});
    }
    EXPECT_EQ(TextOf("Limit/Container/Counter"), "0");
    EXPECT_TRUE(Find("Limit/Closed")->IsActiveSelf());
    EXPECT_FALSE(Find("Limit/Container")->IsActiveSelf());

    // The retry has to undo three things: the closed sign, the hidden counter and the count
    // itself.
    gameplay->Restart(true);
    Run(0.5f);
    EXPECT_FALSE(Find("Limit/Closed")->IsActiveSelf());
    EXPECT_EQ(TextOf("Limit/Container/Counter"), "3");
}

TEST_F(GameplayHudTest, ARetryEmptiesTheCounterOfTheAbandonedAttemptsPatronsForTheNewOnes) {
    Open("l01", "v1");
    const Handle<VisitorSlotBehaviour> left = Find<VisitorSlotBehaviour>("Shop/Left");
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(left->Occupant()); }, 400));
    // This handle is kept across the restart and does not keep the patron alive: it turns false
    // once the patron is gone, which is what the check after the restart reads.
    const Handle<IVisitor> abandoned = left->Occupant();

    gameplay->Restart(true);
    ASSERT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Started; }));
    EXPECT_FALSE(abandoned) << "The patron of the abandoned attempt has gone.";
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(left->Occupant()); }, 400))
        << "The new attempt's patrons take the counter.";
}

TEST_F(GameplayHudLookTest, TheSignOpensTheLevelAndTheDisplaySlidesInAfterIt) {
    Screen::SetSize(540, 960);
    // With false as the last argument the level is still only initialised a second later, which
    // leaves time to draw the sign before play starts.
    Open("l04", "h3", false);
    Run(1.0f);
    EXPECT_EQ(gameplay->State(), GameplayState::Initialized) << "The level waits for the sign.";
    ASSERT_EQ(Find("Sign/Board/Cards")->Children().size(), 2u) << "The goal, and coins that must not be stolen.";
    EXPECT_EQ(Find("Sign/Board/Cards")->Children()[1]->FindChild("Caption")->GetComponent<Text>()->GetText(),
              "No coins stolen");
    // Heights in a frame count from the bottom: 660 of 960 lies in the upper half, and 930 is
    // close to the top edge.
    const Frame sign = Frame::Draw();
    sign.Save("hud-start-sign");
    // The board stands in the upper half, above the counter, over a dimmed shop; the display waits above the screen.
    // The point is on its plain wood, left of the cards.
    EXPECT_TRUE(AreAlike(sign.At(80, 660), Hex("#b97b45"), 12));
    Run(2.5f);
    EXPECT_EQ(gameplay->State(), GameplayState::Started);
    const Frame playing = Frame::Draw();
    playing.Save("hud-in-play");
    // The same point showed the board's wood before, so a different colour means that the sign has
    // left.
    EXPECT_FALSE(AreAlike(playing.At(80, 660), Hex("#b97b45"), 12));
    // The goal's panel has come down into the top left corner.
    EXPECT_TRUE(AreAlike(playing.At(240, 930), Hex("#fbf1dc"), 12));

    // The tap waits until the display has stopped sliding, so that it does not fall into the
    // movement.
    ASSERT_TRUE(StepUntil([this] { return !Find<FeedbackPlayer>("HUD/Top")->IsPlaying(); }));
    Hand(*this).Tap("PauseButton");
    Run(0.5f);
    const Frame paused = Frame::Draw();
    paused.Save("hud-paused");
    EXPECT_TRUE(AreAlike(paused.At(270, 472), Hex("#5fd38d"), 16)) << "The resume button.";
    Hand(*this).Tap("Pause/Window/Quit");
    Run(0.5f);
    const Frame confirm = Frame::Draw();
    confirm.Save("hud-confirm-quit");
    EXPECT_FALSE(AreAlike(confirm.At(270, 472), Hex("#5fd38d"), 16)) << "The question covers the menu.";
}

} // namespace

} // namespace Quill::Testing
