/*
 * Checks whether an item may enter a slot, loads items from configs, and turns two items into one
 * by catalog recipe. AddItem asks CanAddItem for a route, then stores the item there or looks up
 * its recipe with the occupant. Loads run as tasks that the public void methods start without
 * waiting, so the tasks that place a result first check that this object is alive and that the
 * slot and inputs still fit. Who holds what is kept twice, in the slot and in the item's stored
 * state, and AssignItem and MergeItems change both together. In a merge, MergeItems uses up the
 * inputs first and AssignItem then puts the result in the base's slot.
 */
#include "FW2/Core/Items/Preparation/ItemOrderPreparer.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"
#include "Vellum/Core/GameSessionEventPublisher.h"
#include "Vellum/Core/Items/ItemSignals.h"
#include "Vellum/Core/Items/ItemSlot.h"

namespace Quill::FW2 {

QUILL_REGISTER(ItemOrderPreparer, IdentifiableGameSceneBehaviour);

namespace {

constexpr std::string_view NoCatalog = "No active item catalog.";

// Searches by interface, so a state of another class that fills the same role is reused. Keeping
// the existing state matters to AssignItem, which reads the item's previous slot from it.
template <class TState, class TInterface = TState>
Ref<TInterface> EnsureState(const Handle<IItem>& item) {
    if (const Ref<TInterface> state = item->FindState<TInterface>()) {
        return state;
    }
    const Ref<TState> state = New<TState>();
    item->AddState(state);
    return state;
}

// The order of the pair counts: the item lying in the slot is the origin, the one brought to it
// the modifier. The lookup's own answer is dropped, so callers take an empty result as "no
// recipe". Both items need a definition.
Ref<IItemDefinition> RecipeResult(const Ref<IItemCatalog>& catalog, const Handle<IItem>& origin,
                                  const Handle<IItem>& modifier) {
    Ref<IItemDefinition> result;
    catalog->TryGetItemFromRecipe(origin->Definition()->Id(), modifier->Definition()->Id(), result);
    return result;
}

/// The running level's catalog; none, and an error logged, without one.
Ref<IItemCatalog> ActiveCatalog() {
    Ref<IItemCatalog> catalog;
    if (!ItemCatalogUtility::TryGetActiveItemCatalogInstance(catalog)) {
        Log::Error(NoCatalog);
        return nullptr;
    }
    return catalog;
}

/// An item cannot be merged with itself, which would use it up twice, nor with one still being processed.
bool CanMergeWith(const Handle<IItem>& occupant, const Handle<IItem>& item) {
    Ref<IItemCatalog> catalog;
    // The catalog is filled in by the third condition, so the recipe lookup must stay last. Unlike
    // ActiveCatalog, a missing catalog is not logged here; the answer is just no.
    return occupant != item && !occupant->HasState<IProcessingItemState>() &&
           ItemCatalogUtility::TryGetActiveItemCatalogInstance(catalog) && RecipeResult(catalog, occupant, item);
}

/// Not used up by a merge, served or thrown away.
bool IsInPlay(const Handle<IItem>& item) {
    return item && !item->HasState<ISynthesizedItemState>() && !item->HasState<IServedItemState>() &&
           !item->HasState<IDiscardedItemState>();
}

// Takes an empty handle too, so failure paths can call it without knowing whether the load gave an
// item.
void DestroyItem(const Handle<IItem>& item) {
    if (item) {
        Destroy(item->GetObject());
    }
}

} // namespace

void ItemOrderPreparer::Describe(TypeBuilder<ItemOrderPreparer>& type) {
    type.Field<&ItemOrderPreparer::_allowOngoingProcess>("allowOngoingProcess")
        .Field<&ItemOrderPreparer::_mergeableAttributes>("mergeableAttributes")
        .Field<&ItemOrderPreparer::_root>("root")
        .Field<&ItemOrderPreparer::_storableBaseItemConfig>("storableBaseItemConfig");
}

void ItemOrderPreparer::AddRoute(const Handle<IItemSlot>& slot) {
    // A slot listed twice would be counted twice when filling up to a count: one occupied slot
    // entered twice gives 2, and a request for 2 items would then store nothing.
    if (slot && !Contains(_itemSlots, slot)) {
        _itemSlots.push_back(slot);
    }
}

void ItemOrderPreparer::StoreItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot) {
    // An occupied slot is refused here because AssignItem itself overwrites whatever the slot
    // holds. The event goes out after the assignment, so listeners find the item already in its
    // slot.
    if (!item || !slot || slot->Item()) {
        return;
    }
    AssignItem(item, slot);
    GameSessionEventBroadcaster::Publish(OnItemStored(item));
}

