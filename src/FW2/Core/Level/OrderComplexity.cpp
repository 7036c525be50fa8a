/*
 * Finds the total complexities that orders of one to three servable items can reach, then cuts
 * that list into four payment groups of nearly equal size. The sets drop repeated totals, so each
 * complexity lands in one group only.
 */
#include "FW2/Core/Level/OrderComplexity.h"

#include "Engine/Core/Collections/Collections.h"
#include "Vellum/Core/Catalog/ItemCatalogBase.h"
#include "Vellum/Core/Catalog/ItemDefinitionBase.h"

#include <array>

namespace Quill::FW2 {

namespace {

constexpr int LargestOrder = 3;
constexpr std::array PaymentGroups{Constants::PaymentGroup::Small, Constants::PaymentGroup::Medium,
                                   Constants::PaymentGroup::Large, Constants::PaymentGroup::XLarge};

OrderedSet<int> PossibleOrderComplexities(const IItemCatalog& catalog) {
    OrderedSet<int> ofItems;
    for (const Ref<IItemDefinition>& item : catalog.Items()) {
        if (item->Attributes().Servable()) {
            ofItems.Add(item->Complexity());
        }
    }
    OrderedSet<int> ofAllOrders;
    // An empty order with total 0 is the seed, so size 1 yields the item complexities themselves.
    // With items of 1 and 2, size 1 gives 1, 2; size 2 gives 2, 3, 4; size 3 gives 3, 4, 5, 6;
    // together 1 to 6.
    OrderedSet<int> ofThisSize{0};
    for (int size = 1; size <= LargestOrder; ++size) {
        for (const int ofSmallerOrder : std::exchange(ofThisSize, {})) {
            for (const int ofItem : ofItems) {
                ofThisSize.Add(ofSmallerOrder + ofItem);
            }
        }
        ofAllOrders.AddRange(ofThisSize);
    }
    return ofAllOrders;
}

} // namespace

OrderComplexityGroups GroupOrderComplexities(const IItemCatalog& catalog) {
    const OrderedSet<int> complexities = PossibleOrderComplexities(catalog);
    // Six complexities make an even share of 1 and a remainder of 2, so the first two groups take
    // one extra: Small gets 1, 2, Medium 3, 4, Large 5 and XLarge 6.
    const int evenShare = complexities.Count() / Count(PaymentGroups);
    const int remainder = complexities.Count() % Count(PaymentGroups);

    OrderComplexityGroups groups;
    auto next = complexities.begin();
    for (int index = 0; index < Count(PaymentGroups); ++index) {
        OrderedSet<int>& group = groups[PaymentGroups[index]];
        const int share = index < remainder ? evenShare + 1 : evenShare;
        for (; group.Count() < share; ++next) {
            group.Add(*next);
        }
    }
    return groups;
}

} // namespace Quill::FW2
