/*
 * Fills three portrait slots with the player's equipped workers and adds up their mana cost. A
 * loadout change reaches OnWorkerLoadoutChanged, which empties the slots, lets ShowWorker fill the
 * ones it can, and raises the total through InvokeManaPlayCost. A slot switches between its empty
 * and equipped looks, and its portrait comes from an asynchronous load. The emptying has to come
 * first, because ShowWorker simply returns when it lacks something and relies on the slot being
 * empty already.
 */
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsWorkersPanel.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/InLevel/Workers/LevelWorkers.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelsWorkerPortrait, UIView);
QUILL_REGISTER(VenueLevelsWorkersPanel, VenueLevelsPanel);

void VenueLevelsWorkerPortrait::Describe(TypeBuilder<VenueLevelsWorkerPortrait>& type) {
    type.Field<&VenueLevelsWorkerPortrait::_equippedWorkerSlot>("equippedWorkerSlot")
        .Field<&VenueLevelsWorkerPortrait::_emptyWorkerSlot>("emptyWorkerSlot")
        .Field<&VenueLevelsWorkerPortrait::_portraitParent>("portraitParent")
        .Field<&VenueLevelsWorkerPortrait::_workerLevelBar>("workerLevelBar")
        .Field<&VenueLevelsWorkerPortrait::_workerLevelText>("workerLevelText")
        .Field<&VenueLevelsWorkerPortrait::_workerManaText>("workerManaText");
}

void VenueLevelsWorkerPortrait::EquipWorkerSlot(const AssetReference& asset, int level, int mana, float progress) {
    SetShown(_emptyWorkerSlot, false);
    SetShown(_equippedWorkerSlot, true);
    if (_workerLevelBar) {
        _workerLevelBar->SetProgress(level, progress, "");
    }
    if (_workerLevelText) {
        _workerLevelText->SetText(std::to_string(level));
    }
    if (_workerManaText) {
        _workerManaText->SetText(AmountText::Figure(mana));
    }
    // The load is started and not awaited, so level, bar and mana are set without waiting for the
    // picture.
    static_cast<void>(LoadAssetReference(asset));
}

Task<> VenueLevelsWorkerPortrait::LoadAssetReference(AssetReference asset) {
    if (!asset.IsSet()) {
        co_return;
    }
    const AssetOperationOf<SceneObject> loading =
        asset.InstantiateAsync({.parent = _portraitParent ? _portraitParent : GetObject()});
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> portrait = co_await loading;
    // The slot can be destroyed while the portrait loads; the instance then has no owner and is
    // destroyed instead of stored.
    if (!IsAlive()) {
        Destroy(portrait);
        co_return;
    }
    _workerPortrait = portrait;
}

void VenueLevelsWorkerPortrait::UnequipWorkerSlot() {
    Destroy(_workerPortrait);
    _workerPortrait = nullptr;
    // Everything under the portrait parent goes, including objects that _workerPortrait does not
    // point to.
    if (_portraitParent) {
        for (const Handle<SceneObject>& child : _portraitParent->Children()) {
            Destroy(child);
        }
    }
    SetShown(_emptyWorkerSlot, true);
    SetShown(_equippedWorkerSlot, false);
}

void VenueLevelsWorkersPanel::Describe(TypeBuilder<VenueLevelsWorkersPanel>& type) {
    type.Field<&VenueLevelsWorkersPanel::_workerSlot1>("workerSlot1")
        .Field<&VenueLevelsWorkersPanel::_workerSlot2>("workerSlot2")
        .Field<&VenueLevelsWorkersPanel::_workerSlot3>("workerSlot3")
        .Field<&VenueLevelsWorkersPanel::_manaPlayButtonCost>("manaPlayButtonCost")
        .Field<&VenueLevelsWorkersPanel::_withManaText>("withManaText")
        .Field<&VenueLevelsWorkersPanel::_withoutManaText>("withoutManaText")
        .Field<&VenueLevelsWorkersPanel::_infoTooltipButton>("infoTooltipButton");
}

void VenueLevelsWorkersPanel::OnFirstFrame() {
    SetShown(_withoutManaText, true);
    SetShown(_withManaText, false);
}

