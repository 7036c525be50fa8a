/*
 * Drives one patron card: it binds a cell, copies level and tokens from the save record, switches
 * the card between its locked and unlocked looks and answers taps. SetPatronCell does the whole
 * binding and waits for the portrait before it fills in the rest. The lock flag, level and token
 * counts are shared state: SetPatronLevel has to run before SetTokensOwned, and a changed lock
 * flag becomes visible through ApplyLock. A tap ends either in the detail window or in a published
 * selection event.
 */
#include "FW2/Core/Roster/PatronCardCellContainer.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Roster/CharacterCardCell.h"
#include "FW2/Core/Roster/Patrons/PatronDetailWindow.h"
#include "FW2/Core/Roster/ShieldIconImage.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/PatronTokenGauge.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronCardCellContainer, CharacterCardCellContainer);

namespace {

// Gives 0 while there is no game config.
int MaxPatronLevel() {
    const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
    return config ? config->Progression()->MaxPatronLevel() : 0;
}

} // namespace

void PatronCardCellContainer::Describe(TypeBuilder<PatronCardCellContainer>& type) {
    using Self = PatronCardCellContainer;
    // Templates bind members by these strings, so a member renamed in the code has to keep its
    // string here.
    type.Field<&Self::_unlockCriteriaString>("unlockCriteriaString")
        .Field<&Self::_rarity>("rarity")
        .Field<&Self::_detailWindowPrefab>("detailWindowPrefab")
        .Field<&Self::_nameObject>("nameObject")
        .Field<&Self::_portraitParent>("portraitParent")
        .Field<&Self::_portraitGlowObject>("portraitGlowObject")
        .Field<&Self::_frameObject>("frameObject")
        .Field<&Self::_levelShieldObject>("levelShieldObject")
        .Field<&Self::_tokenGauge>("tokenGauge")
        .Field<&Self::_newIndicator>("newIndicator")
        .Field<&Self::_lockIconObject>("lockIconObject")
        .Field<&Self::_onToggleTooltip>("onToggleTooltip")
        .Field<&Self::_onPresentCard>("onPresentCard")
        .Field<&Self::_onPresentCardComplete>("onPresentCardComplete")
        .Field<&Self::_onTokenValueUpdate>("onTokenValueUpdate")
        .Method<&Self::UnlockPatron>("UnlockPatron")
        .Method<&Self::LockPatron>("LockPatron")
        .Method<&Self::OnClick>("OnClick")
        .Method<&Self::OnPresentCard>("OnPresentCard")
        .Method<&Self::OnPresentCardComplete>("OnPresentCardComplete")
        .Method<&Self::OnTokenValueUpdate>("OnTokenValueUpdate")
        .Method<&Self::ToggleTooltip>("ToggleTooltip");
}

void PatronCardCellContainer::OnEnable() {
    CharacterCardCellContainer::OnEnable();
    // ApplyLock leaves an inactive card's parts alone, so a lock state set in the meantime is put
    // on the parts here.
    ApplyLock();
}

Ref<IPatronDefinitionBridge> PatronCardCellContainer::PatronDefinition() const {
    return _cell ? _cell->Definition().As<IPatronDefinitionBridge>() : nullptr;
}

Ref<IPatronSaveData> PatronCardCellContainer::PatronData() const {
    return _cell ? _cell->Data().As<IPatronSaveData>() : nullptr;
}

Task<> PatronCardCellContainer::SetPatronCell(Ref<CharacterCardCell> characterCardCell) {
    if (!characterCardCell) {
        co_return;
    }
    // Set before the wait, because PatronDefinition and PatronData both read the cell.
    _cell = characterCardCell;
    _portraitInstance = co_await characterCardCell->GetPortrait(_portraitParent);
    if (!IsAlive()) {
        co_return;
    }
    const Ref<IPatronDefinitionBridge> definition = PatronDefinition();
    if (definition && definition->Config()) {
        SetPatronName(definition->Config()->ShortName());
    }
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    // Without save data or a patron definition the card counts as locked.
    _isUnlocked = save && definition && PatronDataUtility::IsPatronAcquired(save->Inventory(), definition);
    ApplyLock();
    const Ref<IPatronSaveData> record = PatronData();
    // The marker stays invisible unless an unlocked patron's record is flagged as new.
    float newAlpha = 0.0f;
    if (_isUnlocked && record) {
        // The level goes first, since SetTokensOwned uses it to look up the next level's cost.
        SetPatronLevel(record->Level());
        SetTokensOwned(record->CurrentTokens());
        newAlpha = record->IsNew() ? 1.0f : 0.0f;
    }
    if (_newIndicator) {
        _newIndicator->SetAlpha(newAlpha);
    }
}

