/*
 * Starts the built program as a child process and judges it from outside, by its exit code, its
 * printed output and the files it leaves. CommandLineFor writes a play script into the test's user
 * folder and builds the arguments, Play adds --headless, and RunToEnd waits for the end and
 * collects the result. Tests that need other content, another user folder or a second copy change
 * those arguments by position, so their order is a contract. WindowTest reuses the same pieces on
 * a virtual display, where xdotool sends the mouse and key events.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Graphics/ImageCodec.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/SourceTree.h"
#include "Support/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>

namespace Quill::Testing {

namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs the built program on a tiny game of its own.
class ProgramTest : public EngineTest {
protected:
    struct Outcome {
        int exitCode = 0;
        std::string output;
    };

    // Callers rely on the places in this list: 2 is the content folder, 4 the user folder, and the
    // script's path comes last until --headless is appended, which makes it size() - 2. Each call
    // overwrites the same test.play, so a test that runs two copies side by side gives the second
    // a script of its own.
    std::vector<std::string> CommandLineFor(const std::string& script) {
        Files::WriteText(UserFolder() + "/test.play", script);
        return {ProgramPath(),
                "--content-dir",
                SourcePath("tests/plays/counter"),
                "--user-dir",
                UserFolder(),
                "--size",
                "270x480",
                "--seed",
                "1",
                "--play",
                UserFolder() + "/test.play"};
    }

    // Waits before it reads the output, so that the text is complete. A program that does not end
    // by itself must not be run through here.
    Outcome RunToEnd(const std::vector<std::string>& arguments) {
        ChildProcess process(arguments, UserFolder() + "/output");
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }

    // For plays on the counter content without a window. A test with its own content builds its
    // arguments from CommandLineFor instead.
    Outcome Play(const std::string& script) {
        std::vector<std::string> arguments = CommandLineFor(script);
        arguments.emplace_back("--headless");
        return RunToEnd(arguments);
    }
};

TEST_F(ProgramTest, APlayGoesThroughTheRealHitTests) {
    const Outcome outcome = Play(R"(
        # The cover takes this one.
        tap Covered
        expect-text Sign Closed
        tap Canvas/Open
        expect-text Sign "We are open"   # with a remark
        drag Potion Patron
        wait-for Served 0
        wait 0.1
        tree
        quit
        tap Nothing
    )");
    // The script's last line would fail, since no object is called Nothing. An exit code of 0
    // therefore also proves that quit ends the play there and counts as a pass.
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    // The line break in the expected text pins the end of the line, so the sign reads this and
    // nothing more.
    EXPECT_THAT(outcome.output, HasSubstr("Canvas/Sign \"We are open\"\n"));
    EXPECT_THAT(outcome.output, Not(HasSubstr("Named")));
}

TEST_F(ProgramTest, APointIsCountedAsOnAScreenshot) {
    // The folder does not exist yet and its name has a space: the program has to make it, and the
    // script has to quote the path.
    const std::string picture = UserFolder() + "/new folder/shot.png";
    // The lines end in a carriage return and a line feed, and the last has no ending at all; both
    // must be read like plain lines.
    const Outcome outcome = Play("tap 20,10\r\nwait-for Opened\r\nwait 0.5\r\nscreenshot \"" + picture + "\"");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

    // Decoding happens in this process, which needs the image codec's port set up before GetPort
    // can hand it out.
    Host::ProvideDrawingPorts();
    const Bitmap shot = GetPort<IImageCodec>().Decode(Files::ReadBytes(picture));
    EXPECT_EQ(shot.Height(), 480);
    // The pixel is read at the very point that was tapped. Were taps counted from the bottom,
    // 20,10 would land on row 469 of the 480 in the picture, and the two would disagree.
    EXPECT_EQ(shot.At(20, 10).r, 0xff);
    EXPECT_EQ(shot.At(20, 100).r, 0x20);
}

TEST_F(ProgramTest, RandomTapsFindWhatIsLiveAndRepeatWithTheSeed) {
    // A limit of 0 gives no time to appear: both objects must be there already when the 300 taps
    // are over.
    const std::string script = "random-taps 300\nwait-for Opened 0\nwait-for Served 0\ntree";
    const Outcome outcome = Play(script);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    // Both runs get seed 1 from CommandLineFor, so the whole output, with the tree at its end,
    // must match to the letter.
    EXPECT_EQ(Play(script).output, outcome.output);
}

TEST_F(ProgramTest, AFailureNamesItsLineAndStopsThePlay) {
    // Pairs of a command that must fail and the complaint expected after the file and line. They
    // cover targets that are unknown, inactive, off screen or without text, waits that run out,
    // and commands that cannot be read. For a path that is found only in part, the complaint also
    // names the part that did appear.
    const std::pair<std::string, std::string> cases[] = {
        {"tap Nothing", "\"Nothing\" names no object"},
        {"tap Served", "\"Served\" is not active"},
        {"drag Potion Cellar", "\"Cellar\" is not on screen"},
        {"tap 10,9999", "\"10,9999\" is not on screen"},
        {"wait-for Served 0.5", "\"Served\" did not appear within 0.5 s"},
        {"wait-for Canvas/Sign/Shine 0.5", "\"Canvas/Sign/Shine\" did not appear within 0.5 s (\"Canvas/Sign\" did)"},
        {"expect-text Sign Open", "\"Sign\" reads \"Closed\", not \"Open\""},
        {"expect-text Potion Open", "\"Potion\" has no text"},
        {"screenshot /dev/null/shot.png", ""},
        {"jump", "there is no command \"jump\""},
        {"drag Potion", "expected drag TARGET TARGET"},
        {"hold Served 1", "\"Served\" is not active"},
        {"hold Potion", "expected hold TARGET SECONDS"},
        {"wait nan", "\"nan\" is not a time"},
        {"random-taps 2.5", "\"2.5\" is not a count"},
        {"tap \"Open", "a quotation mark is not closed"},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = Play("wait 0\n\n" + command + "\ntree");
        EXPECT_EQ(outcome.exitCode, 1) << command;
        EXPECT_THAT(outcome.output, HasSubstr("test.play, line 3: " + complaint));
        EXPECT_THAT(outcome.output, Not(HasSubstr("Canvas/Cover")));
    }
}

TEST_F(ProgramTest, AnErrorInTheLogFailsAPlayThatPassed) {
    Files::WriteText(UserFolder() + "/content/project.json", R"({"scenes": ["Bad"]})");
    // The component's name is unknown on purpose: it puts an error in the log, while the shelf
    // itself still appears and satisfies the wait.
    Files::WriteText(UserFolder() + "/content/Bad.json", R"({"/Shelf": {"NoSuchComponent": {}}})");
    std::vector<std::string> arguments = CommandLineFor("wait-for Shelf");
    arguments[2] = UserFolder() + "/content";
    arguments.emplace_back("--headless");
    const Outcome outcome = RunToEnd(arguments);
    EXPECT_EQ(outcome.exitCode, 1);
    // No script line is blamed, so the exit code of 1 comes from the logged error and not from the
    // play.
    EXPECT_THAT(outcome.output, Not(HasSubstr("test.play")));
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoWithAnExitCodeOfItsOwn) {
    // Without the runtime folder either, where the Wayland library would complain that it has nowhere to look.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"}) {
        // The child inherits this process's environment, so the variables have to go here before
        // it is started.
        unsetenv(variable);
    }
    // CommandLineFor leaves out --headless, so this run does ask for a window.
    const Outcome outcome = RunToEnd(CommandLineFor("tree"));
    // 3 stands apart from the 1 of a failed play or refused content, and from the 2 for a default
    // user folder that cannot be made.
    EXPECT_EQ(outcome.exitCode, 3) << outcome.output;
    EXPECT_EQ(outcome.output, "fizzwick: There is no display to open a window on; --headless runs without one.\n")
        << "the game's one sentence, and nothing before it";
}

TEST_F(ProgramTest, APressOnANameThatTwoObjectsBearNamesBothAndPressesNeither) {
    // Two shown panels with a Close each, and a hidden third.
    Files::WriteText(UserFolder() + "/content/project.json", R"({"scenes": ["Panels"]})");
    // Each Close writes its own panel's name on the sign, so the sign's text tells which of them
    // was pressed. The one in the inactive panel must not be counted among the objects named.
    Files::WriteText(UserFolder() + "/content/Panels.json", R"json({
        "/Events": {"EventSystem": {}},
        "/Canvas": {
            "Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {},
            "/Shelf": {"anchor": "top", "size": [400, 200],
                       "/Close": {"anchor": "fill", "Image": {}, "Button": {"onClick": "/Canvas/Sign:SetText('Shelf')"}}},
            "/Till": {"anchor": "bottom", "size": [400, 200],
                      "/Close": {"anchor": "fill", "Image": {}, "Button": {"onClick": "/Canvas/Sign:SetText('Till')"}}},
            "/Cellar": {"active": false, "/Close": {"Image": {}}},
            "/Sign": {"size": [600, 100], "Text": "Open"}
        }
    })json");
    // Like Play, but with the content folder at place 2 swapped for the one written above.
    const auto play = [&](const std::string& script) {
        std::vector<std::string> arguments = CommandLineFor(script);
        arguments[2] = UserFolder() + "/content";
        arguments.emplace_back("--headless");
        return RunToEnd(arguments);
    };
    for (const char* command : {"tap Close", "hold Close 0.1", "drag Close Sign"}) {
        const Outcome outcome = play(std::string("wait 0.1\n") + command + "\ntree");
        EXPECT_EQ(outcome.exitCode, 1) << command;
        EXPECT_THAT(outcome.output,
                    HasSubstr("test.play, line 2: \"Close\" names 2 objects, Canvas/Shelf/Close and Canvas/Till/Close"))
            << command;
        EXPECT_THAT(outcome.output, Not(HasSubstr("Canvas/Sign")));
    }

    // Part of the path is enough to settle which one is meant, and the sign confirms that it was
    // the till's button.
    const Outcome outcome = play("wait 0.1\ntap Till/Close\nexpect-text Sign Till");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

TEST_F(ProgramTest, ContentThatCannotStartEndsTheProgramAtOnceNamingTheFile) {
    // A scene that loads, for the cases in which the mistake lies somewhere else.
    const std::string shop = R"({"/Canvas": {"Canvas": {}, "/Sign": {"size": [600, 100], "Text": "Closed"}}})";
    const std::string broken = "{\n  \"/Canvas\": {\"Canvas\": {},\n}}";
    // A name of any length is quoted as a line's worth of it.
    const std::string longName(100'000, 'S');
    // A long name is cut to its first 80 characters, followed by its full size in bytes.
    const std::string quotedName = std::string(80, 'S') + "... (100000 bytes)";
    // One broken content folder: the files to write, by path within the folder, and how the
    // program's sentence must begin. The mark {folder} in the complaint is replaced by the run's
    // real path.
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> files;
        std::string complaint;
    };
    // The columns point just past the text that was read. For the unfinished object, the 12
    // characters up to the space after the colon give column 13; for the endless text, 10
    // characters and 100,000 letters give column 100011. There the quoted piece opens with two
    // quotation marks, so 78 letters fill the 80 characters, and the 100,000 letters with three
    // marks make 100,003 bytes. In a reference such as @config/prices:Table, the part after the
    // colon does not belong to the file's name.
    const Case cases[] = {
        {"empty", {}, "There is no {folder}/project.json, which lists the scenes of the game."},
        {"no scene", {{"project.json", R"({"scenes": []})"}}, "{folder}/project.json lists no scene to start with."},
        {"first scene missing",
         {{"project.json", R"({"scenes": ["Shop"]})"}},
         "{folder}/project.json starts with the scene \"Shop\", and there is no {folder}/Shop.json."},
        {"first scene broken",
         {{"project.json", R"({"scenes": ["Shop"]})"}, {"Shop.json", broken}},
         "{folder}/Shop.json: parse error at line 3, column 1: syntax error while parsing object key"},
        {"later scene broken",
         {{"project.json", R"({"scenes": ["Shop", "", "Attic"]})"}, {"Shop.json", shop}, {"Attic.json", broken}},
         "{folder}/Attic.json: parse error at line 3, column 1"},
        {"first scene with a name longer than a line missing",
         {{"project.json", R"({"scenes": [")" + longName + R"("]})"}},
         "{folder}/project.json starts with the scene \"" + quotedName + "\", and there is no {folder}/" + quotedName +
             "."},
        {"configuration with a key longer than a line repeated",
         {{"project.json", R"({"scenes": ["Shop"]})"},
          {"Shop.json", shop},
          {"config/balance.json", R"({")" + longName + R"(": 1, ")" + longName + R"(": 2})"}},
         "{folder}/config/balance.json: the key \"" + quotedName + "\" is repeated"},
        {"configuration with a text that never ends",
         {{"project.json", R"({"scenes": ["Shop"]})"},
          {"Shop.json", shop},
          {"config/balance.json", R"({"note": ")" + longName}},
         "{folder}/config/balance.json: parse error at line 1, column 100011: syntax error while parsing value - "
         "invalid string: missing closing quote; last read: '\"" +
             std::string(78, 'S') + "... (100003 bytes)"},
        {"later scene missing",
         {{"project.json", R"({"scenes": ["Shop", "Cellar"]})"}, {"Shop.json", shop}},
         "{folder}/project.json lists the scene \"Cellar\", and there is no {folder}/Cellar.json."},
        {"configuration broken",
         {{"project.json", R"({"scenes": ["Shop"]})"},
          {"Shop.json", shop},
          {"config/game.json", R"({"balance": "@config/balance"})"},
          {"config/balance.json", R"({ "broken": )"}},
         "{folder}/config/balance.json: parse error at line 1, column 13"},
        {"configuration missing",
         {{"project.json", R"({"scenes": ["Shop"]})"},
          {"Shop.json", shop},
          {"config/game.json", R"({"shop": {"balance": ["@config/balance"]}})"}},
         "{folder}/config/game.json names \"@config/balance\", and there is no {folder}/config/balance.json."},
        {"configuration that a scene names missing",
         {{"project.json", R"({"scenes": ["Shop"]})"},
          {"Shop.json", R"({"/Till": {"Till": {"prices": "@config/prices:Table"}}})"}},
         "{folder}/Shop.json names \"@config/prices\", and there is no {folder}/config/prices.json."},
        // A scene is read through without its tree, and the text that reading declines is parsed whole: a mistake
        // after a missing configuration is still the one named, and a key with an escape still finds it missing.
        {"scene broken after the configuration that it names is missing",
         {{"project.json", R"({"scenes": ["Shop"]})"},
          {"Shop.json", "{\"/Till\": {\"Till\": {\"prices\": \"@config/prices\"}},\n}"}},
         "{folder}/Shop.json: parse error at line 2, column 1: syntax error while parsing object key"},
        {"configuration that a scene with an escaped key names missing",
         {{"project.json", R"({"scenes": ["Shop"]})"},
          {"Shop.json", R"({"/Ti\u006cl": {"Till": {"prices": "@config/prices:Table"}}})"}},
         "{folder}/Shop.json names \"@config/prices\", and there is no {folder}/config/prices.json."},
    };
    int run = 0;
    for (const Case& c : cases) {
        // A fresh folder for each case, content1, content2 and so on, so that no file of an
        // earlier case can hide a missing one.
        const std::string folder = Format("{0}/content{1}", UserFolder(), ++run);
        // Made for all cases, also those with nothing to put in it, so that the files under config
        // can be written below.
        Files::CreateFolder(folder + "/config");
        for (const auto& [name, text] : c.files) {
            Files::WriteText(folder + "/" + name, text);
        }
        // Without a play and without a window, as a person starts it from a shell.
        const Outcome outcome =
            RunToEnd({ProgramPath(), "--content-dir", folder, "--user-dir", UserFolder() + "/user", "--headless"});
        EXPECT_EQ(outcome.exitCode, 1) << c.name;
        std::string complaint = c.complaint;
        // A complaint can name the folder twice, so the search is repeated until no mark is left.
        // It ends because the path put in does not contain the mark itself.
        for (std::size_t place = complaint.find("{folder}"); place != std::string::npos;
             place = complaint.find("{folder}")) {
            complaint.replace(place, std::string_view("{folder}").size(), folder);
        }
        // Only the beginning is compared, since some complaints here stop before the parser's own
        // explanation does.
        EXPECT_THAT(outcome.output, testing::StartsWith("fizzwick: " + complaint)) << c.name;
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << c.name << ": one line\n" << outcome.output;
        // The limit matters for the cases with a name of 100,000 letters, one of which quotes it
        // twice in a single sentence.
        EXPECT_LT(outcome.output.size(), 600u) << c.name << ": a line's worth";
    }
}

TEST_F(ProgramTest, RandomTapsFailOnAScreenThatHasStoppedAnswering) {
    // A shop whose only button is locked, and which then waits for nothing.
    Files::WriteText(UserFolder() + "/content/project.json", R"({"scenes": ["Locked"]})");
    // The panel's group is not interactable, which locks the button inside it although it is drawn
    // in full size. No tap can therefore change the sign.
    Files::WriteText(UserFolder() + "/content/Locked.json", R"json({
        "/Events": {"EventSystem": {}},
        "/Canvas": {
            "Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {},
            "/Panel": {
                "anchor": "fill", "CanvasGroup": {"interactable": false},
                "/Open": {"size": [400, 200], "Image": {}, "Button": {"onClick": "/Canvas/Sign:SetText('Open')"}}
            },
            "/Sign": {"size": [600, 100], "Text": "Closed"}
        }
    })json");
    // The 400 taps have to last beyond the 30 s after which the program gives up; with too few,
    // the command would simply finish.
    std::vector<std::string> arguments = CommandLineFor("wait 1\nrandom-taps 400\ntree");
    arguments[2] = UserFolder() + "/content";
    arguments.emplace_back("--headless");
    const Outcome outcome = RunToEnd(arguments);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.output, HasSubstr("test.play, line 2: the screen has not answered for 30 s of taps"));
    EXPECT_THAT(outcome.output, Not(HasSubstr("Canvas/Sign")));
}

TEST_F(ProgramTest, ASecondCopyOnTheSameUserFolderSaysSoAndEndsWhileTheFirstPlaysOn) {
    // The tree is the signal that this copy is up, and the long wait keeps it running while the
    // others are tried.
    std::vector<std::string> first = CommandLineFor("tree\nwait 100000");
    first.emplace_back("--headless");
    ChildProcess running(first, UserFolder() + "/first");
    // The second copy may start only after this. Before the first has printed its tree, nothing
    // shows that it already holds the folder.
    ASSERT_TRUE(running.WaitForOutput("Canvas/Sign")) << running.Output();

    Files::WriteText(UserFolder() + "/second.play", "tree");
    std::vector<std::string> second = first;
    // The script's path sits just before --headless. The second copy reads a file of its own, so
    // the first one's script is left alone.
    second[second.size() - 2] = UserFolder() + "/second.play";
    for (const bool isHeadless : {true, false}) {
        if (!isHeadless) {
            // Takes off --headless, the last argument, for the second round: a copy that asks for
            // a window must be refused with the same words.
            second.pop_back();
        }
        const Outcome outcome = RunToEnd(second);
        EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
        // The whole output is compared, so not even a line of the tree may be printed before the
        // refusal.
        EXPECT_EQ(outcome.output,
                  "fizzwick: The game is already running on the user folder " + Paths::Absolute(UserFolder()) + ".\n")
            << "one sentence, and the second copy never starts";
    }
    EXPECT_FALSE(running.HasEnded()) << "the first copy plays on";

    // However the first copy ends, the folder is free for the next one.
    EXPECT_TRUE(running.Kill());
    // The loop's second round removed this, so it goes back on before the last run.
    second.emplace_back("--headless");
    const Outcome next = RunToEnd(second);
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_THAT(next.output, HasSubstr("Canvas/Sign"));
}

// The lock is the folder's own: nothing that becomes of a file in it lets a second copy in, and no link there is
// followed.
TEST_F(ProgramTest, ASecondCopyIsKeptOffTheUserFolderWhateverBecomesOfTheFilesInIt) {
    const std::string lockFile = UserFolder() + "/fizzwick.lock";
    // The link's target lies beside the user folder and does not exist. A program that followed
    // the link while creating its lock file would make it, and that is what gets checked after
    // each case.
    const std::string outside = UserFolder() + "-outside";
    const struct {
        const char* what;
        // Runs before the first copy starts, to put something in the place of the lock file.
        std::function<void()> before;
        // Runs once the first copy has shown that it is up, to change the file beneath it.
        std::function<void()> whileRunning;
    } cases[] = {
        {"the lock file a folder", [&] { Files::CreateFolder(lockFile); }, [] {}},
        {"the lock file a link to nowhere outside", [&] { ASSERT_EQ(symlink(outside.c_str(), lockFile.c_str()), 0); },
         [] {}},
        {"the lock file deleted under the running copy", [] {}, [&] { Files::Delete(lockFile); }},
    };
    std::vector<std::string> first = CommandLineFor("tree\nwait 100000");
    first.emplace_back("--headless");
    Files::WriteText(UserFolder() + "/second.play", "tree");
    std::vector<std::string> second = first;
    second[second.size() - 2] = UserFolder() + "/second.play";
    for (const auto& [what, before, whileRunning] : cases) {
        SCOPED_TRACE(what);
        before();
        ChildProcess running(first, UserFolder() + "/first");
        ASSERT_TRUE(running.WaitForOutput("Canvas/Sign")) << running.Output();
        whileRunning();

        const Outcome outcome = RunToEnd(second);
        EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr("The game is already running on the user folder"));
        EXPECT_FALSE(running.HasEnded()) << "the first copy plays on";
        EXPECT_TRUE(running.Kill());
        EXPECT_FALSE(Files::Exists(outside)) << "the link was not followed";
        // Clears the path for the next case, which has to create something of another kind there.
        // What lies there may be a file, a link or a folder: unlink takes the first two, rmdir the
        // last, and the call that does not fit fails without harm. Removing a link leaves its
        // target, so that is removed by itself.
        unlink(lockFile.c_str());
        rmdir(lockFile.c_str());
        unlink(outside.c_str());
    }
}

// A folder moved away under a running copy and made again from a copy of it is another folder: a second copy starts on
// it, and keeps what it left there, since the first writes nothing once its folder is gone, there or anywhere.
TEST_F(ProgramTest, AFolderMovedAwayUnderARunningCopyIsNeverWrittenByIt) {
    // A folder inside the test's own, so that it can be renamed without moving the scripts and
    // output files that the test still needs.
    const std::string user = UserFolder() + "/user";
    std::vector<std::string> first = CommandLineFor("tree\nwait 100000");
    // Place 4 is the user folder. The second copy's arguments are made from these and so name the
    // same path.
    first[4] = user;
    first.emplace_back("--headless");
    ChildProcess running(first, UserFolder() + "/first");
    ASSERT_TRUE(running.WaitForOutput("Canvas/Sign")) << running.Output();

    // The running copy was started on this path, which from here on leads to a different folder
    // with the same contents.
    std::filesystem::rename(user, user + ".old");
    std::filesystem::copy(user + ".old", user, std::filesystem::copy_options::recursive);
    Files::WriteText(UserFolder() + "/second.play", "tree");
    std::vector<std::string> second = first;
    second[second.size() - 2] = UserFolder() + "/second.play";
    const Outcome outcome = RunToEnd(second);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const std::string progress = R"({"the second copy's": "progress"})";
    // Written by the test in the place of what a second copy would leave. Any write by the first
    // copy to this path would replace it.
    Files::WriteText(user + "/settings.json", progress);

    // The first copy ends as its window is closed, and writes its settings then.
    running.Terminate();
    // The limit keeps the test from hanging, should the first copy not end when it is asked to.
    running.Wait(std::chrono::seconds(60));
    EXPECT_THAT(running.Output(), HasSubstr("The user folder was moved or replaced while the game ran"));
    // Both places are checked: the folder now at the path keeps its settings as they were, and the
    // one moved away has received none.
    EXPECT_EQ(Files::ReadText(user + "/settings.json"), progress);
    EXPECT_FALSE(Files::Exists(user + ".old/settings.json"));
}

/// The same in a real window on a display of its own, worked from outside as a person would.
class WindowTest : public ProgramTest {
protected:
    /// At twice the size of the plays without a window, since no window is smaller than the game's text reads at.
    void Open(const std::string& script) {
        // The display has to be open before the program starts. An ASSERT that fails here leaves
        // only this method, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        _display.emplace(UserFolder() + "/display");
        ASSERT_TRUE(_display->IsOpen());
        std::vector<std::string> arguments = CommandLineFor("tree\n" + script);
        *std::ranges::find(arguments, "270x480") = "540x960";
        _game.emplace(arguments, UserFolder() + "/game");
        ASSERT_TRUE(_game->WaitForOutput("Canvas/Sign")) << _game->Output();
    }

    /// In `commands`, "%1" is the game's window.
    void Xdotool(const std::string& commands) {
        // With --sync the search waits until a matching window is shown, so this also serves to
        // wait for the game's window.
        std::vector<std::string> arguments{"xdotool", "search", "--sync", "--onlyvisible", "--name", "Fizzwick"};
        std::istringstream words(commands);
        // The commands are split at white space, so a single argument cannot contain a space.
        arguments.insert(arguments.end(), std::istream_iterator<std::string>(words), {});
        // The search walks every window of the display, and one that the window manager destroys as it is walked ends
        // the tool in that walk, before it has sent anything: the search is then made again.
        constexpr int Searches = 5;
        Outcome outcome = RunToEnd(arguments);
        // Only a failure of the window walk itself is repeated, at most four times after the first
        // try. Nothing has been sent to the game by then, so no click or key can arrive twice; any
        // other error goes straight to the check below.
        for (int search = 1;
             search < Searches && outcome.exitCode != 0 && outcome.output.find("BadWindow") != std::string::npos &&
             outcome.output.find("X_QueryTree") != std::string::npos;
             ++search) {
            outcome = RunToEnd(arguments);
        }
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    }

    // Declared before the game, and so destroyed after it: the program does not lose its display
    // while it is still running.
    std::optional<VirtualDisplay> _display;
    std::optional<ChildProcess> _game;
};

TEST_F(WindowTest, AnswersRealClicksDragsAndKeys) {
    // The play does the checking: it waits up to 60 s for the effect of each step done from
    // outside, and then reads the name.
    ASSERT_NO_FATAL_FAILURE(Open("wait-for Opened 60\nwait-for Served 60\nwait-for Named 60\nexpect-text Name Mab"));
    // The window is twice the size of the plays without one, so 40,20 here is the point 20,10
    // tapped in the screenshot test. The focus set here also decides where the keys below go.
    Xdotool("windowfocus --sync %1 mousemove --window %1 40 20 click 1");
    // A drag in three parts: press at the left, move with the button down, release at the right.
    Xdotool("mousemove --window %1 126 576 mousedown 1 mousemove --window %1 414 576 mouseup 1");
    Xdotool("mousemove --window %1 270 920 click 1");
    // The x is typed and erased again, so Mab can only come out if Backspace works as well. No
    // window is named, so the keys go to the one that has the focus.
    EXPECT_EQ(RunToEnd({"xdotool", "key", "M", "a", "x", "BackSpace", "b", "Return"}).exitCode, 0);
    EXPECT_EQ(_game->Wait(), 0) << _game->Output();
}

TEST_F(WindowTest, DrawsWithItsOwnRendererWhereSdlsWouldDrawOnTheProcessorUnlessOneIsNamed) {
    // The display's OpenGL is a software rasteriser, as on a machine without a graphics driver.
    const std::string engineDraws = "draws on the processor here";
    // Each case is a prefix that runs the program through env, which changes the variable for that
    // child alone, and whether the engine's own renderer is expected. The two spellings of OpenGL
    // must have the same result.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"env", "-u", "SDL_RENDER_DRIVER"}, true},
        {{"env", "SDL_RENDER_DRIVER=opengl"}, false},
        {{"env", "SDL_RENDER_DRIVER=OpenGL"}, false},
        // SDL takes its OpenGL renderer in place of one that it does not have, which the player did not ask for.
        {{"env", "SDL_RENDER_DRIVER=nosuchdriver"}, true},
    };
    _display.emplace(UserFolder() + "/display");
    ASSERT_TRUE(_display->IsOpen());
    for (const auto& [environment, isEngines] : cases) {
        std::vector<std::string> arguments = environment;
        const std::vector<std::string> game = CommandLineFor("wait-for Sign 60\nquit\n");
        arguments.insert(arguments.end(), game.begin(), game.end());
        // The program is asked for its detailed messages, because the checks below read from them
        // which renderer was taken.
        arguments.emplace_back("--verbose");
        const Outcome outcome = RunToEnd(arguments);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        // With the check after it, this demands exactly one of the two messages: the engine's
        // where its renderer is expected, and SDL's where it is not.
        EXPECT_EQ(outcome.output.find(engineDraws) != std::string::npos, isEngines) << environment.back() << ":\n"
                                                                                    << outcome.output;
        EXPECT_EQ(outcome.output.find("Drawing with SDL's opengl renderer, on the processor") != std::string::npos,
                  !isEngines)
            << environment.back() << ":\n"
            << outcome.output;
    }
}

TEST_F(WindowTest, ShowsTheGamesIcon) {
    _display.emplace(UserFolder() + "/display");
    ASSERT_TRUE(_display->IsOpen());
    // Written by hand because the command line below uses the game's real content, not the counter
    // that CommandLineFor names.
    Files::WriteText(UserFolder() + "/test.play", "wait 60\n");
    ChildProcess game({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(), "--size",
                       "540x960", "--play", UserFolder() + "/test.play"},
                      UserFolder() + "/game");
    // The name is not used; the call is here to wait until the window exists, since xprop does not
    // wait for it.
    Xdotool("getwindowname %1");
    // Has to happen while the game runs, because the property goes away with its window. xprop is
    // given the full title, while xdotool's search is content with a part of it.
    const Outcome icon = RunToEnd({"xprop", "-name", "Fizzwick 2", "_NET_WM_ICON"});
    game.Terminate();
    // The game was ended from outside, so its exit code says nothing about the icon.
    static_cast<void>(game.Wait());
    EXPECT_THAT(icon.output, HasSubstr("Icon (128 x 128)")) << "a panel or a switcher of windows scales it down";
}

TEST_F(WindowTest, KeepsDrawingTheWindowThatItHasWhereTheDisplayDoesNotGiveItTheWholeScreen) {
    struct Case {
        std::string name;
        // Once started, the window manager stays for the rest of the loop, so the cases without
        // one have to come first.
        bool hasWindowManager;
        // True passes --fullscreen at the start; false sends F11 to the running window.
        bool startsOnTheWholeDisplay;
        // The width expected in the screenshot: 540 if the window keeps the size it asked for,
        // 1280 if it got the whole display.
        int drawnWidth;
    };
    // The virtual display is 1280 by 1024; without a window manager nobody gives a window the whole of it.
    const Case cases[] = {
        {"--fullscreen without a window manager", false, true, 540},
        {"F11 without a window manager", false, false, 540},
        {"--fullscreen under a window manager", true, true, 1280},
    };
    _display.emplace(UserFolder() + "/display");
    ASSERT_TRUE(_display->IsOpen());
    std::optional<ChildProcess> windowManager;
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& test = cases[index];
        if (test.hasWindowManager && !windowManager) {
            windowManager.emplace(std::vector<std::string>{"openbox"}, UserFolder() + "/openbox");
            // Once it manages the display, it names its own window on the root.
            Outcome check;
            // Asks again until the property holds a window. The loop also stops if the window
            // manager ends, which the assertion below then reports with its output.
            do {
                check = RunToEnd({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
            } while (check.output.find("window id") == std::string::npos && !windowManager->HasEnded());
            ASSERT_FALSE(windowManager->HasEnded()) << windowManager->Output();
        }
        const std::string picture = UserFolder() + "/" + std::to_string(index) + ".png";
        // The wait lets the change of size be settled, or be given up, before the picture is
        // taken.
        std::vector<std::string> arguments = CommandLineFor("wait-for Sign 60\nwait 4\nscreenshot " + picture);
        *std::ranges::find(arguments, "270x480") = "540x960";
        if (test.startsOnTheWholeDisplay) {
            arguments.emplace_back("--fullscreen");
        }
        ChildProcess game(arguments, UserFolder() + "/game");
        if (!test.startsOnTheWholeDisplay) {
            Xdotool("windowfocus --sync %1 key F11");
        }
        EXPECT_EQ(game.Wait(std::chrono::seconds(120)), 0) << test.name << ":\n" << game.Output();
        // The notice must appear in the cases without a window manager, and must be absent where
        // the window did get the screen.
        EXPECT_EQ(game.Output().find("has not given the window the whole screen") != std::string::npos,
                  !test.hasWindowManager)
            << test.name << ":\n"
            << game.Output();
        Host::ProvideDrawingPorts();
        const Bitmap shot = GetPort<IImageCodec>().Decode(Files::ReadBytes(picture));
        EXPECT_EQ(shot.Width(), test.drawnWidth) << test.name << ": the game draws for the window that it has";
    }
}

TEST_F(WindowTest, ARefusalAtTheStartIsShownInABoxThatWaitsForThePlayerAndIsWrittenOnTheConsoleToo) {
    _display.emplace(UserFolder() + "/display");
    ASSERT_TRUE(_display->IsOpen());
    // This copy holds the user folder for the first case below and must outlive all of them, as
    // the last check confirms.
    std::vector<std::string> first = CommandLineFor("tree\nwait 100000");
    first.emplace_back("--headless");
    ChildProcess running(first, UserFolder() + "/first");
    ASSERT_TRUE(running.WaitForOutput("Canvas/Sign")) << running.Output();
    const std::string counter = SourcePath("tests/plays/counter");
    const std::string empty = UserFolder() + "/empty";
    Files::CreateFolder(empty);
    const std::string home = UserFolder() + "/home";
    // The home is a plain file, so no folder can be made under it and the default user folder has
    // to fail.
    Files::WriteText(home, "");
    // As from the desktop's menu: no play and no --headless.
    const struct {
        // The third command names no --user-dir, and env removes XDG_DATA_HOME and replaces HOME,
        // so the default folder falls under the file made above.
        std::vector<std::string> command;
        int exitCode;
        // The program's sentence without its prefix and line end, which are added in the
        // comparison.
        std::string sentence;
    } cases[] = {
        {{ProgramPath(), "--content-dir", counter, "--user-dir", UserFolder()},
         1,
         "The game is already running on the user folder " + Paths::Absolute(UserFolder()) + "."},
        {{ProgramPath(), "--content-dir", empty, "--user-dir", UserFolder() + "/other"},
         1,
         "There is no " + empty + "/project.json, which lists the scenes of the game."},
        {{"env", "-u", "XDG_DATA_HOME", "HOME=" + home, ProgramPath(), "--content-dir", counter},
         2,
         "the default user folder, " + home + "/.local/share/fizzwick, cannot be made (Cannot create the folder \"" +
             home + "\": File exists); name another with --user-dir"},
    };
    for (const auto& [command, exitCode, sentence] : cases) {
        SCOPED_TRACE(sentence);
        ChildProcess game(command, UserFolder() + "/game");
        // SDL's box names itself in a way that xdotool does not read.
        std::string box;
        // Looks again until the box is found or the program has ended. Without the second
        // condition, a refusal that shows no box would keep the test here for good.
        while (box.empty() && !game.HasEnded()) {
            const Outcome found = RunToEnd({"xwininfo", "-name", "Fizzwick 2"});
            // Cuts the window's number out of the reply, from 0x up to the next space: from
            // "Window id: 0x1a00003 ..." it takes 0x1a00003.
            if (const std::size_t id = found.output.find("0x"); found.exitCode == 0 && id != std::string::npos) {
                box = found.output.substr(id, found.output.find(' ', id) - id);
            }
        }
        ASSERT_FALSE(box.empty()) << "no box\n" << game.Output();
        EXPECT_FALSE(game.HasEnded()) << "the box waits for the player";
        // The box is addressed by its number, given the focus and closed with Return, as the
        // player would do it.
        EXPECT_EQ(RunToEnd({"xdotool", "windowfocus", "--sync", box, "key", "Return"}).exitCode, 0);
        EXPECT_EQ(game.Wait(), exitCode);
        // The whole output is compared: the sentence is printed once, with nothing else around it.
        EXPECT_EQ(game.Output(), "fizzwick: " + sentence + "\n");
    }
    EXPECT_FALSE(running.HasEnded()) << "the first copy plays on";
}

// Being closed from outside differs from the quit command, which ends a play as passed even with
// lines left over. Here a check was still to come, so the exit code must be 1.
TEST_F(WindowTest, APlayThatIsCutShortOfItsChecksFails) {
    ASSERT_NO_FATAL_FAILURE(Open("wait 60\nwait-for Opened"));
    _game->Terminate();
    EXPECT_EQ(_game->Wait(), 1);
    EXPECT_THAT(_game->Output(), HasSubstr("line 3: the game quit before this was checked"));
}

} // namespace

} // namespace Quill::Testing
