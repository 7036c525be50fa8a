#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Object.h"

#include <cstdint>

namespace Quill::Engine {

/// While one is held, no tap clicks anything on the UI and no key presses a control: a tap's work whose screen is not
/// shown yet, a list whose cards slide, or a lesson about to come over the screen keeps the screen from taking taps
/// meant for what comes. A press made under a hold, or before one was taken, is no click even once the hold has gone;
/// it still reaches what follows a finger, so that a list can be stopped or dragged.
///
/// A hold lets go when it is released or destroyed, when its longest time on the real clock has passed, when the
/// object that it was taken for goes, and, if it was taken so, when a canvas that is drawn by itself comes on: work
/// that never reports its end leaves the screen answering.
class PressHold final : public Object {
public:
    struct Options {
        double longestSeconds = 3.0;
        /// A window or screen coming on is what the work was waiting for.
        bool endsWithNewCanvas = false;
        /// What the work is for, such as the button that was clicked; none for a hold of its own.
        Handle<Object> owner;
    };

    static Ref<PressHold> Take(const Options& options);
    /// Whether any hold is in force now.
    static bool IsAnyHeld();
    /// Renewed by every hold that is taken; never `NoGeneration`.
    static std::uint64_t Generation();
    static constexpr std::uint64_t NoGeneration = ~std::uint64_t(0);
    /// Called as a canvas that draws itself comes on.
    static void NoteCanvasShown();

    explicit PressHold(const Options& options);

    void Release() { _isReleased = true; }
    /// Holds for that much longer from now, unless it was to hold longer already.
    void Extend(double seconds);
    bool IsHeld() const;

private:
    double _until = 0.0;
    bool _endsWithNewCanvas = false;
    bool _hasOwner = false;
    Handle<Object> _owner;
    bool _isReleased = false;
};

} // namespace Quill::Engine
