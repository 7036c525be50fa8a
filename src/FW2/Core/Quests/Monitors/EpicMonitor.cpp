/*
 * Binds trackers to the available epics of the game's content, on the first frame and at each
 * later call of RefreshTrackers. A run releases the old trackers first and then goes through the
 * whole list, so an epic that is no longer available drops out.
 */
#include "FW2/Core/Quests/Monitors/EpicMonitor.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(EpicMonitor, BaseBehaviour);

void EpicMonitor::Describe(TypeBuilder<EpicMonitor>& type) {
    type.Method<&EpicMonitor::RefreshTrackers>("RefreshTrackers");
}

void EpicMonitor::RefreshTrackers() {
    ClearTrackers();
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    GameSessionUtility::GetAndInitialize(gameConfig, playerData);
    StartListening();
    // Leaving here means that no epic is tracked, as the old trackers are already gone.
    if (!gameConfig->Content()->Epics()) {
        return;
    }
    for (const Ref<IEpicDefinition>& epic : gameConfig->Content()->Epics()->Epics()) {
        if (!IsAvailable(epic)) {
            continue;
        }
        const Ref<EpicTracker> tracker = epic->Config()->Tracker().As<EpicTracker>();
        if (!tracker) {
            continue;
        }
        // Without player data the tracker is still bound, but with null progress.
        Track(tracker, [&] { tracker->Initialize(playerData ? playerData->Progress() : nullptr, epic); });
    }
}

bool EpicMonitor::IsAvailable(const Ref<IEpicDefinition>& epic) {
    return _availabilityEvaluator.Evaluate(epic->Config()->AvailabilityRequirements());
}

} // namespace Quill::FW2
