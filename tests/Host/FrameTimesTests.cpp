#include "Engine/Core/Errors.h"
#include "Host/FrameTimes.h"
#include "Support/TemporaryFolder.h"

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
        EXPECT_GE(cpu, 0.0) << "frame " << frame;
        wallAndLines << frame << ":" << wall << "@" << line << " ";
    }
    EXPECT_EQ(wallAndLines.str(), "1:4.25@3 2:16@0 ");
}

TEST(FrameTimesTest, WithoutAPathNothingIsWrittenAndAFileThatCannotBeMadeIsAnError) {
    Host::FrameTimes nowhere("");
    nowhere.BeginFrame();
    nowhere.EndFrame(1, 0);
    const TemporaryFolder folder("fizzwick-test");
    EXPECT_THROW(Host::FrameTimes(folder.Path() + "/missing/frames"), Engine::IOError);
}

} // namespace
} // namespace Quill::Testing
