#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Quill::Engine {

class SceneObject;

/// How a control has stood as the player sees it: since when it has been on, where it is drawn now and as worded as it
/// is now, with nothing that covered it gone from over it.
struct ControlStand {
    /// The control's object; a stand joins the hold as its control comes on, and leaves as it goes.
    SceneObject* object = nullptr;
    /// When it last came or changed.
    double since = 0.0;
    /// Whether it did so as the player was tapping, whose next tap was already on its way to what stood there before.
    bool cameAsThePlayerPressed = false;
    /// While it is pressed, and for a moment after it is let go, what its words say is its own answer to the press,
    /// as a count of the seconds to hold it or of what is left once it has given one: the player made the change.
    bool isPressed = false;
    double releasedAt = -1.0e9;
    /// Until a frame that drew it has been put on the screen, the player cannot have seen it: a frame may take long, as
    /// one that loads a window's art does, and what came in it is seen only as it ends; and a window keeps back a frame
    /// that misses a drawing whose raster is still being made, showing the last one until it can draw the screen whole.
    bool isDrawn = false;
    /// How many frames had been shown as it came (`Rendering::ShownFrames`).
    std::uint64_t shownFramesAsItCame = 0;
    /// Where it was last drawn on screen, and its transform's count of moves then.
    std::optional<Rect> drawnRect;
    std::uint64_t moveCount = 0;
};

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
///
/// So does each control, whatever brought it: a screen, a panel switched on inside one, a window of the same canvas
/// going from over it, a move of its panel, or a price that changed under the finger. A control takes a press only once
/// it has stood for as long as a player takes to see it, drawn where it is and as it is worded, with nothing gone from
/// over it since, counted from the first frame that drew it; a press begun before it came or changed is never its
/// click, however long it is held. A change as the player was not tapping holds nothing but the presses already begun.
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
    /// Called as the player presses, a finger or a key, and on every frame while a finger is down.
    static void NotePress();

    /// A graphic that caught pointers and has gone, and where it lay on screen: what lay under it has only now come.
    struct GoneCover {
        double time = 0.0;
        bool wasThePlayerPressing = false;
        Rect screenRect;
        /// The object that carried it, whose own parts it did not cover.
        Handle<SceneObject> parent;
        /// Where it lay in the order that the screen is drawn in: it covered only what it was drawn over.
        std::vector<std::int64_t> drawnPlace;
    };

    /// Called as a control comes on and goes.
    static void JoinControl(ControlStand& stand);
    static void LeaveControl(const ControlStand& stand);
    /// That of the control on that object, if it is on; none for what takes no press from the player's eyes.
    static ControlStand* StandOf(const SceneObject& control);
    using ControlStands = std::unordered_map<const SceneObject*, ControlStand*>;
    static const ControlStands& Controls();
    /// Called as a control comes into sight or changes what it does, now or at that time.
    static void NoteControlCame(ControlStand& stand);
    static void NoteControlCame(ControlStand& stand, double time, bool wasThePlayerPressing);
    /// Called once a frame that drew a control that came is on the screen: it comes for the player now, and is held
    /// if the player was tapping as it came or is now.
    static void NoteControlDrawn(ControlStand& stand);
    /// Whether a press begun at that time may click a control that stands so: it has been on the screen, and came long
    /// enough before the press for the player to have seen it.
    static bool HasStoodFor(const ControlStand& stand, double pressTime);
    /// Called as a text changes, which may be the price or the name of the control it lies on.
    static void NoteWordingChange(const SceneObject& text);
    /// Called as a graphic that catches pointers goes from where it lay, uncovering whatever it lay over: the fields of
    /// a `GoneCover`, copied into the room of one kept from before.
    static void NoteCoverGone(const Rect& screenRect, const Handle<SceneObject>& parent,
                              const std::vector<std::int64_t>& drawnPlace);
    /// Those gone since this was last asked, the first so many of `into`, which gives its list in exchange: each list
    /// keeps its covers and their room for the next, as graphics go in many frames of play. A screen that goes takes
    /// hundreds at once: past some dozens, one that covered the whole screen stands for the rest.
    static size_t TakeGoneCovers(std::vector<GoneCover>& into);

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
