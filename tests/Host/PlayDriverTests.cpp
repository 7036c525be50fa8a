#include "Engine/Async/WorkerThread.h"
#include "Engine/IO/Files.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/UI/Text/Text.h"
#include "Host/Play/PlayDriver.h"
#include "Support/EngineTest.h"

#include <chrono>
#include <sstream>
#include <thread>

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

} // namespace
} // namespace Quill::Testing
