/*
 * Holds one list of keyed prices and hands it out whole, by group, or for the main group. The
 * group look-ups all filter what `Prices` returns.
 */
#pragma once

#include "FW2/Core/Economy/Prices/PriceDefinition.h"

#include <vector>

namespace Quill::FW2 {

/// A price list that many things share, so that it is tuned in one place.
class PriceTemplate final : public DataConfigBase {
public:
    using PriceDefinition = KeyedPriceDefinition;

    static constexpr const IPriceGroup* DefaultGroup = &IPriceGroup::Main;

    static void Describe(TypeBuilder<PriceTemplate>& type);

    // Builds a new list on every call, so changing the result does not change the template's own
    // list.
    PriceList Prices() const { return {_prices.begin(), _prices.end()}; }

    bool TryGetPriceForGroup(const IPriceGroup* group, PriceList& prices) const;
    PriceList PriceForGroup(const IPriceGroup* group) const { return PricesInGroup(Prices(), group); }

    bool TryGetDefaultPrice(PriceList& prices) const { return TryGetPriceForGroup(DefaultGroup, prices); }
    PriceList DefaultPrice() const { return PriceForGroup(DefaultGroup); }

private:
    std::vector<Ref<PriceDefinition>> _prices;
};

using PriceTemplateAsset = DataConfigAssetBase<PriceTemplate>;

} // namespace Quill::FW2
