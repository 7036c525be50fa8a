/*
 * Plays lists of feedback effects from inline JSON and checks where the driven objects stand at
 * chosen moments, and how often the player reports completion. A test builds its scene through
 * Load, which finds the player and counts its completions, then starts it and moves time on with
 * Pass. Many lists are made of Slide, a linear one-second move, so that expected positions can be
 * worked out by hand. Effects in a list overlap unless a pause, hold or loop marker parts them.
 * Load has to come before anything that uses the player handle.
 */
#include "Engine/Animation/Feedback/ChainEffect.h"
#include "Engine/Animation/Feedback/CountToEffect.h"
#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Feedback/TweenEffects.h"
#include "Engine/Animation/Properties/AnimatedProperty.h"
#include "Engine/Audio/SoundEngine.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/ParticleEmitter.h"
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "Engine/Input/Haptics.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "Support/AllocationCount.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

namespace {

class FeedbackPlayerTest : public EngineTest {
public:
    /// An object "Star" whose player has these effects, and whose other members are `more`.
    void Load(const std::string& effects, const std::string& more = "") {
        // The extra members are pasted after a comma into the same JSON object, so they must come
        // without outer braces. Keys that start with a slash become children of Star.
        LoadScene(R"({"/Star": {"FeedbackPlayer": )" + effects + (more.empty() ? "" : ", " + more) + "}}");
        player = Find<FeedbackPlayer>("Star");
        player->OnCompleted().Subscribe(this, [this] { ++completions; });
    }

    /// In eighths of a second, which add up exactly.
    void Pass(float seconds) { Step(static_cast<int>(seconds * 8.0f), 0.125f); }
    float X(std::string_view path = "Star") const { return Find<Transform>(path)->LocalPosition().x; }

    // Here the extra text must bring its own leading comma, unlike that of Load. Plain numbers as
    // ends move x alone, which the restore test relies on.
    static std::string Slide(int from, int to, const std::string& more = "") {
        return R"({"$type": "PositionEffect", "curve": "Linear", "duration": 1, "from": )" + std::to_string(from) +
               R"(, "to": )" + std::to_string(to) + more + "}";
    }

