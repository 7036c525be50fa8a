#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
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
    int Count() const { return static_cast<int>(_threads.size()) + 1; }

    /// Calls `work` for every index below `count`, each once, on these threads and the caller's, and returns when all
    /// are done. What the first call that throws threw is thrown again here.
    void Run(size_t count, const std::function<void(size_t)>& work);

private:
    void Serve();
    /// Takes indices until none is left. Returns the error that a call threw, if one did.
    std::exception_ptr TakeWork();

    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    const std::function<void(size_t)>* _work = nullptr;
    size_t _count = 0;
    size_t _next = 0;
    /// Threads that have not finished the round under way.
    int _busy = 0;
    unsigned _round = 0;
    bool _isStopping = false;
    std::exception_ptr _error;
};

} // namespace Quill::Host
