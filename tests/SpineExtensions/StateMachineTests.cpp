/*
 * Tests how an animator's states play animations on a figure and tell others about it. A state may
 * carry behaviours with command groups for its entry and exit; a controller links them to the
 * figure, and observable behaviours pass state, track and command events on to subscribers. The
 * tests write the animator graph as text, move between states mostly by triggers, and compare the
 * animation now playing or the events heard, in order. A rebuild gives the figure new tracks, and
 * a controller bound to the animator then rebinds it, which replaces the behaviours.
 */
#include "Engine/Animation/Animator/Animator.h"
#include "Engine/Core/Collections/Collections.h"
#include "SpineExtensions/AssetManagement/SkeletonAssetBinders.h"
#include "SpineExtensions/StateMachines/AnimatorMultiSpineSkeletonController.h"
#include "SpineExtensions/StateMachines/AnimatorSpineSkeletonController.h"
#include "SpineExtensions/Support/FigureTest.h"

namespace Quill::Testing {
namespace {

using Observable = ObservableSpineSkeletonAnimationStateMachineBehaviour;

/// Notes what its handlers hear: "enter Cheer", "exit Idle".
class ListeningController final : public AnimatorSpineSkeletonAnimationController {
public:
    void OnStateEnter(const OnStateInfo& info) override { heard.push_back("enter " + Name(info)); }
    void OnStateExit(const OnStateInfo& info) override { heard.push_back("exit " + Name(info)); }
    void OnSpineAnimationStart(const OnSpineTrackEntryStateInfo& info) override {
        heard.push_back("start " + info.trackEntry->AnimationName());
    }

    // Tries the two state names of the test graph in turn; a state with another name gives "?".
    static std::string Name(const OnStateInfo& info) {
        return info.stateInfo.IsName("Cheer") ? "Cheer" : info.stateInfo.IsName("Idle") ? "Idle" : "?";
    }

    std::vector<std::string> heard;
};
QUILL_REGISTER(ListeningController, AnimatorSpineSkeletonAnimationController);

/// Notes the commands that the groups of its animator's states perform.
class ListeningCanvasController final : public AnimatorSpineSkeletonGraphicController {
public:
    void
    OnSpineAnimationCommandGroupPerformCommand(const OnSpineAnimationCommandGroupPerformCommandInfo& info) override {
        // The group's info wraps the command's info, which holds the command, hence the repeated
        // name in the path. The key noted is the command's own, not the group's.
        heard.push_back(info.animationCommandInfo.animationCommandInfo.animationCommand->Key());
    }

