#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/Files.h"
#include "Host/CommandLine.h"
#include "Support/EngineTest.h"

#include <algorithm>
#include <sstream>

namespace Quill::Testing {
namespace {

using Host::ExitCode;

class CommandLineTest : public EngineTest {
public:
    /// Names folders that exist, unless `arguments` name their own.
    std::optional<ExitCode> Parse(std::vector<std::string> arguments) {
        for (const std::string flag : {"--user-dir", "--content-dir"}) {
            if (std::ranges::count(arguments, flag) == 0) {
                arguments.insert(arguments.begin(), {flag, UserFolder()});
            }
        }
        std::vector<const char*> pointers{"fizzwick"};
        for (const std::string& argument : arguments) {
            pointers.push_back(argument.c_str());
        }
        options = {};
        output.str("");
        errors.str("");
        return Host::ParseCommandLine(pointers, options, output, errors);
    }

    Host::LaunchOptions options;
    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(CommandLineTest, ReadsTheFlagsAndMakesTheUserFolder) {
    const std::string saves = UserFolder() + "/new/saves";
    ASSERT_EQ(
        Parse({"--headless", "--size", "540x960", "--seed", "7", "--user-dir", saves, "--screen", "DialogueTester"}),
        std::nullopt);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.firstScreen, "DialogueTester");
    EXPECT_EQ(options.size, (Host::WindowSize{540, 960}));
    EXPECT_EQ(options.seed, 7u);
    EXPECT_TRUE(Files::FolderExists(saves));
    EXPECT_EQ(options.frameTimesFile, "");
    ASSERT_EQ(Parse({"--frame-times", "frames.txt"}), std::nullopt);
    EXPECT_EQ(options.frameTimesFile, "frames.txt");
}

TEST_F(CommandLineTest, TheCloudIsBesideTheUsualUserFolderUnlessNamed) {
    ASSERT_EQ(Parse({}), std::nullopt);
    EXPECT_TRUE(options.cloudFolder.ends_with("/fizzwick-cloud")) << options.cloudFolder;
    EXPECT_EQ(options.account, "");
    ASSERT_EQ(Parse({"--cloud-dir", UserFolder() + "/cloud", "--account", "alice"}), std::nullopt);
    EXPECT_EQ(options.cloudFolder, UserFolder() + "/cloud");
    EXPECT_EQ(options.account, "alice");
}

TEST_F(CommandLineTest, TheTimeIsUtcWhateverTheMachinesZone) {
    Global<WallClock>().SetUtcOffset(TimeSpan::FromHours(5));
    for (const std::string time : {"2030-01-31T09:00:00Z", "2030-01-31T09:00:00", "2030-01-31T10:00:00+01:00"}) {
        ASSERT_EQ(Parse({"--now", time}), std::nullopt) << time;
        EXPECT_EQ(options.now, DateTime(2030, 1, 31, 9)) << time;
    }
}

TEST_F(CommandLineTest, AMistakeGivesOneLineThatNamesIt) {
    Files::WriteText(UserFolder() + "/file", "");
    const std::vector<std::string> mistakes[] = {
        {"--sound"},
        {"stray"},
        {"--size"},
        {"--size", "540"},
        {"--size", "0x960"},
        {"--size", "540x960x2"},
        {"--size", "99999x960"},
        {"--seed", "7.5"},
        {"--now", "tomorrow"},
        {"--content-dir", "/no/such/folder"},
        {"--play", "/no/such.play"},
        {"--user-dir", UserFolder() + "/file"},
    };
    for (const std::vector<std::string>& arguments : mistakes) {
        EXPECT_EQ(Parse(arguments), ExitCode::BadUsage) << arguments.back();
        EXPECT_THAT(errors.str(), testing::HasSubstr(arguments.back()));
        EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1) << errors.str();
    }
}

TEST_F(CommandLineTest, HelpAndVersionSucceedWithoutStarting) {
    EXPECT_EQ(Parse({"--help"}), ExitCode::Success);
    EXPECT_THAT(output.str(), testing::HasSubstr("--play FILE"));
    EXPECT_THAT(output.str(), testing::HasSubstr("play file are described in docs/input.md"));
    EXPECT_EQ(Parse({"--version"}), ExitCode::Success);
    EXPECT_THAT(output.str(), testing::MatchesRegex("fizzwick [0-9.]+\n"));
}

} // namespace
} // namespace Quill::Testing
