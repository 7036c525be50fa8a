#pragma once

#include "FW2/Core/Data/ShuffleComparer.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Vellum/Core/Catalog/ItemAttributesBase.h"
#include "Vellum/Core/Routing/SmartItemSlotRouter.h"
#include "Vellum/Core/StationRoles.h"
#include "Vellum/Framework/DataConfig.h"

#include <string>
#include <vector>

namespace Quill::Trellis {
class IObservableDirtiable;
}

namespace Quill::FW2 {

/// Owns the station slots where the player prepares items. It decides where an added item goes (into an empty slot,
/// onto the item in a slot by recipe, or nowhere), makes items from their configs, fills slots for dispensers and
/// finishes the work of tools.
///
/// Making an item takes a load, and the floor may change meanwhile: whatever it then puts in a slot is checked again,
/// and a result that no longer has its place is destroyed rather than overwriting another.
class ItemOrderPreparer final : public IdentifiableGameSceneBehaviour,
                                public IItemPreparer,
                                public IItemMerger,
                                public IItemTransmuter {
public:
    static void Describe(TypeBuilder<ItemOrderPreparer>& type);

    std::vector<Handle<IItemSlot>> ItemSlots() const override { return _itemSlots; }
    void AddRoute(const Handle<IItemSlot>& slot) override;
    void StoreItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot) override;
    void StoreItem(const Ref<IItemConfig>& config, const Handle<IItemSlot>& slot) override;
    void StoreItem(const Ref<IItemConfig>& config, int count, bool random) override;

    bool CanAddItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot, Handle<IItemSlot>& route) override;
    Task<Handle<IItem>> SpawnItem(Ref<IItemConfig> config, Handle<Transform> parent = nullptr) override;
    void SpawnItems(const std::vector<std::string>& itemKeys) override;
    void AddItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot) override;
    void AddItem(const Ref<IItemConfig>& config) override;

    void TransmuteItem(const Handle<IItemSlot>& slot, const Handle<IItem>& modifierItem) override;
    void TransmuteItem(const Handle<IItemSlot>& slot, const Ref<IItemConfig>& config) override;

    /// Empty when the spawned item is of another kind than asked for.
    Task<Handle<IItem>> SpawnItem(Ref<IItemDefinition> itemDefinition);
    /// Makes the item prepared and stored in `slot`, taking it out of the slot it lay in.
    void AssignItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot);
    /// Uses up both inputs, and hides them under the result.
    void MergeItems(const Handle<IItem>& baseItem, const Handle<IItem>& modifierItem, const Handle<IItem>& resultItem);
    /// Whether the item's chain of merges starts at the configured base item, if there is one.
    bool IsItemFromBaseItem(const Handle<IItem>& item) const;
    bool ContainsMergeableAttribute(const Ref<IItemDefinition>& itemDefinition) const;
    void ObservePlayerData(const Ref<IPlayerSaveData>& playerSaveData);
    void OnPreferencesChanged(const Handle<IObservableDirtiable>& observable);

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Task<> StoreSpawnedItem(Ref<IItemConfig> config, Handle<IItemSlot> slot);
    Task<> SpawnAndAddItems(std::vector<Ref<IItemDefinition>> definitions);
    Task<> SpawnAndAddItem(Ref<IItemConfig> config);
    /// The result of merging the two, spawned and merged; none when the level or the two changed while it loaded.
    Task<Handle<IItem>> SpawnMergedItem(Ref<IItemDefinition> resultDefinition, Handle<IItemSlot> slot,
                                        Handle<IItem> baseItem, Handle<IItem> modifierItem);
    Task<> MergeIntoSlot(Ref<IItemDefinition> resultDefinition, Handle<IItemSlot> route, Handle<IItem> baseItem,
                         Handle<IItem> modifierItem);
    Task<> TransmuteInSlot(Ref<IItemDefinition> resultDefinition, Handle<IItemSlot> slot, Handle<IItem> baseItem,
                           Handle<IItem> modifierItem);
    Task<> SpawnAndTransmute(Ref<IItemConfig> config, Handle<IItemSlot> slot);
    /// After a load: whether the slot still holds the base and the modifier is still free to be used.
    static bool CanStillMerge(const Handle<IItemSlot>& slot, const Handle<IItem>& baseItem,
                              const Handle<IItem>& modifierItem);
    bool IsInOwnSlot(const Handle<IItem>& item) const;
    Handle<Transform> Root() const;

    bool _allowOngoingProcess = false;
    ItemAttributeFlags _mergeableAttributes = ItemAttributeFlags::Gatherable;
    Handle<Transform> _root;
    DataConfigWrapper<IItemConfig> _storableBaseItemConfig;

    std::vector<Handle<IItemSlot>> _itemSlots;
    ShuffleComparer<Handle<IItemSlot>> _slotShuffler;
    SmartItemSlotRouter _itemSlotRouter;
    Subscription _onPreferencesChanged;
};

} // namespace Quill::FW2
