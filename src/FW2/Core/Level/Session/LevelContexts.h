#pragma once

#include "FW2/Core/Level/Session/LevelTimers.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Vellum/Core/Scenario/ScenarioContext.h"

namespace Quill::FW2 {

class LevelDefinitionPath;

/// A moment of a running level. Through it, tracks and markers find the level's session.
class ILevelSessionContext : public virtual IPlayableContext {
public:
    Handle<ILevelSession> Session() const { return _session; }
    void SetSession(const Handle<ILevelSession>& session) { _session = session; }

private:
    Handle<ILevelSession> _session;
};

using ILevelContext = ILevelSessionContext;

/// What the sessions of a level's timeline and tracks are made from. The level's session enters itself, and is made
/// first.
class LevelInitContext final : public ScenarioContext, public ILevelSessionContext, public LevelTimers {
public:
    LevelInitContext(Ref<LevelDefinitionPath> levelPath, const Handle<ILevelMap>& map, const LevelTimers& timers,
                     int frameCount = Engine::Time::FrameCount());

    const Ref<LevelDefinitionPath>& LevelPath() const { return _levelPath; }
    Handle<ILevelMap> Map() const { return _map; }

private:
    Ref<LevelDefinitionPath> _levelPath;
    Handle<ILevelMap> _map;
};

/// One tick of the timeline timer.
class LevelUpdateContext final : public ScaledScenarioContext, public ILevelSessionContext {
public:
    LevelUpdateContext(const Handle<ILevelSession>& session, const ITick& tick);

    /// Takes another tick, as a new context would.
    void Read(const Handle<ILevelSession>& session, const ITick& tick);
};

} // namespace Quill::FW2
