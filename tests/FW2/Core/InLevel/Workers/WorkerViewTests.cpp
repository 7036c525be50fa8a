/*
 * Drives a worker's animated figure and its spirit through state changes, then reads the result
 * off the playing animation, the transform or the spirit's state. The figure tests load a fox
 * whose commands each play a different animation, so the animation's name tells which command ran
 * last. The spirit tests feed the view from a switchable ability and step frames by hand, because
 * part of what the spirit hears takes effect only on arrival or a frame later. A last test checks
 * how a height is turned into depth.
 */
#include "Engine/Animation/Skeleton/TrackEntry.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/InLevel/Workers/WorkerViews.h"
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"
#include "SpineExtensions/Support/FigureTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using WorkerState = WorkerView::WorkerState;
using SpiritState = WorkerSpiritView::SpiritState;

/// An ability that content or the test switches on and off.
class SwitchedAbility final : public Component, public virtual IAbility {
public:
    Handle<IAbilityUser> AbilityUser() const override { return nullptr; }
    bool IsActive() const override { return active; }
    Ref<IAbilityConfig> UntypedConfig() const override { return nullptr; }
    void OnInstantiate(const Handle<IAbilityUser>& /*user*/) override {}
    void Activate() override { Set(true, onActivated); }
    void Deactivate() override { Set(false, onDeactivated); }
    void Dispose() override {}
    Observable<Handle<IAbility>> OnInstantiateAsObservable() const override { return onInstantiate; }
    Observable<Handle<IAbility>> OnActivatedAsObservable() const override { return onActivated; }
    Observable<Handle<IAbility>> OnDeactivatedAsObservable() const override { return onDeactivated; }
    Observable<Handle<IAbility>> OnDisposeAsObservable() const override { return onDispose; }

    // Writing this directly raises no event; Activate and Deactivate go through Set, which does
    // both.
    bool active = false;
    Event<Handle<IAbility>> onInstantiate;
    Event<Handle<IAbility>> onActivated;
    Event<Handle<IAbility>> onDeactivated;
    Event<Handle<IAbility>> onDispose;

private:
    // The flag changes before the event is raised, so a listener that asks IsActive() while
    // handling the event already gets the new value.
    void Set(bool value, const Event<Handle<IAbility>>& event) {
        active = value;
        event.Raise(this);
    }
};
// The scenes below create this component by its name in JSON, which needs the registration.
QUILL_REGISTER(SwitchedAbility, Component);

/// The fox as a worker: "show_ok" waves, "start_exit" and "disappointed_exit" walk and cheer.
class WorkerViewTest : public Testing::FigureTest {
protected:
    // Leaves the figure unbuilt, so a test chooses when to call RebuildFox.
    void LoadWorker() {
        LoadFoxWithoutData(R"("SpineSkeletonAnimationController": {},
            "SpineSkeletonAnimator": {"animationCommands": [
                {"key": "show_ok", "commands": [{"key": "a", "animationName": "wave"}]},
                {"key": "start_exit", "commands": [{"key": "a", "animationName": "walk"}]},
                {"key": "disappointed_exit", "commands": [{"key": "a", "animationName": "cheer"}]},
                {"key": "start_idle", "commands": [{"key": "a", "animationName": "idle"}]}]},
            "WorkerView": {"skeletonAnimation": ".", "skeletonController": ".", "animator": ".",
                           "uiPositionOffset": [3, 4]})");
    }

    Handle<WorkerView> View() { return Find<WorkerView>("Fox"); }
};

TEST_F(WorkerViewTest, CallsBeforeTheFigureIsBuiltPlayInOrderOnceItIs) {
    LoadWorker();
    int hidden = 0;
    View()->Show(WorkerState::Ok);
    // The callback is only handed over here. It is the hide that counts once OnHideComplete is
    // called further down.
    View()->Hide(WorkerState::Disappointed, [&hidden] { ++hidden; }, false);
    ASSERT_FALSE(Fox()->IsBuilt());
    RebuildFox();
    Step();
    // Show would play "wave" and the disappointed hide plays "cheer". Replayed in the wrong order,
    // the two calls would leave "wave" playing.
    EXPECT_EQ(Playing(), "cheer") << "Shown, then hidden disappointed.";

    // A null callback must not wipe the stored one, and celebrating has no command of its own in
    // this fox, so the plain "start_exit" plays its walk.
    View()->Hide(WorkerState::Celebrate, nullptr, false);
    Step();
    EXPECT_EQ(Playing(), "walk");
    View()->OnHideComplete();
    EXPECT_EQ(hidden, 1) << "Hiding without a callback keeps the one before.";
}

