/*
 * Keeps a shared list of the paths that file jobs hold, so that other threads can wait for them. A
 * claim enters its paths when it is constructed and removes them in Release, which wakes the
 * waiters to test their condition again. The mutex guards the lists; the count alone is also read
 * without it.
 */
#include "Engine/IO/FileJobs.h"

#include "Engine/Core/Time/Time.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace Quill::Engine {

namespace {

/// The paths of the file jobs that have not run yet. Not a `Global`: the worker thread lets go of them.
struct ClaimedPaths {
    std::mutex mutex;
    std::condition_variable released;
    std::vector<std::string> paths;
    /// When each job that holds paths was given, in the game's unscaled time.
    std::vector<float> givenAt;
    /// Read without the lock, so that a file operation with no job about costs nothing.
    std::atomic<int> count = 0;
};

ClaimedPaths& Claimed() {
    static ClaimedPaths claimed;
    return claimed;
}

bool IsAtOrBelow(std::string_view claimed, std::string_view folder) {
    if (!claimed.starts_with(folder)) {
        return false;
    }
    if (claimed.size() == folder.size()) {
        return true;
    }
    // The match must end at a folder boundary: "a/bc" starts with "a/b" but is not below it. The
    // claimed path is longer here, so the index is in range.
    return folder.ends_with('/') || claimed[folder.size()] == '/';
}

void WaitWhileClaimed(const std::function<bool(const std::string&)>& isInTheWay) {
    ClaimedPaths& claimed = Claimed();
    // A job that waited on the worker thread for its own paths would block itself for good.
    if (claimed.count.load() == 0 || IsOnWorkerThread()) {
        return;
    }
    std::unique_lock lock(claimed.mutex);
    // The condition is tested under the lock before sleeping, so a release just before this is not
    // missed.
    claimed.released.wait(lock, [&] { return std::ranges::none_of(claimed.paths, isInTheWay); });
}

} // namespace

Detail::FileJobClaim::FileJobClaim(std::vector<std::string> paths)
    : _paths(std::move(paths)), _since(Time::Unscaled()) {
    ClaimedPaths& claimed = Claimed();
    const std::lock_guard lock(claimed.mutex);
    // A path held by two jobs stands here twice, and Release erases one entry per claim, so it
    // stays held until both are done.
    claimed.paths.insert(claimed.paths.end(), _paths.begin(), _paths.end());
    if (!_paths.empty()) {
        claimed.givenAt.push_back(_since);
    }
    claimed.count += static_cast<int>(_paths.size());
}

void Detail::FileJobClaim::Release() {
    // The destructor calls this again after Finished has; the emptied _paths make that second call
    // harmless.
    if (_paths.empty()) {
        return;
    }
    ClaimedPaths& claimed = Claimed();
    {
        const std::lock_guard lock(claimed.mutex);
        for (const std::string& path : _paths) {
            claimed.paths.erase(std::ranges::find(claimed.paths, path));
        }
        // Claims given at the same time have equal entries, so it does not matter whose is erased.
        claimed.givenAt.erase(std::ranges::find(claimed.givenAt, _since));
        claimed.count -= static_cast<int>(_paths.size());
        _paths.clear();
    }
    // Waiters wait for different paths, so all are woken and each tests its own.
    claimed.released.notify_all();
}

void WaitForFileJobsOn(std::string_view path) {
    WaitWhileClaimed([path](const std::string& held) { return held == path; });
}

void WaitForFileJobsUnder(std::string_view folder) {
    WaitWhileClaimed([folder](const std::string& held) { return IsAtOrBelow(held, folder); });
}

float LongestFileJobWait() {
    ClaimedPaths& claimed = Claimed();
    const std::lock_guard lock(claimed.mutex);
    if (claimed.givenAt.empty()) {
        return 0.0f;
    }
    return Time::Unscaled() - std::ranges::min(claimed.givenAt);
}

void WaitForFileJobs() {
    ClaimedPaths& claimed = Claimed();
    std::unique_lock lock(claimed.mutex);
    // Unlike WaitWhileClaimed this has no way out for the worker thread: a job that holds paths
    // must not call it.
    claimed.released.wait(lock, [&] { return claimed.paths.empty(); });
}

} // namespace Quill::Engine