void ItemOrderPreparer::StoreItem(const Ref<IItemConfig>& config, const Handle<IItemSlot>& slot) {
    // Checking before the load spares making an item for a taken slot; StoreSpawnedItem checks
    // again afterwards. The call returns while the item may still be loading.
    if (slot && !slot->Item()) {
        StoreSpawnedItem(config, slot);
    }
}

// The count is the total of occupied slots to reach, not the number to add. With four slots, one
// of them occupied, and a count of 3, remaining is 2 and two items are loaded. With too few empty
// slots, it fills those there are.
void ItemOrderPreparer::StoreItem(const Ref<IItemConfig>& config, int count, bool random) {
    if (_itemSlots.empty()) {
        return;
    }
    const int occupied = CountIf(_itemSlots, [](const Handle<IItemSlot>& slot) { return slot && slot->Item(); });
    if (occupied >= count) {
        return;
    }
    if (random) {
        // The member list itself is shuffled, so the new order also holds for ItemSlots and for
        // later routing.
        _slotShuffler.Shuffle(_itemSlots);
    }
    int remaining = count - occupied;
    // Walks a copy, so a slot added through AddRoute during the loop cannot invalidate it. What is
    // counted down is loads started: one that fails leaves its slot empty and is not tried again
    // here.
    for (const Handle<IItemSlot>& slot : std::vector(_itemSlots)) {
        if (remaining <= 0) {
            break;
        }
        if (slot && !slot->Item()) {
            StoreItem(config, slot);
            --remaining;
        }
    }
}

// Only answers and fills the route; the item and slots stay as they are. The route is cleared
// first, so a refusal by the early checks leaves no old slot in it. Without a given slot the
// router chooses among this preparer's slots.
bool ItemOrderPreparer::CanAddItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot, Handle<IItemSlot>& route) {
    route = nullptr;
    if (!item || !item->Definition() || !IsItemFromBaseItem(item)) {
        return false;
    }
    const Ref<IItemDefinition> definition = item->Definition();
    // The spawned mark stands in for a mergeable attribute. SpawnAndAddItems sets it before
    // adding, so its items pass here whatever their attributes.
    if (!item->HasState<ISpawnedItemState>() && !ContainsMergeableAttribute(definition)) {
        return false;
    }
    if (item->HasState<IProcessingItemState>() && !_allowOngoingProcess) {
        return false;
    }
    if (!slot) {
        return !_itemSlots.empty() && _itemSlotRouter.TryGetRoute(definition, _itemSlots, route);
    }
    const Handle<IItem> occupant = slot->Item();
    // The storable and own-slot conditions belong to the empty-slot case alone. An item already in
    // one of this preparer's slots therefore cannot move to another empty one, but can still be
    // merged onto an occupant.
    const bool isAccepted =
        occupant ? CanMergeWith(occupant, item) : definition->Attributes().Storable() && !IsInOwnSlot(item);
    if (!isAccepted) {
        return false;
    }
    route = slot;
    return true;
}

