/*
 * Plays out the failures that lose a level, from the signal that raises a fail flag to the level's
 * end. A met condition is shown large with its label while the level's timers stand still; then
 * the show is taken down, and the level ends after it. A flag has this effect only where the open
 * variant arms it, so the level and variant given to Open decide what a test can expect. Other
 * tests cover the mark at the counter, the fading of icons and the drawn picture, and the
 * responders run on a bare scene with no level.
 */
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/InLevel/Hud/HudFixture.h"
#include "FW2/Core/InLevel/Hud/ResultLoseFailCondition.h"
#include "FW2/Core/InLevel/Hud/ShopHUDFailCondition.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "Host/Support/DrawingTest.h"
#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/Items/ItemSignals.h"

namespace Quill::Testing {

namespace {

using Constants::FailFlags;
using testing::ElementsAre;

/// The fail strip of the sample level and the failure it plays out, with the show and hide signals noted.
class FailConditionTest : public HudFixture<EngineTest> {
protected:
    // Both signals go into one list, so comparing it checks that show comes before hide and that
    // neither is repeated. The tests call this after Open, and what was sent while opening is not
    // noted.
    void Note() {
        GameSessionEventBroadcaster::Subscribe<ShowFailConditionMet>(
            this, [this](const ShowFailConditionMet&) { shown.push_back("show"); });
        GameSessionEventBroadcaster::Subscribe<HideFailConditionMet>(
            this, [this](const HideFailConditionMet&) { shown.push_back("hide"); });
    }

    // Sends the flag whether or not the level arms it, so it serves the ignored conditions too.
    static void Fail(FailFlags flag) {
        TriggerFailFlagEventData signal;
        signal.failFlag = flag;
        GameSessionEventBroadcaster::Publish(signal);
    }

    // The item gets its discarded state before the signal goes out, so a listener that looks at
    // the item's states finds it there.
    void Discard() {
        const Handle<SceneObject> potion = SceneObject::Create("Potion");
        const Handle<ItemBehaviour> item = potion->AddComponent<ItemBehaviour>();
        item->AddState(New<DiscardedItemState>());
        GameSessionEventBroadcaster::Publish(OnItemDiscarded(item));
    }

    /// Runs the level in quarter seconds until the condition holds, for at most that long.
    bool RunUntil(const Function<bool()>& condition, float seconds) {
        // The condition is tested before each step, so one that already holds costs no time. A
        // limit of 5 seconds makes 20 steps, and as a quarter is exact in binary the sum does not
        // drift. A condition that comes and goes within one step is missed.
        for (float elapsed = 0.0f; elapsed < seconds; elapsed += 0.25f) {
            if (condition()) {
                return true;
            }
            Run(0.25f);
        }
        // The last step ran after the loop's last test, so its result still has to be looked at.
        return condition();
    }

    bool IsMarked() const { return Find("FailCondition/Marker")->IsActiveSelf(); }

    std::vector<std::string> shown;
};

TEST_F(FailConditionTest, AnArmedConditionFreezesTheShopPlaysOutTheFailureAndEndsTheLevel) {
    // The third level's second variant is lost by a patron who leaves angry.
    Open("l03", "v2");
    Note();
    Run(0.5f);
    // The variant arms one condition, so the strip holds one icon. The next check builds its path
    // from the name that icon happens to have.
    ASSERT_EQ(Find("Fails")->Children().size(), 1u);
    EXPECT_EQ(TextOf("Fails/" + Find("Fails")->Children().front()->Name() + "/Rule"), "No angry patrons")
        << "the strip's icon says what it forbids";

    Fail(FailFlags::AngryPatron);
    // The icon's holder stays empty until the show begins, which makes its first child the sign to
    // wait for. The wait is asserted because the loop below takes that child without checking.
    ASSERT_TRUE(StepUntil([this] { return !Find("FailCondition/Icon")->Children().empty(); }, 30));
    for (const Handle<SceneObject>& part : Find("FailCondition/Icon")->Children().front()->Children()) {
        // A part may carry a text as long as it is switched off.
        EXPECT_FALSE(part->IsActiveSelf() && part->GetComponent<Text>()) << "the large copy is the picture alone";
    }
    EXPECT_TRUE(Session()->DurationTimer()->IsPaused());
    EXPECT_TRUE(Session()->PatienceTimer()->IsPaused());
    EXPECT_EQ(Session()->Result()->TriggeredFailFlags(), FailFlags::AngryPatron);
    EXPECT_THAT(shown, ElementsAre("show"));
    EXPECT_EQ(TextOf("FailCondition/Label/Text"), "A patron left angry!");
    // A second condition meanwhile is not played out.
    Fail(FailFlags::AngryPatron);
    Discard();
    // One second in, the show is still up and the level has not ended; another 1.5 make 2.5
    // seconds, and by then the hide signal has come.
    Run(1.0f);
    EXPECT_THAT(shown, ElementsAre("show"));
    EXPECT_NE(gameplay->State(), GameplayState::Ended);
    Run(1.5f);
    EXPECT_THAT(shown, ElementsAre("show", "hide"));
    // Those at the counter are sent away, and then the level ends.
    EXPECT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Ended; }, 200));
    EXPECT_FALSE(Session()->Result()->IsSuccess());
}

