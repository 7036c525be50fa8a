/*
 * Starts the real game in child processes on content or user folders that are spoilt beforehand,
 * and checks the exit code and the printed text. For the tables of cases, Start copies the shipped
 * content, lets the case spoil the copy or the user folder, plays a short wait and swaps the run's
 * own paths for placeholders, so that the expected sentences can be constants. Two tests start the
 * game themselves: one on a user folder whose path is too long, one while the system fails a
 * single look at that folder. Spoilt content must end the start with code 1, while a spoilt file
 * of the player's must not stop the play.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/Files.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace Quill::Testing {

namespace {

using testing::HasSubstr;
using testing::Not;

/// Starts the game on a copy of the content that ships, spoilt in one way, and on a user folder that may be spoilt too.
class BrokenStartUpTest : public EngineTest {
protected:
    struct Outcome {
        int exitCode = 0;
        std::string output;
    };

    // One row of a table. The spoil function runs when both folders exist and the game has not
    // started yet. The complaint is written with {content} and {user} where the run's paths stand,
    // and without the newline at the end, which the first table's test adds before it compares the
    // whole output.
    struct Case {
        std::string name;
        std::function<void(const std::string& content, const std::string& user)> spoil;
        std::string complaint;
    };

    // The number is raised once, in the first path, and reused for the user folder and the output,
    // so the first case gets content1, user1 and output1. No case can then see what an earlier one
    // has spoilt, and the content in the source tree is never touched.
    Outcome Start(const Case& c) {
        const std::string content = Format("{0}/content{1}", UserFolder(), ++_run);
        const std::string user = Format("{0}/user{1}", UserFolder(), _run);
        std::filesystem::copy(SourcePath("content"), content, std::filesystem::copy_options::recursive);
        // Made before the case spoils anything, because one case puts a pipe at Data/save_0.dat
        // and mkfifo does not make missing parent folders.
        Files::CreateFolder(user + "/Data");
        c.spoil(content, user);
        Files::WriteText(UserFolder() + "/wait.play", "wait 1");
        ChildProcess process({ProgramPath(), "--content-dir", content, "--user-dir", user, "--headless", "--play",
                              UserFolder() + "/wait.play"},
                             Format("{0}/output{1}", UserFolder(), _run));
        // The limit matters for the cases with a pipe: a plain open of a pipe for reading blocks
        // until somebody opens it for writing, which nobody does here, so a game that tried it
        // would hang.
        const int exitCode = process.Wait(std::chrono::seconds(60));
        std::string output = process.Output();
        // Each search starts again from the front of the text. It comes to an end because the
        // placeholder holds no slash and so can never form the path anew.
        for (std::size_t place = output.find(content); place != std::string::npos; place = output.find(content)) {
            output.replace(place, content.size(), "{content}");
        }
        for (std::size_t place = output.find(user); place != std::string::npos; place = output.find(user)) {
            output.replace(place, user.size(), "{user}");
        }
        return {exitCode, output};
    }

    /// The English texts of the title and the hub.
    static constexpr std::string_view Screens = "/strings/en/localized_strings/screens.json";

    static void Write(const std::string& path, const std::string& text) { Files::WriteText(path, text); }

    // Whatever stands at the path goes first, since mkfifo fails on a name that is taken. Removing
    // a name that does not exist is no error, so this also serves for stored files that a new user
    // folder does not have yet.
    static void MakePipe(const std::string& path) {
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
    }

private:
    // Starts at 0 for each test, as GoogleTest makes a new fixture for every one.
    int _run = 0;
};

TEST_F(BrokenStartUpTest, WhatTheStartCannotGoWithoutEndsItAtOnceNamingTheFile) {
    const Case cases[] = {
        {"settings with a repeated key",
         [](const std::string& content, const std::string&) {
             // Both entries hold the same value, so nothing but the repetition can be what the
             // game complains of.
             Write(content + "/resources/GameSettings.json",
                   R"({"$type": "GameSettings", "gameSceneSettings": "@resources/GameSceneSettings",
                       "gameSceneSettings": "@resources/GameSceneSettings"})");
         },
         "fizzwick: {content}/resources/GameSettings.json: the key \"gameSceneSettings\" is repeated"},
        {"settings that name settings that are missing",
         [](const std::string& content, const std::string&) {
             std::filesystem::remove(content + "/resources/GameSceneSettings.json");
         },
         "fizzwick: {content}/resources/GameSettings.json names \"@resources/GameSceneSettings\", and there is no "
         "{content}/resources/GameSceneSettings.json."},
        {"no settings",
         [](const std::string& content, const std::string&) { std::filesystem::remove_all(content + "/resources"); },
         "fizzwick: There is no {content}/resources/GameSettings.json, which names the scene settings of the game."},
        {"settings without the scene settings",
         [](const std::string& content, const std::string&) {
             Write(content + "/resources/GameSettings.json", R"({"$type": "GameSettings"})");
         },
         "fizzwick: {content}/resources/GameSettings.json names no scene settings, which the game starts with."},
        {"no texts",
         [](const std::string& content, const std::string&) { std::filesystem::remove_all(content + "/strings"); },
         "fizzwick: There is no folder {content}/strings/en with the texts of the game in its first language."},
        {"a level's price that does not read",
         [](const std::string& content, const std::string&) {
             const std::string path = content + "/config/progression.json";
             std::string text = Files::ReadText(path);
             // The 17 characters replaced are the whole of "requiredXP": 100, namely 12 for the
             // quoted key, 2 for the colon and the space and 3 for the number. The result is still
             // well-formed JSON, so the complaint is about the type of the value. If the shipped
             // file loses this text, find gives npos and replace throws.
             text.replace(text.find("\"requiredXP\": 100"), 17, "\"requiredXP\": \"a hundred\"");
             Write(path, text);
         },
         // Logged as it is read, as every mistake is, and then the end of the start.
         "error: config/progression > data > playerLevels > levels > 1 > requiredXP: expected a whole number but "
         "found text\nfizzwick: {content}/config/progression.json: data > playerLevels > levels > 1 > requiredXP: "
         "expected a whole number but found text"},
        {"a pipe in place of a configuration file",
         [](const std::string& content, const std::string&) { MakePipe(content + "/config/balance.json"); },
         "fizzwick: Cannot open \"{content}/config/balance.json\": It is not a regular file"},
        {"an English strings file missing",
         [](const std::string& content, const std::string&) {
             std::filesystem::remove(content + std::string(Screens));
         },
         "fizzwick: There is no {content}/strings/en/localized_strings/screens.json, the English texts that "
         "{content}/strings/fr/localized_strings/screens.json falls back on."},
        {"an English text that is not UTF-8",
         [](const std::string& content, const std::string&) {
             // The byte 0xFF can never occur in UTF-8. It is the 19th byte of the line: one brace,
             // 12 for the quoted key, a colon, a space, a quote and the two letters come before
             // it, which gives the column in the complaint.
             Write(content + std::string(Screens), "{\"title.play\": \"Pl\xff\xfey\"}");
         },
         "fizzwick: {content}/strings/en/localized_strings/screens.json: parse error at line 1, column 19: syntax "
         "error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"Pl\xff'"},
        {"an English entry that is no text",
         [](const std::string& content, const std::string&) {
             Write(content + std::string(Screens), R"({"title.play": 4})");
         },
         "fizzwick: {content}/strings/en/localized_strings/screens.json: \"title.play\" is no text."},
        {"a pipe in place of an English strings file",
         [](const std::string& content, const std::string&) { MakePipe(content + std::string(Screens)); },
         "fizzwick: Cannot open \"{content}/strings/en/localized_strings/screens.json\": It is not a regular file"},
        {"a device in place of an English strings file",
         [](const std::string& content, const std::string&) {
             // The link cannot be made while the file holds the name. Reading /dev/zero never
             // reaches an end, so the game has to look at what kind of file it is before it reads.
             std::filesystem::remove(content + std::string(Screens));
             std::filesystem::create_symlink("/dev/zero", content + std::string(Screens));
         },
         "fizzwick: Cannot open \"{content}/strings/en/localized_strings/screens.json\": It is not a regular file"},
        {"a name longer than any screen shows, in any language",
         [](const std::string& content, const std::string&) {
             Write(content + "/strings/fr/localized_strings/world.json",
                   R"({"chapter.c01": ")" + std::string(100'000, 'W') + "\"}");
         },
         "fizzwick: {content}/strings/fr/localized_strings/world.json: the text \"chapter.c01\" is 100000 characters "
         "long, more than the 10000 that a screen is made for."},
        {"a strings file past its bound",
         [](const std::string& content, const std::string&) {
             std::string text = "{";
             // An entry takes 13 bytes besides the digits of its number, and the numbers 0 to
             // 99999 have 488890 digits together, which makes 1788890. The opening brace and the
             // 15 bytes of the last entry bring it to the 1788906 of the complaint, so a change to
             // this text changes that number too.
             for (int key = 0; key < 100'000; ++key) {
                 text += Format("\"k{0}\": \"text\", ", key);
             }
             Write(content + std::string(Screens), text + "\"last\": \"text\"}");
         },
         "fizzwick: \"{content}/strings/en/localized_strings/screens.json\" holds 1788906 bytes, more than the "
         "1048576 that such a file ever holds, and is not read"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Start(c);
        EXPECT_EQ(outcome.exitCode, 1) << c.name << "\n" << outcome.output;
        // The whole output is compared, so a second message, a stack of follow-up errors or a line
        // from a later step of the start fails the case as well.
        EXPECT_EQ(outcome.output, c.complaint + "\n") << c.name << ": one sentence, and nothing else";
    }
}

TEST_F(BrokenStartUpTest, AUserFolderWhoseFilesCannotBeNamedIsRefusedAtOnceInOneSentence) {
    // A path of 4,055 bytes leaves room for the folder's own lock, but not for the key files, the store or the saves,
    // each of which failed on its own while the title's Play did nothing.
    std::string user = UserFolder() + "/user";
    // A full turn adds a slash and 250 letters, which stays under the 255 bytes that Linux file
    // systems commonly allow for one name. The last turn adds just what is missing: from 3900
    // bytes it takes a slash and 154 letters, which makes 4055.
    while (user.size() < 4055) {
        user += "/" + std::string(std::min<std::size_t>(250, 4055 - user.size() - 1), 'd');
    }
    Files::WriteText(UserFolder() + "/play.play", "wait-for Title/Play 10\ntap Title/Play\nwait 3");
    ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", user, "--headless",
                          "--play", UserFolder() + "/play.play"},
                         UserFolder() + "/output");
    EXPECT_EQ(process.Wait(std::chrono::seconds(60)), 1);
    const std::vector<std::string> lines = SplitLines(process.Output());
    // Has to be fatal, since the checks below index the first line.
    ASSERT_EQ(lines.size(), 1U) << process.Output();
    EXPECT_THAT(lines[0], HasSubstr("fizzwick: The game cannot keep its files in the user folder "));
    EXPECT_THAT(lines[0], HasSubstr("(4055 bytes): its path of 4055 bytes leaves too little of the 4096"));
}

TEST_F(BrokenStartUpTest, ALookAtTheUserFolderThatTheSystemFailsEndsTheStartCleanlyInASentenceThatNamesTheFolder) {
    const std::string user = UserFolder() + "/player";
    const std::string play = UserFolder() + "/quit.play";
    Files::WriteText(play, "quit");
    for (const int error : {EIO, ESTALE, EACCES, EPERM, ENOMEM}) {
        // How many looks the start takes is known only from running it, so the loop has no bound
        // of its own. If FailLookAt gives 3, the runs for looks 0, 1 and 2 go on to the next, and
        // the run for look 3 is the last.
        for (int look = 0;; ++look) {
            SCOPED_TRACE(Format("{0} at look {1}", std::strerror(error), look));
            // Every run begins with no user folder, so look number n falls at the same point of a
            // first start and not of a later one.
            std::filesystem::remove_all(user);
            ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", user,
                                  "--headless", "--play", play},
                                 UserFolder() + "/output", ChildProcess::Watch::FileChanges);
            const int looks = process.FailLookAt(user, error, look);
            const int exitCode = process.Wait();
            const std::string output = process.Output();
            // A failure of the system is the folder's trouble for now, never the program's: nothing aborts.
            EXPECT_GE(exitCode, 0) << output;
            EXPECT_THAT(output, Not(HasSubstr("terminate called")));
            // Both endings are accepted: the game may cope with the failed look and play the
            // script, or it may give up, but then it has to name the folder.
            if (exitCode != 0) {
                EXPECT_THAT(output, HasSubstr(user)) << "the player hears which folder the game could not reach";
            }
            // Tested after the checks, so the last run is held to them too.
            if (look >= looks) {
                break;
            }
        }
    }
}

TEST_F(BrokenStartUpTest, APipeInPlaceOfAStoredFileIsSetAsideAsUnreadableWithoutWaitingForIt) {
    const Case cases[] = {
        {"settings", [](const std::string&, const std::string& user) { MakePipe(user + "/settings.json"); },
         "error: The stored settings are damaged; they were moved to \"{user}/settings.json.damaged\" and defaults "
         "are used. Cannot open \"{user}/settings.json\": It is not a regular file"},
        {"save", [](const std::string&, const std::string& user) { MakePipe(user + "/Data/save_0.dat"); },
         "Cannot open \"{user}/Data/save_0.dat\": It is not a regular file"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Start(c);
        // The play fails on the error that it logs, once it has played to its end.
        EXPECT_EQ(outcome.exitCode, 1) << c.name << "\n" << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(c.complaint)) << c.name;
        // The sentences that end a refused start begin with this word, so its absence tells the
        // logged error of a stored file from a start that was given up.
        EXPECT_THAT(outcome.output, Not(HasSubstr("fizzwick:"))) << c.name << ": the game went on";
    }
}

} // namespace

} // namespace Quill::Testing
