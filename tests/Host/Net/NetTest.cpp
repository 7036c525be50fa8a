/*
 * Exercises the web client and the link opener against real sockets and real shell scripts on the
 * machine itself. A network test starts a small server, sends a request to its URL, then steps the
 * engine's frames with short real sleeps until the returned task completes, and compares the
 * response with what the server sent or received. Openers are stood in for by scripts written into
 * the test's user folder, which leave files behind as proof of what they were given. Real time
 * matters throughout, as transfers and child processes go on outside the frame while the game's
 * clock may run ahead.
 */
#include "Engine/Core/Time/Time.h"
#include "Engine/IO/Files.h"
#include "Host/Net/CurlWebClient.h"
#include "Host/Net/DesktopUrlOpener.h"
#include "Support/EndlessServer.h"
#include "Support/EngineTest.h"
#include "Support/SilentServer.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Quill::Testing {

namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::StartsWith;

/// Takes one request on the loopback address, and answers it once it ends with the expected bytes.
class OneRequestServer {
public:
    // The socket is bound and listening before the thread starts, so a client may connect as soon
    // as the constructor returns. The port is left at zero for the system to choose a free one,
    // and `getsockname` reads the choice back for the URL.
    OneRequestServer(std::string requestEnd, std::string answer) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_socket, 1);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        _url = fmt::format("http://127.0.0.1:{}/path", ntohs(address.sin_port));
        // The strings are captured by copy, as the constructor's parameters are gone while the
        // thread still reads them.
        _thread = std::thread([=, this] { Serve(requestEnd, answer); });
    }

    // A `std::thread` destroyed while joinable ends the process, so a test that returns early
    // still needs the join done here.
    ~OneRequestServer() { Finish(); }

    const std::string& Url() const { return _url; }

    /// Stops listening, and gives the request that came.
    std::string Finish() {
        // A second call, such as the destructor's after a test's own, finds nothing to join and
        // just returns the request kept from the first.
        if (_thread.joinable()) {
            // Wakes an `accept` that still waits because no client came; the join below would
            // otherwise hang.
            shutdown(_socket, SHUT_RDWR);
            _thread.join();
            // Closed after the join, so that the thread cannot use a descriptor number that the
            // system has meanwhile given to something else.
            close(_socket);
        }
        return _request;
    }

private:
    // Reads byte by byte to stop exactly at `requestEnd`, since a client that waits for its answer
    // sends nothing more and another `recv` would block. An empty `requestEnd` matches at once,
    // and a client that hangs up ends the loop too. A failed `accept` gives -1, on which `recv`
    // fails, leaving the request empty.
    void Serve(const std::string& requestEnd, const std::string& answer) {
        const int client = accept(_socket, nullptr, nullptr);
        char byte = 0;
        while (!_request.ends_with(requestEnd) && recv(client, &byte, 1, 0) == 1) {
            _request += byte;
        }
        // Without `MSG_NOSIGNAL`, a client that has already hung up would end the whole test
        // process by SIGPIPE.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string _url;
    // Written by the serving thread alone, and read by the test after the join in `Finish`, so it
    // needs no lock.
    std::string _request;
    std::thread _thread;
};

class NetTest : public EngineTest {
protected:
    // Keeps a proxy set in the machine's environment from taking the requests meant for the
    // loopback servers.
    void SetUp() override { setenv("no_proxy", "127.0.0.1", 1); }

