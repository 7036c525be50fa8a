/*
 * Fills and updates one worker card. SetWorkerCell stores the cell, loads its portrait, works out
 * whether the worker is owned, and then sets the level, mana cost, proficiency and new marker for
 * owned workers only. The definition and save record are read through the current cell each time,
 * so the stored cell decides what the other methods show. ApplyLock turns the _isUnlocked flag
 * into visible state, and OpenDetailWindow shows the worker's details and then clears the new
 * marker.
 */
#include "FW2/Core/Roster/Workers/WorkerCardCellContainer.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Roster/CharacterCardCell.h"
#include "FW2/Core/Roster/Workers/WorkerDetailWindow.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/PatronTokenGauge.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"

namespace Quill::FW2 {

QUILL_REGISTER(WorkerCardCellContainer, CharacterCardCellContainer);

void WorkerCardCellContainer::Describe(TypeBuilder<WorkerCardCellContainer>& type) {
    using Self = WorkerCardCellContainer;
    type.Field<&Self::_detailWindowTemplate>("detailWindowTemplate")
        .Field<&Self::_nameObject>("nameObject")
        .Field<&Self::_portraitParent>("portraitParent")
        .Field<&Self::_portraitGlowUnlocked>("portraitGlowUnlocked")
        .Field<&Self::_portraitGlowLocked>("portraitGlowLocked")
        .Field<&Self::_frameObject>("frameObject")
        .Field<&Self::_manaBubble>("manaBubble")
        .Field<&Self::_manaCostText>("manaCostText")
        .Field<&Self::_proficiencyGauge>("proficiencyGauge")
        .Field<&Self::_newIndicator>("newIndicator")
        .Field<&Self::_lockIconObject>("lockIconObject")
        .Field<&Self::_onToggleTooltip>("onToggleTooltip")
        .Field<&Self::_unlockCriteriaString>("unlockCriteriaString")
        .Method<&Self::SetLockState>("SetLockState")
        .Method<&Self::UnlockWorker>("UnlockWorker")
        .Method<&Self::LockWorker>("LockWorker")
        .Method<&Self::OnClick>("OnClick")
        .Method<&Self::ToggleTooltip>("ToggleTooltip");
}

// Null when the card has no cell yet or the cell holds another kind of character, so callers must
// test the result.
Ref<IWorkerDefinition> WorkerCardCellContainer::WorkerDefinition() const {
    return _cell ? _cell->Definition().As<IWorkerDefinition>() : nullptr;
}

Ref<IWorkerSaveData> WorkerCardCellContainer::WorkerData() const {
    return _cell ? _cell->Data().As<IWorkerSaveData>() : nullptr;
}

// The cell is taken by value, which keeps it alive across the portrait load and lets it be
// compared with _cell afterwards. A null cell leaves the card as it was.
Task<> WorkerCardCellContainer::SetWorkerCell(Ref<CharacterCardCell> cell) {
    if (!cell) {
        co_return;
    }
    // Stored before the load starts, so that a later call replaces it and the earlier one can tell
    // it has been overtaken.
    _cell = cell;
    const Handle<SceneObject> portrait = co_await cell->GetPortrait(_portraitParent);
    // A pooled card may have been handed another worker while this portrait loaded.
    if (!IsAlive() || _cell != cell) {
        co_return;
    }
    // Set only once the cell is known to be current, because ApplyLock colours whatever portrait
    // is stored here.
    _portraitInstance = portrait;
    const Ref<IWorkerDefinition> definition = WorkerDefinition();
    const Ref<IWorkerConfig> config = definition ? definition->Config().As<IWorkerConfig>() : nullptr;
    if (config) {
        SetWorkerName(config->ShortName());
    }
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    // A missing save or definition counts as locked.
    _isUnlocked = save && definition && WorkerDataUtility::IsWorkerAcquired(save->Inventory(), definition);
    // Must follow both the portrait and the flag, since it reads the two.
    ApplyLock();
    const Ref<IWorkerSaveData> record = WorkerData();
    // A locked card gets no level, mana or proficiency; the marker is cleared explicitly because a
    // reused card may still show one.
    if (!_isUnlocked || !record) {
        SetNewMarker(0.0f);
        co_return;
    }
    // The level has to come before SetProficiencyOwned, which uses _workerLevel to find the next
    // requirement and may replace the gauge values set here.
    SetWorkerLevel(record->Level());
    SetWorkerMana(config ? config->ManaCost() : 0);
    SetProficiencyOwned();
    SetNewMarker(record->IsNew() ? 1.0f : 0.0f);
}

void WorkerCardCellContainer::SetNewMarker(float alpha) {
    if (_newIndicator) {
        _newIndicator->SetAlpha(alpha);
    }
}

void WorkerCardCellContainer::SetWorkerName(const LocalizedString& name) {
    _workerNameKeyShort = name;
    if (_nameObject) {
        _nameObject->SetStringReference(name);
    }
}

void WorkerCardCellContainer::SetWorkerMana(int mana) {
    _workerMana = mana;
    if (_manaCostText) {
        _manaCostText->SetText(AmountText::Figure(mana));
    }
}

void WorkerCardCellContainer::SetWorkerLevel(int level) {
    _workerLevel = level;
    // When the gauge's SetLevel returns true, value and limit are set to the same number, which
    // makes the gauge read as full.
    if (_proficiencyGauge && _proficiencyGauge->SetLevel(level)) {
        _proficiencyGauge->SetValues(WorkerProficiencyGauge::VariantLevel, WorkerProficiencyGauge::VariantLevel);
    }
}

// Shows the points owned against the points the next level needs. It relies on SetWorkerLevel
// having stored the current level.
void WorkerCardCellContainer::SetProficiencyOwned() {
    const Ref<IWorkerSaveData> record = WorkerData();
    const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
    if (!record || !config) {
        return;
    }
    const Ref<IGameProgressionConfig> progression = config->Progression();
    // At the maximum level there is no next requirement, so the gauge keeps what SetWorkerLevel
    // gave it.
    if (record->Level() == progression->MaxWorkerLevel()) {
        return;
    }
    const Ref<WorkerPPDefinition>& points = progression->WorkerPP();
    _workerPP = points ? record->CountResource(points) : 0;
    // At level 3 this asks for the requirement of level 4. If there is none, the most points a
    // player can hold becomes the limit, or 0 when no points are defined.
    if (!progression->TryGetRequiredWorkerPP(_workerLevel + 1, _workerPPToNextLevel)) {
        _workerPPToNextLevel = points ? points->MaxQuantity() : 0;
    }
    if (_proficiencyGauge) {
        _proficiencyGauge->SetValues(_workerPP, _workerPPToNextLevel);
    }
}

// Only records the state; the card's look follows at the next ApplyLock, for example from OnShow.
void WorkerCardCellContainer::SetLockState(bool unlocked) {
    _isUnlocked = unlocked;
}

void WorkerCardCellContainer::UnlockWorker() {
    _isUnlocked = false;
    ApplyLock();
}

void WorkerCardCellContainer::LockWorker() {
    _isUnlocked = true;
    ApplyLock();
}

// Brings every lock-dependent part in line with _isUnlocked. It can be called repeatedly, and
// before a portrait has loaded.
void WorkerCardCellContainer::ApplyLock() {
    SetShown(_lockIconObject, !_isUnlocked);
    SetShown(_proficiencyGauge, _isUnlocked);
    SetShown(_manaBubble, _isUnlocked);
    SetShown(_manaCostText, _isUnlocked);
    if (_portraitInstance) {
        ColorCard(_portraitInstance->GetComponent<Image>());
    }
    ColorCard(_frameObject);
    SetShown(_portraitGlowLocked, !_isUnlocked);
    SetShown(_portraitGlowUnlocked, _isUnlocked);
}

// The lock state is applied again because SetLockState may have changed the flag without touching
// the visuals.
void WorkerCardCellContainer::OnShow() {
    GetObject()->SetActive(true);
    ApplyLock();
}

// Takes the level afresh from the save record; the mana cost, lock state and new marker are not
// touched.
void WorkerCardCellContainer::ShowRecordLevel() {
    const Ref<IWorkerSaveData> record = WorkerData();
    if (!WorkerDefinition() || !record) {
        return;
    }
    SetWorkerLevel(record->Level());
}

void WorkerCardCellContainer::ToggleTooltip() {
    // The text is passed on as it is; whoever listens to the event decides how to show it.
    _onToggleTooltip.Raise(_unlockCriteriaString);
}

void WorkerCardCellContainer::OnClick(const Click& click) {
    // Outside the roster the card opens nothing, but its click must not stay locked.
    if (!TryOpenInOwningRoster(click)) {
        ResolveLater(click);
    }
}

Task<> WorkerCardCellContainer::OpenDetailWindow(Handle<CharacterListSceneController> sceneController, Click click) {
    const Handle<IUIStackableContainer> pushed = PushDetailWindow(sceneController, _detailWindowTemplate, click);
    if (const Handle<WorkerDetailWindow> window = pushed ? pushed->View().As<WorkerDetailWindow>() : nullptr) {
        // Kept inactive while Initialize runs, so that a half-filled window is not seen.
        window->GetObject()->SetActive(false);
        co_await window->Initialize(WorkerDefinition(), WorkerData());
        // The window may have been destroyed during the wait, so its handle is tested again before
        // use. In that case the new marker stays.
        if (!window) {
            co_return;
        }
        window->GetObject()->SetActive(true);
    }
    // The card is a separate object from the window and may itself have gone during the wait.
    if (!IsAlive()) {
        co_return;
    }
    // Comes after Initialize, so the window is filled from the record before the marker is
    // cleared.
    ClearNewMarker(WorkerData());
}

} // namespace Quill::FW2
