/*
 * Builds the row of skin thumbnails for one patron or worker and keeps each thumbnail in step with
 * what the player tries on, buys and equips. The data source turns the character's config and save
 * record into bindings, wraps each binding in a cell, and raises its event once the cells exist. A
 * container is given a cell, and OnShow then subscribes it to the skin signals and loads its
 * picture. A click runs the binding's preview action, which goes to the selection controller; the
 * result comes back to the containers as broadcast signals, not as a direct call.
 */
#include "FW2/Core/Roster/DetailWindow/CharacterSkinScroller.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/AssetType.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Roster/DetailWindow/CharacterSkinSelectionController.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/Utilities/LayerExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(CharacterSkinScrollerCellContainer, UICellContainer);
QUILL_REGISTER(CharacterSkinScrollerDataSource, UIEnumerableCellDataSourceBase);

namespace {

/// The first main price of a sold skin as the economy has it, or nothing when either is missing.
Ref<IPriceDefinition> FirstPriceOf(const Ref<ISkinConfig>& skin) {
    // An empty price list gives null just as a missing one does, which lets AddBinding leave the
    // skin out with a single test.
    const std::optional<PriceList> prices = CharacterSkinSelectionController::PricesOf(skin);
    return prices && !prices->empty() ? prices->front() : nullptr;
}

} // namespace

CharacterSkinScrollerBinding::CharacterSkinScrollerBinding(std::string characterSkinKey,
                                                           AssetReference characterSkinView,
                                                           LocalizedString characterSkinName,
                                                           Ref<IPriceDefinition> price, bool isOwned,
                                                           Action<> onPreview)
    : _characterSkinKey(std::move(characterSkinKey)),
      _characterSkinView(std::move(characterSkinView)),
      _characterSkinName(std::move(characterSkinName)),
      _price(std::move(price)),
      _isOwned(isOwned),
      _onPreview(std::move(onPreview)) {}

CharacterSkinScrollerBinding::~CharacterSkinScrollerBinding() = default;

std::string CharacterSkinScrollerBinding::GetLocalizedSkinName() const {
    return _characterSkinName.GetLocalizedString();
}

void CharacterSkinScrollerBinding::InvokeOnPreview() const {
    if (_onPreview) {
        _onPreview();
    }
}

CharacterSkinScrollerCell::CharacterSkinScrollerCell(const Ref<CharacterSkinScrollerBinding>& data, int listIndex)
    : _data(data), _listIndex(listIndex) {}

CharacterSkinScrollerCell::~CharacterSkinScrollerCell() = default;

CharacterSkinScrollerCellContainer::CharacterSkinScrollerCellContainer() = default;
CharacterSkinScrollerCellContainer::~CharacterSkinScrollerCellContainer() = default;

void CharacterSkinScrollerCellContainer::Describe(TypeBuilder<CharacterSkinScrollerCellContainer>& type) {
    using Self = CharacterSkinScrollerCellContainer;
    type.Field<&Self::_viewRoot>("viewRoot")
        .Field<&Self::_lockObject>("lockObject")
        .Field<&Self::_priceRootObject>("priceRootObject")
        .Field<&Self::_priceText>("priceText")
        .Field<&Self::_onSelect>("onSelect")
        .Field<&Self::_onSelectOther>("onSelectOther")
        .Field<&Self::_onEquip>("onEquip")
        .Field<&Self::_onEquipOther>("onEquipOther")
        .Field<&Self::_onSetPriceMedals>("onSetPriceMedals")
        .Field<&Self::_onSetPriceGems>("onSetPriceGems")
        .Method<&Self::OnThumbnailSelected>("OnThumbnailSelected");
}

Handle<IUICell> CharacterSkinScrollerCellContainer::Cell() const {
    return _cell;
}

void CharacterSkinScrollerCellContainer::SetCell(const Handle<IUICell>& cell) {
    // The null test comes before the cast, so clearing the cell, as PrepareForCache does, never
    // reaches the cast that can throw.
    _cell = cell ? Ref<CharacterSkinScrollerCell>(cell.Cast<CharacterSkinScrollerCell>()) : nullptr;
}

