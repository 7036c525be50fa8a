#pragma once

#include <string>

namespace Quill::Testing {

/// A new folder in the temporary folder, removed with everything in it when this goes. Declare it before whatever
/// writes into it, such as an application that saves its settings as it ends, so that it outlives that.
class TemporaryFolder {
public:
    /// `prefix` begins its name, as in "fizzwick-bench". Throws `IOError`.
    explicit TemporaryFolder(const std::string& prefix);
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace Quill::Testing
