#include "FW2/Core/Roster/PatronCardCellContainer.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Data/GameSessionUtility.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Onboarding/Tutorial/TutorialSceneController.h"
#include "FW2/Core/Roster/CharacterCardCell.h"
#include "FW2/Core/Roster/PatronTokenGauge.h"
#include "FW2/Core/Roster/Patrons/PatronDetailWindow.h"
#include "FW2/Core/Roster/ShieldIconImage.h"
#include "FW2/Core/Save/Characters/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronCardCellContainer, UICellContainer);

namespace {

const Color LockedColor = Color::FromBytes(128, 128, 128);
const Color UnlockedColor = Color::FromBytes(255, 255, 255);

int MaxPatronLevel() {
    const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
    return config ? config->Progression()->MaxPatronLevel() : 0;
}

} // namespace

void PatronCardCellContainer::Describe(TypeBuilder<PatronCardCellContainer>& type) {
    using Self = PatronCardCellContainer;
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
    if (!_onLevelChanged.IsActive()) {
        _onLevelChanged = PatronWorkerUIEventBroadcaster::Subscribe<OnLevelChangedData>(
            this, [this](const OnLevelChangedData& e) { OnLevelChanged(e); });
    }
    if (!_onSkinEquipped.IsActive()) {
        _onSkinEquipped = PatronWorkerUIEventBroadcaster::Subscribe<OnCharacterSkinEquippedData>(
            this, [this](const OnCharacterSkinEquippedData& e) { static_cast<void>(OnSkinEquipped(e)); });
    }
    ApplyLock();
}

void PatronCardCellContainer::OnDisable() {
    _onLevelChanged.Dispose();
    _onSkinEquipped.Dispose();
}

Handle<IUICell> PatronCardCellContainer::Cell() const {
    return _characterCell;
}

void PatronCardCellContainer::SetCell(const Handle<IUICell>& cell) {
    const Ref<CharacterCardCell> characterCell = cell.As<CharacterCardCell>();
    if (characterCell) {
        static_cast<void>(SetPatronCell(characterCell));
    }
}

Ref<IPatronDefinitionBridge> PatronCardCellContainer::PatronDefinition() const {
    return _characterCell ? _characterCell->Definition().As<IPatronDefinitionBridge>() : nullptr;
}

Ref<IPatronSaveData> PatronCardCellContainer::PatronData() const {
    return _characterCell ? _characterCell->Data().As<IPatronSaveData>() : nullptr;
}

Vec2 PatronCardCellContainer::GetTargetSize(const Handle<IUICell>& /*cell*/, const Handle<IUIStyle>& /*style*/) const {
    return _size;
}

Vec2 PatronCardCellContainer::GetTargetPivot(const Handle<IUICell>& /*cell*/, const Handle<IUIStyle>& /*style*/) const {
    return _pivot;
}

UIEdgeSize PatronCardCellContainer::GetTargetPadding(const Handle<IUICell>& /*cell*/,
                                                     const Handle<IUIStyle>& /*style*/) const {
    return _padding;
}

