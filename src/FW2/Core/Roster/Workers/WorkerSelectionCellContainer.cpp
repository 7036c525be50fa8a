/*
 * Draws worker cards for acquired and locked workers from the cell models bound to them. Bind
 * fills the texts at once and starts a portrait load that finishes later; a request counter in the
 * shared base drops portraits that arrive after the card has moved on to another worker. The
 * acquired card also listens to its cell and plays feedback when the selection changes, so its
 * subscriptions must follow the cell through binding, caching, enabling and destruction. The
 * locked card has no selection and only publishes a request for the detail window.
 */
#include "FW2/Core/Roster/Workers/WorkerSelectionCellContainer.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Abilities/AbilityKinds.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Roster/CharacterSkins.h"
#include "FW2/Core/Roster/Workers/WorkerSelectionCell.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Widgets/ColorApplicator.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/PatronTokenGauge.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(WorkerSelectionCellContainerBase, UICellContainer);
QUILL_REGISTER(WorkerSelectionCellContainer, WorkerSelectionCellContainerBase);
QUILL_REGISTER(WorkerSelectionLockedCellContainer, WorkerSelectionCellContainerBase);

namespace {

void Play(const Handle<FeedbackPlayer>& player) {
    if (player) {
        player->Play();
    }
}

/// The portrait of that skin, or nothing when the skin is missing or has none.
AssetReference PortraitOf(const Ref<ISkinConfig>& skin) {
    AssetReference portrait;
    if (skin) {
        // The result can be ignored, since InstantiatePortrait tests the reference with IsSet
        // before loading anything.
        skin->TryGetAssetForType(Constants::WorkerAssetType::Portrait, portrait);
    }
    return portrait;
}

} // namespace

