/*
 * Runs an `Animator` on small graphs written as JSON and checks the resulting states, poses,
 * callbacks and errors. `Load` builds the scene and takes a first step, after which `Pass` moves
 * time on in quarter seconds. Behaviours write to a global `StateDiary`, because the graph creates
 * them and a test cannot hand them anything directly.
 */
#include "Engine/Animation/Animator/Animator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Transform.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

struct StateDiary {
    std::vector<std::string> lines;
};

class DiaryBehaviour final : public StateBehaviour {
public:
    static void Describe(TypeBuilder<DiaryBehaviour>& type) {
        type.Field<&DiaryBehaviour::_name>("name").Field<&DiaryBehaviour::_rebindsOnExit>("rebindsOnExit");
    }

    void OnStateEnter(const Handle<Animator>&, const AnimatorStateInfo& info, int layerIndex) override {
        // `IsName` takes a bare name or one led by its layer: the graph below uses both, `Sad` and
        // `Face.Moods.Happy`.
        EXPECT_TRUE(info.IsName(_name));
        Global<StateDiary>().lines.push_back(Format("enter {0} on {1}", _name, layerIndex));
    }

    void OnStateExit(const Handle<Animator>& animator, const AnimatorStateInfo&, int) override {
        Global<StateDiary>().lines.push_back("exit " + _name);
        // Rebinds from inside the callback, while the animator is still leaving the state, which
        // is the awkward moment to do so.
        if (_rebindsOnExit) {
            animator->Rebind();
        }
    }

private:
    std::string _name;
    bool _rebindsOnExit = false;
};
// Lets a graph name this class in `$type`.
QUILL_REGISTER(DiaryBehaviour, StateBehaviour);

class AnimatorTest : public EngineTest {
public:
    void Load(const std::string& graph) {
        // The graph is pasted in as it stands, so it has to be valid JSON itself: an object,
        // `null`, or a reference with its own quotes.
        LoadScene(R"({"/Frame": {"/Caret": {}, "Animator": {"graph": )" + graph + "}}}");
        animator = Find<Animator>("Frame");
        Step();
    }

    // The cast drops any remainder: 1.25 gives five steps, but 0.3 would give just one. Quarters
    // are exact in binary, which lets the tests compare floats for equality.
    void Pass(float seconds) { Step(static_cast<int>(seconds * 4.0f), 0.25f); }
    float X() const { return Find<Transform>("Frame")->LocalPosition().x; }
    bool IsIn(std::string_view state) const { return animator->CurrentState().IsName(state); }

    Handle<Animator> animator;
};

TEST_F(AnimatorTest, FollowsExitTimesTriggersAndComparisons) {
    Load(R"({"parameters": {"close": "trigger", "mood": 0, "locked": true},
        "fromAnyState": [{"to": "Angry", "when": ["mood >= 2", "!locked"]}],
        "states": {
            "Open": {"clip": {"curves": {"position": [[0, 0], [1, 8]]}}, "transitions": ["Idle"]},
            "Idle": {"transitions": [{"to": "Closed", "when": "close"}]},
            "Closed": {"transitions": [{"to": "Open", "when": "close"}]},
            "Angry": {}}})");
    // Set while `Open` is playing, which has no use for it, so it has to last until `Idle`.
    animator->SetTrigger("close");
    Pass(0.75f);
    // Three quarters of the way from 0 to 8 is 6, so the step in `Load` adds nothing to the clip's
    // time.
    EXPECT_EQ(X(), 6.0f);
    Pass(0.25f);
    EXPECT_TRUE(IsIn("Idle"));
    EXPECT_EQ(X(), 8.0f);
    Pass(1.0f);
    // `Closed` leaves on the same trigger, so one that was not used up would carry on to `Open`. A
    // layer without a name goes by `Base`.
    EXPECT_TRUE(IsIn("Base.Closed")) << "The trigger waits for its transition, which uses it up.";

    // Meets `mood >= 2` but not `!locked`: a transition needs all its conditions.
    animator->SetInteger("mood", 2);
    Step();
    EXPECT_TRUE(IsIn("Closed"));
    animator->SetBool("locked", false);
    Pass(1.25f);
    EXPECT_TRUE(IsIn("Angry"));
    EXPECT_EQ(animator->CurrentState().normalizedTime, 1.0f);
    EXPECT_EQ(animator->GetInteger(AnimatorHash("mood")), 2);
}

