#pragma once

#include "FW2/Core/AppServices/GameSessionCache.h"
#include "FW2/Core/AppServices/LevelIdentifier.h"
#include "FW2/Core/Data/DataDescriptor.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

/// Monitors of the same family as the task monitors that track nothing.
namespace Quill::FW2 {

/// Lets a debugging button put the hub into daily-login mode.
class DailyLoginMonitor final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<DailyLoginMonitor>& type);

    /// Fetched on first use and then kept.
    Ref<IGameConfig> GameConfig();
    Ref<IPlayerSaveData> PlayerSaveData();

    void DebugEnterDailyloginMode();

private:
    GameSessionCache _session;
    Ref<DailyLoginTriggerData> _triggerData;
    Event<> _onEnterDailyLoginModeEvent;
};

using LevelSessionMonitorBase = DataDescriptor<ILevelDefinition, ILevelConfig, LevelIdentifier>;

/// Names the level that is being played, once the scene hands it the level's session.
class LevelSessionMonitor final : public LevelSessionMonitorBase {
public:
    static void Describe(TypeBuilder<LevelSessionMonitor>& type);

    const Handle<LevelSession>& LevelSession() const { return _levelSession; }
    void IdentifySession(const Handle<FW2::LevelSession>& levelSession);

protected:
    Ref<ILevelDefinition> FetchDefinition() const override;

private:
    Event<Handle<LevelSessionMonitor>> _onInitialized;
    Handle<FW2::LevelSession> _levelSession;
};

} // namespace Quill::FW2
