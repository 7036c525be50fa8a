#pragma once

#include <chrono>
#include <string>

namespace Quill::Testing {

/// Ends the test program, saying what did not finish, where the scope that declares it is not left in time: a call
/// that may spin or block for good then fails its test within that time, not by running into the test's time-out.
/// It is the process's alarm, so one is alive at a time, and it starts no thread of its own.
class Deadline {
public:
    Deadline(std::chrono::seconds limit, const std::string& what);
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline();
};

} // namespace Quill::Testing
