/*
 * Builds one card for each worker equipped in the last visited chapter's loadout, with a portrait
 * and the progress towards the next level. OnAwake fetches the game config and the player's save,
 * which the loading coroutine needs, so LoadAssets has to come after it. The coroutine
 * instantiates the cards one after another and lists each once it is filled.
 * SimulateWorkerProficiency walks that list, so it reaches only the cards that have finished
 * loading when it is called.
 */
#include "FW2/Core/Hub/Results/ResultsWorkerView.h"

#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Hub/Results/ResultsWorkerCardView.h"
#include "FW2/Core/InLevel/Workers/LevelWorkers.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterLoadoutData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResultsWorkerView, BaseBehaviour);

namespace {

/// The portrait of the skin that the worker wears.
void ShowPortrait(ResultsWorkerCardView& card, const IWorkerDefinition& definition,
                  const Ref<IWorkerSaveData>& workerData) {
    const Ref<ISkinConfig> skin = ShownWorkerSkin(definition.Config().As<WorkerConfig>(), workerData);
    AssetReference portrait;
    // A worker with no skin, or a skin without a portrait asset, leaves the card's picture as the
    // template has it.
    if (skin && skin->TryGetAssetForType(Constants::WorkerAssetType::Portrait, portrait)) {
        card.LoadAsset(portrait);
    }
}

/// A worker at the top level shows only its level; any other its points towards the next, with what the level gave.
void ShowProficiency(ResultsWorkerCardView& card, const Ref<IWorkerSaveData>& workerData,
                     const Ref<GameProgressionConfig>& progression, int proficiencyGained) {
    const int level = workerData->Level();
    // Decided first, because the values below are measured against a next level.
    if (workerData->IsMaxLevel(progression)) {
        card.SetMaxLevel(level);
        return;
    }
    // Stays null when there is no progression config or it names no such resource; the card then
    // gets no values at all.
    const Ref<WorkerPPData> points = progression && progression->WorkerPP()
                                         ? workerData->GetResource<WorkerPPData>(progression->WorkerPP())
                                         : nullptr;
    int requiredPoints = 0;
    // The requirement asked for is that of the next level: a worker at level 3 is measured against
    // the entry for level 4.
    if (points && progression->TryGetRequiredWorkerPP(level + 1, requiredPoints)) {
        card.SetDataValues(level, points, proficiencyGained, requiredPoints);
    }
}

} // namespace

void ResultsWorkerView::Describe(TypeBuilder<ResultsWorkerView>& type) {
    type.Field<&ResultsWorkerView::_panelRoot>("panelRoot")
        .Field<&ResultsWorkerView::_onShow>("onShow")
        .Field<&ResultsWorkerView::_onHide>("onHide")
        .Field<&ResultsWorkerView::_workerCardAssetRef>("workerCardAssetRef")
        .Method<&ResultsWorkerView::SimulateWorkerProficiency>("SimulateWorkerProficiency")
        .Method<&ResultsWorkerView::Show>("Show")
        .Method<&ResultsWorkerView::Hide>("Hide");
}

void ResultsWorkerView::OnAwake() {
    _gameConfig = GameSessionUtility::GetGameConfig();
    _playerSaveData = GameSessionUtility::GetPlayerSaveData();
}

void ResultsWorkerView::LoadAssets(int proficiencyGained) {
    // The task is dropped on purpose: nobody waits for it, and the cards turn up over later
    // frames.
    static_cast<void>(LoadCards(proficiencyGained));
}

void ResultsWorkerView::SimulateWorkerProficiency() {
    for (const Handle<ResultsWorkerCardView>& card : _workerCardViews) {
        // Only filled handles are ever listed, so this test matters for a card that went away
        // afterwards.
        if (card) {
            card->SimulateAddProficiency();
        }
    }
}

void ResultsWorkerView::Show() {
    _onShow.Raise();
}

void ResultsWorkerView::Hide() {
    _onHide.Raise();
}

Task<> ResultsWorkerView::LoadCards(int proficiencyGained) {
    Ref<IChapterDefinition> chapter;
    Ref<IChapterSaveData> chapterData;
    // Each of these is needed further down; without any one of them the panel simply stays without
    // cards.
    if (!GameSessionUtility::GetLastVisitedChapterDefinition(chapter) ||
        !GameSessionUtility::GetLastVisitedChapterData(chapterData) || !_playerSaveData || !_gameConfig) {
        co_return;
    }
    const Ref<ChapterConfig> chapterConfig = chapter->Config().As<ChapterConfig>();
    const Ref<IChapterLoadoutData> loadout = chapterData->Loadout();
    const Ref<WorkerCatalog> catalog = chapterConfig ? chapterConfig->Workers() : nullptr;
    if (!catalog || !loadout) {
        co_return;
    }
    const Ref<GameProgressionConfig> progression = _gameConfig->Progression();
    for (const std::string& key : loadout->EquippedWorkers()) {
        Ref<IWorkerSaveData> workerData;
        Ref<IWorkerDefinition> definition;
        // A worker must be both owned by the player and known to the chapter's catalog. One that
        // fails either test is passed over and the rest still get their cards.
        if (!_playerSaveData->Inventory()->TryGetWorker(key, workerData) || !catalog->TryGetWorker(key, definition)) {
            continue;
        }
        const AssetOperationOf<SceneObject> loading =
            _workerCardAssetRef.InstantiateAsync({.parent = _panelRoot ? _panelRoot->GetObject() : GetObject()});
        // Attached before the wait, so it is already in place if the coroutine leaves at the check
        // that follows.
        ReleaseInstanceOnDestroy::AddOnLoad(loading);
        // Waiting inside the loop loads one card at a time, which is what keeps the list in
        // loadout order.
        const Handle<SceneObject> instance = co_await loading;
        // The view may have been destroyed during the wait, and the lines below use its members.
        if (!IsAlive()) {
            co_return;
        }
        const Handle<ResultsWorkerCardView> card = instance ? instance->GetComponent<ResultsWorkerCardView>() : nullptr;
        // Ends the whole load, unlike the skip above: cards listed so far stay, and later workers
        // get none.
        if (!card) {
            co_return;
        }
        ShowPortrait(*card, *definition, workerData);
        ShowProficiency(*card, workerData, progression, proficiencyGained);
        // Listed last, so nobody who reads the list meets a card without its portrait request and
        // values.
        _workerCardViews.push_back(card);
    }
}

} // namespace Quill::FW2
