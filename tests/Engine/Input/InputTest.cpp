/*
 * Checks how input that arrives faster than frames is spread over them, and how haptics are
 * played. A test queues events through InputFeed with no step between, then lets Frames() step and
 * write down what Input shows in each frame. The expected texts thus state which events may share
 * a frame and which must wait for the next. The haptics test instead listens to the vibrations
 * that are reported as played.
 */
#include "Engine/Input/Input.h"

#include "Engine/Input/Haptics.h"
#include "Engine/Input/InputFeed.h"
#include "Support/EngineTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    /// What the devices show in each of the next frames.
    std::vector<std::string> Frames(int count) {
        std::vector<std::string> frames;
        for (int frame = 0; frame < count; ++frame) {
            Step();
            const ButtonState& left = Input::Mouse().Button(MouseButton::Left);
            std::string text = fmt::format("{}{}{}", left.wentDown ? "down " : "", left.isHeld ? "held " : "",
                                           left.wentUp ? "up " : "");
            // The position is added only when the button has something to show, so a frame in
            // which nothing happens gives an empty text even though the mouse still has a place.
            if (!text.empty()) {
                text += fmt::format("at {}", Input::Mouse().position.x);
            }
            for (const Touch& touch : Input::Touches()) {
                text += fmt::format("[{} {} at {}]", touch.fingerId, EnumName(touch.phase), touch.position.x);
            }
            frames.push_back(text);
        }
        return frames;
    }
};

TEST_F(InputTest, TwoClicksWithinOneFrameAreBothSeenWhereTheyHappened) {
    for (const float x : {10.0f, 20.0f}) {
        InputFeed::MoveMouse({x, 0});
        InputFeed::PressMouse();
        InputFeed::ReleaseMouse();
    }
    // The second click waits for a frame of its own, and so does the move before it; otherwise the
    // first click would be seen at 20.
    EXPECT_THAT(Frames(3), ElementsAre("down up at 10", "down up at 20", ""));
}

TEST_F(InputTest, AFlickStillHasAHeldFrameAtItsEnd) {
    InputFeed::PressMouse();
    InputFeed::MoveMouse({5, 0});
    InputFeed::MoveMouse({30, 0});
    InputFeed::ReleaseMouse();
    // The press keeps the place where it happened, the two moves fold into one frame at the last
    // place, and the release waits one frame more, so that code which follows a held button sees
    // 30 before it ends.
    EXPECT_THAT(Frames(3), ElementsAre("down held at 0", "held at 30", "up at 30"));
}

TEST_F(InputTest, AFingerShowsEveryPhaseInAFrameOfItsOwn) {
    InputFeed::PressFinger(0, {1, 0});
    InputFeed::MoveFinger(0, {2, 0});
    InputFeed::MoveFinger(0, {3, 0});
    InputFeed::ReleaseFinger(0);
    InputFeed::PressFinger(0, {4, 0});
    EXPECT_THAT(Frames(5), ElementsAre("[0 Began at 1]", "[0 Moved at 3]", "[0 Ended at 3]", "[0 Began at 4]",
                                       "[0 Stationary at 4]"));
    // Frames() has stepped to the fifth frame, where the finger rests from its second press. That
    // press came soon after the first and counts as a second tap.
    EXPECT_EQ(Input::Touches()[0].tapCount, 2);
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsNeverSeen) {
    Input::SetMultiTouchEnabled(false);
    InputFeed::PressFinger(0, {1, 0});
    InputFeed::PressFinger(1, {2, 0});
    // Finger 1 went down while finger 0 was held, so its whole contact is ignored: lifting finger
    // 0 does not let its later move or release through. A new press at 4 is what makes it visible.
    InputFeed::ReleaseFinger(0);
    InputFeed::MoveFinger(1, {3, 0});
    InputFeed::ReleaseFinger(1);
    InputFeed::PressFinger(1, {4, 0});
    EXPECT_THAT(Frames(3), ElementsAre("[0 Began at 1]", "[0 Ended at 1]", "[1 Began at 4]"));
}

TEST_F(InputTest, ReleasingEverythingLeavesNothingHeld) {
    InputFeed::PressMouse();
    InputFeed::PressFinger(0, {1, 0});
    // Lets both presses be shown first, so that there is something held to release. The finger
    // then ends as Canceled rather than Ended, which tells a broken off touch from a tap.
    Step();
    InputFeed::ReleaseEverything();
    EXPECT_THAT(Frames(2), ElementsAre("up at 0[0 Canceled at 1]", ""));
}

TEST_F(InputTest, HapticsFollowTheSwitchAndTheOutputLevel) {
    AddFile("Buzz.json", R"({"$type": "HapticClip", "amplitude": 0.8, "duration": 2})");
    LoadScene(
        R"({"/Clip": {"HapticSource": {"clip": "@Buzz"}}, "/Preset": {"HapticSource": {"fallbackPreset": "Success"}}})");
    std::vector<Vibration> played;
    Haptics& haptics = Global<Haptics>();
    haptics.Played().Subscribe(this, [&](const Vibration& vibration) { played.push_back(vibration); });

    Find<HapticSource>("Preset")->Play();
    // Set after the preset has played. It scales the clip's amplitude, 0.8 * 0.5 = 0.4, and leaves
    // the duration at 2.
    haptics.SetOutputLevel(0.5f);
    Find<HapticSource>("Clip")->Play();
    haptics.SetEnabled(false);
    // Played while switched off, so it must add no third entry to the list.
    Find<HapticSource>("Clip")->Play();

    EXPECT_THAT(played,
                ElementsAre(Vibration{.preset = HapticPreset::Success}, Vibration{.amplitude = 0.4f, .duration = 2}));
}

} // namespace

} // namespace Quill::Testing
