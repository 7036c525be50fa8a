#include "Engine/UI/PressHold.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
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
    double lastPress = -1.0e9;
    std::uint64_t generation = 0;
};

bool IsStillComing(const ComingScreen& coming) {
    return coming.screen && coming.screen->IsActiveInHierarchy() && Time::PreciseUnscaled() < coming.heldUntil;
}

} // namespace

Ref<PressHold> PressHold::Take(const Options& options) {
    return New<PressHold>(options);
}

bool PressHold::IsAnyHeld() {
    std::vector<Handle<PressHold>>& holds = Global<PressHolds>().holds;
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
        std::erase_if(state.comingScreens, [&](const ComingScreen& coming) { return coming.screen == screen; });
        state.comingScreens.push_back({.screen = screen, .heldUntil = now + SeeingSeconds});
    }
}

void PressHold::NotePress() {
    Global<PressHolds>().lastPress = Time::PreciseUnscaled();
}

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
    _until = std::max(_until, Time::PreciseUnscaled() + seconds);
}

bool PressHold::IsHeld() const {
    return !_isReleased && IsAlive() && (!_hasOwner || _owner) && Time::PreciseUnscaled() < _until;
}

} // namespace Quill::Engine