// The parameters are taken by value because the task may resume after the caller's own variables
// are gone. The item comes back in no slot and with no state added; placing or destroying it is up
// to the caller.
Task<Handle<IItem>> ItemOrderPreparer::SpawnItem(Ref<IItemConfig> config, Handle<Transform> parent) {
    const AssetReference gameplay = DefaultItemAsset(config, Constants::ItemAssetType::Gameplay);
    if (!gameplay.IsSet()) {
        co_return nullptr;
    }
    const Handle<SceneObject> instance =
        co_await gameplay.InstantiateAsync({.parent = (parent ? parent : Root())->GetObject()});
    if (!instance) {
        co_return nullptr;
    }
    const Handle<IItem> item = instance->GetComponent<IItem>();
    if (!item) {
        Log::Error("Spawned item does not have a required IItem component");
        // Nobody else holds the instance at this point, so it would stay in the scene if it were
        // not destroyed here.
        Destroy(instance);
        co_return nullptr;
    }
    if (const Ref<IItemDefinition> definition = item->Definition()) {
        instance->SetName(definition->Key());
    }
    co_return item;
}

Task<Handle<IItem>> ItemOrderPreparer::SpawnItem(Ref<IItemDefinition> itemDefinition) {
    const Handle<IItem> item = co_await SpawnItem(itemDefinition->Config(), Root());
    if (!item) {
        co_return nullptr;
    }
    const Ref<IItemDefinition> spawned = item->Definition();
    const std::string spawnedKey = spawned ? spawned->Key() : std::string();
    // A config may load an item whose definition differs from the one asked for, and a merge would
    // then yield the wrong result. The mismatch is destroyed here, so callers have only an empty
    // handle to deal with.
    if (spawnedKey != itemDefinition->Key()) {
        Log::Error("Spawned " + spawnedKey + " does not match the expected item " + itemDefinition->Key() + ".");
        DestroyItem(item);
        co_return nullptr;
    }
    co_return item;
}

void ItemOrderPreparer::SpawnItems(const std::vector<std::string>& itemKeys) {
    Ref<IItemCatalog> catalog;
    if (itemKeys.empty() || !ItemCatalogUtility::TryGetActiveItemCatalogInstance(catalog)) {
        return;
    }
    std::vector<Ref<IItemDefinition>> definitions;
    // Keys unknown to the catalog are skipped, and repeated keys are kept: a key listed twice
    // gives two items.
    for (const std::string& key : itemKeys) {
        if (Ref<IItemDefinition> definition; catalog->TryGetItem(key, definition)) {
            definitions.push_back(definition);
        }
    }
    SpawnAndAddItems(std::move(definitions));
}

void ItemOrderPreparer::AddItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot) {
    Handle<IItemSlot> route;
    if (!CanAddItem(item, slot, route)) {
        return;
    }
    // Reached with this state only when ongoing processes are allowed, since CanAddItem refuses
    // otherwise. Left on, the state would keep CanMergeWith from accepting anything onto the item
    // once it is stored.
    if (item->HasState<IProcessingItemState>()) {
        item->RemoveState<IProcessingItemState>();
    }
    const Handle<IItem> occupant = route->Item();
    if (!occupant) {
        StoreItem(item, route);
        return;
    }
    const Ref<IItemCatalog> catalog = ActiveCatalog();
    if (!catalog) {
        return;
    }
    // The recipe is looked up here even after CanAddItem agreed, because a route chosen by the
    // router has not been through CanMergeWith. Without a recipe, both items stay where they are.
    if (const Ref<IItemDefinition> result = RecipeResult(catalog, occupant, item)) {
        MergeIntoSlot(result, route, occupant, item);
    }
}

void ItemOrderPreparer::AddItem(const Ref<IItemConfig>& config) {
    SpawnAndAddItem(config);
}

