#pragma once

#include "Engine/Core/Function.h"

#include <coroutine>
#include <cstddef>

namespace Quill::Engine {

/// Something a task or a routine can `co_await`. Apart from `EndOfFrame`, no wait ends in the frame it began in.
struct Wait {
    int frames = 1;
    double seconds = 0.0;
    bool isScaled = true;
    bool endsAtEndOfFrame = false;
    Function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        coroutine.promise().Suspend(*this);
    }
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}

inline Wait WaitFrames(int count) {
    return {.frames = count};
}

/// Game time: it stands still at time scale 0.
inline Wait WaitSeconds(float seconds) {
    return {.seconds = seconds};
}

inline Wait WaitRealSeconds(float seconds) {
    return {.seconds = seconds, .isScaled = false};
}

/// Until after this frame's late updates.
inline Wait EndOfFrame() {
    return {.frames = 0, .endsAtEndOfFrame = true};
}

inline Wait EndOfNextFrame() {
    return {.endsAtEndOfFrame = true};
}

/// Does not wait at all if the condition holds; otherwise tests it once a frame.
inline Wait WaitUntil(Function<bool()> condition) {
    return {.condition = std::move(condition)};
}

/// A wait that has begun.
class Deadline {
public:
    Deadline() = default;
    explicit Deadline(Wait wait);

    bool IsDue(bool isEndOfFrame) const;
    /// Whether frames alone end it, with no time to pass and no condition to hold.
    bool CountsFramesAlone() const { return _wait.seconds <= 0.0 && !_wait.condition; }

private:
    double Clock() const;

    Wait _wait;
    int _frame = 0;
    double _time = 0.0;
};

template <class Parameter>
constexpr bool IsBorrowedParameter =
    std::is_reference_v<Parameter> || std::is_pointer_v<Parameter> ||
    requires(Parameter view) { view.remove_prefix(0); } || requires(Parameter span) { span.subspan(0); };

/// Whether a coroutine with these parameters owns all that it can touch after a wait. A first parameter that refers
/// to an `Object` is its `this`, which the promise keeps alive; a lambda's closure is no such thing.
template <class... Parameters>
constexpr bool OwnsItsParameters = (!IsBorrowedParameter<Parameters> && ...);

template <class Self, class... Parameters>
    requires std::is_base_of_v<Object, Self>
constexpr bool OwnsItsParameters<Self&, Parameters...> = (!IsBorrowedParameter<Parameters> && ...);

/// Where the frames of coroutines live. A frame that ends goes back to a list of its size for the next coroutine to
/// take, so that a routine that awaits a short one again and again, every few seconds, allocates nothing once it has
/// run once. Frames larger than `LargestKept` come from the heap each time, and no list keeps more than `MostKept`.
class CoroutineFrames {
public:
    static constexpr size_t Granule = 64;
    static constexpr size_t LargestKept = 1024;
    /// Routines come by the dozen at once, each with the frames of what it awaits, as the icons of a flight do: with
    /// fewer kept, the frames past them were taken anew each time.
    static constexpr size_t MostKept = 256;
    /// Off under the address sanitizer, which should see each frame as its own allocation to catch a coroutine used
    /// after it ended.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool KeepsEndedFrames = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool KeepsEndedFrames = false;
#else
    static constexpr bool KeepsEndedFrames = true;
#endif
#else
    static constexpr bool KeepsEndedFrames = true;
#endif

    static void* Allocate(size_t size);
    static void Release(void* frame, size_t size) noexcept;
    /// Makes frames of every kept size on this thread until it keeps `count` of each, as the application starts: the
    /// first routines of a kind to run by the dozen, such as the icons of a first flight, took their frames in frames
    /// of play that took no memory else.
    static void Reserve(size_t count);
};

/// Base of the promises: keeps the object of a member coroutine alive for as long as the coroutine exists.
class CoroutineOwner {
public:
    CoroutineOwner() = default;

    static void* operator new(size_t size) { return CoroutineFrames::Allocate(size); }
    static void operator delete(void* frame, size_t size) noexcept { CoroutineFrames::Release(frame, size); }

    template <class First, class... Rest>
    explicit CoroutineOwner(First& first, Rest&...) {
        if constexpr (std::is_base_of_v<Object, First>) {
            _owner = const_cast<std::remove_const_t<First>*>(&first);
        }
    }

protected:
    Ref<Object> _owner;
};

template <class Promise, class... Parameters>
struct CheckedCoroutineTraits {
    static_assert(
        OwnsItsParameters<Parameters...>,
        "A coroutine outlives its call: take parameters by value (no references, pointers or views), and make "
        "it a free function or a member of an Object, not a lambda.");
    using promise_type = Promise;
};

} // namespace Quill::Engine
