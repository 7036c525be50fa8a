/*
 * Runs the choice of a skin in a character's detail window: trying one on, equipping it and, when
 * the character lacks it, buying it. The controller keeps the previewed key and the equipped key,
 * and reads the character's config and save record anew when it needs them. A thumbnail click
 * leads to OnSkinPreview; the equip button acts on the previewed key and opens the confirm window
 * for a skin that is not owned. Confirming pays, grants the skin and loads the unlock scene, whose
 * callback equips it. Selecting, buying and equipping are each broadcast to the other widgets.
 */
#include "FW2/Core/Roster/DetailWindow/CharacterSkinSelectionController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/LevelUpUISceneOptions.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Data/AssetType.h"
#include "FW2/Core/Economy/Prices/GameEconomyConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Roster/DetailWindow/CharacterSkinScroller.h"
#include "FW2/Core/Roster/DetailWindow/DetailWindow.h"
#include "FW2/Core/Roster/LevelUps/CharacterSequenceSceneController.h"
#include "FW2/Core/Rules/Spending/PayableSpendUtility.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(CharacterSkinSelectionController, BaseBehaviour);
QUILL_REGISTER(CharacterSkinSelectionConfirmPurchaseWindow, UIView);

CharacterSkinSelectionController::CharacterSkinSelectionController() = default;
CharacterSkinSelectionController::~CharacterSkinSelectionController() = default;

void CharacterSkinSelectionController::Describe(TypeBuilder<CharacterSkinSelectionController>& type) {
    using Self = CharacterSkinSelectionController;
    type.Field<&Self::_characterSkinLabel>("characterSkinLabel")
        .Field<&Self::_characterSkinScrollerData>("characterSkinScrollerData")
        .Field<&Self::_confirmPurchaseWindow>("confirmPurchaseWindow")
        .Field<&Self::_onShow>("onShow")
        .Field<&Self::_onHide>("onHide")
        .Field<&Self::_onCharacterSkinPreviewUnowned>("onCharacterSkinPreviewUnowned")
        .Field<&Self::_onCharacterSkinPreviewUnequipped>("onCharacterSkinPreviewUnequipped")
        .Field<&Self::_onCharacterSkinPreviewEquipped>("onCharacterSkinPreviewEquipped")
        .Field<&Self::_onCharacterSkinEquipped>("onCharacterSkinEquipped")
        .Field<&Self::_onConfirmPurchase>("onConfirmPurchase")
        .Field<&Self::_onPurchaseFail>("onPurchaseFail")
        .Field<&Self::_onPurchaseSuccess>("onPurchaseSuccess")
        .Method<&Self::OnEquipButtonClicked>("OnEquipButtonClicked")
        .Method<&Self::ShowSkinSelectionOnClick>("ShowSkinSelectionOnClick")
        .Method<&Self::HideSkinSelectionOnClick>("HideSkinSelectionOnClick")
        .Method<&Self::ResolveClicks>("ResolveClicks")
        .Method<&Self::Dispose>("Dispose");
}

void CharacterSkinSelectionController::Initialize(const Ref<FW2::PatronDefinition>& patron,
                                                  const Handle<DetailWindow>& detailWindow) {
    _detailWindow = detailWindow;
    _patron = patron;
    if (!_characterSkinScrollerData) {
        return;
    }
    // The subscription has to come before InjectItemData, which can build the cells and raise the
    // event within the same call. Subscribing later would miss it, and the label and the equipped
    // key would not be set.
    _dataDisposable = _characterSkinScrollerData->OnInitializedAsObservable().Subscribe(
        this, [this](const Handle<CharacterSkinScrollerDataSource>& source) { OnDataInitialized(source); });
    _characterSkinScrollerData->InjectItemData(patron);
    _characterSkinScrollerData->Initialize();
}

