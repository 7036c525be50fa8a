#include "Engine/Async/WorkerThread.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/IO/Files.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/UI/Text/Text.h"
#include "Host/Play/PlayDriver.h"
#include "Support/EngineTest.h"

#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

namespace Quill::Testing {
namespace {

using Clock = std::chrono::steady_clock;

/// Without a window the game's clock runs far ahead of the real one, while what a play waits for may come from work
/// outside the frame (a worker thread, the network) in real time: a play gives it its time by both clocks, and lets the
/// worker thread finish before each frame.
class PlayDriverTest : public EngineTest {
protected:
    /// Runs the play with a whole second of game time a frame, calling `beforeFrame` before each. Gives whether the
    /// play came to its end.
    bool Play(const std::string& play, const Action<>& beforeFrame) {
        const std::string path = UserFolder() + "/late.play";
        Files::WriteText(path, play);
        std::ostringstream output;
        const Ref<Host::PlayDriver> driver = New<Host::PlayDriver>(path, output);
        const Clock::time_point start = Clock::now();
        FrameLoop& frameLoop = Global<FrameLoop>();
        while (!frameLoop.IsQuitRequested() && Clock::now() - start < std::chrono::seconds(20)) {
            beforeFrame();
            Step(1, 1.0f);
            driver->Advance();
        }
        return frameLoop.IsQuitRequested();
    }

    /// A press: where, across from the left, and when by the game's clock.
    struct Press {
        float x = 0.0f;
        double at = 0.0;
    };

    /// Runs the play in frames of `secondsEach` for `frames` frames at most, calling `beforeFrame` before each, and
    /// gives the presses that it made.
    std::vector<Press> PlayInFrames(const std::string& play, int frames, float secondsEach,
                                    const Action<const std::vector<Press>&>& beforeFrame) {
        const std::string path = UserFolder() + "/paced.play";
        Files::WriteText(path, play);
        std::ostringstream output;
        const Ref<Host::PlayDriver> driver = New<Host::PlayDriver>(path, output);
        std::vector<Press> presses;
        for (int frame = 0; frame < frames && !Global<FrameLoop>().IsQuitRequested(); ++frame) {
            beforeFrame(presses);
            Step(1, secondsEach);
            if (Input::Mouse().Button(MouseButton::Left).wentDown) {
                presses.push_back({std::floor(Input::Mouse().position.x), Time::PreciseNow()});
            }
            driver->Advance();
        }
        return presses;
    }

    /// Sets the status text to "Sent" once `realDelay` has passed on the real clock.
    bool PlayWithLateText(const std::string& play, std::chrono::milliseconds realDelay) {
        const Handle<Text> status = Find<Text>("Status");
        const Clock::time_point start = Clock::now();
        return Play(play, [&] {
            if (Clock::now() - start >= realDelay) {
                status->SetText("Sent");
            }
        });
    }
};

/// Shows the button once a job that takes real time is back from the worker thread.
Task<> ShowAfterSlowJob(Handle<SceneObject> button) {
    co_await RunOnWorkerThreadFor<bool>([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return true;
    });
    button->SetActive(true);
}

TEST_F(PlayDriverTest, ATextThatComesLateInRealTimeIsWaitedForThoughTheGameClockHasRunPastTheLimit) {
    LoadScene(R"({"/Status": {"Text": {"text": "Sending"}}})");
    // Five seconds by either clock; the game's passes them in five frames, long before the text comes.
    EXPECT_TRUE(PlayWithLateText("expect-text Status \"Sent\"\n", std::chrono::milliseconds(50)));
    EXPECT_EQ(Find<Text>("Status")->GetText(), "Sent");
}

// Thirty seconds of the game's clock pass in thirty frames, which took a few milliseconds while the job slept: the
// random taps found nothing to press and ended the play, as they did on a busy machine.
TEST_F(PlayDriverTest, RandomTapsWaitForTheWorkerThreadAsAPlayerWaitsForWhatTheScreenLoads) {
    LoadScene(R"({"/Canvas": {"Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {},
                  "/Next": {"active": false, "size": [100, 100], "Image": {}, "Button": {}}}})");
    Step();
    static_cast<void>(ShowAfterSlowJob(Find("Next")));
    EXPECT_TRUE(Play("random-taps 40\n", [] {}));
    EXPECT_TRUE(Find("Next")->IsActiveSelf());
}

