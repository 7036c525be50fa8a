/*
 * Drives FrameTimes through its output, an empty path, a file it cannot make and files that refuse
 * its writes. The first test gives it a WorkClock, so that wall times are exact, and reads the
 * file back once the object is gone. The others leave the clock out, since they look only at
 * errors: one thrown by the constructor, or one collected through EngineTest once writing has
 * failed.
 */
#include "Engine/Core/Errors.h"
#include "Host/FrameTimes.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

namespace Quill::Testing {
namespace {

/// A clock that moves only when a test says that work took time.
class WorkClock final : public Host::PacerClock {
public:
    TimePoint Now() const override { return _now; }
    // A moment already past leaves the clock where it is, so a sleep cannot turn time back.
    void SleepUntil(TimePoint when) override { _now = std::max(_now, when); }

    void Pass(std::chrono::microseconds time) { _now += time; }

private:
    TimePoint _now;
};

TEST(FrameTimesTest, WritesALineAFrameWithItsWorkAndThePlaysLine) {
    const TemporaryFolder folder("fizzwick-test");
    const std::string path = folder.Path() + "/frames";
    WorkClock clock;
    {
        // The inner scope ends this object before the file is read, as lines may be held back in
        // its stream until then.
        Host::FrameTimes times(path, clock);
        for (const auto& [frame, work, line] : {std::tuple{1, 4250, 3}, {2, 16000, 0}}) {
            // The wait for a frame's turn is not its work.
            clock.Pass(std::chrono::milliseconds(10));
            times.BeginFrame();
            clock.Pass(std::chrono::microseconds(work));
            times.EndFrame(frame, line);
        }
    }
    std::ifstream file(path);
    std::string header;
    std::getline(file, header);
    EXPECT_EQ(header, "frame cpu_ms wall_ms play_line");
    std::ostringstream wallAndLines;
    int frame = 0;
    double cpu = -1;
    double wall = 0;
    int line = 0;
    while (file >> frame >> cpu >> wall >> line) {
        // WorkClock does not drive processor time, so it is only bounded here and stays out of the
        // string compared below.
        EXPECT_GE(cpu, 0.0) << "frame " << frame;
        wallAndLines << frame << ":" << wall << "@" << line << " ";
    }
    // The ten milliseconds passed before each BeginFrame are left out: 4250 microseconds between
    // the two calls give 4.25, and 16000 give 16.
    EXPECT_EQ(wallAndLines.str(), "1:4.25@3 2:16@0 ");
}

TEST(FrameTimesTest, WithoutAPathNothingIsWrittenAndAFileThatCannotBeMadeIsAnErrorWithItsReason) {
    Host::FrameTimes nowhere("");
    nowhere.BeginFrame();
    nowhere.EndFrame(1, 0);
    const TemporaryFolder folder("fizzwick-test");
    EXPECT_THAT(
        [&] { Host::FrameTimes times(folder.Path() + "/missing/frames"); },
        testing::ThrowsMessage<Engine::IOError>(testing::EndsWith("/missing/frames: No such file or directory")));
}

class FrameTimesWritesTest : public EngineTest {};

TEST_F(FrameTimesWritesTest, AFileThatRefusesItsWritesIsToldOfOnceWithTheReason) {
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {{"/dev/full", "No space left on device"}, {"/proc/self/status", "Invalid argument"}};
    for (const auto& [path, reason] : cases) {
        {
            Host::FrameTimes times(path);
            // Far more than the stream holds back before it writes.
            for (int frame = 1; frame <= 2000; ++frame) {
                times.BeginFrame();
                times.EndFrame(frame, 0);
            }
        }
        // Taken after the scope has closed, so an error told at the end would count too: 2000
        // frames must still add up to one.
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << path;
        EXPECT_THAT(errors[0], testing::HasSubstr(std::string(path) + ": " + reason)) << path;
    }
    {
        // A failure held back until the end is told too.
        Host::FrameTimes times("/dev/full");
        times.BeginFrame();
        times.EndFrame(1, 0);
    }
    EXPECT_TRUE(TookError("Cannot write the frame times to /dev/full: No space left on device"));
}

} // namespace
} // namespace Quill::Testing
