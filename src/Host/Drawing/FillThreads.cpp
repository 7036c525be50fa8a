#include "Host/Drawing/FillThreads.h"

#include <algorithm>

namespace Quill::Host {

FillThreads::FillThreads(int count) {
    for (int thread = 0; thread < count; ++thread) {
        Helper& helper = *_helpers.emplace_back(std::make_unique<Helper>());
        helper.thread = std::thread([this, &helper] { Serve(helper); });
    }
}

FillThreads::~FillThreads() {
    for (const std::unique_ptr<Helper>& helper : _helpers) {
        {
            const std::lock_guard lock(helper->mutex);
            helper->isStopping = true;
        }
        helper->wake.notify_one();
        helper->thread.join();
    }
}

void FillThreads::Run(size_t count, const std::function<void(size_t)>& work) {
    const size_t woken = std::min(_helpers.size(), count > 0 ? count - 1 : 0);
    if (woken == 0) {
        for (size_t index = 0; index < count; ++index) {
            work(index);
        }
        return;
    }
    _work = &work;
    _count = count;
    _next.store(0, std::memory_order_relaxed);
    _error = nullptr;
    _busy.store(static_cast<int>(woken), std::memory_order_relaxed);
    ++_round;
    // Each thread reads the round's work under its own lock, after it is set here.
    for (size_t index = 0; index < woken; ++index) {
        Helper& helper = *_helpers[index];
        {
            const std::lock_guard lock(helper.mutex);
            helper.round = _round;
        }
        helper.wake.notify_one();
    }
    std::exception_ptr error = TakeWork();
    {
        std::unique_lock lock(_doneMutex);
        // Every thread finishes the round before the next can begin, so none takes an index of one that has ended.
        _done.wait(lock, [this] { return _busy.load(std::memory_order_acquire) == 0; });
    }
    _work = nullptr;
    if (!error) {
        error = _error;
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

void FillThreads::Serve(Helper& helper) {
    unsigned served = 0;
    while (true) {
        {
            std::unique_lock lock(helper.mutex);
            helper.wake.wait(lock, [&] { return helper.isStopping || helper.round != served; });
            if (helper.isStopping) {
                return;
            }
            served = helper.round;
        }
        if (const std::exception_ptr error = TakeWork()) {
            const std::lock_guard lock(_errorMutex);
            if (!_error) {
                _error = error;
            }
        }
        // The last to finish tells the caller, under its lock, so that the caller cannot miss it between its test
        // and its wait.
        if (_busy.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            const std::lock_guard lock(_doneMutex);
            _done.notify_one();
        }
    }
}

std::exception_ptr FillThreads::TakeWork() {
    for (size_t index = _next.fetch_add(1, std::memory_order_relaxed); index < _count;
         index = _next.fetch_add(1, std::memory_order_relaxed)) {
        try {
            (*_work)(index);
        } catch (...) {
            // No more is handed out, so that the round ends soon.
            _next.store(_count, std::memory_order_relaxed);
            return std::current_exception();
        }
    }
    return nullptr;
}

} // namespace Quill::Host
