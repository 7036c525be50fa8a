#include "Engine/Async/WorkerThread.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time/Time.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Quill::Engine {

namespace {

thread_local bool isWorkerThread = false;

/// One job on its way to the worker thread and back.
struct Errand {
    std::shared_ptr<WorkerJob> job;
    std::exception_ptr error;
    std::vector<LogMessage> messages;
    std::atomic<bool> isDone = false;
    /// A job is handed back in a later frame than it was given in, however soon it is done, so that the frame in which
    /// its task ends does not hang on how fast the worker is.
    int givenInFrame = Time::FrameCount();
    /// Ended by the hand-back, on the main thread, so that its awaiters resume there.
    CountedPointer<TaskState> handedBack{new TaskState()};
};

/// One lane's thread, started with its first job. Going, it runs the jobs that wait, for each may be a save.
///
/// The thread never lets go of an errand: the main thread takes it back, so that whatever the job holds is destroyed
/// where it was made.
class WorkerThread final {
public:
    WorkerThread() = default;
    WorkerThread(const WorkerThread&) = delete;

    ~WorkerThread() {
        {
            const std::lock_guard lock(_mutex);
            _isStopping = true;
        }
        _wake.notify_all();
        if (_thread.joinable()) {
            _thread.join();
        }
        // Nobody is left to resume, but what the jobs said is still worth hearing.
        for (const std::shared_ptr<Errand>& errand : _outstanding) {
            Log::Replay(errand->messages);
            errand->handedBack->Abandon();
        }
    }

    Task<> Add(std::shared_ptr<Errand> errand) {
        _outstanding.push_back(errand);
        {
            const std::lock_guard lock(_mutex);
            if (!_thread.joinable()) {
                _thread = std::thread([this] { Work(); });
            }
            _waiting.push_back(errand);
        }
        _wake.notify_all();
        ScheduleHandBack();
        return Task<>(errand->handedBack.Get());
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _waiting.empty() && !_isRunning; });
    }

    void Finish() {
        while (HasOutstanding()) {
            WaitUntilIdle();
            HandBack(Given::InAnyFrame);
        }
    }

    /// Whether a job given to it has not been handed back yet.
    bool HasOutstanding() const { return !_outstanding.empty(); }

private:
    /// Which jobs a hand-back takes: in a frame, those given in earlier frames; at the end, all.
    enum class Given { BeforeThisFrame, InAnyFrame };

    bool HasDone(Given given) const {
        if (_outstanding.empty()) {
            return false;
        }
        const Errand& first = *_outstanding.front();
        return first.isDone.load(std::memory_order_acquire) &&
               (given == Given::InAnyFrame || first.givenInFrame < Time::FrameCount());
    }

    void ScheduleHandBack() {
        if (std::exchange(_isHandBackScheduled, true)) {
            return;
        }
        // A job that is done before the call returns is still handed back in a later frame, never inside the call.
        Global<Scheduler>().After(WaitUntil([this] { return HasDone(Given::BeforeThisFrame); }),
                                  [this] { HandBack(Given::BeforeThisFrame); });
    }

    /// Ends the tasks of the jobs that are done, in the order they were given. Their awaiters resume inside, and may
    /// give more jobs.
    void HandBack(Given given) {
        _isHandBackScheduled = false;
        while (HasDone(given)) {
            const std::shared_ptr<Errand> errand = _outstanding.front();
            _outstanding.pop_front();
            {
                const std::lock_guard lock(_mutex);
                std::erase(_done, errand);
            }
            Log::Replay(errand->messages);
            errand->handedBack->Complete(errand->error);
        }
        if (!_outstanding.empty()) {
            ScheduleHandBack();
        }
    }

    void Work() {
        isWorkerThread = true;
        while (true) {
            std::shared_ptr<Errand> errand;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _isStopping || !_waiting.empty(); });
                if (_waiting.empty()) {
                    return;
                }
                errand = std::move(_waiting.front());
                _waiting.pop_front();
                _isRunning = true;
            }
            Run(*errand);
            {
                // Done only once it is listed, so that the main thread's taking it back always finds it.
                const std::lock_guard lock(_mutex);
                errand->isDone.store(true, std::memory_order_release);
                errand->job->Finished();
                _done.push_back(std::move(errand));
                _isRunning = false;
            }
            _idle.notify_all();
        }
    }

    static void Run(Errand& errand) {
        LogHold hold;
        try {
            errand.job->Run();
        } catch (...) {
            errand.error = std::current_exception();
        }
        errand.messages = hold.Take();
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::shared_ptr<Errand>> _waiting;
    std::vector<std::shared_ptr<Errand>> _done;
    bool _isRunning = false;
    bool _isStopping = false;
    std::thread _thread;

    // The main thread's own.
    std::deque<std::shared_ptr<Errand>> _outstanding;
    bool _isHandBackScheduled = false;
};

/// The worker's threads, one for each lane.
class Worker final {
public:
    WorkerThread& Lane(WorkerLane lane) { return lane == WorkerLane::Files ? _files : _drawings; }

    void WaitUntilIdle() {
        _files.WaitUntilIdle();
        _drawings.WaitUntilIdle();
    }

    void Finish() {
        // A hand-back of one lane may give jobs to the other.
        while (_files.HasOutstanding() || _drawings.HasOutstanding()) {
            _files.Finish();
            _drawings.Finish();
        }
    }

private:
    WorkerThread _files;
    WorkerThread _drawings;
};

} // namespace

Task<> RunOnWorkerThread(std::shared_ptr<WorkerJob> job, WorkerLane lane) {
    const auto errand = std::make_shared<Errand>();
    errand->job = std::move(job);
    return Global<Worker>().Lane(lane).Add(errand);
}

void WaitForWorkerThread() {
    Global<Worker>().WaitUntilIdle();
}

void WaitForWorkerThread(WorkerLane lane) {
    Global<Worker>().Lane(lane).WaitUntilIdle();
}

void FinishWorkerJobs() {
    Global<Worker>().Finish();
}

bool IsOnWorkerThread() {
    return isWorkerThread;
}

} // namespace Quill::Engine
