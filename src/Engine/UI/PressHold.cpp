/*
 * Decides whether a press may click, from one shared PressHolds state and the unscaled clock.
 * NotePress records the last press, and what comes within BusySeconds of it counts as coming under
 * a tapping player. Holds and coming screens are asked about as a whole, while each control's
 * ControlStand carries the time from which presses count, moved forward by NoteControlCame and
 * tested by HasStoodFor. Covers that go are queued by NoteCoverGone until TakeGoneCovers hands
 * them over.
 */
#include "Engine/UI/PressHold.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Rendering.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace Quill::Engine {

namespace {

/// A screen that came on a moment ago, which takes no tap until the player can have seen it.
struct ComingScreen {
    Handle<SceneObject> screen;
    double heldUntil = 0.0;
};

struct PressHolds {
    /// Each one joins as it is made; those that have gone are dropped as the holds are next asked about.
    std::vector<Handle<PressHold>> holds;
    std::vector<ComingScreen> comingScreens;
    // Far enough back that nobody counts as tapping before the first press.
    double lastPress = -1.0e9;
    std::uint64_t generation = 0;
    /// Those that went since the controls were last watched. A screen that goes takes hundreds at once: past this many,
    /// one that covered the whole screen stands for them all.
    std::vector<PressHold::GoneCover> goneCovers;
    /// How many of them are gone; those after keep their room for the next.
    std::size_t goneCount = 0;
    static constexpr std::size_t MostGoneCovers = 64;
    /// Every control that is on, by its object.
    PressHold::ControlStands controls;
};

bool IsThePlayerPressing(const PressHolds& state) {
    return Time::PreciseUnscaled() - state.lastPress < PressHold::BusySeconds;
}

Rect WholeScreen() {
    // A quarter of the largest float, so that the doubled extent, half the largest, stays finite.
    constexpr float far = std::numeric_limits<float>::max() / 4.0f;
    return {{-far, -far}, {2.0f * far, 2.0f * far}};
}

bool IsStillComing(const ComingScreen& coming) {
    return coming.screen && coming.screen->IsActiveInHierarchy() && Time::PreciseUnscaled() < coming.heldUntil;
}

} // namespace

Ref<PressHold> PressHold::Take(const Options& options) {
    return New<PressHold>(options);
}

bool PressHold::IsAnyHeld() {
    std::vector<Handle<PressHold>>& holds = Global<PressHolds>().holds;
    // Only the constructor lists a hold, so one that ran out and was dropped here is not counted
    // again, even after Extend.
    std::erase_if(holds, [](const Handle<PressHold>& hold) { return !hold || !hold->IsHeld(); });
    return !holds.empty();
}

bool PressHold::IsScreenComing(const Handle<SceneObject>& screen) {
    std::vector<ComingScreen>& screens = Global<PressHolds>().comingScreens;
    std::erase_if(screens, [](const ComingScreen& coming) { return !IsStillComing(coming); });
    return screen && std::ranges::any_of(screens, [&](const ComingScreen& coming) { return coming.screen == screen; });
}

std::uint64_t PressHold::Generation() {
    return Global<PressHolds>().generation;
}

void PressHold::NoteCanvasShown(const Handle<SceneObject>& screen) {
    PressHolds& state = Global<PressHolds>();
    const double now = Time::PreciseUnscaled();
    for (const Handle<PressHold>& hold : state.holds) {
        if (hold && hold->_endsWithNewCanvas) {
            hold->Release();
        }
    }
    // The taps of a player who was not tapping just before are not on their way.
    if (now - state.lastPress < BusySeconds) {
        // Replaces an earlier entry, so a screen shown twice is held from the later time. With the
        // last press at 10.0, one shown at 11.5 is held until 11.9, and one shown at 12.0 is not
        // held.
        std::erase_if(state.comingScreens, [&](const ComingScreen& coming) { return coming.screen == screen; });
        state.comingScreens.push_back({.screen = screen, .heldUntil = now + SeeingSeconds});
    }
}

void PressHold::NotePress() {
    Global<PressHolds>().lastPress = Time::PreciseUnscaled();
}

void PressHold::JoinControl(ControlStand& stand) {
    // The map keeps the pointer, so a stand needs its object set before it joins and must leave
    // before it is destroyed.
    Global<PressHolds>().controls[stand.object] = &stand;
    stand.shownFramesAsItCame = Rendering::ShownFrames();
    NoteControlCame(stand);
}

void PressHold::LeaveControl(const ControlStand& stand) {
    ControlStands& controls = Global<PressHolds>().controls;
    // Another stand may have joined for the same object since, and its entry must stay.
    if (const auto found = controls.find(stand.object); found != controls.end() && found->second == &stand) {
        controls.erase(found);
    }
}

ControlStand* PressHold::StandOf(const SceneObject& control) {
    const auto& controls = Global<PressHolds>().controls;
    const auto found = controls.find(&control);
    return found == controls.end() ? nullptr : found->second;
}

