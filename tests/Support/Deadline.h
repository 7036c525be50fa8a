#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace Quill::Testing {

/// Ends the test program, saying what did not finish, where the scope that declares it is not left in time: a call
/// that may spin or block for good then fails its test within that time, not by running into the test's time-out.
class Deadline {
public:
    Deadline(std::chrono::seconds limit, std::string what);
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline();

private:
    std::mutex _mutex;
    std::condition_variable _left;
    bool _isLeft = false;
    std::thread _watch;
};

} // namespace Quill::Testing
