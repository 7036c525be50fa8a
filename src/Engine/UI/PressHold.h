#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Object.h"

#include <cstdint>

namespace Quill::Engine {

class SceneObject;

/// While one is held, no tap clicks anything on the UI and no key presses a control: a tap's work whose screen is not
/// shown yet, a list whose cards slide, or a lesson about to come over the screen keeps the screen from taking taps
/// meant for what comes. A press made under a hold, or before one was taken, is no click even once the hold has gone;
/// it still reaches what follows a finger, so that a list can be stopped or dragged.
///
/// A hold lets go when it is released or destroyed, when its longest time on the real clock has passed, when the
/// object that it was taken for goes, and, if it was taken so, when a canvas that is drawn by itself comes on: work
/// that never reports its end leaves the screen answering.
///
/// A screen that comes on holds taps too, whether a tap opened it or it came by itself, for as long as a player takes
/// to see it: a tap that comes sooner was aimed at the screen that was there before, and would land on what has grown
/// or popped up over it. It holds only if the player was tapping or pressing keys shortly before it came.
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
    /// Whether a screen, the object of a canvas that draws itself, came so lately that it takes no tap yet.
    static bool IsScreenComing(const Handle<SceneObject>& screen);
    /// Renewed by every hold that is taken; never `NoGeneration`.
    static std::uint64_t Generation();
    static constexpr std::uint64_t NoGeneration = ~std::uint64_t(0);
    /// Called as a canvas that draws itself comes on, with the object that carries it.
    static void NoteCanvasShown(const Handle<SceneObject>& screen);
    /// Called as the player presses, a finger or a key.
    static void NotePress();

    /// How long a player takes to see a screen that has come, and to stop a tap meant for what it covers.
    static constexpr double SeeingSeconds = 0.4;
    /// How soon before a screen comes a press shows a player busy tapping, whose next tap is already on its way.
    static constexpr double BusySeconds = 2.0;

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