void PatronCardCellContainer::SetPatronName(const LocalizedString& name) {
    if (_nameObject) {
        _nameObject->SetStringReference(name);
    }
}

// Only records the state; the card's look follows at the next ApplyLock.
void PatronCardCellContainer::SetLockState(bool unlocked) {
    _isUnlocked = unlocked;
}

void PatronCardCellContainer::UnlockPatron() {
    _isUnlocked = false;
    ApplyLock();
}

void PatronCardCellContainer::LockPatron() {
    _isUnlocked = true;
    ApplyLock();
}

void PatronCardCellContainer::ApplyLock() {
    // With 12 tokens of 10 needed, an active gauge shows its icon and plays its idle feedback;
    // with 8 of 10 it does neither. A zero on either side means that the counts are not filled in
    // or that there is nothing to spend. This runs before the gauge is switched below, so it goes
    // by the gauge's state from before this call.
    if (_isUnlocked && _tokenGauge && _tokenGauge->GetObject()->IsActiveSelf() && _patronTokensToNext != 0 &&
        _patronTokens != 0 && _patronTokens >= _patronTokensToNext) {
        _tokenGauge->ToggleIconDisplayed(true);
        _tokenGauge->PlayIdleFeedback();
    }
    // The parts are switched only on an active card; OnEnable calls this method again when the
    // card comes back.
    if (!GetObject()->IsActiveSelf()) {
        return;
    }
    if (_lockIconObject) {
        _lockIconObject->GetObject()->SetActive(!_isUnlocked);
    }
    if (_tokenGauge) {
        _tokenGauge->GetObject()->SetActive(_isUnlocked);
    }
    if (_levelShieldObject) {
        _levelShieldObject->GetObject()->SetActive(_isUnlocked);
    }
    if (_nameObject && _nameObject->GetObject()->Parent()) {
        // The name's parent is switched rather than the name itself, so whatever else sits under
        // that parent goes with it.
        _nameObject->GetObject()->Parent()->SetActive(_isUnlocked);
    }
    if (_portraitInstance) {
        // The portrait is an instance made at run time, so its image is looked up here, unlike the
        // glow and the frame, which are bound fields.
        ColorCard(_portraitInstance->GetComponent<Image>());
    }
    ColorCard(_portraitGlowObject);
    ColorCard(_frameObject);
}

void PatronCardCellContainer::OnShow() {
    GetObject()->SetActive(true);
    // ShowNewPortrait comes through here too, so a replaced portrait instance gets its colour
    // without a full ApplyLock.
    if (_portraitInstance) {
        ColorCard(_portraitInstance->GetComponent<Image>());
    }
}

void PatronCardCellContainer::SetPatronLevel(int level) {
    _patronLevel = level;
    if (_levelShieldObject) {
        _levelShieldObject->SetLevel(level);
    }
    if (_tokenGauge) {
        _tokenGauge->ToggleTextDisplayed(level == MaxPatronLevel());
    }
}

void PatronCardCellContainer::SetTokensOwned(int tokens) {
    // Without a gauge nothing is stored either, so PatronTokens and PatronTokensToNext keep their
    // earlier values.
    if (!_tokenGauge) {
        return;
    }
    if (_patronLevel == MaxPatronLevel()) {
        // No further level is left to pay for, so the gauge is simply filled, as 1 of 1. The
        // stored token counts are not touched on this path.
        _tokenGauge->SetValues(1, 1);
        return;
    }
    _patronTokens = tokens;
    const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
    int required = -1;
    // Costs are listed under the level they lead to: a patron at level 3 asks for the cost of
    // level 4.
    if (!config || !config->Progression()->TryGetRequiredPatronTokens(_patronLevel + 1, required)) {
        // Set again because the failed lookup was given this variable to write to; -1 stands for a
        // cost that is not known.
        required = -1;
    }
    _patronTokensToNext = required;
    _tokenGauge->ShowValues(tokens, _patronTokensToNext);
}

