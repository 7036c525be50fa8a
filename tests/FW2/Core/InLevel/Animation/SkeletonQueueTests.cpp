/*
 * Drives the animation queue, the progression and the skin queue directly and compares the order
 * in which things come out. The animation tests share one fox, whose start events are appended to
 * a string, so a missing, repeated or misplaced start changes the text that is compared. The skin
 * test loads a scene of its own and reads the keys still waiting in the queue instead.
 */
#include "FW2/Core/InLevel/Animation/SkeletonQueues.h"
#include "FW2/Core/InLevel/Tools/ToolProgress.h"
#include "SpineExtensions/Controllers/SpineSkeletonGraphicController.h"
#include "SpineExtensions/Support/FigureTest.h"

namespace Quill::Testing {

namespace {

using FW2::SpineSkeletonAnimatorProgression;
using FW2::SpineSkeletonAnimatorQueue;
using FW2::ToolProgress;

/// The fox with three animations, a queue in front of them and a progression over them.
class SkeletonQueueTest : public FigureTest {
protected:
    void SetUp() override {
        // The key "fly" plays the animation named "wave", so the log shows whether a key was
        // resolved through the commands or used as an animation name.
        LoadFox(R"("active": true,
            "SpineSkeletonAnimationController": {},
            "SpineSkeletonAnimator": {"animationCommands": [
                {"key": "walk", "commands": [{"key": "a", "animationName": "walk"}]},
                {"key": "cheer", "commands": [{"key": "a", "animationName": "cheer"}]},
                {"key": "fly", "commands": [{"key": "a", "animationName": "wave"}]}]},
            "SpineSkeletonAnimatorQueue": {"spineSkeletonAnimator": ".", "queueingEnabled": true, "oncePerKeyLimit": true},
            "SpineSkeletonAnimatorProgression": {"skeletonAnimator": ".", "animationCommandList": ["walk", "cheer", "fly", "walk"]},
            "ToolProgress": {})");
        Step(2);
        // Subscribing after the two steps keeps a start during loading out of the log. The space
        // after each name is part of the strings the tests expect.
        Find<SpineSkeletonController>("Fox")->OnStart().Subscribe(
            this, [this](const auto& info) { heard += info.trackEntry->AnimationName() + " "; });
    }

    std::string heard;
};

TEST_F(SkeletonQueueTest, AnimationsWaitForTheGateAndEachKeyIsTakenOnce) {
    const Handle<SpineSkeletonAnimatorQueue> queue = Find<SpineSkeletonAnimatorQueue>("Fox");
    // The gate begins open: the first "walk" plays at once and shuts it, "cheer" has to wait, and
    // the second "walk" is refused because its key was already taken.
    queue->QueueAnimation("walk");
    queue->QueueAnimation("cheer");
    queue->QueueAnimation("walk");
    EXPECT_EQ(heard, "walk ");
    EXPECT_EQ(queue->ActiveKeys(), std::vector<std::string>{"cheer"});
    queue->PlayQueuedAnimation();
    EXPECT_EQ(heard, "walk ") << "the gate is still closed";
    queue->SetAnimationsPlayable(true);
    queue->PlayQueuedAnimation();
    EXPECT_EQ(heard, "walk cheer ");
    EXPECT_TRUE(queue->ActiveKeys().empty());

    // Without forgetting the keys, "walk" would be refused again under the once-per-key limit.
    queue->ClearRememberedKeys();
    queue->SetAnimationsPlayable(true);
    queue->QueueAnimationAsVerifiable("walk");
    EXPECT_EQ(heard, "walk cheer ");
    // The first call releases the pending animation and the second finds nothing, so "walk" is
    // heard one more time, not two.
    queue->Verify();
    queue->Verify();
    EXPECT_EQ(heard, "walk cheer walk ");
}

TEST_F(SkeletonQueueTest, AToolsProgressPicksTheAnimationTheLastOnlyAtTheEnd) {
    const Handle<SpineSkeletonAnimatorProgression> progression = Find<SpineSkeletonAnimatorProgression>("Fox");
    const Handle<ToolProgress> progress = Find<ToolProgress>("Fox");
    // Four entries leave three equal parts below the end. The results agree with rounding progress
    // times 3 down: 0.3 gives 0.9 and entry 0, 0.34 gives 1.02 and entry 1, 0.99 gives 2.97 and
    // entry 2. Just 1.0 reaches entry 3.
    for (float value : {0.0f, 0.3f, 0.34f, 0.67f, 0.99f, 1.0f}) {
        progress->SetProgress(value);
        progression->Play(progress);
    }
    EXPECT_EQ(heard, "walk walk cheer wave wave walk ");
    // Valid indices are 0 to 3, so 4 and -1 lie just outside on either side and play nothing. The
    // one added "walk" comes from the last entry.
    progression->Play(4);
    progression->Play(-1);
    progression->PlayLast();
    EXPECT_EQ(heard, "walk walk cheer wave wave walk walk ");
}

TEST_F(SkeletonQueueTest, SkinsWaitTheirTurnAndTheOldestCanBeForcedOrTakenOut) {
    LoadScene(R"({"/Tool": {"SkeletonAnimationSkinControllerQueue": {"oncePerKeyLimit": true}}})");
    const Handle<FW2::SkeletonAnimationSkinControllerQueue> queue =
        Find<FW2::SkeletonAnimationSkinControllerQueue>("Tool");
    queue->QueueSkin("a");
    queue->QueueSkin("b");
    queue->QueueSkin("a");
    queue->QueueSkin("c");
    // The inner parentheses stop the macro from splitting the list at its comma.
    EXPECT_EQ(queue->ActiveKeys(), (std::vector<std::string>{"b", "c"})) << "a was applied, and comes only once";
    queue->SetQueuedSkin();
    EXPECT_EQ(queue->ActiveKeys(), std::vector<std::string>{"c"}) << "the oldest is applied though the gate is shut";
    EXPECT_EQ(queue->PopQueue(), std::optional<std::string>("c"));
    EXPECT_EQ(queue->PopQueue(), std::nullopt);

    queue->ClearRememberedKeys();
    // The gate is still shut from the first "a", so once verified the key stays in the queue,
    // where it can be seen, and is not applied.
    queue->QueueSkinAsVerifiable("a");
    EXPECT_TRUE(queue->ActiveKeys().empty());
    queue->Verify();
    EXPECT_EQ(queue->ActiveKeys(), std::vector<std::string>{"a"});
    queue->Verify();
    EXPECT_EQ(queue->ActiveKeys(), std::vector<std::string>{"a"}) << "nothing was pending";
    queue->SetQueueEnabled(false);
    queue->QueueSkin("z");
    queue->ClearQueuedKeys();
    EXPECT_TRUE(queue->ActiveKeys().empty());
    EXPECT_EQ(queue->GetItemKey(), std::nullopt) << "content did not let it read a slot";
}

} // namespace

} // namespace Quill::Testing