    Handle<FeedbackPlayer> player;
    int completions = 0;
};

// Even an empty list must report its end on a later step, not during the Play call, and an
// interruption may neither swallow the completion nor double it.
TEST_F(FeedbackPlayerTest, CompletesOnceAndNeverInsidePlayWhateverHappens) {
    const std::string slide = "[" + Slide(0, 8) + "]";
    // A null action leaves the play undisturbed. With the time scale at zero the slide must still
    // end, so effects don't wait for scaled time. In the early resume case the call comes while
    // the slide is still running, and must still let the later hold pass.
    const struct {
        const char* name;
        std::string effects;
        Action<> meanwhile;
    } cases[] = {
        {"no effects", "[]", nullptr},
        {"switches itself off", R"([{"$type": "SetActiveEffect", "active": false}, )" + Slide(0, 8) + "]", nullptr},
        {"deactivated", slide, [this] { Find("Star")->SetActive(false); }},
        {"played again", slide, [this] { player->Play(); }},
        {"turned round", slide, [this] { player->PlayFlipped(); }},
        {"time stands still", slide, [] { Time::SetScale(0.0f); }},
        {"no time to take", slide, [this] { player->SetDurationMultiplier(0.0f); }},
        {"target destroyed", "[" + Slide(0, 8, R"(, "target": "Spark")") + "]", [this] { Destroy(Find("Spark")); }},
        {"resumed before the hold", "[" + Slide(0, 8) + R"(, {"$type": "HoldEffect"}])", [this] { player->Resume(); }},
        {"empty loop, switched off", R"([{"$type": "LoopEffect"}])", [this] { player->SetEnabled(false); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Cases destroy objects or stop time, so each starts on a restarted engine. The fixture
        // lives through the whole loop, which is why the counter is set back by hand.
        Restart();
        completions = 0;
        Load(test.effects, R"("/Spark": {})");
        player->Play();
        EXPECT_EQ(completions, 0);
        Step();
        test.meanwhile.InvokeIfSet();
        Pass(3.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(player->IsPlaying());
    }
}

TEST_F(FeedbackPlayerTest, ABrokenEffectIsReportedAndTheRestPlays) {
    Load(R"([{"$type": "PropertyEffect", "property": "glow", "to": 1}, )" + Slide(0, 8) + "]");
    player->Play();
    Pass(1.0f);
    EXPECT_TRUE(TookError("no property \"glow\""));
    EXPECT_EQ(X(), 8.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(FeedbackPlayerTest, StepsFollowEachOtherAndAHoldWaitsForResume) {
    Load("[" + Slide(0, 8) + R"(, {"$type": "PauseEffect", "duration": 0.5}, )" + Slide(8, 16) +
         R"(, {"$type": "HoldEffect"}, )" + Slide(16, 0) + "]");
    // The first slide lasts until 1 s, the pause until 1.5 s and the second slide until 2.5 s. So
    // 1.25 s falls in the pause, and 2 s is halfway through the second slide: 8 + 0.5 * 8 = 12.
    player->Play();
    Pass(1.25f);
    EXPECT_EQ(X(), 8.0f);
    Pass(0.75f);
    EXPECT_FLOAT_EQ(X(), 12.0f);
    // A hold doesn't run out by itself, and a held player still counts as playing.
    Pass(5.0f);
    EXPECT_EQ(X(), 16.0f);
    EXPECT_TRUE(player->IsPlaying());

    player->Resume();
    Pass(0.5f);
    EXPECT_FLOAT_EQ(X(), 8.0f);
    Pass(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(FeedbackPlayerTest, TakesItsTotalDurationWithDelayMultiplierAndLoops) {
    Load("[" + Slide(4, 8) + R"(, {"$type": "LoopStartEffect"}, )" + Slide(8, 0) +
         R"(, {"$type": "LoopEffect", "passes": 3}])");
    player->SetInitialDelay(1.0f);
    player->SetDurationMultiplier(0.5f);
    // One slide and three passes of the looped one make 4 s, halved to 2 s. The initial delay is
    // added unscaled, which gives 3 s; below, 23 steps are too few and the 24th ends the play.
    EXPECT_EQ(player->TotalDuration(), 3.0f);

    player->Play();
    EXPECT_EQ(X(), 4.0f) << "The start shows during the delay.";
    Pass(2.875f);
    EXPECT_EQ(completions, 0);
    Pass(0.125f);
    EXPECT_EQ(completions, 1);
}

TEST_F(FeedbackPlayerTest, FlippingTogglesTheDirectionAndMirrorsTheDelays) {
    Load("[" + Slide(0, 8) + ", " + Slide(0, 8, R"(, "target": "Spark", "delay": 1)") + "]", R"("/Spark": {})");
    player->Play();
    Pass(2.0f);
    player->PlayFlipped();
    Pass(1.0f);
    // Backward, Spark's delay of 1 s becomes none and Star gets one instead. After a second Spark
    // is back at 0 while Star has yet to move.
    EXPECT_EQ(X("Spark"), 0.0f);
    EXPECT_EQ(X(), 8.0f);

    // A level's restart: the listener of the backward play is replaced, and starts the forward one.
    player->OnCompleted().RemoveSubscribers();
    player->OnCompleted().Subscribe(this, [this] {
        // Without this the end of the forward play would flip the player once more, and it would
        // still be playing at the last check.
        player->OnCompleted().RemoveSubscribers();
        player->PlayFlipped();
    });
    Pass(1.0f);
    EXPECT_EQ(X(), 0.0f);
    Pass(2.0f);
    EXPECT_EQ(X("Spark"), 8.0f);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(FeedbackPlayerTest, StopIsSilentAndRestoreUndoesOnlyWhatItDrove) {
    Load("[" + Slide(0, 8) + R"(, {"$type": "SetActiveEffect", "target": "Spark"}])",
         R"("position": [3, 1], "/Spark": {"active": false})");
    player->Play();
    Pass(0.5f);
    player->Stop();
    Pass(1.0f);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_EQ(completions, 0);

    // The slide drove x alone, so the restore puts x back to 3, its value before Play, and must
    // leave the y set here.
    Find<Transform>("Star")->SetLocalPosition({4.0f, 9.0f, 0.0f});
    player->RestoreInitialValues();
    EXPECT_EQ(Find<Transform>("Star")->LocalPosition(), Vec3(3.0f, 9.0f, 0.0f));
    EXPECT_FALSE(Find("Spark")->IsActiveSelf());
}

// Two players drive the same scale at once and are restarted midway. The end values are compared
// exactly, and 0.1, 0.3 and 0.7 have no exact float form, so adding and taking away offsets could
// leave rounding errors behind.
TEST_F(FeedbackPlayerTest, ReplayedAndOverlappingEffectsLeaveNoDrift) {
    Load(R"([{"$type": "PunchEffect"}, {"$type": "ShakeEffect", "amount": [5, 5]},
             {"$type": "RotationEffect", "to": 30, "curve": "Pulse"}])",
         R"("position": [0.1, 0.7], "scale": 0.3, "FeedbackPlayer#2": [{"$type": "PunchEffect", "duration": 0.5}])");
    const Handle<Transform> star = Find<Transform>("Star");
    for (int tap = 0; tap < 5; ++tap) {
        player->Play();
        Step(3);
        EXPECT_GT(star->LocalScale().x, 0.3f);
        star->GetComponents<FeedbackPlayer>()[1]->Play();
        Step(2);
    }
    Pass(1.0f);
    EXPECT_EQ(star->LocalScale(), Vec3(0.3f, 0.3f, 1.0f));
    EXPECT_EQ(star->LocalPosition(), Vec3(0.1f, 0.7f, 0.0f));
    EXPECT_EQ(star->LocalRotation(), Vec3(0.0f));
}

// Star's event starts the very player that raises it, again and again, yet the steps must return.
// Spark's player destroys its own object while a punch is still in its list.
TEST_F(FeedbackPlayerTest, AnEffectMayReplayOrDestroyItsOwnPlayer) {
    Load(
        R"([{"$type": "EventEffect", "call": ".:Play"}])",
        R"("/Spark": {"FeedbackPlayer": {"playOnEnable": true, "effects": [{"$type": "EventEffect", "call": ".:Destroy"}, {"$type": "PunchEffect"}]}})");
    player->Play();
    Step(3);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(Find("Star")->ChildCount(), 0);
}

TEST_F(FeedbackPlayerTest, ACopyDrivesItsOwnChildren) {
    AddFile("Coin.json", R"({"/Face": {"position": [2, 0]}, "FeedbackPlayer": {"playOnEnable": true,
        "effects": [{"$type": "PositionEffect", "target": "Face", "relative": true, "to": [5, 0]}]}})");
    LoadScene("{}");
    const Handle<SceneObject> original = Global<AssetStore>().Load<SceneObject>("Coin");
    // The target name Face must lead to the copy's own child, where the relative move makes 2 + 5
    // = 7. The loaded original stays unplayed, even with playOnEnable set.
    const Handle<SceneObject> copy = Instantiate(original);
    Pass(1.0f);
    EXPECT_EQ(copy->FindChild("Face")->GetTransform()->LocalPosition().x, 7.0f);
    EXPECT_EQ(original->FindChild("Face")->GetTransform()->LocalPosition().x, 2.0f);
}

TEST_F(FeedbackPlayerTest, FadesWhateverKindOfObjectItIsGiven) {
    Load(
        R"([{"$type": "FadeEffect", "target": "Bubble", "to": 0.5}, {"$type": "FadeEffect", "target": "Panel", "to": 0.5},
             {"$type": "FadeEffect", "target": "Label", "to": 0.5}, {"$type": "ColorEffect", "target": "Label", "to": "#ff0000"}])",
        R"("/Bubble": {"SpriteRenderer": {}, "/Shadow": {"SpriteRenderer": {"color": [0, 0, 0, 0.5]}}},
            "/Panel": {"size": [9, 9], "/Child": {}}, "/Label": {"Text": {}})");
    player->Play();
    Pass(1.0f);
    EXPECT_EQ(Find<SpriteRenderer>("Bubble")->Color().a, 0.5f);
    // The fade reaches children as a factor: Shadow's own 0.5 times 0.5.
    EXPECT_EQ(Find<SpriteRenderer>("Shadow")->Color().a, 0.25f);
    // The JSON gives Panel no CanvasGroup, so the fade has to add one.
    EXPECT_EQ(Find<CanvasGroup>("Panel")->Alpha(), 0.5f);
    // Two effects share this colour. The fade drives alpha and the colour effect the other three
    // channels, so neither may overwrite the other's part.
    EXPECT_EQ(Find<Text>("Label")->Color(), (Color{1.0f, 0.0f, 0.0f, 0.5f}));

    player->RestoreInitialValues();
    EXPECT_EQ(Find<SpriteRenderer>("Shadow")->Color().a, 0.5f);
}

TEST_F(FeedbackPlayerTest, CodeSetsTheRangesOfACountAndAProperty) {
    Load(
        R"([{"$type": "ScaleEffect"}, {"$type": "CountToEffect", "format": "{0}/{1}", "duration": 1, "curve": "Linear"},
             {"$type": "PropertyEffect", "property": "CanvasGroup.alpha"}])",
        R"("Text": {}, "CanvasGroup": {})");
    // Above 16777216 a float can't hold odd whole numbers, so the halfway value 20000003 comes out
    // right only if the count is not carried in floats.
    player->FindEffect<CountToEffect>()->SetRange(20000001, 20000005);
    player->FindEffect<CountToEffect>()->SetCompositeValue(10);
    player->FindEffect<PropertyEffect>()->SetRange(0.1f, 0.7f);
    player->Play();
    EXPECT_EQ(Find<CanvasGroup>("Star")->Alpha(), 0.1f);
    Pass(0.5f);
    EXPECT_EQ(Find<Text>("Star")->GetText(), "20000003/10");
    Pass(0.5f);
    EXPECT_EQ(Find<Text>("Star")->GetText(), "20000005/10");
    EXPECT_EQ(Find<CanvasGroup>("Star")->Alpha(), 0.7f);
}

TEST_F(FeedbackPlayerTest, AColourDrivenThroughItsSetterAllocatesNothingOnceFound) {
    Load("[]", R"("SpriteRenderer": {})");
    const AnimatedProperty color = AnimatedProperty::Find(*Find("Star"), "SpriteRenderer.color");
    // Counting starts after the lookup by name, which is allowed to allocate; the writes are not.
    const size_t before = AllocationCount();
    for (int step = 1; step <= 10; ++step) {
        color.Write(PropertyValue::Of(Vec4(0.1f * static_cast<float>(step), 0.5f, 0.25f, 1.0f)));
    }
    EXPECT_EQ(AllocationCount() - before, 0U);
    EXPECT_EQ(Find<SpriteRenderer>("Star")->Color(), (Color{1.0f, 0.5f, 0.25f, 1.0f}));
    EXPECT_EQ(color.Read().ToVector(), Vec4(1.0f, 0.5f, 0.25f, 1.0f));
}

TEST_F(FeedbackPlayerTest, AChainStartsItsPlayersInTurnAndCompletesAfterTheLast) {
    const std::string card = R"({"active": false, "FeedbackPlayer": [)" + Slide(1, 9) + "]}";
    Load(R"([{"$type": "ChainEffect", "entries": ["First", ".", {"player": "Skipped", "active": false}]}])",
         R"("/First": )" + card + R"(, "/Skipped": )" + card + R"(, "/Last": )" + card);
    player->FindEffect<ChainEffect>()->AddEntry({.player = Find<FeedbackPlayer>("Last"), .delay = {1.0f, 3.0f}});
    // Must be set before Play draws the delay: halfway between 1 and 3 gives Last a delay of 2 s.
    Random::ScriptFractions({0.5});
    player->Play();
    // The delay runs alongside First's slide, not after it, so Last moves from 2 s to 3 s and the
    // chain ends within the last quarter second below. Until then Last already shows its start
    // value 1.
    Pass(1.875f);
    EXPECT_EQ(X("First"), 9.0f);
    EXPECT_EQ(X("Last"), 1.0f);
    Pass(1.0f);
    EXPECT_EQ(completions, 0);
    Pass(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(X("Last"), 9.0f);
    // An entry that is not active is passed over altogether, so x never even takes the slide's
    // start value 1.
    EXPECT_EQ(X("Skipped"), 0.0f);
}

TEST_F(FeedbackPlayerTest, SoundsAndParticlesStartOnceAtTheirDelay) {
    Load(R"([{"$type": "SoundEffect", "event": "Pop", "delay": 0.5}, {"$type": "ParticlesEffect", "delay": 0.5}, )" +
             Slide(0, 8) + "]",
         R"("ParticleEmitter": {"playOnEnable": false, "burst": 4, "lifetime": 9})");
    std::vector<std::string> posted;
    Global<SoundEngine>().Posted().Subscribe(this,
                                             [&](const std::string& name, const auto&) { posted.push_back(name); });
    player->Play();
    Pass(0.375f);
    EXPECT_TRUE(posted.empty());
    Pass(1.0f);
    EXPECT_THAT(posted, testing::ElementsAre("Pop"));
    // The lifetime of 9 s outlasts the test, so a second burst would show as 8 particles.
    EXPECT_EQ(Find<ParticleEmitter>("Star")->ParticleCount(), 4);
}

TEST_F(FeedbackPlayerTest, APlayerThatPlaysAgainTakesNoMemory) {
    // As the goal's figure plays at each order served: two steps, the second of two effects out of order.
    Load("[" + Slide(0, 8) + ", " + Slide(8, 16, R"(, "delay": 0.5)") + ", " + Slide(16, 0) + "]");
    player->Play();
    Pass(3.0f);
    // One full play has gone by, so memory taken on first use is not counted.
    const size_t before = AllocationCount();
    for (int play = 0; play < 3; ++play) {
        // The delayed slide needs 0.5 + 1 = 1.5 s, so this play is still running when the next one
        // cuts it off, and it adds no completion: one from the first play and one a round make 4.
        player->Play();
        Pass(1.0f);
        // One that is cut short, as a new order comes before the last one's figure has ended.
        player->Play();
        Pass(3.0f);
    }
    EXPECT_EQ(AllocationCount() - before, 0U);
    EXPECT_EQ(completions, 4);
    EXPECT_EQ(X(), 16.0f);
}

} // namespace

} // namespace Quill::Testing