void WorkerSelectionCellContainerBase::Describe(TypeBuilder<WorkerSelectionCellContainerBase>& type) {
    using Self = WorkerSelectionCellContainerBase;
    // These names are the registered ones, so they have to stay in step with whatever sets the
    // fields or calls the methods by name.
    type.Field<&Self::_workerPortraitTransform>("workerPortraitTransform")
        .Field<&Self::_workerNameText>("workerNameText")
        .Field<&Self::_workerNameEvent>("workerNameEvent")
        .Field<&Self::_workerAbilityText>("workerAbilityText")
        .Field<&Self::_workerAbilityFormat>("workerAbilityFormat")
        .Field<&Self::_workerWithoutAbility>("workerWithoutAbility")
        .Field<&Self::_workerFrameSeasonal>("workerFrameSeasonal")
        .Field<&Self::_workerGradientGlowSeasonal>("workerGradientGlowSeasonal")
        .Field<&Self::_workerFrameRegular>("workerFrameRegular")
        .Field<&Self::_workerGradientGlowRegular>("workerGradientGlowRegular")
        .Method<&Self::SetWorkerFrame>("SetWorkerFrame")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

void WorkerSelectionCellContainerBase::OnShow() {
    GetObject()->SetActive(true);
}

void WorkerSelectionCellContainerBase::OnHide() {
    GetObject()->SetActive(false);
}

// Shows one pair of frame and glow and hides the other, so the two styles never appear together.
// Both Bind methods pass false, which also resets a reused card that had been given the seasonal
// frame.
void WorkerSelectionCellContainerBase::SetWorkerFrame(bool isSeasonal) {
    SetShown(_workerFrameSeasonal, isSeasonal);
    SetShown(_workerGradientGlowSeasonal, isSeasonal);
    SetShown(_workerFrameRegular, !isSeasonal);
    SetShown(_workerGradientGlowRegular, !isSeasonal);
}

void WorkerSelectionCellContainerBase::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    // A missing click or one that cannot be resolved starts no routine.
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

Task<Handle<SceneObject>> WorkerSelectionCellContainerBase::InstantiatePortrait(AssetReference portrait) {
    // Raised even when there is no portrait to load, so that a card rebound to a worker without
    // one still drops the earlier load. For example, worker A loads as request 1 and the card is
    // then bound to worker B as request 2; when A's portrait arrives, 1 does not match 2, so it is
    // destroyed and A's caller receives null.
    const int request = ++_portraitRequest;
    if (!portrait.IsSet()) {
        co_return nullptr;
    }
    // Without a portrait transform the instance is parented to the card itself.
    const AssetOperationOf<SceneObject> loading = portrait.InstantiateAsync(
        {.parent = _workerPortraitTransform ? _workerPortraitTransform->GetObject() : GetObject()});
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> instance = co_await loading;
    // The card may have gone, or been handed another worker, while the portrait loaded.
    if (!IsAlive() || request != _portraitRequest) {
        Destroy(instance);
        co_return nullptr;
    }
    // From here the caller owns the instance and has to keep its handle, because nothing in this
    // method remembers it for later removal.
    co_return instance;
}

// The two name widgets are independent and either may be unset. One receives the string reference,
// the other the text already resolved, which is empty when the worker has no config.
void WorkerSelectionCellContainerBase::SetWorkerName(const WorkerSelectionCellBase& cell) {
    const Ref<IWorkerConfig> config = cell.WorkerConfig();
    if (_workerNameEvent && config) {
        _workerNameEvent->SetStringReference(config->ShortName());
    }
    if (_workerNameText) {
        _workerNameText->SetText(cell.WorkerShortName());
    }
}

void WorkerSelectionCellContainerBase::SetWorkerAbility(const WorkerSelectionCellBase& cell) {
    if (!_workerAbilityText) {
        return;
    }
    const Ref<IWorkerConfig> config = cell.WorkerConfig();
    // Only the first ability is shown. An empty list, an empty first entry and an entry without a
    // config all lead to the text for a worker without an ability.
    const Ref<IWorkerAbilityDefinition> first =
        config && !config->Abilities().empty() ? config->Abilities().front() : nullptr;
    const Ref<WorkerAbilityConfig> ability = first ? first->Config() : nullptr;
    if (!ability) {
        _workerAbilityText->SetText(_workerWithoutAbility.GetLocalizedString());
        return;
    }
    // The text that the worker's window shows at her first level, where it names a value.
    NamedArguments values;
    // Only the first attribute supplies a value. Without one the description is resolved with no
    // arguments.
    if (!ability->Attributes().empty() && ability->Attributes().front()) {
        values.Add("ABILITY_VALUE", TextArgument(ability->Attributes().front()->DisplayValueAtLevel(1)));
    }
    NamedArguments arguments;
    arguments.Add("ABILITY", TextArgument(ability->FullName().GetLocalizedString()));
    // Resolved in two stages: the description first receives its ABILITY_VALUE, and the finished
    // text then goes into the card's format as DESCRIPTION. The outer format is not given the
    // value itself.
    arguments.Add("DESCRIPTION", TextArgument(ability->ShortDescription().GetLocalizedString(values)));
    _workerAbilityText->SetText(_workerAbilityFormat.GetLocalizedString(arguments));
}

void WorkerSelectionCellContainer::Describe(TypeBuilder<WorkerSelectionCellContainer>& type) {
    using Self = WorkerSelectionCellContainer;
    type.Field<&Self::_workerCardTransform>("workerCardTransform")
        .Field<&Self::_workerManaCost>("workerManaCost")
        .Field<&Self::_workerProficiencyGauge>("workerProficiencyGauge")
        .Field<&Self::_selectedPlayer>("selectedPlayer")
        .Field<&Self::_deselectedPlayer>("deselectedPlayer")
        .Field<&Self::_slideInPlayer>("slideInPlayer")
        .Method<&Self::InvokeCellClicked>("InvokeCellClicked")
        .Method<&Self::PlayEnteranceMMFSequence>("PlayEnteranceMMFSequence");
}

Handle<IUICell> WorkerSelectionCellContainer::Cell() const {
    return _cell;
}

void WorkerSelectionCellContainer::SetCell(const Handle<IUICell>& cell) {
    // A null cell unbinds the card: Bind drops the old subscriptions and returns before touching
    // what is displayed.
    Bind(cell ? cell.Cast<WorkerSelectionCell>() : nullptr);
}

std::string WorkerSelectionCellContainer::ReuseIdentifier() const {
    return WorkerSelectionCell::ReuseIdentifier;
}

void WorkerSelectionCellContainer::PrepareForCache() {
    // Has to precede clearing _cell, since the handlers are removed through it. The portrait is
    // not touched here; the next LoadPortrait destroys it.
    UnsubscribeToCell();
    _cell = nullptr;
}

void WorkerSelectionCellContainer::OnEnable() {
    // OnDisable removes the handlers but keeps _cell, so enabling can attach them again. A card
    // without a cell does nothing here.
    SubscribeToCell();
}

void WorkerSelectionCellContainer::OnDisable() {
    UnsubscribeToCell();
}

void WorkerSelectionCellContainer::OnDestroy() {
    UnsubscribeToCell();
}

void WorkerSelectionCellContainer::Bind(const Ref<WorkerSelectionCell>& cell) {
    // The old cell must be released while _cell still points to it; otherwise a selection of the
    // former worker would keep playing feedback on this card.
    if (_cell != cell) {
        UnsubscribeToCell();
    }
    _cell = cell;
    if (!cell) {
        return;
    }
    SetWorkerName(*cell);
    SetWorkerAbility(*cell);
    const Ref<IWorkerConfig> config = cell->WorkerConfig();
    if (_workerManaCost) {
        _workerManaCost->SetText(AmountText::Figure(config ? config->ManaCost() : 0));
    }
    if (_workerProficiencyGauge) {
        _workerProficiencyGauge->SetLevel(cell->WorkerLevel());
        // The target is -1 when no requirement is found for the next level, and the gauge receives
        // that value unchanged.
        _workerProficiencyGauge->SetValues(cell->CurrentProficiency(), cell->TargetProficiency());
    }
    SubscribeToCell();
    // Not awaited, so the card is usable before its portrait appears. LoadPortrait reads _cell
    // without a check and relies on Bind having stored one that is not null.
    static_cast<void>(LoadPortrait());
    SetWorkerFrame(false);
}

void WorkerSelectionCellContainer::SubscribeToCell() {
    if (!_cell) {
        return;
    }
    // Bind and OnEnable can both run for the same cell, so the handlers may already be attached at
    // this point.
    _cell->OnWorkerSelected().Resubscribe(this, &WorkerSelectionCellContainer::Selected);
    _cell->OnWorkerDeselected().Resubscribe(this, &WorkerSelectionCellContainer::Deselected);
}

void WorkerSelectionCellContainer::UnsubscribeToCell() {
    if (!_cell) {
        return;
    }
    _cell->OnWorkerSelected().Unsubscribe(this, &WorkerSelectionCellContainer::Selected);
    _cell->OnWorkerDeselected().Unsubscribe(this, &WorkerSelectionCellContainer::Deselected);
}

void WorkerSelectionCellContainer::InvokeCellClicked() {
    if (_cell) {
        _cell->InvokeClicked();
    }
}

// The key is not needed, because the card listens only to the cell it is bound to.
void WorkerSelectionCellContainer::Selected(std::string /*workerKey*/) {
    Play(_selectedPlayer);
}

void WorkerSelectionCellContainer::Deselected(std::string /*workerKey*/) {
    Play(_deselectedPlayer);
}

void WorkerSelectionCellContainer::PlayEnteranceMMFSequence() {
    Play(_slideInPlayer);
    // Bind plays no selection feedback, so a cell that was selected before the card showed it gets
    // its selected look here.
    if (_cell && _cell->IsSelected()) {
        Play(_selectedPlayer);
    }
}

void WorkerSelectionCellContainer::DisposeWorkerPortrait() {
    if (_workerPortrait) {
        Destroy(_workerPortrait);
    }
    _workerPortrait = nullptr;
}

Task<> WorkerSelectionCellContainer::LoadPortrait() {
    // Removes the former portrait before the new load begins, so the card shows none in the
    // meantime.
    DisposeWorkerPortrait();
    const Ref<WorkerConfig> config = _cell->WorkerConfig().As<WorkerConfig>();
    const Handle<SceneObject> instance =
        co_await InstantiatePortrait(PortraitOf(CharacterSkins::WorkerSkinByWornKey(config, _cell->WorkerSaveData())));
    // Null can also mean that the card no longer exists, so no member may be touched before this
    // test.
    if (instance) {
        _workerPortrait = instance;
    }
}

void WorkerSelectionLockedCellContainer::Describe(TypeBuilder<WorkerSelectionLockedCellContainer>& type) {
    using Self = WorkerSelectionLockedCellContainer;
    type.Field<&Self::_colorApplicator>("colorApplicator")
        .Method<&Self::OnLockedWorkerClicked>("OnLockedWorkerClicked");
}

Handle<IUICell> WorkerSelectionLockedCellContainer::Cell() const {
    return _cell;
}

void WorkerSelectionLockedCellContainer::SetCell(const Handle<IUICell>& cell) {
    Bind(cell ? cell.Cast<WorkerSelectionLockedCell>() : nullptr);
}

std::string WorkerSelectionLockedCellContainer::ReuseIdentifier() const {
    return WorkerSelectionLockedCell::ReuseIdentifier;
}

void WorkerSelectionLockedCellContainer::PrepareForCache() {
    // The locked card subscribes to nothing, so dropping the cell is enough.
    _cell = nullptr;
}

void WorkerSelectionLockedCellContainer::Bind(const Ref<WorkerSelectionLockedCell>& cell) {
    _cell = cell;
    if (!cell) {
        return;
    }
    SetWorkerName(*cell);
    SetWorkerAbility(*cell);
    static_cast<void>(LoadPortrait());
    SetWorkerFrame(false);
}

Task<> WorkerSelectionLockedCellContainer::LoadPortrait() {
    // A card handed to another worker shows that worker's portrait alone.
    if (_workerPortrait) {
        Destroy(_workerPortrait);
    }
    _workerPortrait = nullptr;
    const Ref<WorkerConfig> config = _cell->WorkerConfig().As<WorkerConfig>();
    // The default skin is used because a locked cell carries no save record to name a worn one.
    // Without a config the unset reference makes InstantiatePortrait return null.
    const Handle<SceneObject> instance =
        co_await InstantiatePortrait(config ? PortraitOf(config->GetDefaultSkin()) : AssetReference());
    // As with the acquired card, null may mean that this object is gone, so the coroutine ends
    // without using its members.
    if (!instance) {
        co_return;
    }
    _workerPortrait = instance;
    // Only an Image on the portrait's root object is tinted; without one, or without an
    // applicator, the portrait keeps its own colour.
    const Handle<Image> image = instance->GetComponent<Image>();
    if (image && _colorApplicator) {
        image->SetColor(_colorApplicator->Color());
    }
}

void WorkerSelectionLockedCellContainer::OnLockedWorkerClicked() {
    if (!_cell) {
        return;
    }
    // Publishes the worker's key and the window's key and changes nothing in the cell, whereas a
    // tap on an acquired card changes its selection.
    OnCardClickedEventData clicked;
    clicked.characterKey = _cell->WorkerKey();
    clicked.detailWindowKey = "worker";
    PatronWorkerUIEventBroadcaster::Publish(clicked);
}

} // namespace Quill::FW2
