/*
 * Maps the shared "prices" field and filters the list by price group.
 */
#include "FW2/Core/Economy/Prices/PriceTemplate.h"

namespace Quill::FW2 {

QUILL_REGISTER(PriceTemplate, DataConfigBase);
QUILL_REGISTER(PriceTemplateAsset, DataConfigAsset);

void PriceTemplate::Describe(TypeBuilder<PriceTemplate>& type) {
    type.Field<&PriceTemplate::_prices>("prices");
}

bool PriceTemplate::TryGetPriceForGroup(const IPriceGroup* group, PriceList& prices) const {
    // Overwrites the caller's list even when this fails, leaving it empty.
    prices = PriceForGroup(group);
    return !prices.empty();
}

} // namespace Quill::FW2
