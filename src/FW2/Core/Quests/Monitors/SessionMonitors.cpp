/*
 * Two small components that give access to the running session and announce changes through
 * events. DailyLoginMonitor reads config and player data through its cache. LevelSessionMonitor
 * copies what identifies a level out of the session it is handed, and FetchDefinition answers from
 * that copy.
 */
#include "FW2/Core/Quests/Monitors/SessionMonitors.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"

namespace Quill::FW2 {

QUILL_REGISTER(DailyLoginMonitor, BaseBehaviour);
QUILL_REGISTER(LevelSessionMonitorBase, BaseBehaviour);
QUILL_REGISTER(LevelSessionMonitor, LevelSessionMonitorBase);

void DailyLoginMonitor::Describe(TypeBuilder<DailyLoginMonitor>& type) {
    type.Field<&DailyLoginMonitor::_onEnterDailyLoginModeEvent>("onEnterDailyLoginModeEvent")
        .Method<&DailyLoginMonitor::DebugEnterDailyloginMode>("DebugEnterDailyloginMode");
}

Ref<IGameConfig> DailyLoginMonitor::GameConfig() {
    return _session.GameConfig();
}

Ref<IPlayerSaveData> DailyLoginMonitor::PlayerSaveData() {
    return _session.PlayerSaveData();
}

void DailyLoginMonitor::DebugEnterDailyloginMode() {
    // Only raises the event; the change of mode itself is up to whoever listens.
    _onEnterDailyLoginModeEvent.Raise();
}

void LevelSessionMonitor::Describe(TypeBuilder<LevelSessionMonitor>& type) {
    type.Field<&LevelSessionMonitor::_onInitialized>("onInitialized")
        .Method<&LevelSessionMonitor::IdentifySession>("IdentifySession");
}

Ref<ILevelDefinition> LevelSessionMonitor::FetchDefinition() const {
    return _identifier.Level();
}

void LevelSessionMonitor::IdentifySession(const Handle<FW2::LevelSession>& levelSession) {
    // A null session leaves the identifier as it was, yet it is stored and announced below, so
    // listeners have to check LevelSession() before they use it.
    if (levelSession) {
        _identifier.SetSeason(levelSession->Season());
        _identifier.SetChapter(levelSession->Chapter());
        _identifier.SetLevel(levelSession->Level());
        _identifier.SetLevelVariant(levelSession->LevelVariant());
    }
    _levelSession = levelSession;
    // Raised last, so that a listener finds the identifier and the session already set.
    _onInitialized.Raise(this);
}

} // namespace Quill::FW2
