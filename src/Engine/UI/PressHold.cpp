#include "Engine/UI/PressHold.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Time/Time.h"

#include <algorithm>
#include <vector>

namespace Quill::Engine {

namespace {

struct PressHolds {
    /// Each one joins as it is made; those that have gone are dropped as the holds are next asked about.
    std::vector<Handle<PressHold>> holds;
    std::uint64_t generation = 0;
};

} // namespace

Ref<PressHold> PressHold::Take(const Options& options) {
    return New<PressHold>(options);
}

bool PressHold::IsAnyHeld() {
    std::vector<Handle<PressHold>>& holds = Global<PressHolds>().holds;
    std::erase_if(holds, [](const Handle<PressHold>& hold) { return !hold || !hold->IsHeld(); });
    return !holds.empty();
}

std::uint64_t PressHold::Generation() {
    return Global<PressHolds>().generation;
}

void PressHold::NoteCanvasShown() {
    for (const Handle<PressHold>& hold : Global<PressHolds>().holds) {
        if (hold && hold->_endsWithNewCanvas) {
            hold->Release();
        }
    }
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
