#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Rendering.h"
#include "Engine/UI/CanvasTest.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Pointer/PressedByKey.h"
#include "Engine/UI/PressHold.h"
#include "Engine/UI/Text/Text.h"
#include "Support/AllocationCount.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Quill::Testing {
namespace {

/// A screen with a button that the back key presses too, and a window of its own canvas that is not shown yet. What
/// the taps and keys click is heard as a transcript.
class PressHoldTest : public CanvasTest {
protected:
    void SetUp() override {
        ShowOnCanvas(R"(
          "/Screen": {"anchor": "fill",
            "/Play": {"size": [200, 200], "Image": {}, "Button": {}, "PressedByKey": {"keys": ["Back"]},
            "/Price": {"anchor": "fill", "Text": {"text": "80"}}},
          "/Cover": {"active": false, "size": [300, 300], "Image": {}}},
          "/Window": {"active": false, "Canvas": {"overrideSorting": true, "order": 5}, "GraphicRaycaster": {},
            "/Close": {"anchor": "top-right", "size": [200, 200], "Image": {}, "Button": {}}})");
        Find<Button>("Play")->OnClick().Subscribe(this, [this] { _clicked += "Play "; });
        Find<Button>("Close")->OnClick().Subscribe(this, [this] { _clicked += "Close "; });
    }

    /// What a finger that goes down, waits that many frames and lifts clicked; `between` runs while it is down.
    std::string Tap(int frames = 1, const std::function<void()>& between = [] {}, std::string_view on = "Play") {
        InputFeed::PressFinger(0, CenterOf(on));
        Step();
        between();
        Step(frames);
        InputFeed::ReleaseFinger(0);
        Step(2);
        return std::exchange(_clicked, "");
    }

    /// What the back key pressed; `between` runs on the frame that it comes.
    std::string Back(const std::function<void()>& between = [] {}) {
        InputFeed::PressKey(Key::Back);
        Step();
        between();
        Step(2);
        return std::exchange(_clicked, "");
    }

    void Move(Vec2 by) {
        const Handle<Transform> play = Find<Transform>("Play");
        play->SetLocalPosition(play->LocalPosition() + Vec3(by, 0.0f));
    }

