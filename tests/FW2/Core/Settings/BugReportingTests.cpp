/*
 * Runs the sending of a bug report against small servers on the local machine: a POST asks for an
 * upload address, then a PUT carries the MessagePack report there. The fixture boots the game,
 * provides a real curl client and fills both inputs, so a test mostly has to choose a server, set
 * the endpoint and send. Outcomes are read from the recorded panel events, the held click, the
 * logged errors and the requests the server kept. Waits on the network step the engine in real
 * time, because the answers do not follow the game's clock.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Settings.h"
#include "Engine/Net/IWebClient.h"
#include "Engine/UI/Controls/TextField.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Roster/List/CharacterListController.h"
#include "FW2/Core/Save/Device/BugReportData.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Settings/BugReporting.h"
#include "FW2/Core/Settings/SettingsNotes.h"
#include "FW2/Support/GameTest.h"
#include "Host/Net/CurlWebClient.h"
#include "Support/EndlessServer.h"
#include "Support/EngineTest.h"
#include "Support/LoopbackHttpServer.h"
#include "Support/SilentServer.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Quill::Testing {

namespace {

using Request = LoopbackHttpServer::Request;

/// The panel with both inputs, and one without any, each with a send button that holds its click.
constexpr const char* BugReportScene = R"json({
  "/Notes": {"SettingsNotes": {}},
  "/Panel": {"BugReporting": {"title": "Title", "message": "Message", "onSend": "/Notes:Note('send')",
                              "onSent": "/Notes:Note('sent')", "onSendFailed": "/Notes:Note('failed')"},
    "/Title": {"TextField": {}}, "/Message": {"TextField": {}}, "/Send": {"UIButton": {}}},
  "/Bare": {"BugReporting": {}}})json";

/// Answers the request for an upload address with one on the same server, and takes the upload.
std::string ReportingEndpoint(const Request& request, const std::string& baseUrl) {
    // The base address is put into the answer so that the PUT comes back to this same server as
    // /upload/r1; a request with another method gets an empty 200.
    if (request.method == "POST") {
        return LoopbackHttpServer::Respond(200, R"({"uploadUrl": ")" + baseUrl + R"(/upload/r1", "key": "r1"})",
                                           "application/json");
    }
    return LoopbackHttpServer::Respond(200, "");
}

class BugReportingTest : public WithGame<EngineTest> {
protected:
    void SetUp() override {
        // Keeps curl from sending loopback requests through a proxy named in the environment; the
        // 1 overwrites a value that is already set.
        setenv("no_proxy", "127.0.0.1", 1);
        BootGame();
        // A test that needs other limits or a failing client provides its own later, before it
        // sends.
        ProvidePort<IUploadWebClient>(New<Host::CurlWebClient>());
        LoadGameScene(GameScene::Settings, BugReportScene);
        Step();
        Find<TextField>("Title")->SetText("Stuck");
        Find<TextField>("Message")->SetText("The cauldron will not take a tonic.");
        SettingsNotes::Take();
    }

    Handle<BugReporting> Panel() const { return Find<BugReporting>("Panel"); }

    /// Sends as the send button does: it hands over its click, then sends.
    Ref<UIButtonClickEvent> Send(const Handle<BugReporting>& panel) {
        const Ref<UIButtonClickEvent> click = New<UIButtonClickEvent>(Find<UIButton>("Send"));
        // The click stays held until the given panel resolves it, which is how the tests learn
        // that a send has ended.
        click->SetResolvers({panel});
        // The click has to be handed over first, because SendReport can end at once, as it does
        // without an endpoint, and must then find the click it releases.
        panel->SetButtonClickEvent(click);
        panel->SendReport();
        return click;
    }

    bool StepInRealTimeUntil(const Function<bool()>& condition) {
        return StepUntil(
            [&] {
                // The short sleep lets real time pass for the server and the web client between
                // steps; without it the steps could race ahead of the answer.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return condition();
            },
            10000);
    }

    // The tests call this after the scene has loaded but before they send, since the panel takes
    // the endpoint from the settings when it sends.
    static void UseEndpoint(const std::string& address) {
        Global<Settings>().SetString(BugReporting::EndpointSettingKey, address);
    }
};

TEST_F(BugReportingTest, TheReportGoesUpWholeAsAnEightEntryMapWithTheSaveInside) {
    LoopbackHttpServer server(ReportingEndpoint);
    // The slash at the end is deliberate: the path expected below has a single slash before
    // "default", so joining the two must not double it.
    UseEndpoint(server.BaseUrl() + "/");
    const Ref<UIButtonClickEvent> click = Send(Panel());
    ASSERT_TRUE(StepInRealTimeUntil([&] { return click->IsResolved(); }));
    EXPECT_EQ(SettingsNotes::Take(), "send sent");
    EXPECT_EQ(Find<TextField>("Title")->GetText() + Find<TextField>("Message")->GetText(), "")
        << "a sent report leaves the panel empty for the next";

    // Finish stops the server and hands back its requests in the order they came. The size is
    // asserted because the lines below index into the list.
    const std::vector<Request> requests = server.Finish();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method + " " + requests[0].path, "POST /default/fw2p-player-reporting");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].body, "{}");
    EXPECT_EQ(requests[1].method + " " + requests[1].path, "PUT /upload/r1");
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/octet-stream");

    const std::string& body = requests[1].body;
    // In MessagePack 0x88 opens a map of eight entries and 0xA5 a string of five bytes, so with
    // "title" the prefix is 1 + 1 + 5 = 7 bytes. The second escape ends before the t, which is no
    // hex digit.
    EXPECT_EQ(body.substr(0, 7), "\x88\xA5title") << "a map of eight entries, the title first";
    const Bytes bytes(body.begin(), body.end());
    const Ref<BugReportData> report = MessagePackSerializer::Deserialize<BugReportData>(bytes);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Title, "Stuck");
    EXPECT_EQ(report->Message, "The cauldron will not take a tonic.");
    EXPECT_EQ(report->GameVersion, "1.0.0 b1");
    EXPECT_EQ(report->GameLanguage, "en");
    ASSERT_TRUE(report->PlayerData);
    EXPECT_EQ(report->PlayerData->PlayerId(), Save()->PlayerId());
    // Both saves are serialized again and compared byte by byte, so a difference in any serialized
    // field shows, not only one in the player id.
    EXPECT_EQ(MessagePackSerializer::Serialize<PlayerSaveData>(report->PlayerData),
              MessagePackSerializer::Serialize<PlayerSaveData>(Save()))
        << "the whole save";
}

// The report carries the live save, so building it must neither clear the dirty flag nor renew the
// stored times. If it did, the roster's Back would skip its write and level 5 would be lost at the
// restart.
TEST_F(BugReportingTest, ASentReportLeavesTheSaveAsItWasSoThatItsChangeStillReachesTheDisk) {
    LoopbackHttpServer server(ReportingEndpoint);
    UseEndpoint(server.BaseUrl());
    // Writing first sets a known point: the level changed on the next line is then the unsaved
    // change that the report has to leave alone.
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    Save()->SetLevel(5);
    const std::optional<DateTime> written = Save()->LastSerializedUTC();
    const DateTime lastLogin = Save()->Session()->LastLoginUTC();
    // Time moves on so that a stamp renewed by the report would differ from the two noted above.
    StepSeconds(2.0f);

    const Ref<UIButtonClickEvent> click = Send(Panel());
    ASSERT_TRUE(StepInRealTimeUntil([&] { return click->IsResolved(); }));
    EXPECT_EQ(SettingsNotes::Take(), "send sent");
    EXPECT_TRUE(Save()->IsDirty()) << "the change is still unsaved";
    EXPECT_EQ(Save()->LastSerializedUTC(), written) << "a report is no write of the save";
    EXPECT_EQ(Save()->Session()->LastLoginUTC(), lastLogin);

    // The roster's Back saves the game only when it has changed; then the player quits.
    LoadGameScene(GameScene::PatronWorkerUI, R"({"/Roster": {"CharacterListController": {}}})");
    Find<CharacterListController>("Roster")->OnBackButtonPressed(nullptr);
    // After the restart the level can only come from the disk, so reading 5 shows that Back did
    // write.
    Restart();
    BootGame();
    EXPECT_EQ(Save()->Level(), 5);
}

TEST_F(BugReportingTest, APanelWithoutInputsSendsNilForTheirTexts) {
    LoopbackHttpServer server(ReportingEndpoint);
    UseEndpoint(server.BaseUrl());
    Send(Find<BugReporting>("Bare"));
    // The bare panel has no events wired and its click is not kept here, so the arrival of the
    // second request marks the point where the report can be read.
    ASSERT_TRUE(StepInRealTimeUntil([&] { return server.Requests().size() == 2; }));
    const std::string body = server.Finish()[1].body;
    const Ref<BugReportData> report =
        MessagePackSerializer::Deserialize<BugReportData>(Bytes(body.begin(), body.end()));
    // An empty string would still count as a value; has_value is false only when the report held
    // nil.
    EXPECT_FALSE(report->Title.has_value());
    EXPECT_FALSE(report->Message.has_value());
}

TEST_F(BugReportingTest, EveryFailureSaysWhyAndReleasesTheClick) {
    struct Case {
        std::string name;
        LoopbackHttpServer::Answer answer;
        std::string logged;
    };
    // The rows follow a send through its stages: no connection, a failed POST, a 200 without an
    // uploadUrl, and a failed PUT after a good POST, the only one logged as an upload error. A
    // null answer marks the refused row.
    const std::vector<Case> cases = {
        {"refused", nullptr, "Failed to get upload URL: "},
        {"500 to the request",
         [](const Request&, const std::string&) { return LoopbackHttpServer::Respond(500, "down"); },
         "Failed to get upload URL: 500"},
        {"no upload address",
         [](const Request&, const std::string&) {
             return LoopbackHttpServer::Respond(200, R"({"key": "r1"})", "application/json");
         },
         "Failed to get upload URL: the answer names no upload address."},
        {"500 to the upload",
         [](const Request& request, const std::string& baseUrl) {
             return request.method == "PUT" ? LoopbackHttpServer::Respond(500, "full")
                                            : ReportingEndpoint(request, baseUrl);
         },
         "Upload error: 500"},
    };
    // One panel serves all rows, so each failed send must leave it idle and with its texts in
    // place for the next.
    for (const Case& failure : cases) {
        LoopbackHttpServer server(failure.answer ? failure.answer : ReportingEndpoint);
        UseEndpoint(server.BaseUrl());
        if (!failure.answer) {
            // The server is built only to get an address; once it is stopped nobody listens there
            // and the connection is refused.
            server.Finish();
        }
        const Ref<UIButtonClickEvent> click = Send(Panel());
        EXPECT_TRUE(StepInRealTimeUntil([&] { return click->IsResolved(); })) << failure.name;
        EXPECT_TRUE(TookError(failure.logged)) << failure.name;
        EXPECT_EQ(SettingsNotes::Take(), "send failed") << failure.name;
        EXPECT_FALSE(Panel()->IsUploading()) << failure.name;
        EXPECT_EQ(Find<TextField>("Title")->GetText(), "Stuck") << failure.name << ": kept to try again";
    }
}

TEST_F(BugReportingTest, AnEndpointThatNeverAnswersFailsAsARefusalOnceTheRequestsTimeIsUp) {
    // Replaces the fixture's client with one that gives up after 0.3 seconds, which keeps the test
    // short.
    ProvidePort<IUploadWebClient>(New<Host::CurlWebClient>(Host::CurlWebClient::Limits{.answerSeconds = 0.3}));
    const SilentServer server;
    UseEndpoint(server.BaseUrl());
    const double start = Time::Steady();
    const Ref<UIButtonClickEvent> click = Send(Panel());
    // One step advances the game by sixty seconds, far past the limit of 0.3, while hardly any
    // real time goes by.
    Step(1, 60.0f);
    // On a slow machine the real limit may already have passed, and the send may rightly have
    // failed, so these checks hold only while time is left.
    if (Time::Steady() - start < 0.3) {
        EXPECT_TRUE(Panel()->IsUploading()) << "a minute of the game's clock is no time for the network";
        EXPECT_FALSE(click->IsResolved());
    }
    ASSERT_TRUE(StepInRealTimeUntil([&] { return click->IsResolved(); }));
    EXPECT_GE(Time::Steady() - start, 0.3);
    EXPECT_TRUE(TookError("Failed to get upload URL: No whole answer came within 0.3 seconds"));
    EXPECT_EQ(SettingsNotes::Take(), "send failed") << "the player reads what a refused report shows";
    EXPECT_FALSE(Panel()->IsUploading());
}

TEST_F(BugReportingTest, AnAnswerThatNeverEndsFailsTheSendOnceItPassesTheLimit) {
    // The limit cuts the answer off long before its time is up; without it this would end by the time alone.
    ProvidePort<IUploadWebClient>(New<Host::CurlWebClient>(Host::CurlWebClient::Limits{.answerSeconds = 3.0}));
    // The answer gives no length and opens a JSON string that it does not close. One piece of 64 *
    // 1024 = 65536 bytes is already past the limit of 16384.
    const EndlessServer server(
        {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n{\"uploadUrl\": \"", std::string(64 * 1024, 'a')});
    UseEndpoint(server.BaseUrl());
    const Ref<UIButtonClickEvent> click = Send(Panel());
    ASSERT_TRUE(StepInRealTimeUntil([&] { return click->IsResolved(); }));
    EXPECT_TRUE(TookError("Failed to get upload URL: The answer held more than 16384 bytes"));
    EXPECT_EQ(SettingsNotes::Take(), "send failed") << "the player reads what a refused report shows";
    EXPECT_FALSE(Panel()->IsUploading());
}

/// A web whose requests cannot even start, as where the library of the web is missing.
class UnstartableWebClient final : public IUploadWebClient {
public:
    NetworkReachability Reachability() const override { return NetworkReachability::Local; }
    // This is no coroutine, so the exception leaves the call itself and not an awaited task; the
    // panel has to catch it there and still release the click.
    Task<WebResponse> Send(WebRequest) override { throw IOError("Cannot start a web request."); }
};

TEST_F(BugReportingTest, ARequestThatCannotStartFailsTheSendAsARefusal) {
    ProvidePort<IUploadWebClient>(New<UnstartableWebClient>());
    // Nothing is contacted here, since the client throws first; the address only gets the send
    // past the check for an endpoint.
    UseEndpoint("http://127.0.0.1:9");
    const Ref<UIButtonClickEvent> click = Send(Panel());
    Step(2);
    EXPECT_TRUE(click->IsResolved());
    EXPECT_TRUE(TookError("Failed to get upload URL: Cannot start a web request."));
    EXPECT_EQ(SettingsNotes::Take(), "send failed");
}

TEST_F(BugReportingTest, WithoutAnEndpointNothingIsSentAndThePanelStaysUsable) {
    UseEndpoint("");
    const Ref<UIButtonClickEvent> click = Send(Panel());
    // No step lies between the send and this check: without an endpoint the click is released
    // within the call.
    EXPECT_TRUE(click->IsResolved());
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("no reporting endpoint is set")));
    // The "send" note is missing because the panel gives up before it announces a send.
    EXPECT_EQ(SettingsNotes::Take(), "failed");
}

TEST_F(BugReportingTest, CancellingAfterTheRequestHasGoneSendsNoUpload) {
    LoopbackHttpServer server(ReportingEndpoint);
    UseEndpoint(server.BaseUrl());
    Send(Panel());
    Panel()->CancelReport();
    // The POST still reaches the server after the cancel, so the test waits for it before looking
    // for a PUT that must not come.
    ASSERT_TRUE(StepInRealTimeUntil([&] { return server.Requests().size() == 1; }));
    // Further steps give a send that was still running the chance to take its answer and start the
    // upload.
    Step(20);
    EXPECT_EQ(server.Finish().size(), 1u) << "no PUT followed";
    // A cancelled report counts neither as sent nor as failed, so only the note from its start
    // remains.
    EXPECT_EQ(SettingsNotes::Take(), "send");
}

TEST_F(BugReportingTest, AStoredReportCanBeReadBackAndPutIntoTheGame) {
    const Ref<BugReportData> stored = New<BugReportData>();
    stored->Title = "old";
    // The report shares the live save, so the order matters: the id is "reported" while the bytes
    // are made and becomes "mine" afterwards. Only applying the stored data can bring "reported"
    // back.
    stored->PlayerData = Save();
    Save()->SetPlayerId("reported");
    const Bytes bytes = MessagePackSerializer::Serialize<BugReportData>(stored);
    Save()->SetPlayerId("mine");
    const std::string path = UserFolder() + "/report.bin";
    Files::WriteBytes(path, bytes);

    LoadGameScene(GameScene::DebugMenu, R"({"/Inspect": {"BugReporting": {"dataPath": ")" + path + R"("}}})");
    const Handle<BugReporting> inspector = Find<BugReporting>("Inspect");
    EXPECT_TRUE(inspector->HasSelectedData());
    // A path alone counts as selected data; the report itself is there only after ViewReport has
    // read the file.
    EXPECT_FALSE(inspector->HasReportData());
    inspector->ViewReport();
    ASSERT_TRUE(inspector->HasReportData());
    inspector->ApplyData();
    EXPECT_EQ(Save()->PlayerId(), "reported");
}

} // namespace

} // namespace Quill::Testing