// Lets go of the binding while the container is out of use. RefreshState and the signal handlers
// test the cell for null, so a container without one can still be called.
void CharacterSkinScrollerCellContainer::PrepareForCache() {
    SetCell(nullptr);
}

void CharacterSkinScrollerCellContainer::OnShow() {
    // OnShow may run again without an OnHide in between. The test keeps a subscription that is
    // still live instead of replacing it; the same holds for the two below.
    if (!_skinPurchaseDisposable.IsActive()) {
        _skinPurchaseDisposable = PatronWorkerUIEventBroadcaster::Subscribe<OnCharacterSkinPurchasedData>(
            this, [this](const OnCharacterSkinPurchasedData& e) { OnPurchase(e); });
    }
    if (!_skinEquipDisposable.IsActive()) {
        _skinEquipDisposable = PatronWorkerUIEventBroadcaster::Subscribe<OnCharacterSkinEquippedData>(
            this, [this](const OnCharacterSkinEquippedData& e) { OnEquip(e); });
    }
    if (!_skinSelectDisposable.IsActive()) {
        _skinSelectDisposable = PatronWorkerUIEventBroadcaster::Subscribe<OnCharacterSkinSelectedData>(
            this, [this](const OnCharacterSkinSelectedData& e) { OnSelect(e); });
    }
    // The lock and the price start hidden because RefreshState only switches them on. A reused
    // container that last showed an unowned skin would otherwise keep its lock over an owned one.
    SetShown(_lockObject, false);
    SetShown(_priceRootObject, false);
    // This must come before the preview is loaded, since it sets _viewAssetReference, which the
    // loading reads.
    RefreshState();
    LoadCharacterSkinPreview();
    GetObject()->SetActive(true);
}

void CharacterSkinScrollerCellContainer::RefreshState() {
    if (!_cell) {
        return;
    }
    const Ref<CharacterSkinScrollerBinding>& binding = _cell->Data();
    _viewAssetReference = binding->GetSkinViewAssetReference();
    // The selected key is set by the select and equip signals alone and is kept when the cell
    // changes, so it may well belong to a skin other than the one this container shows.
    if (_selectedSkinKey == binding->GetKey()) {
        _onSelect.Raise();
    } else {
        _onSelectOther.Raise();
    }
    // Owned skins stop here, and so do skins without a price, such as the default skin, which
    // AddBinding gives a null price. The lines below can therefore use the price without a further
    // test.
    if (binding->IsOwned() || !binding->Price()) {
        return;
    }
    if (_priceText) {
        _priceText->SetText(AmountText::Figure(binding->Price()->Quantity()));
        _priceText->ResizeToPreferredWidth();
    }
    // Prestige medals have a look of their own; whatever else the price holds is shown as gems.
    if (binding->Price()->UntypedContent().Is<IPrestigeMedalConfig>()) {
        _onSetPriceMedals.Raise();
    } else {
        _onSetPriceGems.Raise();
    }
    if (_priceRootObject) {
        _priceRootObject->SetActive(true);
    }
    if (_lockObject) {
        _lockObject->SetActive(true);
    }
}

void CharacterSkinScrollerCellContainer::LoadCharacterSkinPreview() {
    StartRoutine(LoadPreview());
}

Routine CharacterSkinScrollerCellContainer::LoadPreview() {
    // The old thumbnail goes and its handle is cleared before the load starts.
    // InstantiateCharacterSkinThumbnail takes a set _viewInstance to mean that another load has
    // finished, so a stale handle would make it throw the new picture away.
    if (_viewInstance) {
        Destroy(_viewInstance);
    }
    _viewInstance = nullptr;
    co_await InstantiateCharacterSkinThumbnail();
    if (_viewRoot) {
        _viewRoot->SetActive(true);
    }
}