// Does not go through CanAddItem: what counts is that the slot's item is modifiable, the other is
// a modifier, and a recipe joins them. The slot need not be one of this preparer's.
void ItemOrderPreparer::TransmuteItem(const Handle<IItemSlot>& slot, const Handle<IItem>& modifierItem) {
    const Ref<IItemCatalog> catalog = ActiveCatalog();
    if (!catalog) {
        return;
    }
    const Handle<IItem> baseItem = slot ? slot->Item() : nullptr;
    if (!baseItem || !modifierItem || !baseItem->Definition() || !modifierItem->Definition()) {
        return;
    }
    if (!baseItem->Definition()->Attributes().Modifiable() || !modifierItem->Definition()->Attributes().Modifier()) {
        return;
    }
    if (const Ref<IItemDefinition> result = RecipeResult(catalog, baseItem, modifierItem)) {
        TransmuteInSlot(result, slot, baseItem, modifierItem);
    }
}

void ItemOrderPreparer::TransmuteItem(const Handle<IItemSlot>& slot, const Ref<IItemConfig>& config) {
    SpawnAndTransmute(config, slot);
}

// Does not ask whether the slot is taken. Merges rely on this, as the slot still names the used-up
// base until the result replaces it.
void ItemOrderPreparer::AssignItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot) {
    EnsureState<PreparedItemState, IPreparedItemState>(item)->SetPreparer(this);
    const Ref<IStoredItemState> stored = EnsureState<StoredItemState, IStoredItemState>(item);
    // Only the slot that still holds this item gives it up.
    if (const Handle<IItemSlot> previous = stored->ItemSlot(); previous && previous->Item() == item) {
        previous->SetItem(nullptr);
    }
    stored->SetItemSlot(slot);
    item->GetObject()->SetParent(slot ? slot->GetObject() : nullptr, Keep::LocalPlacement);
    slot->SetItem(item);
}

void ItemOrderPreparer::MergeItems(const Handle<IItem>& baseItem, const Handle<IItem>& modifierItem,
                                   const Handle<IItem>& resultItem) {
    if (const Ref<IStoredItemState> stored = baseItem->FindState<IStoredItemState>()) {
        // The slot keeps naming the base until the result takes its place.
        stored->SetItemSlot(nullptr);
        baseItem->RemoveState<IStoredItemState>();
    }
    if (const Ref<IStoredItemState> stored = modifierItem->FindState<IStoredItemState>()) {
        // Nothing takes the modifier's place, so its slot is emptied at once, but only if it has
        // not passed to another item.
        if (const Handle<IItemSlot> slot = stored->ItemSlot(); slot && slot->Item() == modifierItem) {
            slot->SetItem(nullptr);
        }
        modifierItem->RemoveState<IStoredItemState>();
    }
    const auto useUp = [&resultItem](const Handle<IItem>& input, MergeRole role) {
        const Ref<SynthesizedItemState> synthesized = New<SynthesizedItemState>();
        synthesized->SetMergedItem(resultItem);
        synthesized->SetRole(role);
        input->AddState(synthesized);
    };
    // The synthesized state takes an item out of play. If two merges load at once with the same
    // modifier, the first to finish marks it, and the second then fails CanStillMerge and destroys
    // its own result.
    useUp(baseItem, MergeRole::Base);
    useUp(modifierItem, MergeRole::Modifier);
    if (resultItem) {
        const Ref<MergedItemState> merged = New<MergedItemState>();
        merged->SetItemMerger(this);
        merged->SetBaseItem(baseItem);
        merged->SetModifierItem(modifierItem);
        resultItem->AddState(merged);
    }
    // The inputs are hidden rather than destroyed, since the result's merged state refers to them
    // and IsItemFromBaseItem later walks back through the bases.
    for (const Handle<IItem>& input : {baseItem, modifierItem}) {
        if (const Handle<ItemBehaviourBridge> gameItem = input.As<ItemBehaviourBridge>()) {
            gameItem->GetObject()->SetParent(resultItem ? resultItem->GetObject() : nullptr, Keep::LocalPlacement);
            gameItem->SetActive(false);
        }
    }
}

