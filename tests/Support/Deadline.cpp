#include "Support/Deadline.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Quill::Testing {

Deadline::Deadline(std::chrono::seconds limit, std::string what) {
    _watch = std::thread([this, limit, what = std::move(what)] {
        std::unique_lock lock(_mutex);
        if (!_left.wait_for(lock, limit, [this] { return _isLeft; })) {
            std::fprintf(stderr, "%s did not finish within %lld s.\n", what.c_str(),
                         static_cast<long long>(limit.count()));
            std::fflush(stderr);
            // The call that overran still runs on the test's thread, so nothing but ending the program stops it.
            std::_Exit(EXIT_FAILURE);
        }
    });
}

Deadline::~Deadline() {
    {
        const std::lock_guard lock(_mutex);
        _isLeft = true;
    }
    _left.notify_one();
    _watch.join();
}

} // namespace Quill::Testing
