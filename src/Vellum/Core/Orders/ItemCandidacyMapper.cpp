/*
 * Keeps prepared items and open order entries paired, so that each side lists the partners it
 * could be served with or become. Signals drive it: a placed order is compared with the tracked
 * items, a stored item with the tracked entries, and a merge hands the base item's pairings to the
 * result. PairWithEntry writes both sides and only ever adds, so stale pairings have to be removed
 * from both sides before anything is paired anew. A tracked item must carry its prepared state and
 * a tracked entry its ordered state, because the removal helpers use them unchecked.
 */
#include "Vellum/Core/Orders/ItemCandidacyMapper.h"

#include "Vellum/Core/Catalog/ItemCatalogUtility.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

namespace Quill::Vellum {

QUILL_REGISTER(ItemCandidacyMapper, IdentifiableGameSceneBehaviour);

namespace {

enum class Candidacy { None, CanBecome, ExactMatch };

Candidacy CandidacyOf(const IItem& item, const IItem& entry) {
    const Ref<IItemDefinition> prepared = item.Definition();
    const Ref<IItemDefinition> wanted = entry.Definition();
    if (!prepared || !wanted) {
        return Candidacy::None;
    }
    // An equal key is not enough: an item that is not servable falls through to the prospect check
    // below, even when it is the very kind that is wanted.
    if (prepared->Attributes().Servable() && prepared->Key() == wanted->Key()) {
        return Candidacy::ExactMatch;
    }
    return ItemCatalogUtility::IsDefinedProspect(prepared, wanted) ? Candidacy::CanBecome : Candidacy::None;
}

/// Writes on both sides what the item is to the entry, and says whether that is anything.
bool PairWithEntry(const Handle<IItem>& item, const Handle<IItem>& entry) {
    const Ref<IPreparedItemState> prepared = item->FindState<IPreparedItemState>();
    const Ref<IOrderedItemState> ordered = entry->FindState<IOrderedItemState>();
    // An item without its prepared state, or an entry without its ordered one, counts as no match,
    // so neither side is written.
    const Candidacy candidacy = prepared && ordered ? CandidacyOf(*item, *entry) : Candidacy::None;
    if (candidacy == Candidacy::None) {
        return false;
    }
    if (candidacy == Candidacy::ExactMatch) {
        ordered->AddExactMatch(item);
        prepared->AddExactMatch(entry);
    }
    // Reached for exact matches too, so an exact match is also listed as a candidate and a
    // prospect.
    ordered->AddCandidate(item);
    prepared->AddProspect(entry);
    return true;
}

/// The result takes the base item's place among each entry's candidates.
void TransferProspects(const Handle<IItem>& baseItem, const Handle<IItem>& result) {
    const Ref<IPreparedItemState> from = baseItem->FindState<IPreparedItemState>();
    const Ref<IPreparedItemState> to = result->FindState<IPreparedItemState>();
    if (!from || !to) {
        return;
    }
    for (const Handle<IItem>& entry : from->Prospects()) {
        const Ref<IOrderedItemState> ordered = entry->FindState<IOrderedItemState>();
        // Carries over only the pairings that the entry confirms, so the two sides stay in step.
        if (ordered && ordered->ContainsCandidate(baseItem)) {
            ordered->ReplaceCandidate(baseItem, result);
            to->AddProspect(entry);
        }
    }
    // Exact matches are not handed on, since the result may have another key. OnItemMerged finds
    // them again through PairWithEntry.
    from->ClearExactMatches();
}

} // namespace

void ItemCandidacyMapper::Describe(TypeBuilder<ItemCandidacyMapper>& type) {
    type.Method<&ItemCandidacyMapper::EnableTrackedOrders>("EnableTrackedOrders")
        .Method<&ItemCandidacyMapper::DisableTrackedOrders>("DisableTrackedOrders");
}

void ItemCandidacyMapper::EnableTrackedOrders() {
    _trackedOrderedItems.Clear();
    // A second call empties the list but does not subscribe again, so one placed order is not
    // handled twice.
    if (!_onOrderPlaced.IsActive()) {
        _onOrderPlaced = GameSessionEventBroadcaster::Subscribe(this, &ItemCandidacyMapper::OnOrderPlaced);
    }
}

void ItemCandidacyMapper::OnEnable() {
    _trackedPreparedItems.Clear();
    EnableTrackedOrders();

    // A generic lambda, so that each handler's own signal type picks what it subscribes to. The
    // placed-order subscription is held apart from these, in _onOrderPlaced.
    const auto listen = [this](auto handler) {
        _itemSubscriptions += GameSessionEventBroadcaster::Subscribe(this, handler);
    };
    listen(&ItemCandidacyMapper::OnItemStored);
    listen(&ItemCandidacyMapper::OnItemMerged);
    listen(&ItemCandidacyMapper::OnItemServed);
    listen(&ItemCandidacyMapper::OnItemFulfilled);
    listen(&ItemCandidacyMapper::OnItemUnfulfillable);
    listen(&ItemCandidacyMapper::OnItemDiscarded);
    listen(&ItemCandidacyMapper::OnItemDestroyed);
    listen(&ItemCandidacyMapper::OnItemRemoved);
    listen(&ItemCandidacyMapper::OnRemapOrderedItem);
    listen(&ItemCandidacyMapper::OnRemapPreparedItem);
}

void ItemCandidacyMapper::OnDisable() {
    DisableTrackedOrders();
    _itemSubscriptions.Clear();
}

void ItemCandidacyMapper::OnOrderPlaced(const IOnOrderPlacedEventData& signal) {
    for (const Handle<IItem>& entry : signal.order->Items()) {
        // The check for the ordered state upholds what RemoveFromEntries relies on for each
        // tracked entry.
        if (!IsOpenEntry(entry) || !entry->HasState<IOrderedItemState>()) {
            continue;
        }
        _trackedOrderedItems.Add(entry);
        for (const Handle<IItem>& item : TrackedPreparedItems()) {
            // An item already promised to another entry is not offered to the new order.
            if (!item->HasState<IAssignedItemState>()) {
                PairWithEntry(item, entry);
            }
        }
    }
}

void ItemCandidacyMapper::OnItemStored(const IOnItemStoredEventData& signal) {
    TrackPreparedItem(signal.item);
}

void ItemCandidacyMapper::OnItemMerged(const IOnItemMergedEventData& signal) {
    const Handle<IItem> result = signal.item;
    const Handle<IItem> baseItem = signal.mergedItemState->BaseItem();
    // Must run before the base item is untracked, which strips it from the entries' candidates and
    // removes the prepared state that is read here.
    TransferProspects(baseItem, result);
    UntrackPreparedItem(baseItem);
    UntrackPreparedItem(signal.mergedItemState->ModifierItem());
    _trackedPreparedItems.Add(result);

    // Checks the result only against the prospects it now holds, not against every tracked entry.
    // If the base item could become A or B and the result only A, A is paired again and B is
    // dropped on both sides. Prospects returns a copy, so removing one does not disturb the loop.
    for (const Handle<IItem>& entry : signal.preparedItemState->Prospects()) {
        const Ref<IOrderedItemState> ordered = entry->FindState<IOrderedItemState>();
        if (ordered && !PairWithEntry(result, entry)) {
            ordered->RemoveCandidate(result);
            signal.preparedItemState->RemoveProspect(entry);
        }
    }
}

void ItemCandidacyMapper::OnRemapOrderedItem(const IOnRemapOrderedItemEventData& signal) {
    signal.orderedItemState->ClearCandidates();
    signal.orderedItemState->ClearExactMatches();
    // Clearing the entry's own lists is only half the work; the prepared items still name it until
    // this call.
    RemoveFromPreparedItems(signal.item);
    _trackedOrderedItems.Add(signal.item);
    for (const Handle<IItem>& item : TrackedPreparedItems()) {
        PairWithEntry(item, signal.item);
    }
}

void ItemCandidacyMapper::OnRemapPreparedItem(const IOnRemapPreparedItemEventData& signal) {
    signal.preparedItemState->ClearProspects();
    signal.preparedItemState->ClearExactMatches();
    // The mirror of the step for entries: they must forget the item before TrackPreparedItem
    // compares it with each of them again.
    RemoveFromEntries(signal.item);
    TrackPreparedItem(signal.item);
}

void ItemCandidacyMapper::TrackPreparedItem(const Handle<IItem>& item) {
    _trackedPreparedItems.Add(item);
    for (const Handle<IItem>& entry : TrackedOrderedItems()) {
        PairWithEntry(item, entry);
    }
}

void ItemCandidacyMapper::UntrackPreparedItem(const Handle<IItem>& item) {
    RemoveFromEntries(item);
    // Leaves the tracked list before losing its prepared state below, so that no listed item is
    // without one.
    _trackedPreparedItems.Remove(item);
    if (Ref<IPreparedItemState> prepared; item && item->TryGetState(prepared)) {
        prepared->ClearProspects();
        item->RemoveState<IPreparedItemState>();
    }
}

void ItemCandidacyMapper::UntrackEntry(const Handle<IItem>& entry) {
    // Tracked items drop the entry from their prospects and exact matches, so none still points at
    // it.
    RemoveFromPreparedItems(entry);
    _trackedOrderedItems.Remove(entry);
    if (Ref<IOrderedItemState> ordered; entry && entry->TryGetState(ordered)) {
        ordered->ClearCandidates();
    }
}

void ItemCandidacyMapper::RemoveFromEntries(const Handle<IItem>& item) {
    for (const Handle<IItem>& entry : TrackedOrderedItems()) {
        // Used without a check, so an entry may be tracked only while it has its ordered state.
        const Ref<IOrderedItemState> ordered = entry->GetState<IOrderedItemState>();
        ordered->RemoveCandidate(item);
        ordered->RemoveExactMatch(item);
    }
}

void ItemCandidacyMapper::RemoveFromPreparedItems(const Handle<IItem>& entry) {
    for (const Handle<IItem>& item : TrackedPreparedItems()) {
        // The same holds here for the prepared state, which is why UntrackPreparedItem takes an
        // item off the list first.
        const Ref<IPreparedItemState> prepared = item->GetState<IPreparedItemState>();
        prepared->RemoveProspect(entry);
        prepared->RemoveExactMatch(entry);
    }
}

} // namespace Quill::Vellum