    // The sleep before each look at the condition gives sockets, threads and child processes real
    // time to get on; frames stepped without it would be over before they had.
    bool StepInRealTimeUntil(const Function<bool()>& condition) {
        const auto pausingCondition = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return condition();
        };
        return StepUntil(pausingCondition, 10000);
    }

    // Uses EXPECT, as gtest's ASSERT macros cannot return from a function that gives a value. The
    // test holds the task and not the client, whose reference from `New` lasts to the end of that
    // statement.
    WebResponse Fetch(const WebRequest& request, Host::CurlWebClient::Limits limits = {}) {
        const Task<WebResponse> task = New<Host::CurlWebClient>(limits)->Send(request);
        EXPECT_TRUE(StepInRealTimeUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
};

TEST_F(NetTest, GetGivesStatusHeadersAndBody) {
    OneRequestServer server("\r\n\r\n", "HTTP/1.1 200 OK\r\nCache-Control: no-store\r\nContent-Length: 2\r\n\r\nOK");
    const WebResponse response = Fetch({.url = server.Url()});
    EXPECT_THAT(server.Finish(), StartsWith("GET /path "));
    EXPECT_FALSE(response.IsError());
    // Sent as "Cache-Control" and asked for in capitals: the lookup has to ignore case.
    EXPECT_EQ(response.GetResponseHeader("CACHE-CONTROL"), "no-store");
    EXPECT_EQ(response.body, "OK");
}

TEST_F(NetTest, PostAndPutCarryBinaryBodies) {
    // The `s` suffix keeps all four bytes, the zero among them; a plain literal would end after
    // "a". The server waits for this whole body, so one cut at the zero would not get its answer.
    const std::string body = "a\0b!"s;
    for (const auto& [method, name] : {std::pair(WebMethod::Post, "POST "), std::pair(WebMethod::Put, "PUT ")}) {
        OneRequestServer server(body, "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n");
        const WebResponse response =
            Fetch({method, server.Url(), {{"Content-type", "application/octet-stream"}}, body});
        const std::string request = server.Finish();
        EXPECT_THAT(request, StartsWith(name));
        EXPECT_THAT(request, HasSubstr("Content-type: application/octet-stream\r\n"));
        // An answer with an error status is told by its number alone, without the "Oops" of the
        // status line.
        EXPECT_EQ(response.GetErrorString(), "500");
    }
}

TEST_F(NetTest, ARefusedConnectionOrALocalFileIsATransferError) {
    OneRequestServer server("", "");
    // Closing the server before the fetch leaves a URL whose port nobody listens on.
    server.Finish();
    EXPECT_NE(Fetch({.url = server.Url()}).transferError, "");

    // The file exists and has content, so the error must come from the kind of URL and not from a
    // missing file.
    Files::WriteText(UserFolder() + "/secret", "hush");
    EXPECT_NE(Fetch({.url = "file://" + UserFolder() + "/secret"}).transferError, "");
}

TEST_F(NetTest, LibcurlIsOpenedByTheFirstRequestAndNotBefore) {
    // In a process of its own, which no other test's request has opened it in.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto isOpen = [] {
        // `RTLD_NOLOAD` gives a handle only when the library is already loaded, and so does not
        // load it by asking. The handle counts as a use, which `dlclose` gives back.
        void* curl = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
        if (curl) {
            dlclose(curl);
        }
        return curl != nullptr;
    };
    const auto request = [&] {
        const Ref<Host::CurlWebClient> client = New<Host::CurlWebClient>();
        // Looked at after the client is made, so that making one must not open the library either.
        const bool isOpenBefore = isOpen();
        OneRequestServer server("", "");
        server.Finish();
        const Task<WebResponse> task = client->Send({.url = server.Url()});
        // No frame is stepped after `Send`, so the library must be open by the time that call
        // returns. The exit code carries the verdict out of the child process.
        std::exit(!isOpenBefore && isOpen() ? 0 : 1);
    };
    EXPECT_EXIT(request(), testing::ExitedWithCode(0), "");
}

