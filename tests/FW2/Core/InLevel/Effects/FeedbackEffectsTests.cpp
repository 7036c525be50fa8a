/*
 * Exercises four kinds of effect: pooled ones asked for by signal, sequences chosen by key, a
 * countdown and a flashing sprite. The scenes use real feedback players with short or long scale
 * effects, and the tests look at whether these play, which copies are active and what scale they
 * leave behind. For the countdown, the effects call back into a small logging component, so the
 * order of normal and warning beats can be compared as text. Time is either stepped or set
 * directly on the clock.
 */
#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/InLevel/Effects/FeedbackEffects.h"
#include "FW2/Core/InLevel/Effects/VFXPoolController.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"
#include "Support/EngineTest.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::FW2 {

/// Writes down what content tells it.
class EffectLog final : public Component {
public:
    // Exposes the method by name, which lets the scene data below call it in the form
    // "/Log:Note('normal')".
    static void Describe(TypeBuilder<EffectLog>& type) { type.Method<&EffectLog::Note>("Note"); }

    void Note(const std::string& text) { notes += text + " "; }

    std::string notes;
};

// Registration makes the component known by name, so a scene can create it from its JSON.
QUILL_REGISTER(EffectLog, Component);

namespace {

using FeedbackEffectsTest = Testing::EngineTest;

// Relies on the pool keeping its copies as its own children and switching a copy off when its
// effect is over.
int Playing(const Handle<SceneObject>& pool) {
    int count = 0;
    for (const Handle<SceneObject>& effect : pool->Children()) {
        count += effect->IsActiveSelf() ? 1 : 0;
    }
    return count;
}

// Goes through the event broadcaster and holds no reference to the pool, so the pool has to pick
// the request up by its id.
void AskFor(const std::string& id, const Handle<Transform>& origin) {
    VFXPoolEventData signal;
    signal.vfxID = id;
    signal.originTransform = origin;
    GameSessionEventBroadcaster::Publish(signal);
}

TEST_F(FeedbackEffectsTest, APoolPlaysItsEffectWhereAskedAndDropsWhatItCannotPlay) {
    AddFile("Puff.json", R"({"FeedbackPlayer": {"effects": [
        {"$type": "ScaleEffect", "from": [1, 1, 1], "to": [2, 2, 2], "duration": 0.5}]}})");
    LoadScene(R"({"/Pest": {"position": [3, 1]},
        "/Pool": {"VFXPoolController": {"vfxConfigs": [{"vfxId": "Hit", "vfxAsset": "@Puff", "poolSize": 2},
                                                       {"vfxId": "none", "vfxAsset": "@Puff", "poolSize": 0}]}}})");
    Step(2);
    const Handle<SceneObject> pool = Find("Pool");
    const Handle<Transform> pest = Find<Transform>("Pest");
    AskFor("hit", pest);
    EXPECT_EQ(Playing(pool), 1);
    EXPECT_EQ(pool->ChildAt(0)->GetTransform()->Position(), Vec3(3, 1, 0));
    // The id is configured as "Hit", and both "hit" and "HIT" find it, so case does not matter
    // here, unlike the keys in the next test.
    AskFor("HIT", pest);
    AskFor("hit", pest);
    EXPECT_EQ(Playing(pool), 2) << "the third asks while both copies play";
    AskFor("none", pest);
    AskFor("", pest);
    EXPECT_EQ(pool->ChildCount(), 2) << "a pool of none never loads";

    // The effect lasts 0.5 seconds, so 0.6 is enough for both copies to finish and return.
    StepSeconds(0.6f);
    EXPECT_EQ(Playing(pool), 0);
    // An empty origin does not drop the request; the effect plays all the same.
    AskFor("hit", nullptr);
    EXPECT_TRUE(pool->ChildAt(0)->IsActiveSelf()) << "the copy that came back first plays first";
}

TEST_F(FeedbackEffectsTest, KeyedSequencesPlayForTheirKeyAndStopForAnyOther) {
    // Five seconds is far longer than the test, which never steps time, so a player that is not
    // playing was stopped and did not run out.
    LoadScene(R"({"/Glow": {"FeedbackPlayer": {"effects": [{"$type": "ScaleEffect", "to": [2, 2, 2], "duration": 5}]}},
        "/Spark": {"FeedbackPlayer": {"effects": [{"$type": "ScaleEffect", "to": [2, 2, 2], "duration": 5}]}},
        "/Player": {"KeyBasedFeedbackPlayer": {"effectsData": [
            {"keys": ["tonic", "elixir"], "feedbackPlayers": ["/Glow"]}, {"keys": ["ember"], "feedbackPlayers": ["/Spark"]}]}}})");
    const Handle<KeyBasedFeedbackPlayer> player = Find<KeyBasedFeedbackPlayer>("Player");
    const auto playing = [this] {
        return std::pair(Find<FeedbackPlayer>("Glow")->IsPlaying(), Find<FeedbackPlayer>("Spark")->IsPlaying());
    };
    player->OnPlay("elixir");
    EXPECT_EQ(playing(), std::pair(true, false));
    player->OnPlay("ember");
    EXPECT_EQ(playing(), std::pair(false, true));
    // An unknown key starts nothing but still stops the running sequence.
    player->OnPlay("Ember");
    EXPECT_EQ(playing(), std::pair(false, false)) << "keys match exactly";
    player->OnPlay("tonic");
    player->ResetToDefault();
    EXPECT_EQ(playing(), std::pair(false, false));
    // There is no result to compare: the call just has to cope with an empty slot.
    player->OnPlayItemSlot(nullptr);
}

