/*
 * Plays command groups on a test figure and checks which animations start. Requests name a group
 * by key, by index or as an object, come directly or through the invoker, and are held until the
 * figure has been built. The last two tests turn to the controllers, which pass on events from the
 * figure's latest tracks and can freeze it. Where order and repeats matter, names are collected in
 * one string and compared whole.
 */
#include "SpineExtensions/Commands/SpineSkeletonAnimatorInvoker.h"
#include "SpineExtensions/Controllers/SpineSkeletonGraphicController.h"
#include "SpineExtensions/Support/FigureTest.h"

namespace Quill::Testing {
namespace {

class SkeletonAnimatorTest : public FigureTest {
protected:
    // The groups have the indices 0, 1 and 2. "broken" names an animation the skeleton lacks, so
    // performing it throws.
    static constexpr const char* Members = R"(
        "SpineSkeletonAnimationController": {},
        "SpineSkeletonAnimatorInvoker": {},
        "SpineSkeletonAnimator": {"animationCommands": [
            {"key": "go", "commands": [{"key": "a", "animationName": "walk"}]},
            {"key": "exit_happy", "commands": [{"key": "a", "animationName": "cheer"}]},
            {"key": "broken", "commands": [{"key": "a", "animationName": "fly"}]}]})";

    Handle<SpineSkeletonAnimator> GetAnimator() const { return Find<SpineSkeletonAnimator>("Fox"); }
    Handle<SpineSkeletonController> Controller() const { return Find<SpineSkeletonController>("Fox"); }

    void RecordStarts() {
        Controller()->OnStart().Subscribe(
            this, [this](const auto& info) { _heard += info.trackEntry->AnimationName() + " "; });
    }

    std::string _heard;
};

TEST_F(SkeletonAnimatorTest, RequestsWaitForTheFigureEvenIfItComesBeforeTheFirstFrame) {
    LoadFoxWithoutData(Members);
    RecordStarts();
    Ref<SpineAnimationCommandGroup> group;
    ASSERT_TRUE(GetAnimator()->TryGetAnimationCommandGroup("go", group));
    GetAnimator()->PerformAnimation("go");
    GetAnimator()->PerformAnimation("unknown");
    GetAnimator()->PerformAnimation(1);
    GetAnimator()->PerformAnimation(group);
    // The inner action is deferred while the first rebuild replays the queue, so it waits for the
    // second; the third finds nothing left to run.
    GetAnimator()->DeferAnimation([this] { GetAnimator()->DeferAnimation([this] { _heard += "late "; }); });

    RebuildFox();
    EXPECT_EQ(_heard, "walk cheer walk ");
    RebuildFox();
    RebuildFox();
    EXPECT_EQ(_heard, "walk cheer walk late ");
}

TEST_F(SkeletonAnimatorTest, RequestsOutlastBeingDisabledAndAFailedReplay) {
    LoadFoxWithoutData(Members);
    GetAnimator()->PerformAnimation("go");
    GetAnimator()->PerformAnimation("broken");
    GetAnimator()->SetEnabled(false);
    RebuildFox();
    EXPECT_EQ(Playing(), "nothing");

    GetAnimator()->SetEnabled(true);
    // The second round shows that a throw keeps the whole queue: "walk" plays again before
    // "broken" fails again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(RebuildFox(), ArgumentError);
        EXPECT_EQ(Playing(), "walk");
    }
}

TEST_F(SkeletonAnimatorTest, ARepeatedKeyLeavesTheLaterGroupsReachableByIndexOnly) {
    LoadFox(R"("SpineSkeletonAnimationController": {}, "SpineSkeletonAnimator": {"animationCommands": [
        {"key": "a"}, {"key": "a"}, {"key": "b", "commands": [{"key": "a", "animationName": "walk"}]}]})");
    EXPECT_TRUE(TookError("a key of its own"));
    // The lookup by key ends at the repeated "a", so even "b", which is unique, starts nothing.
    GetAnimator()->PerformAnimation("b");
    // With three groups the last index is 2. An index past the end is ignored, while a negative
    // one throws.
    GetAnimator()->PerformAnimation(3);
    EXPECT_THROW(GetAnimator()->PerformAnimation(-1), OutOfRangeError);
    EXPECT_EQ(Playing(), "nothing");
    GetAnimator()->PerformAnimation(2);
    EXPECT_EQ(Playing(), "walk");
}

