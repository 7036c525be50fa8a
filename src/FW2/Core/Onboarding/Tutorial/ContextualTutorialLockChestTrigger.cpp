/*
 * Raises one event when two things have both happened, in either order: a qualifying chest was
 * shown, and the list has opened. OnCellShown filters the cells and OnListOpened notes the
 * opening; both end in FireWhenBoth, the one place that raises the event. The flags are not reset,
 * so a chest once found ready still counts when the list opens later.
 */
#include "FW2/Core/Onboarding/Tutorial/ContextualTutorialLockChestTrigger.h"

#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"

namespace Quill::FW2 {

QUILL_REGISTER(ContextualTutorialLockChestTrigger, BaseBehaviour);

void ContextualTutorialLockChestTrigger::Describe(TypeBuilder<ContextualTutorialLockChestTrigger>& type) {
    type.Field<&ContextualTutorialLockChestTrigger::_onConditionMet>("onConditionMet")
        .Method<&ContextualTutorialLockChestTrigger::OnCellShown>("OnCellShown")
        .Method<&ContextualTutorialLockChestTrigger::OnListOpened>("OnListOpened");
}

void ContextualTutorialLockChestTrigger::OnCellShown(const UIGridLayoutEvent& shown) {
    Handle<VenueLevelContainer> container;
    if (_conditionMet || !VenueLevelsView::TryGetComponentFromNode(shown.node, container)) {
        return;
    }
    const Handle<VenueLevelCell> cell = container->LevelCell();
    if (!cell || !cell->IsChest() || !cell->LevelDataProvider()) {
        return;
    }
    const Handle<ChapterLevelListDataProvider>& provider = cell->LevelDataProvider();
    // A chest without a price in keys opens for nothing, and says nothing of keys. A player who has opened a chest of
    // the venue already knows what one is for.
    const Ref<IChapterSaveData> chapter = provider->TryGetChapter(provider->ChapterKey());
    // With a key price of 3, a highest unlocked lock number of 0 and the progress check met, the
    // chest qualifies. A price of 0 or a lock number of 1 rules it out, as does a chapter without
    // save data.
    if (provider->ChestRewardKeyPrice() <= 0 || !chapter || chapter->HighestUnlockedLevelLockNumber() > 0 ||
        !provider->EvaluateLevelLockChestProgress()) {
        return;
    }
    _chestReady = true;
    FireWhenBoth();
}

void ContextualTutorialLockChestTrigger::OnListOpened() {
    _listOpened = true;
    FireWhenBoth();
}

void ContextualTutorialLockChestTrigger::FireWhenBoth() {
    if (_conditionMet || !_chestReady || !_listOpened) {
        return;
    }
    // Set before the event is raised, so a listener that brings on another shown cell or opening
    // cannot make it fire again.
    _conditionMet = true;
    _onConditionMet.Raise();
}

} // namespace Quill::FW2