TEST_F(NetTest, ATransferEndsOnceItsRealTimeIsUpHoweverFarTheGamesClockRuns) {
    const Host::CurlWebClient::Limits limits{.connectSeconds = 0.2, .answerSeconds = 0.4};
    const struct {
        const char* name;
        SilentServer::TakesConnections takesConnections;
        // The least real time that the case may take: 0.2 is the connect limit, 0.4 the limit for
        // the answer.
        double limit;
        std::string error;
    } cases[] = {
        {"a server that never lets it connect", SilentServer::TakesConnections::No, 0.2,
         "No connection was made within 0.2 seconds"},
        {"a server that takes the request and never answers", SilentServer::TakesConnections::Yes, 0.4,
         "No whole answer came within 0.4 seconds"},
    };
    for (const auto& c : cases) {
        const SilentServer server(c.takesConnections);
        const double start = Time::Steady();
        const Task<WebResponse> task = New<Host::CurlWebClient>(limits)->Send(
            {.method = WebMethod::Post, .url = server.BaseUrl() + "/report", .body = "{}"});
        // A minute of the game's clock in one frame, as a game without a window runs ahead of real time.
        Step(1, 60.0f);
        // On a slow machine the frame itself may outlast the limit, and a task completed by then
        // is right; the check holds only while real time is left.
        if (Time::Steady() - start < c.limit) {
            EXPECT_FALSE(task.IsCompleted()) << c.name << ": the game's clock ended it";
        }
        ASSERT_TRUE(StepInRealTimeUntil([&] { return task.IsCompleted(); })) << c.name;
        EXPECT_GE(Time::Steady() - start, c.limit) << c.name << ": it ended early";
        EXPECT_EQ(task.Result().transferError, c.error) << c.name;
    }
}

TEST_F(NetTest, AnAnswerHoldsNoMoreThanItsRequestsLimitCountingItsHeaders) {
    // A status line of 17 bytes, a header of 20, the blank line and the body of 10: 49 bytes.
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123456789";
    // The limit is inclusive: 49 bytes pass under a limit of 49, and fail under 48 with an empty
    // body in place of a partial one.
    for (const auto& [limit, error] : {std::pair<std::size_t, std::string>(49, ""),
                                       std::pair<std::size_t, std::string>(48, "The answer held more than 48 bytes")}) {
        OneRequestServer server("\r\n\r\n", answer);
        const WebResponse response = Fetch({.url = server.Url(), .answerLimit = limit});
        EXPECT_EQ(response.transferError, error) << limit;
        EXPECT_EQ(response.body, error.empty() ? "0123456789" : "") << limit;
    }
}

