/*
 * Works out what something costs, from its own prices or from a template. Every look-up first goes
 * through `PriceSource`, so an object that defers to another answers with that one's set-up. The
 * overloads that take a balance swap the assigned template for the one its economy holds under the
 * same key.
 */
#include "FW2/Core/Economy/Prices/Purchasable.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Economy/Prices/GameEconomyConfig.h"

namespace Quill::FW2 {

void PurchasableMixIn::Describe(TypeBuilder<PurchasableMixIn>& type) {
    // The own prices are not mapped here: `PurchasableBase` does that, as it knows their type.
    type.Field<&PurchasableMixIn::_priceTemplate>("priceTemplate");
}

PriceList PurchasableMixIn::Prices() const {
    Ref<IPriceTemplate> priceTemplate;
    if (!TryGetPriceTemplate(priceTemplate)) {
        return PriceSource().OwnPrices();
    }
    return priceTemplate ? priceTemplate->Prices() : PriceList();
}

std::vector<const IPriceGroup*> PurchasableMixIn::PriceGroups() const {
    return Distinct(Select(Prices(), [](const Ref<IPriceDefinition>& price) { return price->Group(); }));
}

bool PurchasableMixIn::TryGetPriceTemplate(Ref<IPriceTemplate>& priceTemplate) const {
    // Two levels of absence: no wrapper means that own prices apply, while a wrapper without a
    // config still returns true, with a null template. `Prices` relies on this to give an empty
    // list rather than fall back to own prices.
    const auto& wrapper = PriceSource()._priceTemplate;
    priceTemplate = wrapper ? wrapper->Config() : nullptr;
    return wrapper.has_value();
}

bool PurchasableMixIn::TryGetPriceTemplate(const Ref<IHasEconomy>& gameBalance,
                                           Ref<IPriceTemplate>& priceTemplate) const {
    if (!TryGetPriceTemplate(priceTemplate) || !priceTemplate) {
        return false;
    }
    const Ref<IGameEconomyConfig> economy = gameBalance ? gameBalance->Economy() : nullptr;
    // Without a balance or an economy, the assigned template stands as it is.
    return !economy || economy->TryGetPriceTemplate(priceTemplate->Key(), priceTemplate);
}

Ref<IPriceTemplate> PurchasableMixIn::GetPriceTemplate(const Ref<IHasEconomy>& gameBalance) const {
    Ref<IPriceTemplate> priceTemplate;
    TryGetPriceTemplate(gameBalance, priceTemplate);
    return priceTemplate;
}

bool PurchasableMixIn::TryGetPriceForGroup(const Ref<IHasEconomy>& gameBalance, const IPriceGroup* group,
                                           PriceList& prices) const {
    const Ref<IPriceTemplate> priceTemplate = GetPriceTemplate(gameBalance);
    prices = PricesInGroup(priceTemplate ? priceTemplate->Prices() : PriceSource().OwnPrices(), group);
    return !prices.empty();
}

PriceList PurchasableMixIn::GetDefaultPrice(const Ref<IHasEconomy>& gameBalance) const {
    if (!UsesPriceTemplate()) {
        return PriceSource().OwnPrices();
    }
    const Ref<IPriceTemplate> priceTemplate = GetPriceTemplate(gameBalance);
    return priceTemplate ? priceTemplate->DefaultPrice() : PriceList();
}

bool PurchasableMixIn::TryGetDefaultPrice(const Ref<IHasEconomy>& gameBalance, PriceList& prices) const {
    prices = GetDefaultPrice(gameBalance);
    // Empty own prices count as free and succeed. An empty list from a template fails, so that a
    // missing template does not give the thing away.
    return !UsesPriceTemplate() || !prices.empty();
}

void PurchasableDataConfigBase::Describe(TypeBuilder<PurchasableDataConfigBase>& type) {
    type.Base<DataConfigBase>().Base<PurchasableBase<>>();
}

} // namespace Quill::FW2