void CharacterSkinSelectionController::Initialize(const Ref<FW2::WorkerDefinition>& worker,
                                                  const Handle<DetailWindow>& detailWindow) {
    _detailWindow = detailWindow;
    _worker = worker;
    if (!_characterSkinScrollerData) {
        return;
    }
    _dataDisposable = _characterSkinScrollerData->OnInitializedAsObservable().Subscribe(
        this, [this](const Handle<CharacterSkinScrollerDataSource>& source) { OnDataInitialized(source); });
    _characterSkinScrollerData->InjectItemData(worker);
    _characterSkinScrollerData->Initialize();
}

void CharacterSkinSelectionController::Dispose() {
    _dataDisposable.Dispose();
}

// A patron is keyed by its definition and a worker by its config, the same keys the scroller's
// data source uses to search the inventory. The result is empty when no character is set or the
// worker has no config.
std::string CharacterSkinSelectionController::CharacterKey() const {
    if (_patron) {
        return _patron->Key();
    }
    return _worker && _worker->Config() ? _worker->Config()->Key() : std::string();
}

// Looks up config and record on each call, so a skin granted a moment ago is seen. The record can
// be null while the config is set, for instance without a save, and both are null when no
// definition has the right kind of config. Callers have to test whichever they use.
CharacterSkinSelectionController::Character CharacterSkinSelectionController::CurrentCharacter() const {
    Character character;
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    if (_patron && _patron->Config().Is<PatronConfig>()) {
        Ref<IPatronSaveData> record;
        if (save) {
            save->Inventory()->TryGetPatron(CharacterKey(), record);
        }
        character.record = record;
        character.config = _patron->Config().As<ISkinnableConfig>();
        return character;
    }
    // The test for no patron keeps a worker from standing in for a patron whose config is of
    // another kind.
    if (!_patron && _worker && _worker->Config().Is<WorkerConfig>()) {
        Ref<IWorkerSaveData> record;
        if (save) {
            save->Inventory()->TryGetWorker(CharacterKey(), record);
        }
        character.record = record;
        character.config = _worker->Config().As<ISkinnableConfig>();
    }
    return character;
}

void CharacterSkinSelectionController::OnDataInitialized(const Handle<CharacterSkinScrollerDataSource>& /*source*/) {
    const Character character = CurrentCharacter();
    if (!character.config) {
        return;
    }
    Ref<ISkinData> equipped;
    // Without a record or a worn skin the default key counts as equipped, so OnSkinPreview has a
    // key to compare with and HideSkinSelectionOnClick has one to return to.
    _equippedSkinKey = character.record && character.record->TryGetEquippedSkin(equipped) ? equipped->Key()
                                                                                          : std::string(DefaultSkinKey);
    const Ref<ISkinConfig> skin = character.config->GetSkin(_equippedSkinKey);
    if (!skin) {
        return;
    }
    if (_characterSkinLabel) {
        _characterSkinLabel->SetText(skin->FullName().GetLocalizedString());
    }
}

// The default skin is answered before the save is read, so it counts as owned even for a character
// without a record. Any other skin needs a record that has it.
bool CharacterSkinSelectionController::OwnsSkin(const std::string& skinKey) const {
    if (skinKey == DefaultSkinKey) {
        return true;
    }
    const Character character = CurrentCharacter();
    return character.record && character.record->HasSkin(skinKey);
}

