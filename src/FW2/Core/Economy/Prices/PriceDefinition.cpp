/*
 * Registers and loads the price definitions, and picks out those that belong to one group.
 */
#include "FW2/Core/Economy/Prices/PriceDefinition.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::FW2 {

QUILL_REGISTER(PriceDefinitionBase, CountedContentDefinition<IPriceConfig>);
QUILL_REGISTER(MainPriceDefinition, PriceDefinitionBase);
QUILL_REGISTER(KeyedPriceDefinition, PriceDefinitionBase);

void PriceDefinitionBase::Describe(TypeBuilder<PriceDefinitionBase>& type) {
    type.Field<&PriceDefinitionBase::_convertible>("convertible");
}

void KeyedPriceDefinition::Describe(TypeBuilder<KeyedPriceDefinition>& type) {
    // Only the key is stored; Group looks the group up from it on each call.
    type.Field<&KeyedPriceDefinition::_priceGroupKey>("priceGroupKey");
}

PriceList PricesInGroup(const PriceList& prices, const IPriceGroup* group) {
    // Groups are compared by address, not by key. A null group selects the prices that are in
    // none.
    return Where(prices, [group](const Ref<IPriceDefinition>& price) { return price->Group() == group; });
}

} // namespace Quill::FW2