Task<> CharacterSkinScrollerCellContainer::InstantiateCharacterSkinThumbnail() {
    // The load works on a local reference made from the id, so RefreshState can replace the member
    // while this coroutine is suspended.
    const AssetReference reference(_viewAssetReference.Id());
    if (!reference.IsSet()) {
        co_return;
    }
    const Handle<SceneObject> instance = co_await reference.InstantiateAsync({.parent = _viewRoot});
    // The container may have been given another skin, or hidden, while the thumbnail loaded.
    if (!IsAlive() || !instance || _viewInstance) {
        Destroy(instance);
        co_return;
    }
    instance->GetTransform()->SetLocalScale(Vec3(1.0f));
    _viewInstance = instance;
    if (_viewRoot) {
        LayerExtensions::SetLayer(instance, _viewRoot->Layer(), true);
    }
    instance->GetTransform()->SetLocalScale(Vec3(1.0f));
}

// Each subscribed container hears of a purchase, so the key decides whether it concerns this one.
// The lock and price are hidden first; RefreshState then returns before showing them again,
// because the skin now counts as owned. That flag is written to the binding, so it lasts after the
// container takes another cell.
void CharacterSkinScrollerCellContainer::OnPurchase(const OnCharacterSkinPurchasedData& e) {
    if (!_cell || e.skinKey != _cell->Data()->GetKey()) {
        return;
    }
    SetShown(_lockObject, false);
    SetShown(_priceRootObject, false);
    _cell->Data()->SetIsOwned(true);
    RefreshState();
}

void CharacterSkinScrollerCellContainer::OnEquip(const OnCharacterSkinEquippedData& e) {
    // Equipping also counts as selecting. The key is stored even when it is another skin's, so
    // that a later RefreshState raises the matching select event.
    _selectedSkinKey = e.skinKey;
    if (_cell && _selectedSkinKey == _cell->Data()->GetKey()) {
        _onEquip.Raise();
    } else {
        _onEquipOther.Raise();
    }
}

void CharacterSkinScrollerCellContainer::OnSelect(const OnCharacterSkinSelectedData& e) {
    _selectedSkinKey = e.skinKey;
    if (_cell && _selectedSkinKey == _cell->Data()->GetKey()) {
        _onSelect.Raise();
    } else {
        _onSelectOther.Raise();
    }
}

// The preview runs within this call, whether or not the click can be resolved; only the resolving
// is left to a routine.
void CharacterSkinScrollerCellContainer::OnThumbnailSelected(const Click& e) {
    if (e && e->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e));
    }
    if (_cell) {
        _cell->Data()->InvokeOnPreview();
    }
}

// The thumbnail instance is not destroyed here but by the next LoadPreview. Ending the
// subscriptions is what makes the next OnShow subscribe afresh, as it does so only for inactive
// ones.
void CharacterSkinScrollerCellContainer::OnHide() {
    for (const Handle<SceneObject>& part : {_viewRoot, _lockObject, _priceRootObject}) {
        if (part) {
            part->SetActive(false);
        }
    }
    GetObject()->SetActive(false);
    Dispose();
}

void CharacterSkinScrollerCellContainer::Dispose() {
    _skinPurchaseDisposable.Dispose();
    _skinEquipDisposable.Dispose();
    _skinSelectDisposable.Dispose();
}

CharacterSkinScrollerDataSource::CharacterSkinScrollerDataSource() = default;
CharacterSkinScrollerDataSource::~CharacterSkinScrollerDataSource() = default;

void CharacterSkinScrollerDataSource::Describe(TypeBuilder<CharacterSkinScrollerDataSource>& type) {
    type.Field<&CharacterSkinScrollerDataSource::_skinSelectionController>("skinSelectionController")
        .Field<&CharacterSkinScrollerDataSource::_onInitialized>("onInitialized");
}

UICellList CharacterSkinScrollerDataSource::Cells() const {
    return UICellList(_cells.begin(), _cells.end());
}

void CharacterSkinScrollerDataSource::SetCells(const UICellList& cells) {
    _cells.assign(cells.begin(), cells.end());
}

