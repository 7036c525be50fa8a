#pragma once

#include "FW2/Core/Economy/Prices/PriceTemplate.h"

#include <optional>
#include <vector>

namespace Quill::FW2 {

/// All that prices need of the game's balance config, which derives from this.
class IHasEconomy : public virtual Object {
public:
    virtual Ref<IGameEconomyConfig> Economy() const = 0;
};

/// Something that is bought with resources: at its own "prices", or at those of its "priceTemplate" if it has one.
/// Inherit it through `PurchasableBase`.
///
/// Given a balance with an economy, the template that counts is the one registered there under the same key.
class PurchasableMixIn : public virtual Object {
public:
    static void Describe(TypeBuilder<PurchasableMixIn>& type);

    PriceList Prices() const;
    /// In order of first appearance; null stands for prices without a group.
    std::vector<const IPriceGroup*> PriceGroups() const;
    bool HasValidPrice() const { return !Prices().empty(); }
    PriceList Price() const { return GetDefaultPrice(nullptr); }

    bool UsesPriceTemplate() const { return PriceSource().NamesPriceTemplate(); }
    /// True whenever it uses a template, even if none is assigned.
    bool TryGetPriceTemplate(Ref<IPriceTemplate>& priceTemplate) const;
    bool TryGetPriceTemplate(const Ref<IHasEconomy>& gameBalance, Ref<IPriceTemplate>& priceTemplate) const;
    Ref<IPriceTemplate> GetPriceTemplate(const Ref<IHasEconomy>& gameBalance = nullptr) const;

    bool TryGetPriceForGroup(const Ref<IHasEconomy>& gameBalance, const IPriceGroup* group, PriceList& prices) const;
    /// The main group of a template, but all of its own prices.
    PriceList GetDefaultPrice(const Ref<IHasEconomy>& gameBalance) const;
    /// For spending, where an empty list is free: false when its template is not registered or has no main price.
    bool TryGetDefaultPrice(const Ref<IHasEconomy>& gameBalance, PriceList& prices) const;

protected:
    /// Whose set-up answers everything above. An offer or a listing may defer to its content.
    virtual const PurchasableMixIn& PriceSource() const { return *this; }

    // Its own set-up, whatever the source.
    bool NamesPriceTemplate() const { return _priceTemplate.has_value(); }
    virtual PriceList OwnPrices() const = 0;

private:
    std::optional<DataConfigWrapper<IPriceTemplate>> _priceTemplate;
};

/// Makes a class purchasable, with own prices of the kind `TPrice`.
template <class TPrice = MainPriceDefinition>
class PurchasableBase : public PurchasableMixIn {
public:
    using PriceDefinition = TPrice;

    static void Describe(TypeBuilder<PurchasableBase>& type) {
        type.template Base<PurchasableMixIn>().template Field<&PurchasableBase::_prices>("prices");
    }

protected:
    PriceList OwnPrices() const override { return {_prices.begin(), _prices.end()}; }

private:
    std::vector<Ref<TPrice>> _prices;
};

/// Base of a config that is purchasable.
class PurchasableDataConfigBase : public DataConfigBase, public PurchasableBase<> {
public:
    static void Describe(TypeBuilder<PurchasableDataConfigBase>& type);
};

} // namespace Quill::FW2
