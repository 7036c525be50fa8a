#include "Host/Play/PlayScript.h"

#include "Support/EngineTest.h"

namespace Quill::Testing {
namespace {

using Host::PlayVerb;

TEST(PlayScriptTest, FocusAndStandInLinesKeepTheirWords) {
    const std::vector<Host::PlayCommand> commands = Host::ParsePlayScript(
        "focus lost\nfocus gained\nstand-in games sign-in fail  # the next sign-ins fail\nstand-in games sign-out\n");
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].verb, PlayVerb::Focus);
    EXPECT_EQ(commands[1].words, std::vector<std::string>{"gained"});
    EXPECT_EQ(commands[2].verb, PlayVerb::StandIn);
    EXPECT_EQ(commands[2].words, (std::vector<std::string>{"games", "sign-in", "fail"}));
    EXPECT_EQ(commands[3].words, (std::vector<std::string>{"games", "sign-out"}));
}

TEST(PlayScriptTest, AFocusOrStandInLineWithoutItsWordsIsRefused) {
    for (const char* line : {"focus", "focus away", "focus lost now", "stand-in", "stand-in games"}) {
        EXPECT_THROW(Host::ParsePlayScript(line), Host::PlayError) << line;
    }
}

} // namespace
} // namespace Quill::Testing
