#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

#include <cctype>
#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

using testing::HasSubstr;
using testing::Not;

/// One screen as a new player first meets it: the first session played from an empty user folder, then the game
/// started again later that day and the play's screen opened, at a window size.
struct ScreenPlay {
    const char* play;
    const char* size;
};

class ProgramNewPlayerScreensTest : public EngineTest, public testing::WithParamInterface<ScreenPlay> {
protected:
    int Play(const std::string& play, const char* size, const char* now, std::string& output) const {
        const std::string folder = UserFolder() + "/player";
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", folder, "--size",
                              size, "--seed", "1", "--now", now, "--play", SourcePath("tests/plays/" + play),
                              "--headless"},
                             folder + ".output");
        const int exitCode = process.Wait();
        output = process.Output();
        return exitCode;
    }
};

TEST_P(ProgramNewPlayerScreensTest, TheScreenShowsWhatItsPlayExpects) {
    std::string output;
    ASSERT_EQ(Play("first_level.play", "540x960", "2030-03-04T09:00:00Z", output), 0) << output;
    ASSERT_EQ(
        Play(std::string("program/") + GetParam().play + ".play", GetParam().size, "2030-03-04T10:00:00Z", output), 0)
        << output;
    EXPECT_THAT(output, Not(HasSubstr("rror"))) << output;
}

std::string NameOf(const testing::TestParamInfo<ScreenPlay>& info) {
    std::string name;
    bool upper = true;
    for (const char* letter = info.param.play; *letter != '\0'; ++letter) {
        if (*letter == '-') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*letter))) : *letter;
        upper = false;
    }
    return name + (std::string(info.param.size) == "540x960" ? "" : "Landscape");
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgramNewPlayerScreensTest,
                         testing::Values(ScreenPlay{"patron-not-yet-won", "540x960"},
                                         ScreenPlay{"level-list-open-worker-places", "540x960"},
                                         ScreenPlay{"potluck-vouchers", "540x960"},
                                         ScreenPlay{"rank-to-claim", "540x960"},
                                         ScreenPlay{"landscape-hub", "1280x720"}),
                         NameOf);

} // namespace

} // namespace Quill::Testing