TEST_F(AnimatorTest, CrossFadesAndLayersBlendWithoutBuildingUp) {
    Load(R"({"parameters": {"go": "trigger"}, "layers": [
        {"states": {"Left": {"clip": {"curves": {"position": [[0, 0]]}}, "transitions": [{"to": "Right", "when": "go", "duration": 1}]},
                    "Right": {"clip": {"curves": {"position": [[0, 8]]}}}}},
        {"weight": 0.5, "states": {"Blink": {"clip": {"loop": true, "length": 1,
            "curves": {"scale": [[0, 3]], "Caret:active": [[0, true], [0.5, false]]}}}}}]})");
    animator->SetTrigger("go");
    Pass(0.5f);
    // The first step starts the fade and the second brings it to 0.25, so X is a quarter of the
    // way from 0 to 8.
    EXPECT_EQ(X(), 2.0f);
    Pass(2.0f);
    EXPECT_EQ(X(), 8.0f);
    // Half weight takes x and y from 1 towards 3, to 2. Blending onto the previous frame's result
    // instead would creep on to 2.5, 2.75 and so forth.
    EXPECT_EQ(Find<Transform>("Frame")->LocalScale(), Vec3(2.0f, 2.0f, 1.0f));
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehavioursAndARebindRenewsThem) {
    AddFile("Figure.json",
            R"({"$type": "AnimatorGraph", "parameters": {"go": "trigger"}, "layers": [{}, {"name": "Face", "states": {
        "Moods.Happy": {"behaviours": [{"$type": "DiaryBehaviour", "name": "Face.Moods.Happy"}], "transitions": [{"to": "Sad", "when": "go"}]},
        "Sad": {"behaviours": [{"$type": "DiaryBehaviour", "name": "Sad", "rebindsOnExit": true}], "transitions": ["Sad"]}}}]})");
    Load(R"("@Figure")");
    const std::vector<Handle<DiaryBehaviour>> first = animator->GetBehaviours<DiaryBehaviour>();
    ASSERT_EQ(first.size(), 2u);
    const Handle<Animator> twin = Instantiate(animator);
    EXPECT_NE(twin->GetBehaviours<DiaryBehaviour>()[0], first[0]);
    // The diary is shared, so the twin goes before the next step, lest its entries mix with the
    // first animator's.
    DestroyImmediately(twin->GetObject());

    animator->SetTrigger("go");
    Pass(2.0f);
    // The empty first layer makes `Face` number 1. `Sad` leads back to itself, but the rebind on
    // its exit starts the graph over, hence `Happy` in place of a second `enter Sad`.
    EXPECT_THAT(Global<StateDiary>().lines, ElementsAre("enter Face.Moods.Happy on 1", "exit Face.Moods.Happy",
                                                        "enter Sad on 1", "exit Sad", "enter Face.Moods.Happy on 1"));
    // The rebind made new behaviours, so the old handle reads as empty.
    EXPECT_FALSE(first[0]);
}

TEST_F(AnimatorTest, StartsOverWhenItIsShownAgain) {
    Load(
        R"({"states": {"Open": {"clip": {"curves": {"position": [[0, 0], [1, 8]], "Caret:active": [[0, false], [1, true]]}}}}})");
    Pass(0.75f);
    // A flag does not blend: it stays false until the key at 1 is reached.
    EXPECT_FALSE(Find("Caret")->IsActiveSelf());
    Pass(2.0f);
    EXPECT_TRUE(Find("Caret")->IsActiveSelf());
    Find("Frame")->SetActive(false);
    Find("Frame")->SetActive(true);
    Step();
    // The clip had run to its end, at 8, so 0 shows that it began again.
    EXPECT_EQ(X(), 0.0f);
}

TEST_F(AnimatorTest, PlaysASingleClipWithoutAGraph) {
    // The keys are out of order on purpose; the 4 expected halfway shows that they are played by
    // time.
    AddFile("Slide.json", R"({"$type": "KeyframeClip", "curves": {"position": [[2, 8], [0, 0]]}})");
    Load("null");
    const Handle<KeyframeClip> clip = Global<AssetStore>().Load<KeyframeClip>("Slide");
    const Ref<ClipPlayback> replaced = animator->PlayClip(clip);
    // The same clip again still makes a new playback, and ends the earlier one.
    const Ref<ClipPlayback> playback = animator->PlayClip(clip);
    Pass(1.0f);
    EXPECT_FALSE(replaced->IsPlaying());
    EXPECT_EQ(playback->Time(), 1.0);
    EXPECT_EQ(X(), 4.0f);
    playback->Stop();
    Pass(1.0f);
    // Stopping keeps the pose: X neither runs on to 8 nor falls back to 0.
    EXPECT_EQ(X(), 4.0f);
}

TEST_F(AnimatorTest, ReportsMistakesInAGraphOnce) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"states": {"Open": {"transitions": ["Opne"]}}})", "unknown state \"Opne\""},
        {R"({"states": {"Open": {"transitions": [{"to": "Open", "when": "close"}]}}})", "unknown parameter \"close\""},
        {R"({"parameters": {"": 0}, "states": {"Open": {"transitions": [{"to": "Open", "when": "a => 1"}]}}})",
         "expected a condition"},
        {R"({"states": {"Open": {"clip": {"curves": {"Carte:scale": [[0, 1]]}}}}})", "no child \"Carte\""},
    };
    for (const auto& [graph, message] : cases) {
        // Restarts before each graph, so that one case's error is not left to answer for the next.
        Restart();
        Load(graph);
        Pass(2.0f);
        EXPECT_TRUE(TookError(message));
    }
}

} // namespace

} // namespace Quill::Testing
