#pragma once

#include "Engine/Async/WorkerThread.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

namespace Detail {

/// Holds the paths of one file job from the moment it is given until it is done.
class FileJobClaim final {
public:
    explicit FileJobClaim(std::vector<std::string> paths);
    FileJobClaim(const FileJobClaim&) = delete;
    FileJobClaim& operator=(const FileJobClaim&) = delete;
    ~FileJobClaim() { Release(); }

    void Release();

private:
    std::vector<std::string> _paths;
    /// The game's unscaled time at which it was given.
    float _since = 0.0f;
};

template <class T, class Work>
class FileJobOf final : public WorkerJob {
public:
    FileJobOf(std::vector<std::string> paths, Work work) : _claim(std::move(paths)), _work(std::move(work)) {}

    void Run() override { _result.emplace(_work()); }
    // Only now, so that whoever waits for the paths to be free finds the job ready to be handed back.
    void Finished() override { _claim.Release(); }
    T TakeResult() { return std::move(*_result); }

private:
    FileJobClaim _claim;
    Work _work;
    std::optional<T> _result;
};

} // namespace Detail

/// Writes, copies or deletes files on the worker thread, so that no frame waits for the disk; the work gets only bytes
/// and paths. `paths` are those it reads or writes: from when this is called until the work is done, any `Files` or
/// `FileStream` call of the main thread on one of them, or a listing of a folder above one, waits for the work first,
/// so that nobody reads a file that is still being written, nor one that is about to be replaced. Jobs run in the
/// order they were given to their lane, and the application finishes them all before it shuts down. A path is only
/// ever given to jobs of one lane.
template <class T, class Work>
Task<T> RunFileJob(std::vector<std::string> paths, Work work, WorkerLane lane = WorkerLane::Files) {
    const auto job = std::make_shared<Detail::FileJobOf<T, Work>>(std::move(paths), std::move(work));
    co_await RunOnWorkerThread(job, lane);
    co_return job->TakeResult();
}

/// Blocks the main thread until no file job is for the path. Does nothing on the worker thread, whose jobs on a path
/// are all of one lane and run one by one.
void WaitForFileJobsOn(std::string_view path);
/// The same for every path in and below the folder.
void WaitForFileJobsUnder(std::string_view folder);

/// How long the oldest file job that is not done yet has waited, in the game's unscaled seconds; 0 when none waits. A
/// disk that holds one call for seconds, as a network disk whose server has gone does, shows here, while the frames go
/// on.
float LongestFileJobWait();

/// Blocks until every file job given so far is done. Tests call it before each frame, so that a job given in one frame
/// is handed back in the next.
void WaitForFileJobs();

} // namespace Quill::Engine
