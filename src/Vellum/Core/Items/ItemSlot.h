#pragma once

#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/StationFixture.h"

#include <string>
#include <vector>

namespace Quill::Vellum {

class DropZoneBehaviour;

/// A place at a station for one item. Its station's roles decide what may enter, and give the item its states.
class ItemSlot : public StationFixture {
public:
    static void Describe(TypeBuilder<ItemSlot>& type);

    virtual Handle<IItem> Item() const { return _item; }
    virtual void SetItem(const Handle<IItem>& item);
    Handle<IItemDiscarder> Discarder() const { return _discarder; }

    /// The process command that was raised last: 0 before the first, and -1 once they have run out.
    int CurrentStage() const;
    /// Raises the next process command. They go on across a merge, and start over only when the slot is emptied.
    virtual void OnProcess();

    /// Hands its item to another station, which chooses the slot.
    virtual void Prepare(const std::string& otherKey);
    /// Adds the item to this slot.
    virtual void Prepare(const Handle<IItem>& item);
    /// Offers its item to the other slot.
    virtual void Prepare(const Handle<ItemSlot>& slot);
    /// Offers the item of each of its station's slots to `mergerSlot`, one a frame.
    virtual void TryPrepare(const Handle<ItemSlot>& mergerSlot);

    /// Raises `onItemFulfill` with its item, for whoever serves it.
    virtual void Fulfill();
    virtual void Discard();

    /// Raises `onItemRemoved` again if the slot is empty.
    virtual void OnItemRemoved();
    // Both destroy its item, and differ only in the signal that they publish first.
    virtual void RemoveItem();
    virtual void RemoveItemSilent();
    virtual void RemapItem();

    Observable<Handle<ItemSlot>> OnItemAddedAsObservable() const { return _onItemAdded; }
    /// One item took the place of another.
    Observable<Handle<ItemSlot>> OnItemModifiedAsObservable() const { return _onItemModified; }
    Observable<Handle<ItemSlot>> OnItemRemovedAsObservable() const { return _onItemRemoved; }

protected:
    void OnFirstFrame() override;
    void FindRoles() override;

private:
    void ObserveItem();
    void FilterZone(DropZoneBehaviour& zone);
    void ListenToZone(DropZoneBehaviour& zone, Subscriptions& subscriptions);
    bool CanReceive(const Handle<IItem>& item);
    Routine OfferItems(Handle<ItemSlot> mergerSlot);

    template <class Signal>
    void DestroyItem();

    /// Only a route belongs to a station; any other slot accepts nothing.
    bool _isRoute = false;
    /// A forwarder here stands in for the zone of whichever item lies in the slot.
    Handle<DropZoneBehaviour> _dropZone;
    Event<Handle<ItemSlot>> _onItemAdded;
    Event<Handle<ItemSlot>> _onItemModified;
    Event<Handle<ItemSlot>> _onItemRemoved;
    std::vector<Event<Handle<ItemSlot>>> _onItemProcess;
    Event<Handle<IItem>> _onItemFulfill;

    Subscriptions _itemDisposables;
    Subscriptions _dropZoneDisposables;
    int _processStepCount = 0;
    Handle<IItem> _item;
    Handle<IItemPreparer> _preparer;
    Handle<IItemMerger> _merger;
    Handle<IItemDiscarder> _discarder;
};

} // namespace Quill::Vellum
