#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/Transform.h"
#include "Vellum/Core/Catalog/ItemConfigBase.h"

#include <string>
#include <vector>

namespace Quill::Vellum {

// Slots, supplies and tools decide nothing themselves: they ask these roles, which they find in their scene by
// identifier. Whatever creates an item takes effect only once that item has been loaded.

/// Owns a group of slots and stores items in them.
class IItemPreparer : public virtual Object {
public:
    /// In the order they were added, until a random `StoreItem` shuffles them.
    virtual std::vector<Handle<IItemSlot>> ItemSlots() const = 0;
    /// Takes each slot once.
    virtual void AddRoute(const Handle<IItemSlot>& slot) = 0;

    /// If the slot is empty, moves the item there as prepared and stored, and publishes `OnItemStored`.
    virtual void StoreItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot) = 0;
    /// The same with a new item, if the slot is still empty by then.
    virtual void StoreItem(const Ref<IItemConfig>& config, const Handle<IItemSlot>& slot) = 0;
    /// Fills empty slots with new items until `count` of its slots are occupied.
    virtual void StoreItem(const Ref<IItemConfig>& config, int count, bool random) = 0;
};

/// Lets items into slots, merging them by recipe with what lies there. Given no slot, it chooses one.
class IItemMerger : public virtual Object {
public:
    /// Whether `AddItem` would place the item, and where. A missing item is refused.
    virtual bool CanAddItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot, Handle<IItemSlot>& route) = 0;

    /// A new item in no slot, under `parent` or else at the merger's own place. Empty when none could be made.
    virtual Task<Handle<IItem>> SpawnItem(Ref<IItemConfig> config, Handle<Transform> parent = nullptr) = 0;
    /// Lays new items out on the floor.
    virtual void SpawnItems(const std::vector<std::string>& itemKeys) = 0;

    /// Stores the item or, as the modifier, merges it and publishes `OnItemMerged` for the result.
    virtual void AddItem(const Handle<IItem>& item, const Handle<IItemSlot>& slot) = 0;
    virtual void AddItem(const Ref<IItemConfig>& config) = 0;
};

/// Finishes a tool's work: merges a slot's item with the tool's modifier, and publishes `OnItemMerged`.
class IItemTransmuter : public virtual Object {
public:
    virtual void TransmuteItem(const Handle<IItemSlot>& slot, const Handle<IItem>& modifierItem) = 0;
    virtual void TransmuteItem(const Handle<IItemSlot>& slot, const Ref<IItemConfig>& config) = 0;
};

/// Takes an item out of its slot and out of play, and publishes `OnItemDiscarded`.
class IItemDiscarder : public virtual Object {
public:
    virtual void DiscardItem(const Handle<IItem>& item) = 0;
};

} // namespace Quill::Vellum