void CharacterSkinSelectionController::OnSkinPreview(const std::string& skinKey) {
    // A repeated click on the same thumbnail ends here and does not load the portrait again.
    // Before the first preview the optional is empty and equals no string, so the first one gets
    // through.
    if (_previewedSkinKey == skinKey) {
        return;
    }
    _previewedSkinKey = skinKey;
    const Character character = CurrentCharacter();
    if (!character.config) {
        return;
    }
    const Ref<ISkinConfig> skin = character.config->GetSkin(skinKey);
    // If the config has no such skin, the view stays unset and still goes to the detail window
    // below, while no selection is broadcast and the label keeps its text.
    AssetReference view;
    if (skin) {
        if (_patron) {
            skin->TryGetAssetForType(Constants::PatronAssetType::View, view);
        } else {
            skin->TryGetAssetForType(Constants::WorkerAssetType::View, view);
        }
        OnCharacterSkinSelectedData selected;
        selected.skinKey = skin->Key();
        PatronWorkerUIEventBroadcaster::Publish(selected);
        if (_characterSkinLabel) {
            _characterSkinLabel->SetText(skin->FullName().GetLocalizedString());
        }
    }
    // The portrait follows when it has loaded; the preview's state shows at once.
    if (_detailWindow) {
        static_cast<void>(_detailWindow->InstantiatePortrait(view));
    }
    // Equipped is tested before owned, because a worn skin is normally owned too and would be
    // announced as unequipped. With "default" worn, previewing "default" raises the equipped
    // event, an owned "gold" the unequipped one, and a "gold" the character lacks the unowned one.
    if (skinKey == _equippedSkinKey) {
        _onCharacterSkinPreviewEquipped.Raise();
    } else if (OwnsSkin(skinKey)) {
        _onCharacterSkinPreviewUnequipped.Raise();
    } else {
        _onCharacterSkinPreviewUnowned.Raise();
    }
}

// Shared by the button handlers. A null click or one that cannot be resolved is skipped, and the
// handler still does its own work.
void CharacterSkinSelectionController::ResolveNextFrame(const Click& e) {
    if (e && e->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
    }
}

void CharacterSkinSelectionController::OnEquipButtonClicked(const Click& e) {
    ResolveNextFrame(e);
    EquipSkin();
}

void CharacterSkinSelectionController::ShowSkinSelectionOnClick(const Click& e) {
    ResolveNextFrame(e);
    _onShow.Raise();
}

void CharacterSkinSelectionController::HideSkinSelectionOnClick(const Click& e) {
    ResolveNextFrame(e);
    // Leaving the selection without equipping puts the worn skin back: its portrait, label and
    // selection return before the hide event. If it is already the previewed skin, nothing is
    // loaded again.
    OnSkinPreview(_equippedSkinKey);
    _onHide.Raise();
}

// Unlike ResolveNextFrame, this resolves the click within the same call.
void CharacterSkinSelectionController::ResolveClicks(const Click& e) {
    if (e && e->IsResolvable()) {
        Resolve(e);
    }
}

void CharacterSkinSelectionController::EquipSkin() {
    const Character character = CurrentCharacter();
    if (!character.config || !_previewedSkinKey) {
        return;
    }
    const Ref<ISkinConfig> skin = character.config->GetSkin(*_previewedSkinKey);
    Ref<ISkinData> equipped;
    // Several cases land in this branch: an unknown skin, no record, and a record that refuses the
    // skin. Ownership then sorts them, and a key the character owns goes no further.
    if (!skin || !character.record || !character.record->TryEquipSkin(skin, equipped)) {
        // A skin that is owned and worn already is simply kept: only a skin the character lacks is offered.
        if (!OwnsSkin(*_previewedSkinKey)) {
            ConfirmPurchase();
        }
        return;
    }
    // The key changes only once the record has accepted the skin. From then on, hiding the
    // selection returns to this skin and no longer to the one worn before.
    _equippedSkinKey = *_previewedSkinKey;
    _onCharacterSkinEquipped.Raise();
    OnCharacterSkinEquippedData signal;
    signal.characterKey = CharacterKey();
    signal.skinKey = skin->Key();
    PatronWorkerUIEventBroadcaster::Publish(signal);
}

void CharacterSkinSelectionController::ConfirmPurchase() {
    if (!_confirmPurchaseWindow) {
        return;
    }
    // The contents are refreshed before the event is raised, so the window shows the name and
    // price of the skin previewed now and not of one offered earlier.
    _confirmPurchaseWindow->UpdateContents();
    Event<>& confirm = _confirmPurchaseWindow->OnConfirmEvent();
    // The same window serves each purchase, so the old handler is removed first. Without this,
    // opening it three times would leave three handlers, and one confirm would run TryPurchaseSkin
    // three times.
    confirm.RemoveSubscribers();
    confirm.Subscribe(this, [this] { TryPurchaseSkin(); });
    _onConfirmPurchase.Raise();
}

