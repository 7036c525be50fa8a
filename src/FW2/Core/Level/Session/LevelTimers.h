#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Reflection/TypeInfo.h"
#include "FW2/Core/Mechanics/Fwd.h"

#include <array>

namespace Quill::FW2 {

/// The ten clocks of a level, which its director, its session and the context between them all hand out.
///
/// The level timer runs on frame time. The timeline, duration and simulation timers run on the level timer, and the
/// other six on the simulation timer, so pausing or scaling one does the same to all below it.
class LevelTimers {
public:
    static void Describe(TypeBuilder<LevelTimers>& type);

    const Ref<ITimer>& LevelTimer() const { return _levelTimer; }
    /// Cues the level's script.
    const Ref<ITimer>& TimelineTimer() const { return _timelineTimer; }
    /// What a time limit is measured against.
    const Ref<ITimer>& DurationTimer() const { return _durationTimer; }
    const Ref<ITimer>& SimulationTimer() const { return _simulationTimer; }
    const Ref<ITimer>& PatienceTimer() const { return _patienceTimer; }
    const Ref<ITimer>& ToolTimer() const { return _toolTimer; }
    const Ref<ITimer>& ComboTimer() const { return _comboTimer; }
    const Ref<ITimer>& AbilityTimer() const { return _abilityTimer; }
    const Ref<ITimer>& MovementTimer() const { return _movementTimer; }
    const Ref<ITimer>& ActionTimer() const { return _actionTimer; }

    /// Parents before their children.
    std::array<Ref<ITimer>, 10> AllTimers() const;

protected:
    void ShareTimersOf(const LevelTimers& other) { *this = other; }
    /// Content need only write the timers that differ from a plain one.
    void CreateMissingTimers();

private:
    Ref<ITimer> _levelTimer;
    Ref<ITimer> _timelineTimer;
    Ref<ITimer> _durationTimer;
    Ref<ITimer> _simulationTimer;
    Ref<ITimer> _patienceTimer;
    Ref<ITimer> _toolTimer;
    Ref<ITimer> _comboTimer;
    Ref<ITimer> _abilityTimer;
    Ref<ITimer> _movementTimer;
    Ref<ITimer> _actionTimer;
};

} // namespace Quill::FW2