bool ItemOrderPreparer::IsItemFromBaseItem(const Handle<IItem>& item) const {
    const Ref<IItemConfig> baseConfig = _storableBaseItemConfig.Config();
    if (!baseConfig) {
        return true;
    }
    Handle<IItem> root = item;
    // Follows bases only, never modifiers. If C was merged onto B, and B onto A, the walk goes
    // from C to B to A, and A's config key decides.
    while (const Ref<IMergedItemState> merged = root->FindState<IMergedItemState>()) {
        if (!merged->BaseItem()) {
            break;
        }
        root = merged->BaseItem();
    }
    const Ref<IItemConfig> rootConfig = root->Config();
    return rootConfig && rootConfig->Key() == baseConfig->Key();
}

// One shared flag is enough: attributes 0110 and mergeable 0100 give 0100, which passes, while
// 0010 and 0100 give 0. With no mergeable flags set, nothing passes.
bool ItemOrderPreparer::ContainsMergeableAttribute(const Ref<IItemDefinition>& itemDefinition) const {
    return itemDefinition &&
           (static_cast<int>(itemDefinition->Attributes().Flags()) & static_cast<int>(_mergeableAttributes)) != 0;
}

void ItemOrderPreparer::ObservePlayerData(const Ref<IPlayerSaveData>& playerSaveData) {
    // Dropping the old subscription first lets this be called again for other data without hearing
    // from both. Empty data leaves it unsubscribed.
    _onPreferencesChanged.Dispose();
    if (!playerSaveData || !playerSaveData->Preferences()) {
        return;
    }
    const Ref<IPlayerPreferenceData> preferences = playerSaveData->Preferences();
    _onPreferencesChanged =
        preferences->OnDirtyStateChangedAsObservable().Subscribe(this, &ItemOrderPreparer::OnPreferencesChanged);
    // Applies the current mode at once, without waiting for a first change.
    OnPreferencesChanged(preferences);
}

void ItemOrderPreparer::OnPreferencesChanged(const Handle<IObservableDirtiable>& observable) {
    const Handle<PlayerPreferenceData> preferences = observable.As<PlayerPreferenceData>();
    if (!preferences) {
        return;
    }
    // A mode not named here leaves the router's strategy as it was.
    switch (preferences->ItemCreation()) {
    case Constants::ItemCreationMode::OneAtATime:
        _itemSlotRouter.SetRoutingStrategy(SmartItemSlotRouter::RoutingStrategy::SmartDepth);
        break;
    case Constants::ItemCreationMode::Spread:
        _itemSlotRouter.SetRoutingStrategy(SmartItemSlotRouter::RoutingStrategy::SmartBreadth);
        break;
    }
}

void ItemOrderPreparer::OnFirstFrame() {
    Ref<PlayerDataController> controller;
    if (PlayerDataController::TryGetInstance(controller)) {
        ObservePlayerData(controller->PlayerSaveData());
    }
    RegisterWithOwningGameScene();
}

void ItemOrderPreparer::OnDestroy() {
    // The subscription calls back into this object, so it ends before the base class is torn down.
    _onPreferencesChanged.Dispose();
    IdentifiableGameSceneBehaviour::OnDestroy();
}

Task<> ItemOrderPreparer::StoreSpawnedItem(Ref<IItemConfig> config, Handle<IItemSlot> slot) {
    const Handle<IItem> item = co_await SpawnItem(config, Root());
    if (!IsAlive() || !item) {
        DestroyItem(item);
        co_return;
    }
    if (!slot || slot->Item()) {
        // It was made for this slot alone, and another item took the place meanwhile.
        DestroyItem(item);
        co_return;
    }
    StoreItem(item, slot);
}

Task<> ItemOrderPreparer::SpawnAndAddItems(std::vector<Ref<IItemDefinition>> definitions) {
    // Starts every load before waiting for any, so they run side by side, and adds the items only
    // when all have finished. An item that goes into an empty slot is stored at once, so the next
    // one is routed with that slot already taken.
    std::vector<Task<Handle<IItem>>> spawns;
    for (const Ref<IItemDefinition>& definition : definitions) {
        spawns.push_back(SpawnItem(definition));
    }
    const std::vector<Handle<IItem>> items = co_await WhenAll(std::move(spawns));
    if (!IsAlive()) {
        co_return;
    }
    for (const Handle<IItem>& item : items) {
        if (!item) {
            continue;
        }
        EnsureState<SpawnedItemState, ISpawnedItemState>(item);
        AddItem(item, nullptr);
    }
}