const PressHold::ControlStands& PressHold::Controls() {
    return Global<PressHolds>().controls;
}

void PressHold::NoteControlCame(ControlStand& stand) {
    NoteControlCame(stand, Time::PreciseUnscaled(), IsThePlayerPressing(Global<PressHolds>()));
}

void PressHold::NoteControlCame(ControlStand& stand, double time, bool wasThePlayerPressing) {
    // An older report must not move the time back: with since at 5.0, one for 4.8 changes nothing.
    if (time >= stand.since) {
        stand.since = time;
        stand.cameAsThePlayerPressed = wasThePlayerPressing;
    }
}

void PressHold::NoteControlDrawn(ControlStand& stand) {
    stand.isDrawn = true;
    // Saved because NoteControlCame overwrites the flag: a control that came under a tap and is
    // drawn 3 seconds later, with no press in between, must still wait SeeingSeconds from then.
    const bool cameAsThePlayerPressed = stand.cameAsThePlayerPressed;
    NoteControlCame(stand);
    stand.cameAsThePlayerPressed = stand.cameAsThePlayerPressed || cameAsThePlayerPressed;
}

bool PressHold::HasStoodFor(const ControlStand& stand, double pressTime) {
    // With since at 10.0, a press at 9.9 fails and one at 10.1 passes; if the player was tapping
    // as the control came, 10.1 fails too and 10.5 passes.
    return stand.isDrawn && pressTime >= stand.since &&
           (!stand.cameAsThePlayerPressed || pressTime >= stand.since + SeeingSeconds);
}

void PressHold::NoteWordingChange(const SceneObject& text) {
    if (!text.IsActiveInHierarchy()) {
        return;
    }
    for (const SceneObject* object = &text; object; object = object->Parent().Get()) {
        if (ControlStand* stand = StandOf(*object)) {
            if (!stand->isPressed && Time::PreciseUnscaled() - stand->releasedAt >= SeeingSeconds) {
                NoteControlCame(*stand);
            }
            // Only the nearest control up the tree is concerned, even when its own press explains
            // the change.
            return;
        }
    }
}

void PressHold::NoteCoverGone(const Rect& screenRect, const Handle<SceneObject>& parent,
                              const std::vector<std::int64_t>& drawnPlace) {
    PressHolds& state = Global<PressHolds>();
    const double time = Time::PreciseUnscaled();
    const bool wasThePlayerPressing = IsThePlayerPressing(state);
    if (state.goneCount < PressHolds::MostGoneCovers) {
        // Slots past goneCount are reused with the capacity of their drawnPlace; the list grows
        // only when none is left.
        if (state.goneCount == state.goneCovers.size()) {
            state.goneCovers.emplace_back();
        }
        GoneCover& cover = state.goneCovers[state.goneCount++];
        cover.time = time;
        cover.wasThePlayerPressing = wasThePlayerPressing;
        cover.screenRect = screenRect;
        cover.parent = parent;
        cover.drawnPlace.assign(drawnPlace.begin(), drawnPlace.end());
        return;
    }
    // The list is full: the 65th cover and those after it are merged into the 64th, which takes
    // the latest time.
    GoneCover& last = state.goneCovers[state.goneCount - 1];
    last.time = time;
    last.wasThePlayerPressing = wasThePlayerPressing;
    last.screenRect = WholeScreen();
    last.parent = nullptr;
    // Over whatever either of them was drawn over.
    if (last.drawnPlace < drawnPlace) {
        last.drawnPlace.assign(drawnPlace.begin(), drawnPlace.end());
    }
}

size_t PressHold::TakeGoneCovers(std::vector<GoneCover>& into) {
    PressHolds& state = Global<PressHolds>();
    // The caller's old list becomes the next buffer. Only the returned number of covers are
    // current; entries after them are leftovers.
    state.goneCovers.swap(into);
    return std::exchange(state.goneCount, 0);
}

// _hasOwner is kept apart from the handle so that IsHeld can tell an owner that has gone from none
// given.
PressHold::PressHold(const Options& options)
    : _until(Time::PreciseUnscaled() + options.longestSeconds),
      _endsWithNewCanvas(options.endsWithNewCanvas),
      _hasOwner(static_cast<bool>(options.owner)),
      _owner(options.owner) {
    PressHolds& state = Global<PressHolds>();
    state.holds.push_back(this);
    ++state.generation;
}

void PressHold::Extend(double seconds) {
    // With 2 seconds left, extending by 1 changes nothing and extending by 3 leaves 3.
    _until = std::max(_until, Time::PreciseUnscaled() + seconds);
}

bool PressHold::IsHeld() const {
    return !_isReleased && IsAlive() && (!_hasOwner || _owner) && Time::PreciseUnscaled() < _until;
}

} // namespace Quill::Engine
