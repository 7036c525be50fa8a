/*
 * Feeds argument lists to the command line parser and checks the options, the exit code and the
 * exact text that it writes. The fixture fills in existing folders and clears the options and both
 * streams before each parse, so one test can parse many times. No exit code means that the game
 * may start, while a code means that it ends there, with success for help and version or with bad
 * usage. Tests that change environment variables save them first and put them back before they
 * end.
 */
#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Host/CommandLine.h"
#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>

#include <pwd.h>
#include <unistd.h>

namespace Quill::Testing {
namespace {

using Host::ExitCode;

class CommandLineTest : public EngineTest {
public:
    /// Names folders that exist, unless `arguments` name their own.
    std::optional<ExitCode> Parse(std::vector<std::string> arguments) {
        // The flags go in front, so the test's own arguments keep their order and stay last: `-x`
        // alone becomes `--content-dir`, folder, `--user-dir`, folder, `-x`.
        for (const std::string flag : {"--user-dir", "--content-dir"}) {
            if (std::ranges::count(arguments, flag) == 0) {
                arguments.insert(arguments.begin(), {flag, UserFolder()});
            }
        }
        // The pointers refer to the strings in `arguments`, so they are gathered only after the
        // last insertion, which could move those strings.
        std::vector<const char*> pointers{"fizzwick"};
        for (const std::string& argument : arguments) {
            pointers.push_back(argument.c_str());
        }
        options = {};
        output.str("");
        errors.str("");
        return Host::ParseCommandLine(pointers, options, output, errors);
    }