Task<> ItemOrderPreparer::SpawnAndAddItem(Ref<IItemConfig> config) {
    const Handle<IItem> item = co_await SpawnItem(config, Root());
    if (IsAlive() && item) {
        AddItem(item, nullptr);
    }
}

Task<Handle<IItem>> ItemOrderPreparer::SpawnMergedItem(Ref<IItemDefinition> resultDefinition, Handle<IItemSlot> slot,
                                                       Handle<IItem> baseItem, Handle<IItem> modifierItem) {
    const Handle<IItem> result = co_await SpawnItem(resultDefinition);
    if (!result) {
        co_return nullptr;
    }
    // No wait lies between this check and MergeItems, so nothing can change in between. On failure
    // only the new result is destroyed; the base and modifier keep their states and places.
    if (!IsAlive() || !CanStillMerge(slot, baseItem, modifierItem)) {
        DestroyItem(result);
        co_return nullptr;
    }
    MergeItems(baseItem, modifierItem, result);
    co_return result;
}

Task<> ItemOrderPreparer::MergeIntoSlot(Ref<IItemDefinition> resultDefinition, Handle<IItemSlot> route,
                                        Handle<IItem> baseItem, Handle<IItem> modifierItem) {
    const Handle<IItem> result = co_await SpawnMergedItem(resultDefinition, route, baseItem, modifierItem);
    if (!result) {
        co_return;
    }
    AssignItem(result, route);
    GameSessionEventBroadcaster::Publish(OnItemMerged(result));
}

Task<> ItemOrderPreparer::TransmuteInSlot(Ref<IItemDefinition> resultDefinition, Handle<IItemSlot> slot,
                                          Handle<IItem> baseItem, Handle<IItem> modifierItem) {
    const Handle<IItem> result = co_await SpawnMergedItem(resultDefinition, slot, baseItem, modifierItem);
    if (!result) {
        co_return;
    }
    // Added before the assignment and the event, so listeners can tell a transmutation from a
    // plain merge, which publishes the same event.
    const Ref<TransmutedItemState> transmuted = New<TransmutedItemState>();
    transmuted->SetTransmuter(this);
    result->AddState(transmuted);
    AssignItem(result, slot);
    GameSessionEventBroadcaster::Publish(OnItemMerged(result));
}

// The slot is not looked at until the modifier has loaded; TransmuteItem then works with whatever
// item lies there.
Task<> ItemOrderPreparer::SpawnAndTransmute(Ref<IItemConfig> config, Handle<IItemSlot> slot) {
    const Handle<IItem> modifier = co_await SpawnItem(config, Root());
    if (IsAlive() && modifier) {
        TransmuteItem(slot, modifier);
    }
}

bool ItemOrderPreparer::CanStillMerge(const Handle<IItemSlot>& slot, const Handle<IItem>& baseItem,
                                      const Handle<IItem>& modifierItem) {
    return slot && baseItem && slot->Item() == baseItem && IsInPlay(baseItem) && IsInPlay(modifierItem);
}

// Goes by the item's stored state. An item lying in another preparer's slot does not count as in
// its own, so it may be moved here.
bool ItemOrderPreparer::IsInOwnSlot(const Handle<IItem>& item) const {
    const Ref<IStoredItemState> stored = item->FindState<IStoredItemState>();
    return stored && stored->ItemSlot() && Contains(_itemSlots, stored->ItemSlot());
}

Handle<Transform> ItemOrderPreparer::Root() const {
    return _root ? _root : GetTransform();
}

} // namespace Quill::FW2
