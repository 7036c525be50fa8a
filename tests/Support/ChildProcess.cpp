#include "Support/ChildProcess.h"

#include "Engine/Core/Errors.h"
#include "Engine/IO/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

namespace Quill::Testing {

using namespace Engine;

namespace {

template <class Condition>
bool PollUntil(Condition condition, std::chrono::seconds patience = ChildProcess::DefaultPatience) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

} // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, std::string outputPath)
    : _outputPath(std::move(outputPath)) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_addopen(&redirection, STDOUT_FILENO, _outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&redirection, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&_id, pointers[0], &redirection, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    if (error != 0) {
        throw IOError("Cannot run " + arguments[0] + ": " + std::strerror(error));
    }
}

ChildProcess::~ChildProcess() {
    Terminate();
    Wait();
}

void ChildProcess::Terminate() {
    if (!HasEnded()) {
        kill(_id, SIGTERM);
    }
}

bool ChildProcess::Kill() {
    if (HasEnded()) {
        return false;
    }
    kill(_id, SIGKILL);
    Wait();
    return true;
}

int ChildProcess::Wait(std::chrono::seconds patience) {
    PollUntil([this] { return HasEnded(); }, patience);
    return _exitCode;
}

bool ChildProcess::WaitForOutput(const std::string& text) {
    const auto hasPrinted = [&] { return Output().find(text) != std::string::npos; };
    PollUntil([&] { return HasEnded() || hasPrinted(); });
    return hasPrinted();
}

std::string ChildProcess::Output() const {
    return Files::ReadText(_outputPath);
}

bool ChildProcess::HasEnded() {
    int status = 0;
    if (_id != 0 && waitpid(_id, &status, WNOHANG) == _id) {
        _id = 0;
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return _id == 0;
}

} // namespace Quill::Testing
