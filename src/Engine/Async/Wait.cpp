#include "Engine/Async/Wait.h"

#include "Engine/Core/Time/Time.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace Quill::Engine {

namespace {

// Frame times are floats: without this, sixty frames of 1/60 s could fall just short of a second.
constexpr double DeadlineTolerance = 1e-6;

/// The frames that have ended, by size in granules: each list threads through the frames themselves. It has no
/// destructor, so that a coroutine destroyed as the program ends still finds it whole; what it keeps then goes with
/// the process.
class FreeFrames {
public:
    void* Take(size_t granules) {
        List& list = _lists[granules - 1];
        if (!list.first) {
            return nullptr;
        }
        --list.count;
        return std::exchange(list.first, list.first->next);
    }

    size_t CountOf(size_t granules) const { return _lists[granules - 1].count; }

    bool Keep(void* frame, size_t granules) {
        List& list = _lists[granules - 1];
        if (list.count == CoroutineFrames::MostKept) {
            return false;
        }
        list.first = new (frame) Link{list.first};
        ++list.count;
        return true;
    }

private:
    struct Link {
        Link* next;
    };
    struct List {
        Link* first = nullptr;
        size_t count = 0;
    };

    std::array<List, CoroutineFrames::LargestKept / CoroutineFrames::Granule> _lists;
};

thread_local FreeFrames freeFrames;

size_t GranulesOf(size_t size) {
    return (std::max<size_t>(size, 1) + CoroutineFrames::Granule - 1) / CoroutineFrames::Granule;
}

} // namespace

void* CoroutineFrames::Allocate(size_t size) {
    if (KeepsEndedFrames && size <= LargestKept) {
        const size_t granules = GranulesOf(size);
        if (void* frame = freeFrames.Take(granules)) {
            return frame;
        }
        return ::operator new(granules * Granule);
    }
    return ::operator new(size);
}

void CoroutineFrames::Reserve(size_t count) {
    if (!KeepsEndedFrames) {
        return;
    }
    for (size_t granules = 1; granules <= LargestKept / Granule; ++granules) {
        while (freeFrames.CountOf(granules) < std::min(count, MostKept)) {
            freeFrames.Keep(::operator new(granules * Granule), granules);
        }
    }
}

void CoroutineFrames::Release(void* frame, size_t size) noexcept {
    if (KeepsEndedFrames && size <= LargestKept && freeFrames.Keep(frame, GranulesOf(size))) {
        return;
    }
    ::operator delete(frame);
}

Deadline::Deadline(Wait wait)
    : _wait(std::move(wait)), _frame(Time::FrameCount() + _wait.frames), _time(Clock() + _wait.seconds) {}

bool Deadline::IsDue(bool isEndOfFrame) const {
    if (isEndOfFrame != _wait.endsAtEndOfFrame || Time::FrameCount() < _frame) {
        return false;
    }
    return Clock() + DeadlineTolerance >= _time && (!_wait.condition || _wait.condition());
}

double Deadline::Clock() const {
    return _wait.isScaled ? Time::PreciseNow() : Time::PreciseUnscaled();
}

} // namespace Quill::Engine
