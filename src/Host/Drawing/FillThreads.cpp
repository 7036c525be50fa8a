#include "Host/Drawing/FillThreads.h"

namespace Quill::Host {

FillThreads::FillThreads(int count) {
    for (int thread = 0; thread < count; ++thread) {
        _threads.emplace_back([this] { Serve(); });
    }
}

FillThreads::~FillThreads() {
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

void FillThreads::Run(size_t count, const std::function<void(size_t)>& work) {
    {
        const std::lock_guard lock(_mutex);
        _work = &work;
        _count = count;
        _next = 0;
        _busy = static_cast<int>(_threads.size());
        _error = nullptr;
        ++_round;
    }
    _wake.notify_all();
    std::exception_ptr error = TakeWork();
    std::unique_lock lock(_mutex);
    // Every thread finishes the round before the next can begin, so none takes an index of one that has ended.
    _done.wait(lock, [this] { return _busy == 0; });
    _work = nullptr;
    if (!error) {
        error = _error;
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

void FillThreads::Serve() {
    unsigned served = 0;
    while (true) {
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _isStopping || _round != served; });
            if (_isStopping) {
                return;
            }
            served = _round;
        }
        const std::exception_ptr error = TakeWork();
        {
            const std::lock_guard lock(_mutex);
            if (error && !_error) {
                _error = error;
            }
            --_busy;
        }
        _done.notify_all();
    }
}

std::exception_ptr FillThreads::TakeWork() {
    while (true) {
        size_t index = 0;
        const std::function<void(size_t)>* work = nullptr;
        {
            const std::lock_guard lock(_mutex);
            if (_next >= _count) {
                return nullptr;
            }
            index = _next++;
            work = _work;
        }
        try {
            (*work)(index);
        } catch (...) {
            // No more is handed out, so that the round ends soon.
            const std::lock_guard lock(_mutex);
            _next = _count;
            return std::current_exception();
        }
    }
}

} // namespace Quill::Host
