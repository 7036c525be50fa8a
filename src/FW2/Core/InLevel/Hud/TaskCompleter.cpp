/*
 * Publishes a won level's coins, tips, hearts and golden hearts as four separate events when the
 * game ends. OnGameEnded follows the controller to its level director and root session, and reads
 * the totals from the session's progress.
 */
#include "FW2/Core/InLevel/Hud/TaskCompleter.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelEarnings.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/LevelSignals.h"

namespace Quill::FW2 {

QUILL_REGISTER(TaskCompleter, BaseBehaviour);

void TaskCompleter::Describe(TypeBuilder<TaskCompleter>& type) {
    type.Method<&TaskCompleter::OnGameEnded>("OnGameEnded");
}

void TaskCompleter::OnGameEnded(const Handle<VenueGameplayController>& gameplayController) {
    if (!gameplayController || !gameplayController->LevelDirector()) {
        return;
    }
    const Handle<LevelSession> session = gameplayController->LevelDirector()->RootSession();
    // A lost level publishes nothing, and neither does one whose progress or result is absent.
    // Past this check there is no test for zero, so a win without tips still sends a tips event of
    // 0.
    if (!session || !session->Progress() || !session->Result() || !session->Result()->IsSuccess()) {
        return;
    }
    const Ref<ILevelProgress>& progress = session->Progress();
    GameSessionEventBroadcaster::Publish(OnCoinsEarned{.coinsAmount = progress->Earnings()->PaymentsCollectedWhole()});
    GameSessionEventBroadcaster::Publish(OnTipsEarned{.tipsAmount = progress->Earnings()->TipsCollectedWhole()});
    GameSessionEventBroadcaster::Publish(OnHeartsCollected{.heartAmount = progress->Hearts()});
    GameSessionEventBroadcaster::Publish(OnGoldenHeartsCollected{.goldenHeartAmount = progress->GoldenHearts()});
}

} // namespace Quill::FW2
