#include "Engine/IO/Files.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/UI/Text/Text.h"
#include "Host/Play/PlayDriver.h"
#include "Support/EngineTest.h"

#include <chrono>
#include <sstream>

namespace Quill::Testing {
namespace {

using Clock = std::chrono::steady_clock;

/// Without a window the game's clock runs far ahead of the real one, while what a play waits for may come from work
/// outside the frame (a worker thread, the network) in real time: a play gives it its time by both clocks.
class PlayDriverTest : public EngineTest {
protected:
    /// Runs the play with a whole second of game time a frame, and once `realDelay` has passed on the real clock,
    /// sets the status text to "Sent". Gives whether the play came to its end.
    bool PlayWithLateText(const std::string& play, std::chrono::milliseconds realDelay) {
        const std::string path = UserFolder() + "/late.play";
        Files::WriteText(path, play);
        std::ostringstream output;
        const Ref<Host::PlayDriver> driver = New<Host::PlayDriver>(path, output);
        const Handle<Text> status = Find<Text>("Status");
        const Clock::time_point start = Clock::now();
        FrameLoop& frameLoop = Global<FrameLoop>();
        while (!frameLoop.IsQuitRequested() && Clock::now() - start < std::chrono::seconds(20)) {
            if (Clock::now() - start >= realDelay) {
                status->SetText("Sent");
            }
            Step(1, 1.0f);
            driver->Advance();
        }
        return frameLoop.IsQuitRequested();
    }
};

TEST_F(PlayDriverTest, ATextThatComesLateInRealTimeIsWaitedForThoughTheGameClockHasRunPastTheLimit) {
    LoadScene(R"({"/Status": {"Text": {"text": "Sending"}}})");
    // Five seconds by either clock; the game's passes them in five frames, long before the text comes.
    EXPECT_TRUE(PlayWithLateText("expect-text Status \"Sent\"\n", std::chrono::milliseconds(50)));
    EXPECT_EQ(Find<Text>("Status")->GetText(), "Sent");
}

} // namespace
} // namespace Quill::Testing
