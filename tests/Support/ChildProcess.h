#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace Quill::Testing {

/// Another program, run without a shell. It is told to end if it is still running when this goes.
class ChildProcess {
public:
    /// The program is looked for on the path. All that it prints goes to `outputPath`.
    ChildProcess(std::vector<std::string> arguments, std::string outputPath);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    static constexpr std::chrono::seconds DefaultPatience = std::chrono::minutes(5);

    /// Its exit code, or -1 if a signal ended it or it outlasts the test's patience.
    int Wait(std::chrono::seconds patience = DefaultPatience);

    /// Waits until it has printed `text`. False if it ends without, or outlasts the test's patience.
    [[nodiscard]] bool WaitForOutput(const std::string& text);

    /// Asks it to end, as closing its window would.
    void Terminate();

    /// Ends it at once, as a crash or the system would, and waits for it to be gone. False if it had ended by itself.
    bool Kill();

    std::string Output() const;

    /// Whether it has ended, without waiting.
    bool HasEnded();

private:
    std::string _outputPath;
    pid_t _id = 0;
    int _exitCode = -1;
};

} // namespace Quill::Testing