TEST_F(SkeletonAnimatorTest, EachInstanceHasCommandsOfItsOwn) {
    LoadFox(Members);
    const Handle<SpineSkeletonAnimator> original = GetAnimator();
    const Handle<SpineSkeletonAnimator> copy = Instantiate(original);
    Ref<SpineAnimationCommandGroup> group;
    ASSERT_TRUE(copy->TryGetAnimationCommandGroup("exit_happy", group));
    int exits = 0;
    // Listens to the copy's command alone. "cheer" lasts one second, so 1.1 seconds are enough for
    // it to complete.
    group->Commands().front()->OnComplete().Subscribe(this, [&] { ++exits; });

    original->PerformAnimation("exit_happy");
    StepSeconds(1.1f);
    EXPECT_EQ(exits, 0);
    copy->PerformAnimation("exit_happy");
    StepSeconds(1.1f);
    EXPECT_EQ(exits, 1);
}

TEST_F(SkeletonAnimatorTest, TheInvokerDoesNothingUntilItHasBeenGivenAnAnimator) {
    LoadFox(Members);
    const auto invoker = Find<SpineSkeletonAnimatorInvoker>("Fox");
    invoker->PerformAnimation("go");
    EXPECT_EQ(Playing(), "nothing");
    // The animator passed here is remembered, which lets the next call find "go" by key alone.
    invoker->PerformAnimation(GetAnimator(), 1);
    EXPECT_EQ(Playing(), "cheer");
    invoker->PerformAnimation("go");
    EXPECT_EQ(Playing(), "walk");
}

TEST_F(SkeletonAnimatorTest, TheControllerListensOnceFromItsFirstFrameAndToTheLatestTracksOnly) {
    LoadFox(Members);
    RecordStarts();
    Controller()->OnEvent().Subscribe(this, [this](const auto& info) { _heard += info.event.name + " "; });
    const Ref<AnimationTracks> first = Fox()->Tracks();
    first->SetAnimation(0, "idle", true);
    Step();
    // The controller has listened to these tracks since its first frame, too late for "idle".
    // Subscribing again must not double what is heard.
    Controller()->Subscribe(first);
    first->SetAnimation(0, "walk", false);
    Step();
    EXPECT_EQ(_heard, "walk step ");

    RebuildFox();
    // After the rebuild the controller follows the new tracks, so this start goes unheard, and
    // unsubscribing the old tracks below does not silence "cheer".
    first->SetAnimation(0, "idle", true);
    Fox()->SetAnimationName("wave");
    Controller()->Unsubscribe(first);
    Fox()->SetAnimationName("cheer");
    // Null ends the listening altogether, which is why the last "idle" is missing.
    Controller()->Subscribe(nullptr);
    Fox()->SetAnimationName("idle");
    EXPECT_EQ(_heard, "walk step wave cheer ");
}

TEST_F(SkeletonAnimatorTest, FreezingStopsEitherKindOfFigure) {
    LoadFox(Members);
    LoadScene(R"({"/Canvas": {"Canvas": {}, "/Guide": {
        "CanvasSkeleton": {"data": "@skeletons/fox.skeleton"}, "SpineSkeletonGraphicController": {}}}})");
    for (const char* name : {"Fox", "Guide"}) {
        const auto controller = Find<SpineSkeletonController>(name);
        const Ref<TrackEntry> entry = controller->GetSkeletonComponent()->Tracks()->SetAnimation(0, "idle", true);
        controller->Freeze(true);
        Step(10);
        controller->Freeze(false);
        Step(6);
        // A step is a sixtieth of a second, so the six after thawing give 0.1; counting the ten
        // frozen ones would give about 0.267.
        EXPECT_NEAR(entry->TrackTime(), 0.1f, 0.001f) << name;
    }
}

} // namespace
} // namespace Quill::Testing