TEST_F(WorkerViewTest, AsAFigureOnAScreenItIsLargerAndOffset) {
    LoadWorker();
    const Handle<Transform> transform = Find<SceneObject>("Fox")->GetTransform();
    transform->SetLocalScale(Vec3(2.0f));
    View()->ShowInWindow();
    // Checked between the two calls to show that ShowInWindow leaves the scale alone and that the
    // enlargement comes from SetAsUI, which also moves the figure to its uiPositionOffset of (3,
    // 4).
    EXPECT_EQ(transform->LocalScale(), Vec3(2.0f));
    View()->SetAsUI();
    EXPECT_EQ(transform->LocalScale(), Vec3(319.2f));
    EXPECT_EQ(transform->LocalPosition(), Vec3(3.0f, 4.0f, 0.0f));
}

class WorkerSpiritTest : public Testing::EngineTest {
protected:
    // The spirit starts at world x 4 - 4 = 0 and its home is the bar at x 4, so a flight covers 4
    // units. "Timed" carries an ability and a 5 second timer on one object, which lets the view
    // find the timer beside the ability.
    void SetUp() override {
        LoadScene(R"({"/Bar": {"position": [4, 0], "/Spirit": {"position": [-4, 0], "WorkerSpiritView": {}}},
                      "/Ability": {"SwitchedAbility": {}},
                      "/Timed": {"SwitchedAbility": {}, "ProgressTimerBehaviour": {"timer": {"duration": 5}}}})");
        spirit = Find<WorkerSpiritView>("Spirit");
        ability = Find<SwitchedAbility>("Ability");
    }

    Handle<WorkerSpiritView> spirit;
    Handle<SwitchedAbility> ability;
};

TEST_F(WorkerSpiritTest, ItFliesHomeOnAnArcAndOnlyThenShowsWhatHappenedMeanwhile) {
    spirit->Observe(ability);
    spirit->PopOut();
    EXPECT_EQ(spirit->State(), SpiritState::Settle);
    // Activated before the flight starts, so the state has to stay Fly until the spirit is home
    // and may turn to Idle only then.
    ability->Activate();
    spirit->Fly();
    EXPECT_EQ(spirit->State(), SpiritState::Fly);
    // Five frames of 0.05 seconds bring it to x 2, the middle of the way from 0 to 4. The six
    // frames further down make 0.55 seconds in all, by which time it has landed exactly on the
    // bar.
    Step(5, 0.05f);
    const Vec3 halfway = spirit->GetTransform()->Position();
    EXPECT_NEAR(halfway.x, 2.0f, 1e-3f);
    EXPECT_NEAR(halfway.y, 1.5f, 1e-3f) << "The arc peaks halfway.";
    Step(6, 0.05f);
    EXPECT_EQ(spirit->GetTransform()->Position(), Vec3(4.0f, 0.0f, 0.0f));
    EXPECT_TRUE(spirit->IsSettled());
    EXPECT_EQ(spirit->State(), SpiritState::Idle) << "The activation waited for the arrival.";

    ability->Deactivate();
    EXPECT_EQ(spirit->State(), SpiritState::Idle) << "A deactivation is heard a frame later.";
    Step();
    EXPECT_EQ(spirit->State(), SpiritState::Inactive);

    const Handle<SwitchedAbility> timed = Find<SwitchedAbility>("Timed");
    Find<ProgressTimerBehaviour>("Timed")->StartAutoTick(nullptr);
    spirit->Observe(timed);
    // The spirit is still Inactive from the check above. Without this reset the last expectation
    // would hold even if the activation did nothing.
    spirit->SetIdle();
    timed->Activate();
    EXPECT_EQ(spirit->State(), SpiritState::Inactive) << "Its timer still runs.";
}

TEST_F(WorkerSpiritTest, DepthFollowsHeight) {
    LoadScene(R"({"/Tilted": {"position": [1, 2], "YZDepthTranslator": {"depthAngle": 45}},
                  "/Flat": {"position": [1, 2], "YZDepthTranslator": {"zOrigin": 3, "autoUpdate": true}}})");
    Find<YZDepthTranslator>("Tilted")->TranslateYToZ();
    // At 45 degrees height and depth are equal, so y 2 gives z 2.
    EXPECT_NEAR(Find<SceneObject>("Tilted")->GetTransform()->Position().z, 2.0f, 1e-5f);
    // "Flat" updates itself during the frame, without a call. It names no depthAngle, so it ends
    // at its zOrigin of 3 despite its height of 2.
    Step();
    EXPECT_FLOAT_EQ(Find<SceneObject>("Flat")->GetTransform()->Position().z, 3.0f);
}

} // namespace

} // namespace Quill::FW2