    // Returns a copy, because the pointer from `getenv` may not outlive a later change to the
    // variable. An unset variable gives no value, which differs from one set to an empty text.
    static std::optional<std::string> Variable(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    // A variable that was unset is removed again, rather than left empty.
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    Host::LaunchOptions options;
    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(CommandLineTest, ReadsTheFlagsAndMakesTheUserFolder) {
    // Neither `new` nor `saves` exists yet, so the parser has to make both levels.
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
    // The helper resets the options before this second parse, so the name can only come from this
    // flag.
    ASSERT_EQ(Parse({"--frame-times", "frames.txt"}), std::nullopt);
    EXPECT_EQ(options.frameTimesFile, "frames.txt");
}

TEST_F(CommandLineTest, TheCloudIsBesideTheUsualUserFolderUnlessNamed) {
    ASSERT_EQ(Parse({}), std::nullopt);
    // The parse names a user folder of its own, yet the cloud folder still follows the usual place
    // and not that one.
    EXPECT_TRUE(options.cloudFolder.ends_with("/fizzwick-cloud")) << options.cloudFolder;
    EXPECT_EQ(options.account, "");
    ASSERT_EQ(Parse({"--cloud-dir", UserFolder() + "/cloud", "--account", "alice"}), std::nullopt);
    EXPECT_EQ(options.cloudFolder, UserFolder() + "/cloud");
    EXPECT_EQ(options.account, "alice");
}

TEST_F(CommandLineTest, TheTimeIsUtcWhateverTheMachinesZone) {
    // With the clock five hours off UTC, a time without a zone would come out wrong if it were
    // read as local. All three texts mean 09:00 UTC, the last because 10:00 at +01:00 is an hour
    // earlier in UTC.
    Global<WallClock>().SetUtcOffset(TimeSpan::FromHours(5));
    for (const std::string time : {"2030-01-31T09:00:00Z", "2030-01-31T09:00:00", "2030-01-31T10:00:00+01:00"}) {
        ASSERT_EQ(Parse({"--now", time}), std::nullopt) << time;
        EXPECT_EQ(options.now, DateTime(2030, 1, 31, 9)) << time;
    }
}

TEST_F(CommandLineTest, AMistakeGivesOneLineThatNamesItAndPointsToTheHelp) {
    // Outside the test's user folder, as a user folder named on the command line lies outside every folder that the
    // game has opened.
    const TemporaryFolder scratch("fizzwick-command-line");
    // An ordinary file, given below as the user folder, stands where a folder would have to be.
    const std::string file = scratch.Path() + "/file";
    Files::WriteText(file, "");
    const std::vector<std::string> mistakes[] = {
        {"--sound"},
        {"-x"},
        {"stray"},
        {"--size"},
        {"--size", "540"},
        {"--size", "0x960"},
        {"--size", "540x960x2"},
        {"--size", "99999x960"},
        {"--seed", "7.5"},
        {"--seed", "-1"},
        // Beside a request for the help or the version, which a mistake does not pass unseen.
        {"--version", "--sound"},
        {"--help", "--sound"},
        {"--now", "tomorrow"},
        {"--content-dir", "/no/such/folder"},
        {"--play", "/no/such.play"},
        {"--user-dir", file},
        // Near the calendar's ends, where the game's own sums of days would leave it.
        {"--now", "0001-01-01T00:30:00+01:00"},
        {"--now", "0001-01-01T00:00:00Z"},
        {"--now", "9999-07-01T00:00:00Z"},
        {"--now", "9999-12-31T23:59:59Z"},
    };
    // The last argument of each list is the part that the message must name: the value where one
    // was given, otherwise the flag itself. A new entry has to keep to that order.
    for (const std::vector<std::string>& arguments : mistakes) {
        EXPECT_EQ(Parse(arguments), ExitCode::BadUsage) << arguments.back();
        EXPECT_THAT(errors.str(), testing::HasSubstr(arguments.back()));
        EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1) << errors.str();
        EXPECT_TRUE(errors.str().ends_with(" (fizzwick --help lists the flags)\n")) << errors.str();
    }
    // This reads the message left by the last entry of the list, which therefore has to be a time
    // outside the allowed range.
    EXPECT_THAT(errors.str(), testing::HasSubstr("from 1970-01-01T00:00:00Z to 9999-06-30T23:59:59Z"));
    Parse({"--size", "99999x960"});
    EXPECT_THAT(errors.str(), testing::HasSubstr("each side from 1 to 8192")) << "the range of a size";
    Parse({"--seed", "-1"});
    EXPECT_THAT(errors.str(), testing::HasSubstr("a whole number from 0 to 18446744073709551615"))
        << "the seed's range";
}

TEST_F(CommandLineTest, AUsualFolderThatCannotBeMadeIsRefusedNamingItAndTheFlagThatMendsItWithoutBlamingAFlag) {
    // Outside the test's user folder, as a home lies outside every folder that the game has opened.
    const TemporaryFolder scratch("fizzwick-command-line");
    // The home is a file, so no folder can be made beneath it.
    const std::string home = scratch.Path() + "/file";
    Files::WriteText(home, "");
    const std::optional<std::string> wasHome = Variable("HOME");
    const std::optional<std::string> wasDataHome = Variable("XDG_DATA_HOME");
    setenv("HOME", home.c_str(), 1);
    // Without this variable the default user folder is derived from `HOME`, as the expected path
    // shows.
    unsetenv("XDG_DATA_HOME");
    const std::string content = UserFolder();
    // The parser is called directly, since `Parse` would add `--user-dir` and the default folder
    // would never be tried.
    const std::vector<const char*> arguments{"fizzwick", "--content-dir", content.c_str()};
    std::string refusal;
    // The refusal is caught and kept, so that the environment is restored before anything is
    // checked. If nothing is thrown, the text stays empty and the comparison fails.
    try {
        Host::ParseCommandLine(arguments, options, output, errors);
    } catch (const Host::StartRefusal& error) {
        refusal = error.what();
    }
    Restore("HOME", wasHome);
    Restore("XDG_DATA_HOME", wasDataHome);
    EXPECT_EQ(refusal, "the default user folder, " + home +
                           "/.local/share/fizzwick, cannot be made (Cannot create the "
                           "folder \"" +
                           home + "\": File exists); name another with --user-dir");
    EXPECT_EQ(errors.str(), "") << "the one sentence is the caller's to show";
}

TEST_F(CommandLineTest, AnEmptyValueIsRefusedByEveryFlagThatTakesOne) {
    for (const std::string flag : {"--user-dir", "--content-dir", "--size", "--play", "--seed", "--now", "--screen",
                                   "--cloud-dir", "--account", "--report-endpoint", "--frame-times"}) {
        // The helper sees that the flag is present and adds no folder for it, so the empty value
        // reaches the parser even for the two folder flags.
        EXPECT_EQ(Parse({flag, ""}), ExitCode::BadUsage) << flag;
        EXPECT_EQ(errors.str(),
                  "fizzwick: " + flag + ": expected a value, not an empty text (fizzwick --help lists the flags)\n");
    }
}

TEST_F(CommandLineTest, WithoutAHomeInTheEnvironmentTheAccountsHomeHoldsTheGamesFolders) {
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account != nullptr && account->pw_dir != nullptr);
    // The account's home is copied into this path at once, so later lookups of the account cannot
    // change what is expected.
    const std::string cloud = Paths::Join(account->pw_dir, ".local/share/fizzwick-cloud");
    const std::optional<std::string> home = Variable("HOME");
    const std::optional<std::string> dataHome = Variable("XDG_DATA_HOME");
    unsetenv("XDG_DATA_HOME");
    // Unset, empty and relative homes are all passed over in favour of the account's home. A
    // relative one would otherwise put the folder wherever the game was started.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        if (value != nullptr) {
            setenv("HOME", value, 1);
        } else {
            unsetenv("HOME");
        }
        // `Parse` names the user folder itself, so the cloud folder is what shows which home was
        // used. The check does not end the test on failure, so the variables are still restored
        // below.
        EXPECT_EQ(Parse({}), std::nullopt) << errors.str();
        EXPECT_EQ(options.cloudFolder, cloud) << "never under the folder that the game was started in";
    }
    Restore("HOME", home);
    Restore("XDG_DATA_HOME", dataHome);
}

TEST_F(CommandLineTest, HelpAndVersionSucceedWithoutStarting) {
    for (const std::string flag : {"--help", "-h"}) {
        // The help goes to the output stream with a code for success, so asking for it does not
        // count as a mistake.
        EXPECT_EQ(Parse({flag}), ExitCode::Success) << errors.str();
        EXPECT_THAT(output.str(), testing::HasSubstr("--play FILE")) << flag;
        EXPECT_THAT(output.str(), testing::HasSubstr("play file are described in docs/input.md")) << flag;
    }
    EXPECT_EQ(Parse({"--version"}), ExitCode::Success);
    EXPECT_THAT(output.str(), testing::MatchesRegex("fizzwick [0-9.]+\n"));
    // Each parse clears the streams, so this covers only the request for the version.
    EXPECT_EQ(errors.str(), "");
}

} // namespace
} // namespace Quill::Testing