Ref<ISkinConfig> CharacterSkinSelectionController::GetPreviewedCharacterSkin() const {
    if (!_previewedSkinKey) {
        return nullptr;
    }
    const Character character = CurrentCharacter();
    return character.config ? character.config->GetSkin(*_previewedSkinKey) : nullptr;
}

// The default skin is ruled out by its key here and by its own flag in PricesOf. Either way the
// result is nullopt, which TryPurchaseSkin takes as nothing to buy.
std::optional<PriceList> CharacterSkinSelectionController::GetSkinPriceEnumerable() const {
    const Ref<ISkinConfig> skin = GetPreviewedCharacterSkin();
    if (!skin || skin->Key() == DefaultSkinKey) {
        return std::nullopt;
    }
    return PricesOf(skin);
}

// The skin only points to a price template; the price itself comes from the economy's template of
// the same key. A skin pointing to "skin_a" costs the DefaultPrice of the economy's "skin_a", and
// gives nullopt if the economy has none. The skin row uses this function too, so the row and the
// confirm window agree on the price.
std::optional<PriceList> CharacterSkinSelectionController::PricesOf(const Ref<ISkinConfig>& skin) {
    const Ref<PurchasableSkinMixIn> purchasable = skin.As<PurchasableSkinMixIn>();
    Ref<IPriceTemplate> reference;
    if (!purchasable || skin->IsDefault() || !purchasable->TryGetPriceTemplate(reference) || !reference) {
        return std::nullopt;
    }
    const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
    Ref<IPriceTemplate> priceTemplate;
    if (!config || !config->Balance()->Economy()->TryGetPriceTemplate(reference->Key(), priceTemplate)) {
        return std::nullopt;
    }
    return priceTemplate->DefaultPrice();
}

// Price, record and ownership are settled before anything is spent, and the grant follows the
// payment directly. Keep this order when adding a check: a return between paying and granting
// would need a refund as well.
void CharacterSkinSelectionController::TryPurchaseSkin() {
    const std::optional<PriceList> prices = GetSkinPriceEnumerable();
    const Character character = CurrentCharacter();
    if (!prices || !_previewedSkinKey || !character.record) {
        return;
    }
    // Copied because the callback runs after the scene has loaded, when another skin may be the
    // previewed one.
    const std::string skinKey = *_previewedSkinKey;
    // An owned skin is never charged for again: the grant would be refused after the payment. So a second confirm,
    // after the skin has been granted, pays nothing either.
    if (OwnsSkin(skinKey)) {
        return;
    }
    if (!PayableSpendUtility::CanAfford(*prices)) {
        _onPurchaseFail.Raise();
        return;
    }
    // Spending can still be refused after CanAfford has agreed, so its result is tested too and
    // reported through the same event.
    if (!PayableSpendUtility::TrySpend(*prices)) {
        _onPurchaseFail.Raise();
        return;
    }
    Ref<ISkinData> granted;
    if (!character.record->TryAcquireSkin(skinKey, &IAcquisitionChannel::Default, granted)) {
        // Nothing is paid for a skin that was not granted: the price comes back before anything saves.
        PayableSpendUtility::Refund(*prices);
        Log::Warning("The skin " + skinKey + " of " + CharacterKey() +
                     " could not be granted; its price was given back.");
        return;
    }
    const Ref<LevelUpUISceneOptions> options = New<LevelUpUISceneOptions>();
    // One of the two unlock lists is filled, by the same rule as elsewhere in this class: a
    // patron, if set, comes before a worker.
    if (_patron) {
        options->SetPatronSkinUnlocks({PatronSkinUnlockSequence{.patron = _patron, .skinKey = skinKey}});
    } else {
        options->SetWorkerSkinUnlocks({WorkerSkinUnlockSequence{.worker = _worker, .skinKey = skinKey}});
    }
    // WhileAlive ties the callback to this controller, so it does not run on one destroyed while
    // the scene loads. The skin is already paid for and granted by then; only the signals and the
    // equipping wait for the scene.
    CharacterSequenceSceneController::LoadScene(options,
                                                WhileAlive(this, [this, skinKey] { OnPurchaseSceneLoaded(skinKey); }));
}

