/*
 * Plays the settings' play files in the game program and checks what reaches the disk, the log and
 * the network: volumes, language, controls, bug reports and a reset. `SetUp` leaves a saved new
 * game in the user folder. `Play` runs a file that must end with exit code 0, while `Run` reports
 * any outcome, for a play that is meant to fail. Two tests start the child process themselves
 * because they have to act on it while it runs. What a play left on disk can be checked only after
 * `ReadWhatThePlayLeft` has booted a new game on the folder.
 */
#include "Engine/IO/Files.h"
#include "Engine/IO/Settings.h"
#include "Engine/Text/Localization.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/Device/AudioSettingsData.h"
#include "FW2/Core/Save/Device/BugReportData.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/LoopbackHttpServer.h"
#include "Support/SilentServer.h"
#include "Support/SourceTree.h"
#include "Support/VirtualDisplay.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace Quill::Testing {

namespace {

using Request = LoopbackHttpServer::Request;

/// The game itself, playing one of the settings' play files on a saved new game.
class ProgramSettingsTest : public GameTest {
protected:
    void SetUp() override {
        // Requests to this machine must not go through a proxy that the environment names. It is
        // set before a program starts, so that the child can inherit it.
        setenv("no_proxy", "127.0.0.1", 1);
        BootGame();
        PassFirstSession();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
        // Kept from before the play: the report has to carry this id, and the game after a reset
        // has to have another.
        _playerId = Save()->PlayerId();
        // This game's state is written now, as a sitting's is by its end, so that the end of this game, after the
        // program's sitting, leaves what the program wrote.
        ApplicationManager::Instance()->SaveGameStateData();
        Step(2);
    }

    struct Outcome {
        int exitCode = 0;
        std::string output;
    };

    int Play(const std::string& playFile, std::vector<std::string> moreArguments = {}) {
        const Outcome outcome = Run(playFile, std::move(moreArguments));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        return outcome.exitCode;
    }

    /// Without a window the game's clock runs ahead of the real one; in a window the two agree.
    enum class Window { None, Real };

    Outcome Run(const std::string& playFile, std::vector<std::string> moreArguments, Window window = Window::None) {
        std::vector<std::string> arguments = {ProgramPath(),
                                              "--content-dir",
                                              SourcePath("content"),
                                              "--user-dir",
                                              UserFolder(),
                                              "--size",
                                              "540x960",
                                              "--seed",
                                              "1",
                                              "--now",
                                              "2030-03-04T09:00:00Z",
                                              "--play",
                                              SourcePath("tests/plays/settings/" + playFile)};
        // A run in a real window needs a display, which the caller has to open first.
        if (window == Window::None) {
            arguments.emplace_back("--headless");
        }
        arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
        ChildProcess process(arguments, UserFolder() + "/output");
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }

    /// What the program left on disk, read by a game started anew on its folder.
    void ReadWhatThePlayLeft() {
        // Until the restart, `Save()` and `State()` would still give what this process held before
        // the play, and the checks would say nothing of the program.
        Restart();
        BootGame();
    }

    // Looks the manager up at each call, so after a restart it gives the new game's state. Call it
    // only while a game is booted.
    static Ref<ApplicationGameStateData> State() {
        Handle<ApplicationManager> manager;
        ApplicationManager::TryGetRegisteredInstance(manager);
        return manager->GameStateData();
    }