    std::string _clicked;
};

TEST_F(PressHoldTest, AControlThatMovesUnderTheFingerOrBeforeItsKeyIsNotClicked) {
    EXPECT_EQ(Tap(), "Play ") << "standing, it clicks";
    EXPECT_EQ(Tap(3, [this] { Move({30, 0}); }), "") << "it slid under the finger, which is still on it";
    StepSeconds(0.4f);
    EXPECT_EQ(Tap(3, [this] { Find<Transform>("Screen")->SetLocalScale(Vec3(1.1f)); }), "")
        << "its screen grew in under the finger";
    StepSeconds(0.4f);
    EXPECT_EQ(Tap(3, [this] { Find<Transform>("Play")->SetLocalScale(Vec3(0.9f)); }), "Play ")
        << "a control may shrink itself while it is pressed";
    EXPECT_EQ(Tap(), "Play ") << "standing again where it is drawn";

    EXPECT_EQ(Back(), "Play ");
    EXPECT_EQ(Back([this] { Move({-30, 0}); }), "") << "it moved before the key pressed it";
    StepSeconds(0.4f);
    EXPECT_EQ(Back(), "Play ");
}

/// The moment a player takes to see what came under the finger, as a person's double tap and a person's reading of a
/// screen tell it, is 0.4 s: a control takes no press for that long after it came, was uncovered, moved or changed what
/// it does, while the player was tapping, and never one begun before. It counts from the first frame that drew it as it
/// is, and from where it came to rest.
TEST_F(PressHoldTest, AControlTakesAPressOnlyOnceThePlayerCanHaveSeenItWhateverChangedIt) {
    // What a tap clicks whose press comes that long after a change, to within a frame.
    const auto afterAChange = [this](const std::function<void()>& change, double seconds) {
        StepSeconds(3.0f);
        EXPECT_EQ(Tap(), "Play ");
        change();
        const double changed = Time::PreciseUnscaled();
        while (Time::PreciseUnscaled() + FrameSeconds < changed + seconds) {
            Step();
        }
        return Tap();
    };
    const auto price = [this] {
        const Handle<Text> price = Find<Text>("Price");
        price->SetText(price->GetText() == "80" ? "300" : "80");
    };
    // Not its own answer to the tap before.
    const auto priceLater = [&] {
        StepSeconds(0.5f);
        price();
    };
    const auto cover = [this] { Find("Cover")->SetActive(true); };
    const auto uncover = [this] { Find("Cover")->SetActive(false); };
    for (const auto& [change, name] :
         std::vector<std::pair<std::function<void()>, const char*>>{{priceLater, "its price changed"},
                                                                    {[&] {
                                                                         cover();
                                                                         StepSeconds(1.0f);
                                                                         uncover();
                                                                     },
                                                                     "what covered it went"},
                                                                    {[this] {
                                                                         Find("Play")->SetActive(false);
                                                                         Find("Play")->SetActive(true);
                                                                     },
                                                                     "it came again"},
                                                                    {[this] {
                                                                         for (const float step : {6.0f, -6.0f}) {
                                                                             for (int frame = 0; frame < 5; ++frame) {
                                                                                 Move({step, 0.0f});
                                                                                 Step();
                                                                             }
                                                                         }
                                                                     },
                                                                     "it slid and came to rest"},
                                                                    {[this] {
                                                                         Find("Play")->SetActive(false);
                                                                         Find("Play")->SetActive(true);
                                                                         Step(1, 0.3f);
                                                                     },
                                                                     "it came in a frame that took long to draw"}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(afterAChange(change, 0.38), "");
        EXPECT_EQ(afterAChange(change, 0.42), "Play ");
    }
    EXPECT_EQ(Tap(3, cover), "") << "a cover that comes over it in a press";
    Find("Cover")->SetActive(false);

    StepSeconds(3.0f);
    EXPECT_EQ(Tap(60, price), "Play ") << "its words changed in answer to its press, as a count of a hold does";
    price();
    EXPECT_EQ(Tap(), "Play ") << "or to its click, as a count of what is left does";
    StepSeconds(3.0f);
    price();
    EXPECT_EQ(Tap(), "Play ") << "a change as the player was not tapping holds nothing";
    EXPECT_EQ(Tap(3,
                  [this] {
                      Find("Play")->SetActive(false);
                      Find("Play")->SetActive(true);
                  }),
              "")
        << "but a press already begun";
}

// A window keeps back a frame that misses a drawing whose raster is still being made, showing the last one until it can
// draw the screen whole: a control that came meanwhile is not on the screen, however long that lasts, and takes no
// tap, even from a player who was not tapping as it came; from the first frame that shows it, it stands as any does.
TEST_F(PressHoldTest, AControlTakesNoTapUntilAFrameThatDrewItIsOnTheScreen) {
    Rendering::CountShownFrames();
    const auto showFrames = [this](float seconds) {
        for (long frame = 0; frame < std::lround(seconds / FrameSeconds); ++frame) {
            Step();
            Rendering::NoteFrameShown();
        }
    };
    showFrames(3.0f);
    EXPECT_EQ(Tap(), "Play ");
    showFrames(3.0f);
    Find("Play")->SetActive(false);
    Find("Play")->SetActive(true);
    StepSeconds(1.0f);
    EXPECT_EQ(Tap(), "") << "the window still shows the frame from before it came";
    showFrames(0.38f);
    EXPECT_EQ(Tap(), "") << "the player, who tapped as it was kept back, has not had the moment to see it";
    showFrames(0.42f);
    EXPECT_EQ(Tap(), "Play ");
}

// A time left that steps each second on a control says nothing new of what the control does: once it has begun, the
// control takes the player's taps between its steps.
TEST_F(PressHoldTest, AFigureThatStepsAtAClocksPaceHoldsItsControlOnlyAsItBegins) {
    StepSeconds(3.0f);
    EXPECT_EQ(Tap(), "Play ");
    StepSeconds(0.5f);
    const Handle<Text> left = Find<Text>("Price");
    std::vector<std::string> clicked;
    for (int seconds = 10; seconds > 4; --seconds) {
        left->SetText("0:" + std::string(seconds < 10 ? "0" : "") + std::to_string(seconds));
        const double stepped = Time::PreciseUnscaled();
        StepSeconds(0.1f);
        clicked.push_back(Tap());
        while (Time::PreciseUnscaled() + FrameSeconds / 2 < stepped + 1.0) {
            Step();
        }
    }
    EXPECT_THAT(clicked, testing::ElementsAre("", "", "Play ", "Play ", "Play ", "Play "))
        << "a count that has stepped twice at one pace runs";

    StepSeconds(1.0f);
    EXPECT_EQ(Tap(), "Play ");
    StepSeconds(0.5f);
    left->SetText("0:03");
    EXPECT_EQ(Tap(), "") << "a figure that steps out of its pace changed the control";
}

TEST_F(PressHoldTest, UnderAHoldNoTapClicksAndNoKeyPressesNorDoesAPressThatItCameAfter) {
    StepSeconds(0.4f);
    Ref<PressHold> hold = PressHold::Take({.longestSeconds = 10.0});
    EXPECT_EQ(Tap(), "");
    EXPECT_EQ(Back(), "");
    EXPECT_EQ(Tap(3, [&] { hold->Release(); }), "") << "pressed under the hold, released after it";
    EXPECT_EQ(Tap(), "Play ");

    EXPECT_EQ(Tap(3, [&] { hold = PressHold::Take({.longestSeconds = 0.01}); }), "")
        << "a hold was taken while the finger was down, though it was gone before the finger lifted";
    EXPECT_EQ(Back([&] { hold = PressHold::Take({.longestSeconds = 0.01}); }), "")
        << "a hold was taken between the key and its press";
    EXPECT_EQ(Tap(), "Play ");
}

TEST_F(PressHoldTest, TheSecondTapOfADoubleTapClicksOnlyOnTheScreenOfTheFirst) {
    EXPECT_EQ(Tap() + Tap(), "Play Play ") << "on one screen, a double tap is two taps";
    Find("Window")->SetActive(true);
    EXPECT_EQ(Tap(1, [] {}, "Close"), "") << "the window opened under the second tap of a double tap";
    StepSeconds(0.4f);
    EXPECT_EQ(Tap(1, [] {}, "Close"), "Close ") << "a tap of its own";
    Find("Window")->SetActive(false);
    EXPECT_EQ(Tap(), "") << "the screen uncovered under the second tap";
    StepSeconds(0.4f);
    EXPECT_EQ(Back(), "Play ");
    Find("Window")->SetActive(true);
    Find("Window")->SetActive(false);
    EXPECT_EQ(Back(), "Play ") << "a key twice on one screen";
}

TEST_F(PressHoldTest, AWindowThatComesAsThePlayerTapsTakesNoTapUntilThePlayerCanHaveSeenIt) {
    StepSeconds(2.5f);
    Find("Window")->SetActive(true);
    EXPECT_EQ(Tap(1, [] {}, "Close"), "Close ") << "the player had tapped nothing for a while";
    Find("Window")->SetActive(false);
    StepSeconds(0.5f);

    EXPECT_EQ(Tap(), "Play ");
    StepSeconds(0.5f);
    Find("Window")->SetActive(true);
    EXPECT_EQ(Tap(1, [] {}, "Close"), "") << "it came as the player was tapping the screen under it";
    EXPECT_EQ(Tap(), "Play ") << "the screen under it answers as before";

    // A person's double tap and a person's reading of a window tell the moment: 0.4 s, to within a frame.
    for (const auto& [seconds, clicked] : {std::pair(0.38, ""), std::pair(0.42, "Close ")}) {
        Find("Window")->SetActive(false);
        StepSeconds(0.5f);
        EXPECT_EQ(Tap(), "Play ");
        // Past a double tap's second tap, which the window's own screen would not take either.
        StepSeconds(0.5f);
        Find("Window")->SetActive(true);
        const double came = Time::PreciseUnscaled();
        while (Time::PreciseUnscaled() + FrameSeconds < came + seconds) {
            Step();
        }
        EXPECT_EQ(Tap(1, [] {}, "Close"), clicked) << seconds << " s after it came";
    }
}

TEST_F(PressHoldTest, ACoverThatGoesAgainAndAgainTakesNoMemoryOnceOneHasGone) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer owns the allocator";
#endif
#endif
    // As a bar of the shop's screen goes over its controls and away, many times in a level.
    const auto showAndHide = [this] {
        Find("Cover")->SetActive(true);
        Step(2);
        Find("Cover")->SetActive(false);
        Step(2);
    };
    showAndHide();
    const size_t before = ThisThreadsAllocationCount();
    for (int again = 0; again < 5; ++again) {
        showAndHide();
    }
    EXPECT_EQ(ThisThreadsAllocationCount() - before, 0U) << "where it lay and what it uncovered, in the room kept";
    StepSeconds(0.5f);
    EXPECT_EQ(Tap(), "Play ");
}

TEST_F(PressHoldTest, AHoldEndsAsItIsLetGoDestroyedTimedOutOrAWindowComesOnIfItWaitedForOne) {
    const PressHold::Options untilAWindow{.longestSeconds = 3.0, .endsWithNewCanvas = true};
    Ref<PressHold> hold = PressHold::Take(untilAWindow);
    Find("Screen")->SetActive(false);
    Find("Screen")->SetActive(true);
    EXPECT_TRUE(PressHold::IsAnyHeld()) << "no canvas of its own came";
    Find("Window")->SetActive(true);
    EXPECT_FALSE(PressHold::IsAnyHeld()) << "the window it waited for came";

    hold = PressHold::Take({.longestSeconds = 3.0});
    Find("Window")->SetActive(false);
    Find("Window")->SetActive(true);
    EXPECT_TRUE(PressHold::IsAnyHeld()) << "it did not wait for a window";
    StepSeconds(2.9f);
    EXPECT_TRUE(PressHold::IsAnyHeld());
    hold->Extend(1.0);
    StepSeconds(0.5f);
    EXPECT_TRUE(PressHold::IsAnyHeld()) << "held a second longer from its extension";
    StepSeconds(0.6f);
    EXPECT_FALSE(PressHold::IsAnyHeld()) << "work that never reported its end leaves the screen answering";

    hold = PressHold::Take({.longestSeconds = 3.0});
    hold = nullptr;
    Step();
    EXPECT_FALSE(PressHold::IsAnyHeld()) << "a hold that nobody keeps goes";
    EXPECT_EQ(Tap(), "Play ");
}

} // namespace
} // namespace Quill::Testing
