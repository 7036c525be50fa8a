/*
 * Loads the ten timers from content under fixed names, lists them, and fills in those that content
 * left out.
 */
#include "FW2/Core/Level/Session/LevelTimers.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Mechanics/Timers/Timer.h"

namespace Quill::FW2 {

void LevelTimers::Describe(TypeBuilder<LevelTimers>& type) {
    type.Field<&LevelTimers::_levelTimer>("levelTimer")
        .Field<&LevelTimers::_timelineTimer>("timelineTimer")
        .Field<&LevelTimers::_durationTimer>("durationTimer")
        .Field<&LevelTimers::_simulationTimer>("simulationTimer")
        .Field<&LevelTimers::_patienceTimer>("patienceTimer")
        .Field<&LevelTimers::_toolTimer>("toolTimer")
        .Field<&LevelTimers::_comboTimer>("comboTimer")
        .Field<&LevelTimers::_abilityTimer>("abilityTimer")
        .Field<&LevelTimers::_movementTimer>("movementTimer")
        .Field<&LevelTimers::_actionTimer>("actionTimer");
}

// Callers may rely on the order: the level timer, then the three that run on it, then the six on
// the simulation timer.
std::array<Ref<ITimer>, 10> LevelTimers::AllTimers() const {
    return {_levelTimer, _timelineTimer, _durationTimer, _simulationTimer, _patienceTimer,
            _toolTimer,  _comboTimer,    _abilityTimer,  _movementTimer,   _actionTimer};
}

void LevelTimers::CreateMissingTimers() {
    // Goes through the addresses of the fields, since `AllTimers` returns copies of the references
    // and filling those would leave the fields empty. If content wrote only two timers, eight are
    // made here and the two stay, so a second call changes nothing.
    for (Ref<ITimer>* timer : {&_levelTimer, &_timelineTimer, &_durationTimer, &_simulationTimer, &_patienceTimer,
                               &_toolTimer, &_comboTimer, &_abilityTimer, &_movementTimer, &_actionTimer}) {
        if (!*timer) {
            *timer = New<Timer>();
        }
    }
}

} // namespace Quill::FW2
