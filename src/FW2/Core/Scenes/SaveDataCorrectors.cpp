/*
 * Small components that repair a loaded save when their scene wakes, a chapter is shown or a venue
 * loads. Some just start a shared progress routine; the others compare the save with the config
 * and write only where their conditions hold. Keys are set to the expected count, mana moves
 * between the chapter and the inventory, and untouched tools are reset. Each repair leaves early
 * when the data it needs is absent.
 */
#include "FW2/Core/Scenes/SaveDataCorrectors.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"
#include "FW2/Core/Rules/Progression/LevelLockKeyUtility.h"
#include "FW2/Core/Rules/Progression/ProgressDataUtility.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"

namespace Quill::FW2 {

QUILL_REGISTER(AvatarUnlockedCorrector, BaseBehaviour);
QUILL_REGISTER(VenueNextCorrector, BaseBehaviour);
QUILL_REGISTER(LevelNextCorrector, BaseBehaviour);
QUILL_REGISTER(LevelKeyCorrector, BaseBehaviour);
QUILL_REGISTER(RankRecordCorrector, BaseBehaviour);
QUILL_REGISTER(ManaDataCorrector, BaseBehaviour);
QUILL_REGISTER(NewVenueToolDataCorrector, BaseBehaviour);

namespace {

/// The first record of the collection that is mana, or null.
template <class TCollection>
Ref<ManaData> FirstMana(const TCollection& collection) {
    // The loop walks the vector from ToVector and stops at the first match, so later mana records
    // are not looked at.
    for (const Ref<CountableResourceData>& resource : collection.Resources().ToVector()) {
        if (const Ref<ManaData> mana = resource.template As<ManaData>()) {
            return mana;
        }
    }
    return nullptr;
}

} // namespace

void RankRecordCorrector::OnAwake() {
    ProgressDataUtility::TakeBackRanksNotGiven();
}

void AvatarUnlockedCorrector::OnAwake() {
    ProgressDataUtility::UnlockPatronAvatars();
    ProgressDataUtility::UnlockWorkerAvatars();
}

void VenueNextCorrector::OnAwake() {
    ProgressDataUtility::Initialize();
}

void LevelNextCorrector::Describe(TypeBuilder<LevelNextCorrector>& type) {
    type.Field<&LevelNextCorrector::_levelsView>("levelsView");
}

void LevelNextCorrector::OnAwake() {
    if (_levelsView) {
        // Waking only subscribes; the progress routine runs when the view reports a chapter, and
        // which one it is does not matter.
        _disposables += _levelsView->OnChapterChangedAsObservable().Subscribe(
            this, [](const Handle<ChapterLevelListDataProvider>&) { ProgressDataUtility::Initialize(); });
    }
}

void LevelKeyCorrector::Describe(TypeBuilder<LevelKeyCorrector>& type) {
    type.Field<&LevelKeyCorrector::_levelView>("levelView");
}

void LevelKeyCorrector::OnAwake() {
    if (_levelView) {
        _disposables +=
            _levelView->OnChapterChangedAsObservable().Subscribe(this, &LevelKeyCorrector::OnChapterChanged);
    }
}

void LevelKeyCorrector::OnChapterChanged(const Handle<ChapterLevelListDataProvider>& provider) {
    const Ref<IChapterDefinition> chapter = provider->GetChapterDefinition();
    if (!chapter) {
        return;
    }
    // The config must be initialized before its unlock key is read below.
    if (!chapter->Config()->IsInitialized()) {
        chapter->Config()->Initialize();
    }
    const Ref<IChapterSaveData> chapterData = provider->TryGetChapter(provider->ChapterKey());
    const Ref<KeyDefinition> key = chapter->Config()->UnlockKey();
    if (!chapterData || !key) {
        return;
    }
    const int held = chapterData->CountResource(key);
    const int expected = LevelLockKeyUtility::GetExpectedAcquiredKeyCount(chapter, chapterData);
    // The count is corrected in both directions: 3 held with 5 expected becomes 5, and 5 held with
    // 3 expected becomes 3. An equal count causes no write.
    if (held != expected) {
        chapterData->SetResource(key, expected);
    }
}

void ManaDataCorrector::Describe(TypeBuilder<ManaDataCorrector>& type) {
    type.Field<&ManaDataCorrector::_universalManaKey>("universalManaKey");
}

// Moves mana to where the config keeps it. With universal mana in use, the chapter's record goes
// to the inventory; otherwise the chapter's own mana goes from the inventory to the chapter. At
// most one record moves on each wake-up.
void ManaDataCorrector::OnAwake() {
    Ref<IGameConfig> config;
    Ref<IPlayerSaveData> player;
    GameSessionUtility::GetAndInitialize(config, player);
    Ref<IChapterDefinition> chapter;
    Ref<IChapterSaveData> chapterData;
    // The order matters: config and player are tested before the last visited chapter is asked
    // for, and both its definition and its data must be there.
    if (!config || !player || !GameSessionUtility::GetLastVisitedChapterDefinition(chapter) ||
        !GameSessionUtility::GetLastVisitedChapterData(chapterData) || !chapter || !chapterData) {
        return;
    }
    const Ref<ManaDefinition> chapterMana = chapter->Config()->Mana();
    const Ref<ManaDefinition> universalMana = config->Content()->UniversalMana();
    const Ref<IPlayerInventoryData>& inventory = player->Inventory();

    // Two things have to agree: the config defines universal mana, and the inventory already has a
    // record under the bound key.
    if (universalMana && inventory->GetResource<ManaData>(_universalManaKey)) {
        const Ref<ManaData> mana = FirstMana(*chapterData);
        if (!mana) {
            return;
        }
        inventory->ModifyResource(universalMana, mana->Quantity());
        // Removing the source record after its quantity is handed over keeps the next wake-up from
        // moving the same mana again.
        chapterData->RemoveResource(mana->Key());
        return;
    }
    if (!chapterMana) {
        return;
    }
    const Ref<ManaData> mana = inventory->GetResource<ManaData>(chapterMana->Key());
    if (!mana) {
        return;
    }
    // The same move the other way round: a chapter holding 40 in the inventory gets those 40, and
    // the inventory record goes.
    chapterData->ModifyResource(chapterMana, mana->Quantity());
    inventory->RemoveResource(mana->Key());
}

void NewVenueToolDataCorrector::Describe(TypeBuilder<NewVenueToolDataCorrector>& type) {
    type.Method<&NewVenueToolDataCorrector::OnVenueSceneLoad>("OnVenueSceneLoad");
}

void NewVenueToolDataCorrector::OnVenueSceneLoad(const Ref<VenueHubSceneOptions>& options) {
    CorrectToolData(options->Season(), options->Chapter());
}

// Resets the tools of a chapter that has not really been started: no stars on level 1, and no tool
// at level 2 or above. Tools at levels 1, 1 and 0 are reset, while 1 and 2 are left alone.
void NewVenueToolDataCorrector::CorrectToolData(const Ref<ISeasonDefinition>& season,
                                                const Ref<IChapterDefinition>& chapter) {
    if (!season || !chapter) {
        return;
    }
    Ref<IChapterDefinition> chapterDefinition;
    Ref<IChapterSaveData> chapterData;
    GameSessionUtility::GetAndInitializeChapter(season->Key(), chapter->Key(), chapterDefinition, chapterData);
    if (!chapterData) {
        return;
    }
    Ref<IChapterStandardLevelData> firstLevel;
    // A missing record for level 1 counts as unplayed, so the checks go on.
    if (chapterData->TryGetLevel(1, firstLevel) && firstLevel->TotalStars() > 0) {
        return;
    }
    const KeyedList<ToolSaveData>& tools = chapterData->Tools();
    if (tools.ToVector().empty()) {
        return;
    }
    for (const Ref<ToolSaveData>& tool : tools.ToVector()) {
        // One upgraded tool is enough to keep them all, since the reset covers the whole chapter
        // and would wipe that upgrade.
        if (tool->Level() >= 2) {
            return;
        }
    }
    chapterData->ResetToolData();
}

} // namespace Quill::FW2