// Frames of a loaded machine, 0.15 s each, make a tap take 0.9 s: a play that waited its pace after each tap fell
// behind the shop by that much at every action.
TEST_F(PlayDriverTest, ThePaceCountsFromWhenTheLastActionBeganOnTheGamesClock) {
    const std::vector<Press> presses =
        PlayInFrames("tap 5,5\npace 1.2\ntap 6,6\npace 1.2\ndrag 7,7 9,9\npace 1.2\ntap 8,8\n", 100, 0.15f,
                     [](const std::vector<Press>&) {});
    ASSERT_EQ(presses.size(), 4u);
    for (std::size_t index = 1; index < 3; ++index) {
        EXPECT_GE(presses[index].at - presses[index - 1].at, 1.2 - 1e-6) << "no sooner than the pace";
        EXPECT_LE(presses[index].at - presses[index - 1].at, 1.2 + 0.15 + 1e-6) << "the tap's own frames included";
    }
    // A drag's frames outlast the pace, and the next tap follows it at once.
    EXPECT_NEAR(presses[3].at - presses[2].at, 18 * 0.15, 0.15 + 1e-6);
}

// A line comes whenever the shop brings it, in the middle of a wait: it is read, a glance and its words at three a
// second, its box tapped at the pace, and the wait begins again. A line that stays up after the tap, one that asks
// for an act, is not read again; the next line, with other words, is.
TEST_F(PlayDriverTest, ALineIsReadWhereverItComesAndItsBoxTappedAtThePace) {
    LoadScene(R"({"/Canvas": {"Canvas": {}, "/Line": {"active": false, "Text": {"text": ""}}}})");
    const Handle<SceneObject> line = Find("Line");
    const auto show = [&](const char* words) {
        line->GetComponent<Text>()->SetText(words);
        line->SetActive(true);
    };
    const std::vector<Press> presses = PlayInFrames("read-lines Line 9,9 1.2\ntap 5,5\nwait 10\ntap 6,6\n", 400, 0.1f,
                                                    [&](const std::vector<Press>& made) {
                                                        const double now = Time::PreciseNow();
                                                        if (now >= 3.0 && now < 3.05) {
                                                            show("One two three four five six");
                                                        } else if (now >= 9.0 && now < 9.05) {
                                                            show("Put it in the cauldron !");
                                                        } else if (made.size() == 2 && now < 9.0) {
                                                            // The first line goes with the tap on its box; the second
                                                            // asks for an act, and stays.
                                                            line->SetActive(false);
                                                        }
                                                    });
    ASSERT_EQ(presses.size(), 4u);
    EXPECT_EQ(presses[0].x, 5.0f);
    EXPECT_EQ(presses[1].x, 9.0f) << "the first line's box";
    // Each press shows in the frame after it is made, as the line does after it comes.
    EXPECT_GE(presses[1].at, 3.0 + 0.5 + 6 / 3.0) << "read, a glance and six words";
    EXPECT_LE(presses[1].at, 3.0 + 0.5 + 6 / 3.0 + 0.3);
    EXPECT_EQ(presses[2].x, 9.0f) << "the second line's box, once";
    EXPECT_GE(presses[2].at, 9.0 + 0.5 + 5 / 3.0) << "a mark that stands alone is no word";
    EXPECT_LE(presses[2].at, 9.0 + 0.5 + 5 / 3.0 + 0.3);
    EXPECT_EQ(presses[3].x, 6.0f);
    EXPECT_NEAR(presses[3].at, presses[2].at + 0.3 + 1.2 + 10, 0.35) << "the tap, the pace, then the whole wait";
}

// A person looks wherever a thing has come, as a patron's coins at whichever counter it stood: a target of
// alternatives is waited for at either, and a press goes to the first of them that is there.
TEST_F(PlayDriverTest, ATargetOfAlternativesStandsForTheFirstOfThemThatIsThere) {
    LoadScene(R"({"/Canvas": {"Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {},
                  "/Left": {"anchor": "bottom-left", "position": [100, 100], "size": [20, 20],
                            "/Pile": {"active": false, "Image": {}}},
                  "/Right": {"anchor": "bottom-left", "position": [300, 100], "size": [20, 20],
                             "/Pile": {"active": false, "Image": {}}}}})");
    const std::vector<Press> presses =
        PlayInFrames("wait-for Left/Pile|Right/Pile 10\ntap Left/Pile|Right/Pile\npace 1.2\n"
                     "wait-for Left/Pile|Right/Pile 10\ntap Left/Pile|Right/Pile\n",
                     100, 0.1f, [&](const std::vector<Press>& made) {
                         if (Time::PreciseNow() >= 2.0 && made.empty()) {
                             Find("Right/Pile")->SetActive(true);
                         }
                         if (made.size() == 1) {
                             Find("Right/Pile")->SetActive(false);
                             Find("Left/Pile")->SetActive(true);
                         }
                     });
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].x, 310.0f) << "the right counter's, which came first";
    EXPECT_GE(presses[0].at, 2.0);
    EXPECT_EQ(presses[1].x, 110.0f) << "then the left one's";
}

} // namespace
} // namespace Quill::Testing
