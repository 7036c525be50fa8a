#pragma once

#include "FW2/Core/Economy/Containers/ContentContainerDefinition.h"
#include "FW2/Core/Economy/Prices/PriceConfig.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// So many of one resource, as part of the price in one price group.
class PriceDefinitionBase : public CountedContentDefinition<IPriceConfig> {
public:
    static void Describe(TypeBuilder<PriceDefinitionBase>& type);

    /// Null when it is in none.
    virtual const IPriceGroup* Group() const = 0;
    virtual void SetGroup(const IPriceGroup* group) = 0;

    bool Convertible() const { return _convertible; }
    void SetConvertible(bool convertible) { _convertible = convertible; }

private:
    bool _convertible = false;
};

/// Empty wherever there is no price to be had.
using PriceList = std::vector<Ref<IPriceDefinition>>;

/// A price that is always in the main group.
class MainPriceDefinition final : public PriceDefinitionBase {
public:
    const IPriceGroup* Group() const override { return &IPriceGroup::Main; }
    void SetGroup(const IPriceGroup* /*group*/) override {}
};

/// A price that names its group: those of templates, offers and store listings.
class KeyedPriceDefinition final : public PriceDefinitionBase {
public:
    static void Describe(TypeBuilder<KeyedPriceDefinition>& type);

    const IPriceGroup* Group() const override { return IPriceGroup::FromKey(_priceGroupKey); }
    void SetGroup(const IPriceGroup* group) override { _priceGroupKey = group ? group->Key() : std::string(); }

private:
    std::string _priceGroupKey = IPriceGroup::Main.Key();
};

PriceList PricesInGroup(const PriceList& prices, const IPriceGroup* group);

} // namespace Quill::FW2