TEST_F(FeedbackEffectsTest, TheCountdownShowsEachSecondOnceWarnsAtTheEndAndFreezesOnAFailFlag) {
    LoadScene(R"json({"/Log": {"EffectLog": {}},
        "/Normal": {"FeedbackPlayer": {"effects": [{"$type": "EventEffect", "call": "/Log:Note('normal')"}]}},
        "/Warning": {"FeedbackPlayer": {"effects": [{"$type": "EventEffect", "call": "/Log:Note('warning')"}]}},
        "/Clock": {"ProgressTimerBehaviour": {"timer": {"duration": 5}}},
        "/Countdown": {"VFXCountdownController": {"normalCountdownPlayer": "/Normal", "warningCountdownPlayer": "/Warning",
                                                  "countdownText": "Number"},
                       "/Number": {"Text": {}}}})json");
    const Handle<VFXCountdownController> countdown = Find<VFXCountdownController>("Countdown");
    const Handle<ProgressTimerBehaviour> clock = Find<ProgressTimerBehaviour>("Clock");
    const Handle<Text> number = Find<Text>("Countdown/Number");
    countdown->ResetCountdown();
    EXPECT_EQ(number->GetText(), "5");

    std::string shown;
    // The number is the whole seconds left of 5: 0.5 and 0.9 both leave a 4, while 3.2 and 3.9
    // both leave a 1. At 5.5 the time is overrun and the number stays at 0.
    for (float elapsed : {0.5f, 0.9f, 1.5f, 2.5f, 3.2f, 3.9f, 4.5f, 5.5f}) {
        clock->SetElapsedTime(elapsed);
        countdown->PlayCountdown(clock->AsTimerInterface());
        // Comparing the last character is enough to notice a change, since the numbers have one
        // digit.
        if (shown.empty() || shown.back() != number->GetText().back()) {
            shown += number->GetText();
        }
    }
    EXPECT_EQ(shown, "43210");
    // Eight updates produce five beats, one for each new number: 4 and 3 are normal, while 2, 1
    // and 0 are warnings.
    EXPECT_EQ(Find<EffectLog>("Log")->notes, "normal normal warning warning warning ");

    countdown->ResetCountdown();
    clock->SetElapsedTime(1.5f);
    countdown->PlayCountdown(clock->AsTimerInterface());
    GameSessionEventBroadcaster::Publish(TriggerFailFlagEventData{});
    // At 3.5 the number would drop to 1 if the countdown were still following the clock.
    clock->SetElapsedTime(3.5f);
    countdown->PlayCountdown(clock->AsTimerInterface());
    EXPECT_EQ(number->GetText(), "3") << "a fail flag freezes the last number";
    countdown->ResetCountdown();
    EXPECT_EQ(number->GetText(), "5");
}

TEST_F(FeedbackEffectsTest, AFlashingSpriteStopsAndHidesWhenSwitchedOff) {
    LoadScene(R"({"/Warn": {"SpriteFlashing": {"spriteRoot": "Sprite", "warningAnimation": "Sprite"},
        "/Sprite": {"FeedbackPlayer": {"effects": [{"$type": "ScaleEffect", "to": [2, 2, 2], "duration": 5}]}}}})");
    const Handle<SpriteFlashing> flashing = Find<SpriteFlashing>("Warn");
    flashing->AnimateFlashing();
    // The steps let the scale move away from 1, so the check after stopping shows that it was put
    // back.
    Step(10);
    EXPECT_TRUE(Find<FeedbackPlayer>("Warn/Sprite")->IsPlaying());
    flashing->StopAnimating();
    EXPECT_FALSE(Find<FeedbackPlayer>("Warn/Sprite")->IsPlaying());
    EXPECT_EQ(Find("Warn/Sprite")->GetTransform()->LocalScale(), Vec3(1.0f)) << "back to how it looked";
    flashing->AnimateFlashing();
    // Disabling the component while it animates must hide the sprite too. The sprite's own flag is
    // read, as its parent object stays active.
    flashing->SetEnabled(false);
    EXPECT_FALSE(Find("Warn/Sprite")->IsActiveSelf());
}

} // namespace

} // namespace Quill::FW2