// The purchase is broadcast before the skin is equipped, so the thumbnail drops its lock and price
// before the equip signal reaches it.
void CharacterSkinSelectionController::OnPurchaseSceneLoaded(const std::string& skinKey) {
    OnCharacterSkinPurchasedData purchased;
    purchased.skinKey = skinKey;
    PatronWorkerUIEventBroadcaster::Publish(purchased);
    // EquipSkin works on the previewed key, so that key is set back to the bought skin in case
    // another was tried on meanwhile. The record now has the skin, so it can be equipped instead
    // of being offered again.
    _previewedSkinKey = skinKey;
    EquipSkin();
    _onPurchaseSuccess.Raise();
}

void CharacterSkinSelectionConfirmPurchaseWindow::Describe(
    TypeBuilder<CharacterSkinSelectionConfirmPurchaseWindow>& type) {
    using Self = CharacterSkinSelectionConfirmPurchaseWindow;
    type.Field<&Self::controller>("controller")
        .Field<&Self::_priceObject>("priceObject")
        .Field<&Self::_priceText>("priceText")
        .Field<&Self::_nameText>("nameText")
        .Field<&Self::_setGems>("setGems")
        .Field<&Self::_setMedals>("setMedals")
        .Field<&Self::_onConfirmEvent>("onConfirmEvent")
        .Field<&Self::_onCloseEvent>("onCloseEvent")
        .Method<&Self::ConfirmPurchase>("ConfirmPurchase")
        .Method<&Self::OnCloseButtonClicked>("OnCloseButtonClicked")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

// Reads price and skin from the controller's current preview, so it has to run after the preview
// has changed; ConfirmPurchase on the controller calls it each time it opens the window.
void CharacterSkinSelectionConfirmPurchaseWindow::UpdateContents() {
    if (!controller) {
        return;
    }
    const std::optional<PriceList> prices = controller->GetSkinPriceEnumerable();
    if (prices && !prices->empty()) {
        // Only the first price is displayed, as in the skin row, and the choice between medals and
        // gems follows the same rule as there.
        const Ref<IPriceDefinition>& first = prices->front();
        if (first->UntypedContent().Is<IPrestigeMedalConfig>()) {
            _setMedals.Raise();
        } else {
            _setGems.Raise();
        }
        SetText(AmountText::Figure(first->Quantity()));
    }
    const Ref<ISkinConfig> skin = controller->GetPreviewedCharacterSkin();
    if (skin && _nameText) {
        _nameText->SetText(skin->FullName().GetLocalizedString());
    }
}

void CharacterSkinSelectionConfirmPurchaseWindow::SetText(const std::string& costString) {
    if (!_priceText) {
        return;
    }
    // The text is set before the width is read, since the preferred width depends on it. Without a
    // price object or its RectTransform, the text changes and the size stays.
    _priceText->SetText(costString);
    if (const Handle<RectTransform> rect = _priceObject ? _priceObject->GetComponent<RectTransform>() : nullptr) {
        rect->SetSize(Axis::Horizontal, _priceText->PreferredWidth());
    }
}

void CharacterSkinSelectionConfirmPurchaseWindow::ConfirmPurchase(const Click& e) {
    // The controller's purchase handler is subscribed to this event, so the purchase is attempted
    // before the click is handed on for resolving.
    _onConfirmEvent.Raise();
    ResolveClicks(e);
}

void CharacterSkinSelectionConfirmPurchaseWindow::OnCloseButtonClicked(const Click& e) {
    _onCloseEvent.Raise();
    ResolveClicks(e);
}

void CharacterSkinSelectionConfirmPurchaseWindow::ResolveClicks(const Click& e) {
    if (e && e->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
    }
}

} // namespace Quill::FW2