TEST_F(NetTest, AnAnswerThatWouldNeverEndIsCutOffAtItsLimitLongBeforeItsTimeIsUp) {
    // One block of 65536 bytes is four times the limit of 16384. The header lines of the last case
    // are 1012 bytes each, so with the 17 bytes of the status line the seventeenth crosses it.
    const std::string filler(64 * 1024, 'a');
    const struct {
        const char* name;
        EndlessServer::Answer answer;
    } cases[] = {
        {"a body without a length",
         {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n{\"uploadUrl\": \"", filler}},
        {"a body that says it is 200 MB long", {"HTTP/1.1 200 OK\r\nContent-Length: 200000000\r\n\r\n", filler}},
        {"headers without end", {"HTTP/1.1 200 OK\r\n", "X-Filler: " + std::string(1000, 'a') + "\r\n"}},
    };
    for (const auto& c : cases) {
        const EndlessServer server(c.answer);
        const double start = Time::Steady();
        // The limit cuts the answer off long before its time is up; without it each case would end by the time alone.
        const WebResponse response =
            Fetch({.method = WebMethod::Post, .url = server.BaseUrl(), .body = "{}", .answerLimit = 16384},
                  {.answerSeconds = 3.0});
        EXPECT_EQ(response.transferError, "The answer held more than 16384 bytes") << c.name;
        EXPECT_EQ(response.body, "") << c.name;
        EXPECT_LT(Time::Steady() - start, 5.0) << c.name << ": it ran into the time limit";
        // What the system's buffers took before the client hung up, and no more.
        EXPECT_LT(server.SentBytes(), std::size_t{16} << 20) << c.name;
    }
}

TEST_F(NetTest, AnAnswerThatTricklesWithoutEndEndsOnceItsTimeIsUp) {
    const EndlessServer server({"HTTP/1.1 200 OK\r\n\r\n", "a", 20});
    const double start = Time::Steady();
    // Bytes keep arriving here, so a limit on silence would not end the transfer; the 0.4 seconds
    // must cover the answer as a whole.
    const Task<WebResponse> task =
        New<Host::CurlWebClient>(Host::CurlWebClient::Limits{.answerSeconds = 0.4})->Send({.url = server.BaseUrl()});
    ASSERT_TRUE(StepInRealTimeUntil([&] { return task.IsCompleted(); }));
    EXPECT_GE(Time::Steady() - start, 0.4);
    EXPECT_EQ(task.Result().transferError, "No whole answer came within 0.4 seconds");
    EXPECT_GT(server.SentBytes(), 0u) << "it did answer, a byte at a time";
}

TEST_F(NetTest, ALinkReachesTheOpenerAsOneUntouchedArgument) {
    const std::string program = UserFolder() + "/opener";
    // Writes the argument count and the first argument to one file, then renames it. The wait
    // below looks for the final name, so it cannot read a half-written file.
    Files::WriteText(program, "#!/bin/sh\nprintf '%s:%s' $# \"$1\" > \"$0.new\" && mv \"$0.new\" \"$0.got\"\n");
    chmod(program.c_str(), S_IRWXU);
    // Spaces, a semicolon, quotes and command substitutions would be split or run if a shell stood
    // between the game and the opener.
    const std::string link = "mailto:shop@example.test?subject=a b; $(exit) `exit` 'c'";

    New<Host::DesktopUrlOpener>(program)->Open("--version");
    New<Host::DesktopUrlOpener>(program + "-missing")->Open(link);
    // No frame is stepped before this, so both warnings must come within the calls: for a link
    // shaped like an option, and for a program that does not exist.
    EXPECT_EQ(Warnings().size(), 2u);

    New<Host::DesktopUrlOpener>(program)->Open(link);
    ASSERT_TRUE(StepInRealTimeUntil([&] { return Files::Exists(program + ".got"); }));
    EXPECT_EQ(Files::ReadText(program + ".got"), "1:" + link);
}

TEST_F(NetTest, ALinkThatNoOpenerTakesFailsOnceAsTheOpenerCannotStartOrGivesUp) {
    const std::string giving = UserFolder() + "/giving-up";
    Files::WriteText(giving, "#!/bin/sh\nexit 3\n");
    chmod(giving.c_str(), S_IRWXU);
    const std::string taking = UserFolder() + "/taking";
    Files::WriteText(taking, "#!/bin/sh\ntouch \"$0.done\"\n");
    chmod(taking.c_str(), S_IRWXU);
    // Collects one mark per failure, so its text tells which openers failed, how often and in what
    // order.
    std::string failures;
    const auto opener = [&failures](const std::string& program, const std::string& mark) {
        New<Host::DesktopUrlOpener>(program)->Open("https://fizzwick.example/help",
                                                   [&failures, mark] { failures += mark; });
    };

    opener(UserFolder() + "/no-opener", "m");
    EXPECT_EQ(failures, "m") << "at once";
    opener(giving, "g");
    opener(taking, "t");
    // Two marks mean that the script ending with status 3 has been noticed, and the ".done" file
    // that the other one has run.
    ASSERT_TRUE(StepInRealTimeUntil([&] { return failures.size() == 2 && Files::Exists(taking + ".done"); }));
    // The reaper looks at its child once a second.
    const double until = Time::Steady() + 1.5;
    // Waits past one more look of the reaper, so that a wrong "t" for the opener that succeeded
    // would have shown by now.
    ASSERT_TRUE(StepInRealTimeUntil([until] { return Time::Steady() > until; }));
    EXPECT_EQ(failures, "mg") << "the opener that took the link did not fail";
    EXPECT_THAT(Warnings().back(), testing::HasSubstr("it ended with status 3"));
}

} // namespace

} // namespace Quill::Testing
