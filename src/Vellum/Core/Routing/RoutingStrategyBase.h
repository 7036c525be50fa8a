#pragma once

#include "Vellum/Core/Routing/ItemComparers.h"

#include <vector>

namespace Quill::Vellum {

using ItemSlotList = std::vector<Handle<IItemSlot>>;

/// Chooses the slot for an item that is added to a station as a whole: a vacant one, or one to merge into.
class IRoutingStrategy : public virtual Object {
public:
    /// Of equally good slots, the first in `targets` wins.
    virtual bool TryRouteItem(const Ref<IItemDefinition>& itemDefinition, const ItemSlotList& targets,
                              Handle<IItemSlot>& route) const = 0;
};

/// A station's slots, by what lies in them.
struct GroupedItemSlots {
    explicit GroupedItemSlots(const ItemSlotList& targets);

    /// How many hold a prepared item.
    int ItemCount() const { return Count(candidates) + Count(nonCandidates); }

    /// Those whose prepared item some order is waiting for, and those whose prepared item none is.
    ItemSlotList candidates;
    ItemSlotList nonCandidates;
    ItemSlotList vacantSlots;
    ItemSlotList occupiedSlots;
};

/// The steps that all strategies share. Each strategy only says which of them it takes.
class RoutingStrategyBase : public IRoutingStrategy {
public:
    bool TryRouteItem(const Ref<IItemDefinition>& itemDefinition, const ItemSlotList& targets,
                      Handle<IItemSlot>& route) const override;

protected:
    enum class Preference { VacantOnly, VacantFirst, MergeFirst };

    struct Plan {
        Preference preference = Preference::VacantOnly;
        /// Before all else, looks for a merge that some open order has nothing better lined up for.
        bool isSmart = false;
        /// Any other merge goes into items that no order is waiting for first.
        bool sparesCandidates = false;
        ComparerOrder layerOrder = ComparerOrder::Exclude;
        ComparerOrder complexityOrder = ComparerOrder::Exclude;
    };

    virtual Plan GetPlan() const = 0;

private:
    static Handle<IItemSlot> FindRoute(const Plan& plan, const Ref<IItemDefinition>& added,
                                       const GroupedItemSlots& slots);
    static Handle<IItemSlot> FindMergeRoute(const Plan& plan, const Ref<IItemDefinition>& added,
                                            const GroupedItemSlots& slots);
};

} // namespace Quill::Vellum
