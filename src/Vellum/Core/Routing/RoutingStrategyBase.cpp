/*
 * Turns a strategy's plan into a slot. TryRouteItem groups the target slots by content, and
 * FindRoute then weighs a vacant slot, a smart merge and an ordinary merge in the order that the
 * plan sets. Both kinds of merge go through FindBestMerge, which ranks the slots and takes the
 * first that passes a validation function. Nothing is kept between calls: the catalog, the items'
 * states and their prospects are read anew each time, and no item is changed.
 */
#include "Vellum/Core/Routing/RoutingStrategyBase.h"

#include "Engine/Core/Strings/Format.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"
#include "Vellum/Core/Items/ItemSlot.h"

namespace Quill::Vellum {

namespace {

using MergeValidation = bool (*)(const Handle<IItem>& origin, const IItemDefinition& modifier);

bool HasRecipeFor(const Handle<IItem>& origin, const IItemDefinition& modifier) {
    const Ref<IItemDefinition> definition = origin->Definition();
    const Ref<IItemCatalog> catalog = ItemCatalogUtility::GetActiveItemCatalogInstance();
    if (!catalog) {
        // Without a catalog an item has no definition either, but its object is named after it.
        const std::string key = definition ? definition->Key() : origin->GetObject()->Name();
        Log::Error(Format("No valid catalog to validate recipe between {0} and {1}.", key, modifier.Key()));
        return false;
    }
    Ref<IItemDefinition> result;
    // Only whether the recipe exists matters here; the resulting item is dropped.
    return catalog->TryGetItemFromRecipe(definition->Id(), modifier.Id(), result);
}

/// Those of an item's prospects that the result of a merge into it would suit too, the hardest to satisfy first.
std::vector<Handle<IItem>> EntriesOpenTo(const IPreparedItemState& origin, const Ref<IItemDefinition>& result) {
    std::vector<Handle<IItem>> entries = Where(origin.Prospects(), [&result](const Handle<IItem>& entry) {
        return entry->HasState<IOrderedItemState>() && entry->Definition()->Candidates().Contains(result);
    });
    // More complex entries come first, and among equals those with fewer candidates, so that
    // entries with little choice claim their lined-up items before the others.
    const OrderedItemComparer comparer(ComparerOrder::Desc, ComparerOrder::Asc);
    StableSort(entries, [&](const Handle<IItem>& left, const Handle<IItem>& right) {
        return comparer.Compare(*left, *right) < 0;
    });
    return entries;
}

/// The entry's most complex candidate at that station that is still free, and the first among equals.
Handle<IItem> FindLinedUpItem(const IItem& entry, const Handle<IItemPreparer>& preparer, int minimumComplexity,
                              const std::vector<Handle<IItem>>& taken) {
    Handle<IItem> best;
    for (const Handle<IItem>& candidate : entry.GetState<IOrderedItemState>()->Candidates()) {
        const Ref<IPreparedItemState> prepared = candidate->FindState<IPreparedItemState>();
        if (!prepared || prepared->Preparer() != preparer || Contains(taken, candidate)) {
            continue;
        }
        const int complexity = candidate->Definition()->Complexity();
        // The minimum is tested only until a first candidate is found; later ones must beat that
        // one, and so meet the minimum too. With a minimum of 3 and complexities 2, 4, 4, 5, the 2
        // is passed over, the first 4 is taken, the second 4 is not, and the 5 replaces it.
        if (best ? complexity > best->Definition()->Complexity() : complexity >= minimumComplexity) {
            best = candidate;
        }
    }
    return best;
}

/// Whether some order that could take the result has no other item lined up that is at least as far along.
bool ServesAnOpenOrder(const Handle<IItem>& origin, const IItemDefinition& modifier) {
    const Ref<IItemCatalog> catalog = ItemCatalogUtility::GetActiveItemCatalogInstance();
    Ref<IItemDefinition> result;
    // Without a catalog or a recipe the merge can't serve anything. This stays silent, unlike
    // HasRecipeFor.
    if (!catalog || !catalog->TryGetItemFromRecipe(origin->Definition()->Id(), modifier.Id(), result)) {
        return false;
    }
    const Ref<IPreparedItemState> prepared = origin->GetState<IPreparedItemState>();
    // The origin counts as taken from the start, because the merge would use it up and it can't be
    // its own alternative.
    std::vector<Handle<IItem>> taken = {origin};
    for (const Handle<IItem>& entry : EntriesOpenTo(*prepared, result)) {
        const Handle<IItem> linedUp = FindLinedUpItem(*entry, prepared->Preparer(), result->Complexity(), taken);
        if (!linedUp) {
            return true;
        }
        // An item can be lined up for one entry only. If two entries would take the result and a
        // single other item suits both, the first entry claims it, the second finds none, and the
        // merge is worthwhile.
        taken.push_back(linedUp);
    }
    return false;
}

// The slots are taken by value, so sorting leaves the caller's groups as they were. Every slot
// must hold an item, since both the ranking and the check dereference it.
Handle<IItemSlot> FindBestMerge(ItemSlotList slots, const PreparedItemComparer& comparer, const IItemDefinition& added,
                                MergeValidation isValid) {
    // Items can be ranked only by their definitions. Without a catalog the validation says what is wrong.
    if (ItemCatalogUtility::GetActiveItemCatalogInstance()) {
        // The sort has to be stable: equally ranked slots keep the order of the targets, which is
        // what makes the first of them win.
        StableSort(slots, [&](const Handle<IItemSlot>& left, const Handle<IItemSlot>& right) {
            return comparer.Compare(*left->Item(), *right->Item()) < 0;
        });
    }
    return FirstOrDefault(slots, [&](const Handle<IItemSlot>& slot) {
        // Items that are being processed are never merged into, however well they rank.
        return !slot->Item()->HasState<IProcessingItemState>() && isValid(slot->Item(), added);
    });
}

Handle<IItemSlot> FindSmartRoute(const IItemDefinition& added, const GroupedItemSlots& slots) {
    // Needs no catalog because layers are excluded. Among the items that orders wait for, the most
    // complex are tried first, then those with the most prospects.
    const PreparedItemComparer comparer(nullptr, nullptr, ComparerOrder::Exclude, ComparerOrder::Desc,
                                        ComparerOrder::Desc);
    return FindBestMerge(slots.candidates, comparer, added, &ServesAnOpenOrder);
}

Handle<IItemSlot> FindVacantRoute(const IItemDefinition& added, const GroupedItemSlots& slots) {
    // An item that isn't storable never gets a vacant slot, so merging is its only way in.
    return added.Attributes().Storable() && !slots.vacantSlots.empty() ? slots.vacantSlots.front() : nullptr;
}

} // namespace

GroupedItemSlots::GroupedItemSlots(const ItemSlotList& targets) {
    for (const Handle<IItemSlot>& slot : targets) {
        if (!slot) {
            continue;
        }
        const Handle<IItem> item = slot->Item();
        (item ? occupiedSlots : vacantSlots).push_back(slot);
        // An item without a prepared state is listed under the occupied slots only, so ItemCount
        // leaves it out.
        if (Ref<IPreparedItemState> prepared; item && item->TryGetState(prepared)) {
            (prepared->HasProspects() ? candidates : nonCandidates).push_back(slot);
        }
    }
}

bool RoutingStrategyBase::TryRouteItem(const Ref<IItemDefinition>& itemDefinition, const ItemSlotList& targets,
                                       Handle<IItemSlot>& route) const {
    route = FindRoute(GetPlan(), itemDefinition, GroupedItemSlots(targets));
    return static_cast<bool>(route);
}

Handle<IItemSlot> RoutingStrategyBase::FindRoute(const Plan& plan, const Ref<IItemDefinition>& added,
                                                 const GroupedItemSlots& slots) {
    const Handle<IItemSlot> vacant = FindVacantRoute(*added, slots);
    // With no prepared item at the station no merge is tried, even if the plan prefers merging.
    // The result may be empty, when no slot is vacant or the item isn't storable.
    if (plan.preference == Preference::VacantOnly || slots.ItemCount() == 0) {
        return vacant;
    }
    // Comes before the vacant slot even under VacantFirst, so a smart strategy that spreads items
    // out still merges when an open order gains from it.
    if (const Handle<IItemSlot> smart = plan.isSmart ? FindSmartRoute(*added, slots) : nullptr) {
        return smart;
    }
    if (vacant && plan.preference == Preference::VacantFirst) {
        return vacant;
    }
    const Handle<IItemSlot> merge = FindMergeRoute(plan, added, slots);
    // Under VacantFirst the vacant route is already known to be empty here, so the fallback only
    // has an effect under MergeFirst.
    return merge ? merge : vacant;
}

Handle<IItemSlot> RoutingStrategyBase::FindMergeRoute(const Plan& plan, const Ref<IItemDefinition>& added,
                                                      const GroupedItemSlots& slots) {
    // Smart plans break remaining ties in favour of the item with the fewest prospects, so that an
    // ordinary merge costs the waiting orders as little as possible. This is the reverse of the
    // order in FindSmartRoute.
    const ComparerOrder prospectsOrder = plan.isSmart ? ComparerOrder::Asc : ComparerOrder::Exclude;
    const PreparedItemComparer comparer(ItemCatalogUtility::GetActiveItemCatalogInstance(), added, plan.layerOrder,
                                        plan.complexityOrder, prospectsOrder);
    if (!plan.sparesCandidates) {
        return FindBestMerge(slots.occupiedSlots, comparer, *added, &HasRecipeFor);
    }
    const Handle<IItemSlot> unwanted = FindBestMerge(slots.nonCandidates, comparer, *added, &HasRecipeFor);
    // Items that orders wait for are touched only when none of the others has a recipe for the
    // added item.
    return unwanted ? unwanted : FindBestMerge(slots.candidates, comparer, *added, &HasRecipeFor);
}

} // namespace Quill::Vellum
