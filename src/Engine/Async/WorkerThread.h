#pragma once

#include "Engine/Async/Task.h"

#include <memory>
#include <optional>

namespace Quill::Engine {

/// Work that is too long for a frame and touches nothing of the game: it runs on the worker thread while the frames
/// go on.
///
/// It must own everything it uses, for the main thread goes on meanwhile: no object that the main thread can reach, no
/// `Global`, no clock. The engine's `Files` and `FileStream` serve it, on the paths that it was given for (see
/// `RunFileJob`). Objects that it makes are its own until it is handed back. What it logs is held and logged on the
/// main thread at the hand-back.
class WorkerJob {
public:
    virtual ~WorkerJob() = default;
    virtual void Run() = 0;
    /// On the worker thread, once the job counts as done, whether it threw or not. The main thread cannot have it back
    /// before this returns.
    virtual void Finished() {}
};

/// Which of the worker's two threads runs a job. Each runs its own jobs one by one, in the order they were given, and
/// hands them back in that order; the two go on side by side, so that a disk that holds one call for seconds, as a
/// network disk whose server has gone does, holds up only the work behind it, never a drawing that the screen waits
/// for.
enum class WorkerLane {
    /// The player's files and the work that goes with them: saves, loads, keys, the settings.
    Files,
    /// Rasters and figures for the screen, with the raster cache's entries, which no job of the other lane touches.
    Drawings,
};

/// Runs the job on the worker thread, after the jobs given to its lane before it, and hands it back to the main
/// thread: the task ends in the task phase of a frame after the job is done, failed with what the job threw if it
/// threw.
///
/// A job once given is always run: the application finishes every job, and hands it back, before it shuts down.
Task<> RunOnWorkerThread(std::shared_ptr<WorkerJob> job, WorkerLane lane = WorkerLane::Files);

/// Blocks until the worker thread has done every job given to it, in both lanes, so that the next frame hands them all
/// back. Tests use it to know in which frame a job ends.
void WaitForWorkerThread();
/// The same for one lane's jobs.
void WaitForWorkerThread(WorkerLane lane);

/// Blocks until every job has been done and handed back, the jobs that the hand-backs give included, so that work
/// which goes from job to job, as a save does, reaches its end. The application does this as it shuts down.
void FinishWorkerJobs();

/// Whether the caller runs on the worker thread, inside a job of either lane.
bool IsOnWorkerThread();

namespace Detail {

template <class T, class Work>
class WorkerJobOf final : public WorkerJob {
public:
    explicit WorkerJobOf(Work work) : _work(std::move(work)) {}

    void Run() override { _result.emplace(_work()); }
    T TakeResult() { return std::move(*_result); }

private:
    Work _work;
    std::optional<T> _result;
};

} // namespace Detail

/// The same for work that gives a `T`, which reaches the caller on the main thread.
template <class T, class Work>
Task<T> RunOnWorkerThreadFor(Work work, WorkerLane lane = WorkerLane::Files) {
    const auto job = std::make_shared<Detail::WorkerJobOf<T, Work>>(std::move(work));
    co_await RunOnWorkerThread(job, lane);
    co_return job->TakeResult();
}

} // namespace Quill::Engine
