#include "Engine/Core/SystemInfo.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace Quill::Engine {
namespace {

TEST(Processes, CountsAnotherInstanceOfThisProgram) {
    const pid_t twin = fork();
    ASSERT_GE(twin, 0);
    if (twin == 0) {
        pause();
        _exit(0);
    }
    // At least two, since other shards of this test program may be running too.
    EXPECT_GE(Processes::CountWithCurrentName(), 2);
    EXPECT_GE(Processes::CountWithCurrentExecutable(), 2);
    kill(twin, SIGKILL);
    waitpid(twin, nullptr, 0);
}

} // namespace
} // namespace Quill::Engine
