/*
 * Fills the contexts of a level: the one for init is stamped with the engine's current time, the
 * one for updates copies its times from a tick.
 */
#include "FW2/Core/Level/Session/LevelContexts.h"

#include "FW2/Core/Mechanics/Timers/Tick.h"

namespace Quill::FW2 {

LevelInitContext::LevelInitContext(Ref<LevelDefinitionPath> levelPath, const Handle<ILevelMap>& map,
                                   const LevelTimers& timers, int frameCount)
    : ScenarioContext(frameCount), LevelTimers(timers), _levelPath(std::move(levelPath)), _map(map) {
    SetTime(Engine::Time::Now());
}

LevelUpdateContext::LevelUpdateContext(const Handle<ILevelSession>& session, const ITick& tick)
    : ScaledScenarioContext(tick.FrameCount()) {
    Read(session, tick);
}

void LevelUpdateContext::Read(const Handle<ILevelSession>& session, const ITick& tick) {
    // Set here too, though the constructor passes it on, because a reused context goes through
    // `Read` alone. A value left out here would remain from an earlier tick.
    SetFrameCount(tick.FrameCount());
    SetSession(session);
    SetTime(tick.Time());
    SetDeltaTime(tick.DeltaTime());
    SetElapsedTime(tick.ElapsedTime());
    SetTimeScale(tick.TimeScale());
    SetUnscaledElapsedTime(tick.UnscaledElapsedTime());
    SetUnscaledDeltaTime(tick.UnscaledDeltaTime());
}

} // namespace Quill::FW2
