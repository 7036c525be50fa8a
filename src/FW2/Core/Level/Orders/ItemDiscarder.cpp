/*
 * Takes items out of play after a drop, a placement or a double tap. For the first two, the drop
 * zone's filters ask CanReceive, and the event overloads then discard without asking again. Taps
 * run through a timed window kept in _clickRoutine and _current. OnFirstFrame installs the filters
 * and waits for the scene to be initialized, which supplies the level director needed for
 * counting.
 */
#include "FW2/Core/Level/Orders/ItemDiscarder.h"

#include "Engine/Core/Time/Time.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Level/GameplayLookup.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "Vellum/Core/GameSessionEventPublisher.h"
#include "Vellum/Core/Items/ItemSignals.h"
#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(ItemDiscarder, IdentifiableGameSceneBehaviour);

void ItemDiscarder::Describe(TypeBuilder<ItemDiscarder>& type) {
    type.Field<&ItemDiscarder::_discardThreshold>("discardThreshold")
        .Field<&ItemDiscarder::_dropZone>("dropZone")
        .Field<&ItemDiscarder::_onItemDiscarded>("onItemDiscarded")
        .Field<&ItemDiscarder::_onItemDiscardedByTap>("onItemDiscardedByTap")
        .Method<&ItemDiscarder::ResetThreshold>("ResetThreshold")
        .Method<&ItemDiscarder::DiscardItemByTap>("DiscardItemByTap")
        .Method<[](ItemDiscarder& self, const OnReceiveDropZoneEventData& drop) { self.DiscardItem(drop); }>(
            "DiscardItem")
        .Method<[](ItemDiscarder& self, const OnReceivePlaceTargetEventData& placing) { self.DiscardItem(placing); }>(
            "DiscardItem");
}

void ItemDiscarder::DiscardItem(const Handle<IItem>& item) {
    if (!item) {
        return;
    }
    if (const Ref<IStoredItemState> stored = item->FindState<IStoredItemState>()) {
        // The slot is emptied only if it still holds this item, so that a newer occupant is not
        // thrown out. The stored state goes either way.
        if (const Handle<IItemSlot> slot = stored->ItemSlot(); slot && slot->Item() == item) {
            slot->SetItem(nullptr);
        }
        item->RemoveState<IStoredItemState>();
    }
    const Ref<DiscardedItemState> discarded = New<DiscardedItemState>();
    discarded->SetDiscarder(this);
    item->AddState(discarded);
    item->GetObject()->SetParent(GetObject(), Keep::LocalPlacement);
    item->GetObject()->SetActive(false);
    // Without a level director or a root session the item is still discarded, just not counted.
    if (_levelDirector && _levelDirector->RootSession()) {
        _levelDirector->RootSession()->Progress()->AddDiscardedItem(1);
    }
    // Announced last, so that listeners find the item already parked, marked and counted.
    GameSessionEventBroadcaster::Publish(OnItemDiscarded(item));
    _onItemDiscarded.Raise(this);
}

void ItemDiscarder::DiscardItem(const OnReceiveDropZoneEventData& drop) {
    DiscardItem(ItemCarriedBy(drop.droppable));
}

void ItemDiscarder::DiscardItem(const OnReceivePlaceTargetEventData& placing) {
    DiscardItem(ItemPlacedAs(placing.placeable));
}

bool ItemDiscarder::CanDiscard(const Handle<IItem>& item) const {
    // This check comes before the one for ruined items, so a ruined item that is still being
    // processed cannot go either.
    if (!item || item->HasState<IProcessingItemState>()) {
        return false;
    }
    if (item->HasState<IRuinedItemState>()) {
        return true;
    }
    // For items that are not ruined the definition decides, and an item without one stays.
    const Ref<IItemDefinition> definition = item->Definition();
    return definition && definition->Attributes().Discardable();
}

void ItemDiscarder::DiscardItemByTap(const Handle<IItem>& item) {
    // The tap test must run first, because it opens or closes the window. A tap on an item that
    // cannot be discarded has to count as a tap too.
    if (DoubleClickToDiscard(item) && CanDiscard(item)) {
        DiscardItem(item);
        _onItemDiscardedByTap.Raise(this);
    }
}

// This is more than a query: it counts as a tap and moves the window on, so it should be asked
// once per tap.
bool ItemDiscarder::CanReceive(const Handle<IItem>& item) {
    return DoubleClickToDiscard(item) && CanDiscard(item);
}

// With a threshold of 0.3, a tap on an item at 1.0 opens the window and answers false. A second
// tap on it at 1.2 closes the window and answers true. At 1.4 the window has already run out, so
// that tap opens a new one and answers false.
bool ItemDiscarder::DoubleClickToDiscard(const Handle<IItem>& item) {
    // The routine handle alone tells whether a window is open, since _current keeps its item after
    // the window has closed.
    if (_clickRoutine) {
        CloseWindow();
        return item && item == _current;
    }
    _current = item;
    _clickRoutine = StartRoutine(KeepWindowOpen());
    return false;
}

void ItemDiscarder::ResetThreshold(const Handle<IItem>& item) {
    // Only the item that opened the window can end it early.
    if (_current && _current == item) {
        CloseWindow();
    }
}

bool ItemDiscarder::CanReceive(const Handle<IDropZone>& /*zone*/, const Handle<IDropper>& /*dropper*/,
                               const Handle<IDroppable>& droppable) {
    const Handle<IItem> item = ItemCarriedBy(droppable);
    return item && CanDiscard(item);
}

bool ItemDiscarder::CanReceive(const Handle<IPlaceTarget>& /*target*/, const Handle<IPlacer>& /*placer*/,
                               const Handle<IPlaceable>& placeable) {
    const Handle<IItem> item = ItemPlacedAs(placeable);
    return item && CanDiscard(item);
}

void ItemDiscarder::OnInitialized(const Handle<GameSceneController>& controller) {
    _levelDirector = FindLevelDirector(controller);
}

void ItemDiscarder::OnFirstFrame() {
    if (_dropZone) {
        // The zone may outlive the bin.
        const Handle<ItemDiscarder> self = this;
        _dropZone->SetDroppableFilterDelegate(
            [self](const Handle<IDropZone>& zone, const Handle<IDropper>& dropper, const Handle<IDroppable>& item) {
                return self && self->CanReceive(zone, dropper, item);
            });
        _dropZone->SetPlaceableFilterDelegate(
            [self](const Handle<IPlaceTarget>& target, const Handle<IPlacer>& placer, const Handle<IPlaceable>& item) {
                return self && self->CanReceive(target, placer, item);
            });
    }
    RegisterWithOwningGameScene();
    WhenGameSceneInitialized(*this, _stateDisposable,
                             [this](const Handle<GameSceneController>& controller) { OnInitialized(controller); });
}

void ItemDiscarder::OnDestroy() {
    // The initialization callback holds a plain this pointer, so its subscription must end before
    // the component is gone.
    _stateDisposable.Clear();
    IdentifiableGameSceneBehaviour::OnDestroy();
}

Routine ItemDiscarder::KeepWindowOpen() {
    const float start = Time::Now();
    while (Time::Now() <= start + _discardThreshold) {
        co_await NextFrame();
    }
    // Clearing the handle is what closes the window: the next tap then counts as a first one.
    _clickRoutine = {};
}

void ItemDiscarder::CloseWindow() {
    // The routine is stopped before its handle is dropped. Left running, it would later clear the
    // handle of a newer window.
    _clickRoutine.Stop();
    _clickRoutine = {};
}

} // namespace Quill::FW2
