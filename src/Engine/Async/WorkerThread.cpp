#include "Engine/Async/WorkerThread.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Quill::Engine {

namespace {

/// One job on its way to the worker thread and back.
struct Errand {
    std::shared_ptr<WorkerJob> job;
    std::exception_ptr error;
    std::vector<LogMessage> messages;
    std::atomic<bool> isDone = false;
};

/// The thread itself, started with the first job. Going, it drops the jobs that wait and waits for the one that runs.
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
            _waiting.clear();
        }
        _wake.notify_all();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    void Add(std::shared_ptr<Errand> errand) {
        {
            const std::lock_guard lock(_mutex);
            if (!_thread.joinable()) {
                _thread = std::thread([this] { Work(); });
            }
            _waiting.push_back(std::move(errand));
        }
        _wake.notify_all();
    }

    void TakeBack(const std::shared_ptr<Errand>& errand) {
        const std::lock_guard lock(_mutex);
        std::erase(_done, errand);
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _waiting.empty() && !_isRunning; });
    }

private:
    void Work() {
        while (true) {
            std::shared_ptr<Errand> errand;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _isStopping || !_waiting.empty(); });
                if (_isStopping) {
                    return;
                }
                errand = std::move(_waiting.front());
                _waiting.pop_front();
                _isRunning = true;
            }
            Run(*errand);
            {
                const std::lock_guard lock(_mutex);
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
        errand.isDone.store(true, std::memory_order_release);
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::shared_ptr<Errand>> _waiting;
    std::vector<std::shared_ptr<Errand>> _done;
    bool _isRunning = false;
    bool _isStopping = false;
    std::thread _thread;
};

} // namespace

Task<> RunOnWorkerThread(std::shared_ptr<WorkerJob> job) {
    const auto errand = std::make_shared<Errand>();
    errand->job = std::move(job);
    Global<WorkerThread>().Add(errand);
    // A job that is done before the call returns is still handed back in a later frame, never inside the call.
    co_await NextFrame();
    co_await WaitUntil([errand] { return errand->isDone.load(std::memory_order_acquire); });
    Global<WorkerThread>().TakeBack(errand);
    Log::Replay(errand->messages);
    if (errand->error) {
        std::rethrow_exception(errand->error);
    }
}

void WaitForWorkerThread() {
    Global<WorkerThread>().WaitUntilIdle();
}

} // namespace Quill::Engine