TEST_F(FailConditionTest, TheCounterOfThePatronWhoLeftAngryIsMarkedWhileTheFailureIsPlayedOutAndNotAfter) {
    Open("l03", "v2");
    Note();
    // Nobody is served, and in the end a patron storms out.
    ASSERT_TRUE(RunUntil([this] { return IsMarked(); }, 180.0f));
    // The mark and the show belong together: when the mark is first seen, one show has been sent
    // and no hide yet.
    EXPECT_THAT(shown, ElementsAre("show"));
    // Two entries mean that a second signal has followed the show, and the mark has to be gone by
    // then.
    ASSERT_TRUE(RunUntil([this] { return shown.size() == 2; }, 5.0f));
    EXPECT_FALSE(IsMarked()) << "the mark goes with the failure's explanation";
    ASSERT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Ended; }, 200));
    gameplay->Restart(false);
    ASSERT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Started; }, 600));
    EXPECT_FALSE(IsMarked()) << "a retried attempt starts unmarked";
}

TEST_F(FailConditionTest, APatronWhoLeavesAngryWhereThatDoesNotLoseLeavesNoMark) {
    Open("l01", "v2");
    int unserved = 0;
    GameSessionEventBroadcaster::Subscribe<OnPatronUnservedEventData>(
        this, [&unserved](const OnPatronUnservedEventData&) { ++unserved; });
    // Waiting for the signal proves that a patron did go unserved; otherwise a bare counter would
    // pass even if nothing had happened. The second after it leaves time for a mark to appear.
    ASSERT_TRUE(RunUntil([&unserved] { return unserved > 0; }, 180.0f));
    Run(1.0f);
    EXPECT_FALSE(IsMarked());
}

TEST_F(FailConditionTest, ALevelWithoutConditionsHasNoStripAndConditionsItDoesNotArmAreIgnored) {
    Open("l01", "v1");
    Note();
    Run(0.5f);
    // With nothing armed the strip is switched off as a whole, not merely left empty.
    EXPECT_FALSE(Find("Fails")->IsActiveSelf());
    Discard();
    Fail(FailFlags::StolenCoins);
    // Longer than the 2.5 seconds in which an armed condition shows and hides, so either signal
    // would have been noted by now.
    Run(3.0f);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(gameplay->State(), GameplayState::Started);
}

TEST_F(FailConditionTest, TheMetConditionsIconStaysOpaqueWhileTheOthersFade) {
    // Coins stolen lose the fourth level's hard third shift.
    Open("l04", "h3");
    Run(0.5f);
    const Handle<ResultLoseFailCondition> presentation = Find<ResultLoseFailCondition>("FailCondition");
    const Handle<SceneObject> stolen = presentation->GetFailIcon(FailFlags::StolenCoins);
    ASSERT_TRUE(stolen);
    // A second icon is registered by hand under another flag, so that there is one which has to
    // fade. It needs an image because the fading is read from the image's colour.
    const Handle<SceneObject> other = SceneObject::Create("Other");
    other->AddComponent<Image>();
    presentation->RegisterFailIcon(FailFlags::DiscardedItem, other);
    Fail(FailFlags::StolenCoins);
    // No time passes between the signal and these checks, so the dimming has to be done while the
    // signal is being published.
    EXPECT_FLOAT_EQ(stolen->GetComponent<Image>()->Color().a, 1.0f);
    EXPECT_FLOAT_EQ(other->GetComponent<Image>()->Color().a, 0.4f);
    Run(1.5f);
    EXPECT_FLOAT_EQ(other->GetComponent<Image>()->Color().a, 1.0f) << "The scene restores them halfway.";
}

using FailConditionLookTest = HudFixture<DrawingTest>;

TEST_F(FailConditionLookTest, TheFailureIsNamedAcrossTheShopWithItsIconLarge) {
    Screen::SetSize(540, 960);
    Open("l03", "v2");
    TriggerFailFlagEventData signal;
    signal.failFlag = FailFlags::AngryPatron;
    GameSessionEventBroadcaster::Publish(signal);
    // The show has been seen still up after a full second, so a frame taken at three quarters
    // falls within it.
    Run(0.75f);
    const Frame failed = Frame::Draw();
    failed.Save("hud-fail-angry-patron");
    // The label's sign spans the shop just below the counter, under the icon.
    EXPECT_TRUE(AreAlike(failed.At(60, 315), Hex("#b97b45"), 16));
}

/// Scene objects that answer when their condition is shown.
class FailConditionResponderTest : public EngineTest {};

TEST_F(FailConditionResponderTest, AResponderAnswersAnyShownConditionItSharesAndNamesItselfAsTheTarget) {
    LoadScene(R"({"/Bin": {"FailConditionResponder": {"failCondition": "StolenCoins"}},
                  "/Dancer": {"FailConditionHighlighterSpine": {"failCondition": "StolenCoins",
                                                                "requiredAnimationName": "never"}}})");
    std::vector<Handle<Transform>> sources;
    GameSessionEventBroadcaster::Subscribe<ShowFailConditionHighlight>(
        this, [&](const ShowFailConditionHighlight& signal) { sources.push_back(signal.sourceTransform); });
    // One shared flag is enough: both objects wait for stolen coins and answer although the signal
    // carries the angry patron too.
    GameSessionEventBroadcaster::Publish(
        ShowFailConditionMet{.flags = FailFlags::StolenCoins | FailFlags::AngryPatron});
    // This one has no flag in common with either object, so the list must stay at two entries, the
    // bin's before the dancer's.
    GameSessionEventBroadcaster::Publish(ShowFailConditionMet{.flags = FailFlags::RuinedItem});
    // Without a figure the highlighter always answers.
    EXPECT_THAT(sources, ElementsAre(Find("Bin")->GetTransform(), Find("Dancer")->GetTransform()));
}

} // namespace

} // namespace Quill::Testing