Task<> PatronCardCellContainer::SetPatronCell(Ref<CharacterCardCell> characterCardCell) {
    if (!characterCardCell) {
        co_return;
    }
    _characterCell = characterCardCell;
    _portraitInstance = co_await characterCardCell->GetPortrait(_portraitParent);
    if (!IsAlive()) {
        co_return;
    }
    const Ref<IPatronDefinitionBridge> definition = PatronDefinition();
    if (definition && definition->Config()) {
        SetPatronName(definition->Config()->ShortName());
    }
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    _isUnlocked = save && definition && PatronDataUtility::IsPatronAcquired(save->Inventory(), definition);
    ApplyLock();
    const Ref<IPatronSaveData> record = PatronData();
    float newAlpha = 0.0f;
    if (_isUnlocked && record) {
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

void PatronCardCellContainer::ColorCard(const Handle<Image>& image) const {
    if (image) {
        image->SetColor(_isUnlocked ? UnlockedColor : LockedColor);
    }
}

void PatronCardCellContainer::ApplyLock() {
    if (_isUnlocked && _tokenGauge && _tokenGauge->GetObject()->IsActiveSelf() && _patronTokensToNext != 0 &&
        _patronTokens != 0 && _patronTokens >= _patronTokensToNext) {
        _tokenGauge->ToggleIconDisplayed(true);
        _tokenGauge->PlayIdleFeedback();
    }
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
        _nameObject->GetObject()->Parent()->SetActive(_isUnlocked);
    }
    if (_portraitInstance) {
        ColorCard(_portraitInstance->GetComponent<Image>());
    }
    ColorCard(_portraitGlowObject);
    ColorCard(_frameObject);
}

void PatronCardCellContainer::OnShow() {
    GetObject()->SetActive(true);
    if (_portraitInstance) {
        ColorCard(_portraitInstance->GetComponent<Image>());
    }
}

void PatronCardCellContainer::OnHide() {
    GetObject()->SetActive(false);
}

void PatronCardCellContainer::PrepareForCache() {
    if (_portraitInstance) {
        _portraitInstance->SetActive(false);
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
    if (!_tokenGauge) {
        return;
    }
    if (_patronLevel == MaxPatronLevel()) {
        _tokenGauge->SetValues(1, 1);
        return;
    }
    _patronTokens = tokens;
    const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
    int required = -1;
    if (!config || !config->Progression()->TryGetRequiredPatronTokens(_patronLevel + 1, required)) {
        required = -1;
    }
    _patronTokensToNext = required;
    if (_tokenGauge->SetValues(tokens, _patronTokensToNext)) {
        _tokenGauge->ToggleIconDisplayed(true);
        _tokenGauge->PlayIdleFeedback();
    } else {
        _tokenGauge->ToggleIconDisplayed(false);
    }
}

void PatronCardCellContainer::OnLevelChanged(const OnLevelChangedData& e) {
    const Ref<IPatronDefinitionBridge> definition = PatronDefinition();
    const Ref<IPatronSaveData> record = PatronData();
    if (!definition || e.characterKey != definition->Key() || !record) {
        return;
    }
    SetPatronLevel(record->Level());
    SetTokensOwned(record->CurrentTokens());
}

Task<> PatronCardCellContainer::OnSkinEquipped(OnCharacterSkinEquippedData e) {
    const Ref<IPatronDefinitionBridge> definition = PatronDefinition();
    if (!definition || e.characterKey != definition->Key()) {
        co_return;
    }
    const Ref<CharacterCardCell> cell = _characterCell;
    cell->Initialize();
    _portraitInstance = nullptr;
    const Handle<SceneObject> portrait = co_await cell->GetPortrait(_portraitParent);
    if (!IsAlive()) {
        co_return;
    }
    _portraitInstance = portrait;
    OnShow();
}

void PatronCardCellContainer::OnClick(const Click& click) {
    const Handle<GameSceneController> owner = GameSceneUtility::GetOwningGameSceneController(*this);
    if (const Handle<CharacterListSceneController> roster = owner.As<CharacterListSceneController>()) {
        static_cast<void>(OpenDetailWindow(roster, click));
        return;
    }
    if (owner.Is<TutorialSceneController>()) {
        // A tutorial that shows the roster's cards opens the window over the roster, when the roster is loaded.
        const Handle<GameSceneInstance> rosterScene = GameSceneUtility::GetGameSceneInstance(GameScene::PatronWorkerUI);
        const Handle<CharacterListSceneController> roster =
            rosterScene ? rosterScene->GetGameSceneController().As<CharacterListSceneController>() : nullptr;
        if (roster) {
            static_cast<void>(OpenDetailWindow(roster, click));
        } else if (click && click->IsResolvable()) {
            StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
        }
        return;
    }
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
    OnPatronUISelectedEventData selected;
    selected.patron = PatronDefinition();
    selected.patronData = PatronData();
    selected.container = this;
    PatronWorkerUIEventBroadcaster::Publish(selected);
}

Task<> PatronCardCellContainer::OpenDetailWindow(Handle<CharacterListSceneController> sceneController, Click click) {
    const Handle<UINavigationStack> stack = sceneController->NavigationStack();
    if (!stack || !_detailWindowPrefab) {
        if (click && click->IsResolvable()) {
            StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
        }
        co_return;
    }
    const Handle<PatronCardCellContainer> self = this;
    const UINavigationCompletion onComplete = [self, click](const Handle<IUINavigationStack>&,
                                                            const Handle<IUIStackableContainer>&, const UIOptions&) {
        if (self && click && click->IsResolvable()) {
            self->StartRoutine(UIResolverExtensions::ResolveAfterFrame(self, click));
        }
    };
    const Handle<UIView> view = sceneController->View();
    const Placement placement{.parent = view ? view->GetObject() : nullptr};
    const Handle<IUIStackableContainer> pushed = stack->InstantiateAndPush(_detailWindowPrefab, placement, onComplete);
    const Handle<UIStackableContainer> pushedContainer = pushed.As<UIStackableContainer>();
    const Handle<PatronDetailWindow> window =
        pushedContainer ? pushedContainer->GetComponent<PatronDetailWindow>() : nullptr;
    if (!window) {
        co_return;
    }
    window->GetObject()->SetActive(false);
    const Ref<FW2::PatronDefinition> definition = PatronDefinition().Cast<FW2::PatronDefinition>();
    const Ref<IPatronSaveData> record = PatronData();
    co_await window->Initialize(definition, record ? record.Cast<PatronSaveData>() : nullptr);
    if (!window) {
        co_return;
    }
    window->GetObject()->SetActive(true);
    if (!IsAlive() || !_isUnlocked || !record || !record->IsNew()) {
        co_return;
    }
    if (_newIndicator) {
        _newIndicator->SetAlpha(0.0f);
    }
    record->SetIsNew(false);
}

void PatronCardCellContainer::OnPresentCard() {
    _onPresentCard.Raise();
}

void PatronCardCellContainer::OnPresentCardComplete() {
    _onPresentCardComplete.Raise();
}

void PatronCardCellContainer::OnTokenValueUpdate(int amount) {
    _onTokenValueUpdate.Raise(amount);
}

void PatronCardCellContainer::ToggleTooltip() {
    _onToggleTooltip.Raise(_unlockCriteriaString);
}

} // namespace Quill::FW2