void CharacterSkinScrollerDataSource::InjectItemData(const Ref<FW2::PatronDefinition>& patronDefinition) {
    // The list is emptied before the config is checked, so a null definition, or one with another
    // kind of config, leaves no bindings of the previous character behind.
    _data.clear();
    const Ref<PatronConfig> config = patronDefinition ? patronDefinition->Config().As<PatronConfig>() : nullptr;
    if (!config) {
        return;
    }
    Ref<IPatronSaveData> record;
    // Without a save the record stays null and each priced skin counts as not owned. The default
    // skin is unaffected, since AddBinding marks it as owned by itself.
    if (const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData()) {
        save->Inventory()->TryGetPatron(patronDefinition->Key(), record);
    }
    for (const Ref<ISkinConfig>& skin : config->Skins()) {
        if (skin->HasAssetForType(Constants::PatronAssetType::SkinThumbnail)) {
            AddBinding(skin, record && record->HasSkin(skin->Key()),
                       skin->GetAssetForType(Constants::PatronAssetType::SkinThumbnail));
        }
    }
    Initialize();
}

void CharacterSkinScrollerDataSource::InjectItemData(const Ref<FW2::WorkerDefinition>& workerDefinition) {
    _data.clear();
    const Ref<WorkerConfig> config = workerDefinition ? workerDefinition->Config().As<WorkerConfig>() : nullptr;
    if (!config) {
        return;
    }
    Ref<IWorkerSaveData> record;
    if (const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData()) {
        // The path is the same as for a patron, except that the inventory is searched by the
        // config's key and not the definition's. CharacterKey in the selection controller draws
        // the same distinction.
        save->Inventory()->TryGetWorker(config->Key(), record);
    }
    for (const Ref<ISkinConfig>& skin : config->Skins()) {
        if (skin->HasAssetForType(Constants::WorkerAssetType::SkinThumbnail)) {
            AddBinding(skin, record && record->HasSkin(skin->Key()),
                       skin->GetAssetForType(Constants::WorkerAssetType::SkinThumbnail));
        }
    }
    Initialize();
}

// The filters run in order: a skin of a kind that cannot be bought is dropped, the default skin is
// added as owned and without a price, and any other skin needs a price. For example, a default
// skin, a skin priced at 50 and a skin whose price the economy lacks, all purchasable in kind,
// give two bindings.
void CharacterSkinScrollerDataSource::AddBinding(const Ref<ISkinConfig>& skin, bool isOwned,
                                                 const AssetReference& thumbnail) {
    if (!skin.Is<PurchasableSkinMixIn>()) {
        return;
    }
    const Handle<CharacterSkinSelectionController> controller = _skinSelectionController;
    const std::string key = skin->Key();
    // The key and the handle are captured by value because the action outlives this call inside
    // the binding. The handle is tested when the thumbnail is clicked, not now.
    Action<> preview = [controller, key] {
        if (controller) {
            controller->OnSkinPreview(key);
        }
    };
    if (skin->IsDefault()) {
        _data.push_back(New<CharacterSkinScrollerBinding>(key, thumbnail, skin->FullName(), nullptr, true, preview));
        return;
    }
    const Ref<IPriceDefinition> price = FirstPriceOf(skin);
    if (!price) {
        return;
    }
    _data.push_back(New<CharacterSkinScrollerBinding>(key, thumbnail, skin->FullName(), price, isOwned, preview));
}

// Both InjectItemData overloads end here and the controller calls it once more after them. The
// flag turns the later calls into nothing, so the cells are not added twice.
void CharacterSkinScrollerDataSource::Initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    for (size_t index = 0; index < _data.size(); ++index) {
        const Ref<CharacterSkinScrollerCell> cell =
            New<CharacterSkinScrollerCell>(_data[index], static_cast<int>(index));
        cell->Initialize();
        _cells.push_back(cell);
    }
    // Raised last, so that subscribers find the cells complete.
    _onInitialized.Raise(this);
}

} // namespace Quill::FW2