    std::vector<std::string> heard;
};
QUILL_REGISTER(ListeningCanvasController, AnimatorSpineSkeletonGraphicController);

// Writes a group with a single command whose key is fixed as "a". Group("wave", "wave") gives a
// group with the key "wave" and one command that plays "wave" with loop false. The arguments go in
// unescaped, so they must not hold quotes or backslashes.
std::string Group(const std::string& key, const std::string& animation, bool loop = false) {
    return R"({"key": ")" + key + R"(", "commands": [{"key": "a", "animationName": ")" + animation + R"(", "loop": )" +
           (loop ? "true" : "false") + "}]}";
}

/// A fox whose animator goes from "Idle" to "Cheer" on "go" and back on "back".
class StateMachineTest : public FigureTest {
protected:
    // The controller text is a list of members placed before the animator, so it may also bring
    // further components or child objects. The behaviour arguments must be whole arrays, "[]" for
    // none. The last four braces close Cheer, the states, the graph and the animator.
    void LoadAnimatedFox(const std::string& idleBehaviours, const std::string& cheerBehaviours,
                         const std::string& controller = R"("SpineSkeletonAnimationController": {})") {
        LoadFox(controller + R"(, "Animator": {"graph": {"parameters": {"go": "trigger", "back": "trigger"},
            "states": {
                "Idle": {"behaviours": )" +
                idleBehaviours + R"(, "transitions": [{"to": "Cheer", "when": "go"}]},
                "Cheer": {"behaviours": )" +
                cheerBehaviours + R"(, "transitions": [{"to": "Idle", "when": "back"}]}}}})");
        // This step enters Idle, so its entry group has been performed by the time a test goes on.
        Step();
    }

    Handle<Animator> FoxAnimator() const { return Find<Animator>("Fox"); }
    void Go(const char* trigger = "go") {
        FoxAnimator()->SetTrigger(trigger);
        Step();
    }

    // The index counts behaviours of type T across the states: with one in Idle and one in Cheer,
    // Cheer's is number 1. Handles taken here go empty when the animator is rebound.
    template <class T>
    Handle<T> Behaviour(int index = 0) const {
        return At(FoxAnimator()->GetBehaviours<T>(), index);
    }
};

TEST_F(StateMachineTest, AStatePlaysItsGroupsOnTheFigureWhenEnteredAndLeft) {
    LoadAnimatedFox(R"([{"$type": "SpineSkeletonAnimationStateMachineBehaviour",
                         "onStateEnterCommandGroup": )" +
                        Group("idle", "idle", true) + "}]",
                    R"([{"$type": "SpineSkeletonAnimationStateMachineBehaviour",
                         "onStateExitCommandGroup": )" +
                        Group("wave", "wave") + "}]");
    EXPECT_EQ(Playing(), "idle");
    Go();
    // Entering "Cheer" performs nothing, but is remembered.
    EXPECT_EQ(Playing(), "idle");
    const auto cheer = Behaviour<SpineSkeletonAnimationStateMachineBehaviour>(1);
    EXPECT_TRUE(cheer->StateInfo().IsName("Cheer"));
    EXPECT_EQ(cheer->Animator(), FoxAnimator());
    EXPECT_EQ(cheer->SkeletonAnimator(), Find<SpineSkeletonController>("Fox"));
    // Leaving Cheer performs wave and entering Idle performs idle in the same step. The exit has
    // to come first, or wave would be left playing.
    Go("back");
    EXPECT_EQ(Playing(), "idle");
    EXPECT_EQ(Playing(0), "idle");
    EXPECT_TRUE(Fox()->Tracks()->Current(0));
}

TEST_F(StateMachineTest, TheGroupsUseTheDelegateFoundAtTheFirstCallAndRunOnEveryLayer) {
    LoadFox(R"("SpineSkeletonAnimationController": {}, "Animator": {"graph": {"layers": [
        {"states": {"Base": {}}},
        {"name": "Face", "states": {"Smile": {"behaviours": [{"$type": "SpineSkeletonAnimationStateMachineBehaviour",
            "onStateEnterCommandGroup": )" +
            Group("smile", "cheer") + R"(}]}}}]}})");
    Step();
    EXPECT_EQ(Playing(), "cheer");
    const auto smile = Behaviour<SpineSkeletonAnimationStateMachineBehaviour>();
    EXPECT_EQ(smile->LayerIndex(), 1);
    // No delegate was assigned and none shows here, yet the group has played, through the
    // controller that sits beside the animator.
    EXPECT_FALSE(smile->AnimationDelegate());
    EXPECT_EQ(SpineSkeletonAnimationStateBehaviourUtilities::GetBehaviour<SpineSkeletonAnimationStateMachineBehaviour>(
                  FoxAnimator(), FoxAnimator()->CurrentState(1)),
              smile);
    // Asking for a type of behaviour that the state doesn't carry throws instead of giving an
    // empty handle.
    EXPECT_THROW(SpineSkeletonAnimationStateBehaviourUtilities::GetBehaviour<Observable>(
                     FoxAnimator(), FoxAnimator()->CurrentState(1)),
                 InvalidOperationError);
}

TEST_F(StateMachineTest, AnObservableBehaviourTellsOfItsStateItsFigureAndItsCommands) {
    LoadAnimatedFox("[]", R"([{"$type": "ObservableSpineSkeletonAnimationStateMachineBehaviour",
                               "skeletonAnimationObservables": ["StartEvents", "CompleteEvents"],
                               "onStateEnterCommandGroup": )" +
                              Group("cheer", "cheer") + "}]");
    std::vector<std::string> heard;
    const auto behaviour = Behaviour<Observable>();
    behaviour->OnStateEnterAsObservable().Subscribe(this, [&](const Observable::OnStateInfo& info) {
        // Noting what plays at this moment shows that the entry is told after the group has been
        // performed.
        heard.push_back("enter, playing " + Playing());
        EXPECT_EQ(info.behaviour, behaviour);
        EXPECT_EQ(info.animator, FoxAnimator());
    });
    behaviour->OnSpineAnimationStartAsObservable().Subscribe(
        this, [&](const auto& info) { heard.push_back("start " + info.trackEntry->AnimationName()); });
    behaviour->OnSpineAnimationCompleteAsObservable().Subscribe(
        this, [&](const auto& info) { heard.push_back("complete " + info.trackEntry->AnimationName()); });
    // End events aren't among the two observables chosen in the scene text, so this handler has to
    // stay silent.
    behaviour->OnSpineAnimationEndAsObservable().Subscribe(this, [&](const auto&) { heard.push_back("end"); });
    behaviour->OnSpineAnimationCommandPerformAsObservable().Subscribe(this, [&](const auto& info) {
        heard.push_back("perform " + info.animationCommandInfo.animationCommand->Key());
    });
    behaviour->OnSpineAnimationCommandGroupPerformCommandsAsObservable().Subscribe(this, [&](const auto& info) {
        heard.push_back("group " + info.animationCommandsInfo.animationCommandGroup->Key());
    });

    Go();
    // The tracks are hooked at the first call, before the group is performed.
    EXPECT_EQ(heard, (std::vector<std::string>{"start cheer", "perform a", "group cheer", "enter, playing cheer"}));
    heard.clear();
    StepSeconds(1.1f);
    EXPECT_EQ(heard, std::vector<std::string>{"complete cheer"});

    // Hooking the same tracks again leaves one handler for each event.
    heard.clear();
    // Entering the state has already hooked these tracks, so these are the second and third time.
    // If hooks piled up, the start of wave would be heard three times.
    behaviour->Subscribe(Fox()->Tracks());
    behaviour->Subscribe(Fox()->Tracks());
    Fox()->Tracks()->SetAnimation(1, "wave", false);
    EXPECT_EQ(heard, std::vector<std::string>{"start wave"});

    // A rebuild moves the hooks to the new tracks.
    heard.clear();
    // Holding a reference keeps the old tracks alive past the rebuild, so that walk can be started
    // on them and be shown to go unheard.
    const Ref<AnimationTracks> old = Fox()->Tracks();
    RebuildFox();
    EXPECT_EQ(behaviour->SkeletonAnimationState(), Fox()->Tracks());
    old->SetAnimation(0, "walk", false);
    Fox()->Tracks()->SetAnimation(0, "idle", true);
    EXPECT_EQ(heard, std::vector<std::string>{"start idle"});
}

TEST_F(StateMachineTest, WithoutTrackEventsOnlyTheStateAndTheCommandsAreTold) {
    LoadAnimatedFox("[]", R"([{"$type": "ObservableSpineSkeletonAnimationStateMachineBehaviour",
                               "onStateExitCommandGroup": )" +
                              Group("wave", "wave") + "}]");
    std::vector<std::string> heard;
    const auto behaviour = Behaviour<Observable>();
    behaviour->OnStateExitAsObservable().Subscribe(this, [&](const auto&) { heard.push_back("exit"); });
    behaviour->OnSpineAnimationStartAsObservable().Subscribe(this, [&](const auto&) { heard.push_back("start"); });
    behaviour->OnSpineAnimationCommandGroupPerformCommandAsObservable().Subscribe(
        this, [&](const auto&) { heard.push_back("command"); });
    // Entering Cheer performs nothing. Leaving it performs wave and then tells of the exit, while
    // wave's start goes untold, as the scene text chooses no track observables. Idle has no
    // behaviours here, so wave stays on the track.
    Go();
    Go("back");
    EXPECT_EQ(heard, (std::vector<std::string>{"command", "exit"}));
    EXPECT_EQ(Playing(), "wave");
}

// Equal behaviours on one state let a test count: a controller that listens once to each hears one
// entry three times.
constexpr const char* ThreeListened = R"([{"$type": "ObservableSpineSkeletonAnimationStateMachineBehaviour"},
    {"$type": "ObservableSpineSkeletonAnimationStateMachineBehaviour"},
    {"$type": "ObservableSpineSkeletonAnimationStateMachineBehaviour"}])";

TEST_F(StateMachineTest, AControllerListensOnceToEveryObservableBehaviourWithTheChosenHandlers) {
    LoadAnimatedFox("[]", ThreeListened,
                    R"("ListeningController": {"animator": ".", "observeOnStart": ["OnStateEnter", "OnStateExit"]})");
    const Handle<ListeningController> controller = Find<ListeningController>("Fox");
    // The controller has listened since its start. This repeated call must not add to those
    // subscriptions, or each change of state would be heard six times instead of three.
    controller->ObserveObservableSpineSkeletonAnimationStateTriggers(controller->ObserveOnStart());
    Go();
    Go("back");
    EXPECT_EQ(controller->heard, (std::vector<std::string>{"enter Cheer", "enter Cheer", "enter Cheer", "exit Cheer",
                                                           "exit Cheer", "exit Cheer"}));
}

TEST_F(StateMachineTest, ARebuildRebindsTheAnimatorAfterTheFigureIsAnnouncedAndListensToTheNewBehaviours) {
    LoadAnimatedFox("[]", ThreeListened,
                    R"("ListeningController": {"animator": ".", "observeOnStart": ["OnStateEnter"]})");
    const Handle<ListeningController> controller = Find<ListeningController>("Fox");
    std::vector<std::string> order;
    controller->OnRebuildSkeletonAnimationAsObservable().Subscribe(this,
                                                                   [&](const auto&) { order.push_back("rebuilt"); });
    controller->OnRebindAnimatorAsObservable().Subscribe(this, [&](const auto&) { order.push_back("rebound"); });
    const Handle<Observable> before = Behaviour<Observable>();
    RebuildFox();
    EXPECT_EQ(order, (std::vector<std::string>{"rebuilt", "rebound"}));
    // The rebind has made new behaviours, so the handle taken before it is empty. The two
    // subscriptions above are to the controller itself and outlast the rebind.
    EXPECT_FALSE(before);
    // The rebound animator needs a step to enter Idle before it can go on to Cheer. The three
    // entries then heard come from the new behaviours.
    Step();
    Go();
    EXPECT_EQ(controller->heard, (std::vector<std::string>{"enter Cheer", "enter Cheer", "enter Cheer"}));
}

TEST_F(StateMachineTest, WithNothingToObserveTheRebindIsStillAnnounced) {
    // Without observeOnStart no handlers are chosen, so the rebind has none to hook and the entry
    // into Cheer goes unheard.
    LoadAnimatedFox("[]", ThreeListened, R"("ListeningController": {"animator": "."})");
    const Handle<ListeningController> controller = Find<ListeningController>("Fox");
    int rebinds = 0;
    controller->OnRebindAnimatorAsObservable().Subscribe(this, [&](const auto&) { ++rebinds; });
    controller->RebindAnimator();
    Step();
    Go();
    EXPECT_EQ(rebinds, 1);
    EXPECT_TRUE(controller->heard.empty());
}

TEST_F(StateMachineTest, APairedControllerFollowsRebuildsOnlyWhileEnabledAndOnce) {
    LoadAnimatedFox("[]", "[]",
                    R"("SpineSkeletonAnimationController": {},
                       "AnimatorSpineSkeletonController": {"animator": ".", "spineSkeletonController": "."})");
    const Handle<AnimatorSpineSkeletonController> paired = Find<AnimatorSpineSkeletonController>("Fox");
    int rebinds = 0;
    paired->OnRebindAnimatorAsObservable().Subscribe(this, [&](const auto&) { ++rebinds; });
    paired->SetEnabled(false);
    RebuildFox();
    EXPECT_EQ(rebinds, 0);
    // Disabling has to undo the subscription to rebuilds that enabling makes. With one left over
    // from the first of these calls, the single rebuild would count two rebinds.
    paired->SetEnabled(true);
    paired->SetEnabled(false);
    paired->SetEnabled(true);
    RebuildFox();
    EXPECT_EQ(rebinds, 1);
}

TEST_F(StateMachineTest, AFigureOnACanvasHasItsOwnFlagsAndIsReboundWhenItsDataComes) {
    LoadScene(R"({"/Canvas": {"Canvas": {}, "/Guide": {"CanvasSkeleton": {},
        "SkeletonGraphicSkeletonDataAssetBinder": {"skeletonGraphic": "."},
        "ListeningCanvasController": {"animator": ".", "observeOnStart": ["OnSpineAnimationCommandGroupPerformCommand"]},
        "Animator": {"graph": {"states": {"Wave": {"behaviours": [
            {"$type": "ObservableSpineSkeletonAnimationStateMachineBehaviour", "onStateEnterCommandGroup": )" +
              Group("hello", "wave") + "}]}}}}}}}");
    const Handle<ListeningCanvasController> controller = Find<ListeningCanvasController>("Guide");
    int rebinds = 0;
    controller->OnRebindAnimatorAsObservable().Subscribe(this, [&](const auto&) { ++rebinds; });
    // The figure has no data yet, and this step must leave the controller's list empty: the one
    // command heard below comes after the binding.
    Step();
    // Binding the data rebinds the animator within the call, with no step between. The step after
    // it enters Wave and performs the group.
    Find<SkeletonGraphicSkeletonDataAssetBinder>("Guide")->BindAsset(
        Global<AssetStore>().Load<SkeletonData>("skeletons/fox.skeleton"));
    EXPECT_EQ(rebinds, 1);
    Step();
    EXPECT_EQ(controller->heard, std::vector<std::string>{"a"});
    EXPECT_EQ(Find<CanvasSkeleton>("Guide")->Tracks()->Current(0)->AnimationName(), "wave");
}

TEST_F(StateMachineTest, OneAnimatorDrivesSeveralFiguresByTheNamesOfItsStates) {
    // Paths start from the object that holds the component: seen from either machine, "../.." is
    // the fox and "../../Cub" the cub below it. A state may be named with its layer, as
    // "Base.Cheer", or alone, as "Cheer". The commands in Second leave out the animator.
    LoadAnimatedFox("[]", R"([{"$type": "AnimatorMultiSpineSkeletoniStateMachineBehaviour"}])",
                    R"("SpineSkeletonAnimationController": {},
                       "AnimatorMultiSpineSkeletonController": {"skeletonStateMachines": ["Machines/First", "Machines/Second"]},
                       "/Cub": {"WorldSkeleton": {"data": "@skeletons/fox.skeleton"}, "SpineSkeletonAnimationController": {}},
                       "/Machines": {
                           "/First": {"SpineSkeletonStateMachine": {"stateCommands": [
                               {"animator": "../..", "spineSkeletonController": "../..", "animationState": "Base.Cheer",
                                "onStateEnterCommandGroup": )" +
                        Group("c", "cheer") + R"(, "onStateExitCommandGroup": )" + Group("w", "walk") + R"(}]}},
                           "/Second": {"SpineSkeletonStateMachine": {"stateCommands": [
                               {"spineSkeletonController": "../../Cub", "animationState": "Cheer",
                                "onStateEnterCommandGroup": )" +
                        Group("w", "wave") + R"(},
                               {"spineSkeletonController": "../..", "animationState": "Cheer",
                                "onStateEnterCommandGroup": )" +
                        Group("i", "idle") + R"(},
                               {"spineSkeletonController": "../..", "animationState": "Idle",
                                "onStateEnterCommandGroup": )" +
                        Group("x", "walk") + R"(}]}}})");
    // Looks the figure and its track up afresh at each call; an empty track gives "nothing"
    // instead of a failed access.
    const auto current = [&](const char* figure) {
        const Ref<TrackEntry> entry = Find<WorldSkeleton>(figure)->Tracks()->Current(0);
        return entry ? entry->AnimationName() : "nothing";
    };
    Go();
    // Both machines answer "Cheer", in their order, so the fox ends on the second's "idle".
    EXPECT_EQ(current("Fox"), "idle");
    EXPECT_EQ(current("Cub"), "wave");
    const auto behaviour = Behaviour<AnimatorMultiSpineSkeletoniStateMachineBehaviour>();
    EXPECT_EQ(behaviour->SkeletonAnimator(), Find<AnimatorMultiSpineSkeletonController>("Fox"));
    // Leaving Cheer calls for the exit group of First, which asks for walk on the fox.
    Go("back");
    EXPECT_EQ(current("Fox"), "walk");
}

} // namespace
} // namespace Quill::Testing
