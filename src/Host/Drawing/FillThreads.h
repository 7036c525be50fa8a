#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Quill::Host {

/// Threads that fill parts of a frame beside the main thread, so that a frame which changes most of the window, as a
/// screen does when it first shows, takes a part of the time that one thread would. They wait for work between frames
/// and touch nothing but what the work gives them.
class FillThreads final {
public:
    /// `count` threads beside the caller's; none leaves all the work to the caller.
    explicit FillThreads(int count);
    FillThreads(const FillThreads&) = delete;
    FillThreads& operator=(const FillThreads&) = delete;
    ~FillThreads();

    /// How many threads take part in `Run`, the caller's included.
    int Count() const { return static_cast<int>(_helpers.size()) + 1; }

    /// Calls `work` for every index below `count`, each once, on these threads and the caller's, and returns when all
    /// are done. What the first call that throws threw is thrown again here. Waking a thread costs some tens of
    /// microseconds of processor time, so no more are woken than there are indices past the caller's first: a round
    /// of one index, or of none, runs on the caller alone.
    void Run(size_t count, const std::function<void(size_t)>& work);

private:
    /// A thread, and what it is woken by: each has its own, so that a round wakes only those that it needs.
    struct Helper {
        std::mutex mutex;
        std::condition_variable wake;
        /// The round that it is to take part in.
        unsigned round = 0;
        bool isStopping = false;
        std::thread thread;
    };

    void Serve(Helper& helper);
    /// Takes indices until none is left. Returns the error that a call threw, if one did.
    std::exception_ptr TakeWork();

    std::vector<std::unique_ptr<Helper>> _helpers;
    // Set before the threads of a round are woken, and left alone until they have finished it.
    const std::function<void(size_t)>* _work = nullptr;
    size_t _count = 0;
    unsigned _round = 0;
    std::atomic<size_t> _next = 0;
    /// Threads woken for the round under way that have not finished it.
    std::atomic<int> _busy = 0;
    std::mutex _doneMutex;
    std::condition_variable _done;
    std::mutex _errorMutex;
    std::exception_ptr _error;
};

} // namespace Quill::Host
