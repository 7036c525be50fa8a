/*
 * Decides from the current game state whether a pending payment may be processed, with one small
 * check for each condition. The checks share the RunCheck interface and are registered separately,
 * and none relies on another having run. Only the level check carries settings of its own, the
 * three keys that locate a level in the save.
 */
#include "FW2/Core/Rules/Market/PendingPaymentChecks.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(IProcessPendingPaymentCheck, Object);
QUILL_REGISTER(LevelClearedCheck, IProcessPendingPaymentCheck);
QUILL_REGISTER(NoOngoingTutorialCheck, IProcessPendingPaymentCheck);
QUILL_REGISTER(NoOngoingDialogueCheck, IProcessPendingPaymentCheck);

void LevelClearedCheck::Describe(TypeBuilder<LevelClearedCheck>& type) {
    type.Field<&LevelClearedCheck::_seasonKey>("seasonKey")
        .Field<&LevelClearedCheck::_chapterKey>("chapterKey")
        .Field<&LevelClearedCheck::_levelKey>("levelKey");
}

bool LevelClearedCheck::RunCheck() {
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> chapter;
    Ref<IChapterStandardLevelData> level;
    // Each step fills the reference the next one uses, so the order of the chain matters. It stops
    // with false at the first missing record, and a level that is recorded with zero stars does
    // not count as cleared.
    return save && save->Progress()->TryGetSeason(_seasonKey, season) && season->TryGetChapter(_chapterKey, chapter) &&
           chapter->TryGetLevel(_levelKey, level) && level->TotalStars() > 0;
}

bool NoOngoingTutorialCheck::RunCheck() {
    const Handle<TutorialActiveState> state = TutorialActiveState::Instance();
    std::string tutorialKey;
    // Without a state object the check fails instead of assuming that no tutorial is running. The
    // key only receives the lookup's result and is not read.
    return state && !state->TryGetActiveTutorialState(tutorialKey);
}

bool NoOngoingDialogueCheck::RunCheck() {
    return !GameSceneUtility::GetGameSceneInstance(GameScene::Dialogue);
}

} // namespace Quill::FW2