void VenueLevelsWorkersPanel::SetObservables(const ChapterLevelListStream& workerLoadoutChanged) {
    DisposeListeners();
    _onWorkerLoadoutChanged = workerLoadoutChanged.Subscribe(this, &VenueLevelsWorkersPanel::OnWorkerLoadoutChanged);
}

namespace {

/// The worker's portrait, level, mana and progress towards its next level; a top-level worker's bar is full. A worker
/// the player has no record of, or whose skin has no portrait, leaves the slot empty.
void ShowWorker(const Handle<VenueLevelsWorkerPortrait>& slot, ChapterLevelListDataProvider& provider,
                const Ref<WorkerConfig>& worker, const Ref<GameProgressionConfig>& progression) {
    Ref<IWorkerSaveData> workerData;
    provider.TryGetWorkerData(worker->Key(), workerData);
    int target = 0;
    int current = 0;
    provider.TryGetWorkerTargetProficiency(worker->Key(), target);
    provider.TryGetWorkerCurrentProficiency(worker->Key(), current);
    const Ref<ISkinConfig> skin = ShownWorkerSkin(worker, workerData);
    AssetReference portrait;
    // The order of the checks matters: skin is tested before it is used, and the call on it fills
    // portrait for EquipWorkerSlot.
    if (!workerData || !skin || !skin->TryGetAssetForType(Constants::WorkerAssetType::Portrait, portrait) || !slot) {
        return;
    }
    const int level = workerData->Level();
    // With a top level of 10, a level 4 worker at 30 of 120 gets 30 / 120 = 0.25, and a target of
    // 0 gives 0 instead of a division by zero; level 10 gets 1. Without a progression config
    // belowMax is false, so the bar shows full.
    const bool belowMax = progression && level < progression->MaxWorkerLevel();
    const float progress =
        belowMax ? (target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0.0f) : 1.0f;
    slot->EquipWorkerSlot(portrait, level, worker->ManaCost(), progress);
}

} // namespace

void VenueLevelsWorkersPanel::OnWorkerLoadoutChanged(const Handle<ChapterLevelListDataProvider>& provider) {
    // Without a provider the slots, the texts and the last cost stay as they are.
    if (!provider) {
        return;
    }
    const std::optional<std::vector<Ref<IWorkerConfig>>> workers = provider->GetEquippedWorkers();
    const std::array<Handle<VenueLevelsWorkerPortrait>, 3> slots = WorkerSlots();
    for (const Handle<VenueLevelsWorkerPortrait>& slot : slots) {
        if (slot) {
            slot->UnequipWorkerSlot();
        }
    }
    // Two equipped workers show the tooltip button and three hide it; an empty list shows it, but
    // when the provider returns no list at all it is hidden.
    SetShown(_infoTooltipButton, workers && workers->size() < 3);

    Ref<IGameConfig> gameConfig;
    GameSessionUtility::GetAndInitialize(gameConfig);
    const Ref<GameProgressionConfig> progression = gameConfig ? gameConfig->Progression() : nullptr;
    int total = 0;
    // Workers beyond the third are neither shown nor charged: five equipped workers give min(5, 3)
    // = 3.
    const std::size_t shown = workers ? std::min<std::size_t>(workers->size(), slots.size()) : 0;
    for (std::size_t index = 0; index < shown; ++index) {
        const Ref<WorkerConfig> worker = (*workers)[index].As<WorkerConfig>();
        if (!worker) {
            // A skipped entry leaves its slot empty and adds no mana; later workers keep their own
            // positions.
            continue;
        }
        ShowWorker(slots[index], *provider, worker, progression);
        // A worker without a portrait still costs its mana.
        total += worker->ManaCost();
    }
    _totalWorkerManaCost = total;
    // Costs of 5, 0 and 10 make 15 and show the with-mana text; a total of 0 shows the other one
    // and is still raised below, so listeners do not keep an old cost.
    SetShown(_withoutManaText, total == 0);
    SetShown(_withManaText, total > 0);
    InvokeManaPlayCost(total);
}

void VenueLevelsWorkersPanel::InvokeManaPlayCost(int cost) {
    // Listeners get the cost as formatted text, not as a number.
    _manaPlayButtonCost.Raise(AmountText::Figure(cost));
}

} // namespace Quill::FW2
