#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Items/ItemSlot.h"

#include <string>

namespace Quill::Vellum {
class ItemCandidacyMapper;
}

namespace Quill::FW2 {

/// Lets scene data call a slot's operations on a slot, on the slot that holds an item, or on its own slot.
class ItemSlotInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ItemSlotInvoker>& type);

    Handle<Vellum::ItemSlot> ItemSlot() const { return _itemSlot; }
    void SetItemSlot(const Handle<Vellum::ItemSlot>& slot) { _itemSlot = slot; }

    void Fulfill(const Handle<Vellum::ItemSlot>& slot) { Invoke<&Slot::Fulfill>(slot); }
    void Fulfill(const Handle<IItem>& item) { Invoke<&Slot::Fulfill>(SlotHolding(item)); }
    void Fulfill() { Invoke<&Slot::Fulfill>(_itemSlot); }
    void Discard(const Handle<Vellum::ItemSlot>& slot) { Invoke<&Slot::Discard>(slot); }
    void Discard(const Handle<IItem>& item) { Invoke<&Slot::Discard>(SlotHolding(item)); }
    void Discard() { Invoke<&Slot::Discard>(_itemSlot); }
    void OnItemRemoved(const Handle<Vellum::ItemSlot>& slot) { Invoke<&Slot::OnItemRemoved>(slot); }
    void OnItemRemoved(const Handle<IItem>& item) { Invoke<&Slot::OnItemRemoved>(SlotHolding(item)); }
    void OnItemRemoved() { Invoke<&Slot::OnItemRemoved>(_itemSlot); }
    void RemoveItem(const Handle<Vellum::ItemSlot>& slot) { Invoke<&Slot::RemoveItem>(slot); }
    void RemoveItem(const Handle<IItem>& item) { Invoke<&Slot::RemoveItem>(SlotHolding(item)); }
    void RemoveItem() { Invoke<&Slot::RemoveItem>(_itemSlot); }
    void RemapItem(const Handle<Vellum::ItemSlot>& slot) { Invoke<&Slot::RemapItem>(slot); }
    void RemapItem(const Handle<IItem>& item) { Invoke<&Slot::RemapItem>(SlotHolding(item)); }
    void RemapItem() { Invoke<&Slot::RemapItem>(_itemSlot); }
    void Prepare(const Handle<Vellum::ItemSlot>& slot, const std::string& preparerKey) {
        Invoke<PrepareByKey>(slot, preparerKey);
    }
    void Prepare(const Handle<IItem>& item, const std::string& preparerKey) {
        Invoke<PrepareByKey>(SlotHolding(item), preparerKey);
    }
    void Prepare(const std::string& preparerKey) { Invoke<PrepareByKey>(_itemSlot, preparerKey); }

private:
    using Slot = Vellum::ItemSlot;

    /// The slot's own `Prepare` is overloaded; scene data names the preparer by its key.
    static constexpr void (Slot::*PrepareByKey)(const std::string&) = &Slot::Prepare;

    /// Every form of every operation does nothing without a slot.
    template <auto Operation, class... Arguments>
    static void Invoke(const Handle<Slot>& slot, const Arguments&... arguments) {
        if (slot) {
            ((*slot).*Operation)(arguments...);
        }
    }

    /// The slot that holds the item, when it is a slot of the shop floor.
    static Handle<Slot> SlotHolding(const Handle<IItem>& item);

    Handle<Vellum::ItemSlot> _itemSlot;
};

/// Switches the candidacy mapper's following of new orders on and off from scene data.
class ItemCandidacyMapInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ItemCandidacyMapInvoker>& type);

    void EnableTracking(const Handle<ItemCandidacyMapper>& itemCandidacyMapper);
    void DisableTracking(const Handle<ItemCandidacyMapper>& itemCandidacyMapper);
};

} // namespace Quill::FW2