// Puts level and tokens back to what the save record says, in the order that SetTokensOwned needs.
// A card without a definition or a record stays as it is.
void PatronCardCellContainer::ShowRecordLevel() {
    const Ref<IPatronSaveData> record = PatronData();
    if (!PatronDefinition() || !record) {
        return;
    }
    SetPatronLevel(record->Level());
    SetTokensOwned(record->CurrentTokens());
}

void PatronCardCellContainer::OnClick(const Click& click) {
    // The owning roster has the first claim on a tap; the tutorial and the selection event are
    // tried only when it declines.
    if (TryOpenInOwningRoster(click)) {
        return;
    }
    if (GameSceneUtility::GetOwningGameSceneController(*this)
            .Is<UIViewSceneControllerWithOptions<TutorialSceneControllerOptions>>()) {
        // A tutorial that shows the roster's cards opens the window over the roster, when the roster is loaded.
        const Handle<GameSceneInstance> rosterScene = GameSceneUtility::GetGameSceneInstance(GameScene::PatronWorkerUI);
        const Handle<CharacterListSceneController> roster =
            rosterScene ? rosterScene->GetGameSceneController().As<CharacterListSceneController>() : nullptr;
        if (roster) {
            static_cast<void>(OpenDetailWindow(roster, click));
        } else {
            ResolveLater(click);
        }
        return;
    }
    ResolveLater(click);
    OnPatronUISelectedEventData selected;
    selected.patron = PatronDefinition();
    selected.patronData = PatronData();
    // The card goes along with the patron, so that a listener can act on the very card that was
    // tapped.
    selected.container = this;
    PatronWorkerUIEventBroadcaster::Publish(selected);
}

Task<> PatronCardCellContainer::OpenDetailWindow(Handle<CharacterListSceneController> sceneController, Click click) {
    const Handle<IUIStackableContainer> pushed = PushDetailWindow(sceneController, _detailWindowPrefab, click);
    const Handle<UIStackableContainer> pushedContainer = pushed.As<UIStackableContainer>();
    const Handle<PatronDetailWindow> window =
        pushedContainer ? pushedContainer->GetComponent<PatronDetailWindow>() : nullptr;
    if (!window) {
        co_return;
    }
    // Hidden until Initialize is done, so that the window is not seen before it has its patron's
    // data.
    window->GetObject()->SetActive(false);
    const Ref<FW2::PatronDefinition> definition = PatronDefinition().Cast<FW2::PatronDefinition>();
    // Read before the wait and kept in a local, so the same record is used for the window and for
    // the marker.
    const Ref<IPatronSaveData> record = PatronData();
    co_await window->Initialize(definition, record ? record.Cast<PatronSaveData>() : nullptr);
    // The window can be closed while it initializes, so its handle is tested again.
    if (!window) {
        co_return;
    }
    window->GetObject()->SetActive(true);
    // The window opens even if the card has gone by now; only the marker, which belongs to the
    // card, needs the card alive.
    if (IsAlive()) {
        ClearNewMarker(record);
    }
}

void PatronCardCellContainer::OnPresentCard() {
    _onPresentCard.Raise();
}

void PatronCardCellContainer::OnPresentCardComplete() {
    _onPresentCardComplete.Raise();
}

// Passes the amount on to the bound listeners; the card's own token count does not change here.
void PatronCardCellContainer::OnTokenValueUpdate(int amount) {
    _onTokenValueUpdate.Raise(amount);
}

void PatronCardCellContainer::ToggleTooltip() {
    _onToggleTooltip.Raise(_unlockCriteriaString);
}

} // namespace Quill::FW2