    std::string _playerId;
};

TEST_F(ProgramSettingsTest, TheTitlesSettingsKeepTheVolumesTheChoicesAndTheLanguage) {
    ASSERT_EQ(Play("from-the-title.play"), 0);
    ReadWhatThePlayLeft();
    EXPECT_EQ(State()->BGM()->Volume(), 98.0f) << "two steps down";
    EXPECT_FALSE(State()->SFX()->Enabled());
    // The choice is kept in two places, the application state and the settings, and has to take
    // effect at the next start; each of the three is checked by itself.
    EXPECT_EQ(State()->Language(), "fr");
    EXPECT_EQ(Global<Settings>().GetString(Localization::LocaleSettingKey), "fr");
    EXPECT_EQ(Global<Localization>().SelectedLocale(), "fr") << "the game starts in the chosen language";
    // The control choices belong to the player's save, unlike the sound and the language above.
    EXPECT_EQ(Save()->Preferences()->ControlScheme(), Constants::ControlScheme::Casual) << "saved by Save";
    EXPECT_EQ(Save()->Preferences()->ItemCreation(), Constants::ItemCreationMode::OneAtATime);
}

TEST_F(ProgramSettingsTest, AStateThatTheDiskWillNotWriteIsToldAsTheSettingsAre) {
    // Spelled out rather than passed to `Run`, which returns only after the program has ended:
    // here the file changes must be made to fail between its start and its end.
    std::vector<std::string> arguments = {ProgramPath(),
                                          "--content-dir",
                                          SourcePath("content"),
                                          "--user-dir",
                                          UserFolder(),
                                          "--size",
                                          "540x960",
                                          "--seed",
                                          "1",
                                          "--now",
                                          "2030-03-04T09:00:00Z",
                                          "--play",
                                          SourcePath("tests/plays/settings/from-the-title.play"),
                                          "--headless"};
    ChildProcess process(arguments, UserFolder() + "/output", ChildProcess::Watch::FileChanges);
    EXPECT_GT(process.FailFileChanges(UserFolder() + "/State", 1, INT_MAX, EIO), 0);
    const int exitCode = process.Wait();
    EXPECT_EQ(exitCode, 1) << "an error is logged";
    EXPECT_THAT(process.Output(), testing::HasSubstr("error: The application state was not written, so the sound, the "
                                                     "music and the language chosen last are lost if the game ends "
                                                     "before a later change is written. "))
        << process.Output();
}

TEST_F(ProgramSettingsTest, ATypedBugReportReachesTheEndpointWholeAndAResetStartsANewGame) {
    // Serves both halves of the upload. The POST is answered with an address on this same server,
    // `baseUrl` + "/upload/report", so the PUT that carries the report arrives here too and gets
    // an empty 200.
    LoopbackHttpServer server([](const Request& request, const std::string& baseUrl) {
        if (request.method == "POST") {
            return LoopbackHttpServer::Respond(200, R"({"uploadUrl": ")" + baseUrl + R"(/upload/report", "key": "r"})",
                                               "application/json");
        }
        return LoopbackHttpServer::Respond(200, "");
    });
    ASSERT_EQ(Play("bug-report-and-reset.play", {"--report-endpoint", server.BaseUrl()}), 0);

    const std::vector<Request> requests = server.Finish();
    // Fatal, because the lines below index both requests; it also shows that the report was sent
    // once.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method + " " + requests[0].path, "POST /default/fw2p-player-reporting");
    EXPECT_EQ(requests[1].method + " " + requests[1].path, "PUT /upload/report");
    const std::string& body = requests[1].body;
    // The body is binary, so it is copied by its whole length and not up to the first zero byte.
    const Ref<BugReportData> report =
        MessagePackSerializer::Deserialize<BugReportData>(Bytes(body.begin(), body.end()));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Title, "The cauldron sulks");
    EXPECT_EQ(report->Message, "It would not take a tonic after the second patron.");
    EXPECT_EQ(report->GameVersion, "1.0.0 b1");
    ASSERT_TRUE(report->PlayerData);
    EXPECT_EQ(report->PlayerData->PlayerId(), _playerId) << "the save in play went with it";

    ReadWhatThePlayLeft();
    EXPECT_NE(Save()->PlayerId(), _playerId) << "the reset left a new game in the slot";
}

TEST_F(ProgramSettingsTest, ABugReportToAnEndpointThatNeverAnswersFailsOnceItsTimeIsUpAndCanBeSentAgain) {
    // The network's time is real time, so the play waits it out in a window, where the game's clock keeps to it.
    const VirtualDisplay display(UserFolder() + "/display");
    ASSERT_TRUE(display.IsOpen());
    const SilentServer server;
    const Outcome outcome = Run("bug-report-unanswered.play", {"--report-endpoint", server.BaseUrl()}, Window::Real);
    EXPECT_EQ(outcome.exitCode, 1) << "the failure is logged as an error";
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr(".play, line"))) << "every check of the play held";
    EXPECT_THAT(outcome.output,
                testing::HasSubstr("error: Failed to get upload URL: No whole answer came within 30 seconds\n"));
    // One newline means that the whole output is the single error line, so the play file may not
    // print a tree.
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << "and nothing else is\n" << outcome.output;
}

TEST_F(ProgramSettingsTest, AChoiceThatNoFeatureSavedReachesTheDiskWhenThePlayQuitsOrASignalEndsTheGame) {
    // The same play with two more steps: the tree gives the test a line to wait for, and the long
    // wait keeps the game running, so that the signal ends it and not the end of the file.
    const std::string waiting = UserFolder() + "/controls-then-wait.play";
    Files::WriteText(waiting, Files::ReadText(SourcePath("tests/plays/settings/controls-then-back.play")) +
                                  "tree\nwait 100000\n");
    for (const bool isSignalled : {false, true}) {
        ASSERT_EQ(Save()->Preferences()->ControlScheme(), Constants::ControlScheme::Classic) << "a new game drags";
        if (!isSignalled) {
            ASSERT_EQ(Play("controls-then-back.play"), 0);
        } else {
            ChildProcess game({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                               "--size", "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--headless",
                               "--play", waiting},
                              UserFolder() + "/signalled");
            // A signal sent earlier could end the game before the choice was made, and there would
            // be nothing to find on disk.
            ASSERT_TRUE(game.WaitForOutput("Title/Play\n")) << game.Output();
            game.Terminate();
            EXPECT_EQ(game.Wait(), 0) << "the game quits as it is told, rather than die of the signal";
        }
        ReadWhatThePlayLeft();
        EXPECT_EQ(Save()->Preferences()->ControlScheme(), Constants::ControlScheme::Casual)
            << (isSignalled ? "told to end" : "quit by its play");
        // Puts Classic back on disk for the second round. Otherwise the check at the head of the
        // loop would fail, and finding Casual later would not prove that the signalled game saved
        // it.
        Save()->Preferences()->SetControlScheme(Constants::ControlScheme::Classic);
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }
}

TEST_F(ProgramSettingsTest, ALevelsSettingsGoBackToThePauseOrSwitchTheControlsAndResume) {
    // Nothing is read from disk here: the program's exit code is the whole verdict on the play.
    EXPECT_EQ(Play("from-a-paused-level.play"), 0);
}

} // namespace

} // namespace Quill::Testing
