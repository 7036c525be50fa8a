/*
 * Checks how `ParsePlayScript` turns the text of a play into commands, with no scene or engine
 * running. A line becomes one command: its verb, its remaining words in order, and a number such
 * as a pace set apart in `amount`. A line that breaks its verb's form throws `PlayError`.
 */
#include "Host/Play/PlayScript.h"

#include "Support/EngineTest.h"

namespace Quill::Testing {
namespace {

using Host::PlayVerb;

TEST(PlayScriptTest, FocusKeyWheelAndStandInLinesKeepTheirWords) {
    const std::vector<Host::PlayCommand> commands = Host::ParsePlayScript(
        "focus lost\nfocus gained\nstand-in games sign-in fail  # the next sign-ins fail\nstand-in games sign-out\n"
        "key Escape\nwheel Strip/Content left\n");
    // Six lines give six commands. The text after `#` is dropped, so the third holds just its
    // three words.
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands[0].verb, PlayVerb::Focus);
    EXPECT_EQ(commands[1].words, std::vector<std::string>{"gained"});
    EXPECT_EQ(commands[2].verb, PlayVerb::StandIn);
    EXPECT_EQ(commands[2].words, (std::vector<std::string>{"games", "sign-in", "fail"}));
    EXPECT_EQ(commands[3].words, (std::vector<std::string>{"games", "sign-out"}));
    EXPECT_EQ(commands[4].verb, PlayVerb::Key);
    EXPECT_EQ(commands[4].words, std::vector<std::string>{"Escape"});
    EXPECT_EQ(commands[5].verb, PlayVerb::Wheel);
    EXPECT_EQ(commands[5].words, (std::vector<std::string>{"Strip/Content", "left"}));
}

// Lines read may print the texts on screen as each is read; the word comes after the pace.
TEST(PlayScriptTest, ReadLinesKeepsItsPaceAndWhetherItPrintsTheTexts) {
    const std::vector<Host::PlayCommand> commands =
        Host::ParsePlayScript("read-lines Box/Line Box 1.2\nread-lines Box/Line Box 1.5 texts\n");
    ASSERT_EQ(commands.size(), 2u);
    // The pace is taken out of the words, so "texts" comes right after "Box" although the line has
    // 1.2 between them.
    EXPECT_EQ(commands[0].words, (std::vector<std::string>{"Box/Line", "Box"}));
    EXPECT_FLOAT_EQ(commands[0].amount, 1.2f);
    EXPECT_EQ(commands[1].words, (std::vector<std::string>{"Box/Line", "Box", "texts"}));
    EXPECT_FLOAT_EQ(commands[1].amount, 1.5f);
}

// The lines have a word missing, one too many, an unknown one or the wrong order: "key Esc" is
// refused where "key Escape" is taken, and "texts 1.2" where "1.2 texts" is.
TEST(PlayScriptTest, AFocusKeyWheelOrStandInLineWithoutItsWordsIsRefused) {
    for (const char* line :
         {"focus", "focus away", "focus lost now", "stand-in", "stand-in games", "key", "key Esc", "key Enter Space",
          "wheel", "wheel Strip", "wheel Strip sideways", "wheel Strip up 2", "read-lines Box/Line Box",
          "read-lines Box/Line Box 1.2 tree", "read-lines Box/Line Box texts 1.2"}) {
        EXPECT_THROW(Host::ParsePlayScript(line), Host::PlayError) << line;
    }
}

} // namespace
} // namespace Quill::Testing
