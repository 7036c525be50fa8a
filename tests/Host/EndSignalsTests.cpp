#include "Host/EndSignals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace Quill::Host {
namespace {

using namespace std::chrono_literals;

struct Ending {
    /// How the child ended: its exit code, or the signal that ended it.
    int exitCode = -1;
    int signal = 0;
    std::chrono::steady_clock::duration after{};
};

/// Runs `body` in a child process, and waits at most five seconds for it to end.
template <class Body>
Ending EndOfChild(Body body) {
    const pid_t child = fork();
    if (child == 0) {
        body();
        _exit(0);
    }
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - start > 5s) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return {};
        }
        std::this_thread::sleep_for(10ms);
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, WIFSIGNALED(status) ? WTERMSIG(status) : 0,
            std::chrono::steady_clock::now() - start};
}

TEST(EndSignalsTest, AMainThreadThatNeverComesRoundIsEndedByTheSignalWithinTheGrace) {
    const Ending ending = EndOfChild([] {
        const EndSignals signals(200ms);
        std::raise(SIGTERM);
        // A frame that never ends: nothing here asks whether the signal has come.
        for (volatile int spin = 0;; spin = spin + 1) {
        }
    });
    EXPECT_EQ(ending.signal, SIGTERM) << "exit code " << ending.exitCode;
    EXPECT_LT(ending.after, 2s);
}

TEST(EndSignalsTest, AnOrderlyEndWithinTheGraceIsNotCutShort) {
    const Ending ending = EndOfChild([] {
        {
            const EndSignals signals(2s);
            std::raise(SIGTERM);
            while (!EndSignals::HasCome()) {
            }
            // The saves on the way out.
            std::this_thread::sleep_for(100ms);
        }
        _exit(7);
    });
    EXPECT_EQ(ending.signal, 0);
    EXPECT_EQ(ending.exitCode, 7);
}

TEST(EndSignalsTest, ASecondSignalOfAnyKindEndsTheProcessAtOnceThoughTheMainThreadNeverComesRound) {
    struct Case {
        const char* name;
        int first;
        int second;
    };
    for (const Case& c : {Case{"Ctrl-C, then SIGTERM", SIGINT, SIGTERM}, Case{"Ctrl-C, then a hangup", SIGINT, SIGHUP},
                          Case{"SIGTERM, then Ctrl-C", SIGTERM, SIGINT}, Case{"SIGTERM twice", SIGTERM, SIGTERM}}) {
        const Ending ending = EndOfChild([c] {
            // A runner started in the background ignores Ctrl-C, which the game would then leave ignored.
            std::signal(SIGINT, SIG_DFL);
            // A grace far past the wait for the child: only the second signal can end it in time.
            const EndSignals signals(60s);
            kill(getpid(), c.first);
            std::this_thread::sleep_for(50ms);
            kill(getpid(), c.second);
            for (volatile int spin = 0;; spin = spin + 1) {
            }
        });
        EXPECT_EQ(ending.signal, c.second) << c.name << ": exit code " << ending.exitCode;
    }
}

TEST(EndSignalsTest, AHangupIgnoredAsTheGameStartedStaysIgnored) {
    const Ending ending = EndOfChild([] {
        std::signal(SIGHUP, SIG_IGN);
        {
            const EndSignals signals(100ms);
            kill(getpid(), SIGHUP);
            std::this_thread::sleep_for(300ms);
            if (EndSignals::HasCome()) {
                _exit(1);
            }
        }
        struct sigaction after{};
        sigaction(SIGHUP, nullptr, &after);
        _exit(after.sa_handler == SIG_IGN ? 7 : 2);
    });
    EXPECT_EQ(ending.signal, 0);
    EXPECT_EQ(ending.exitCode, 7);
}

} // namespace
} // namespace Quill::Host
