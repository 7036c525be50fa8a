/*
 * Provides the templates from which a family of exchange rates is built. A side pairs a content
 * config with a quantity, a rate config joins an input side to an output side, and a definition
 * wraps that config for a catalog. The catalog replaces the usual lookup key with that of the
 * input, so callers ask with what they have and read the output from the rate they get.
 */
#pragma once

#include "FW2/Core/Economy/Containers/ContentContainerDefinition.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// One side of an exchange rate: so many of what a price or reward config names.
template <class TConfig>
class ExchangeDefinitionBase : public ContentContainerDefinition<TConfig> {
public:
    static void Describe(TypeBuilder<ExchangeDefinitionBase>& type) {
        type.template Base<ContentContainerDefinition<TConfig>>().template Field<&ExchangeDefinitionBase::_quantity>(
            "quantity");
    }

    int Quantity() const { return _quantity; }
    void SetQuantity(int quantity) { _quantity = quantity; }

private:
    // Zero until it is loaded or set. The two quantities of a rate are read together: an input of
    // 5 against an output of 100 makes one unit of input worth 20.
    int _quantity = 0;
};

/// Says that its "input" is worth its "output".
template <class TSide>
class ExchangeRateConfigBase : public DataConfigBase, public virtual IHasListElementLabel {
public:
    static void Describe(TypeBuilder<ExchangeRateConfigBase>& type) {
        type.template Base<DataConfigBase>()
            .template Field<&ExchangeRateConfigBase::_input>("input")
            .template Field<&ExchangeRateConfigBase::_output>("output");
    }

    const Ref<TSide>& Input() const { return _input; }
    const Ref<TSide>& Output() const { return _output; }

    std::string ListElementLabel() const override {
        // Reads through both sides, so both must be present before a label is asked for. Sides
        // labelled "5 gems" and "100 coins" give "5 gems = 100 coins".
        return _input->ListElementLabel() + " = " + _output->ListElementLabel();
    }

private:
    Ref<TSide> _input;
    Ref<TSide> _output;
};

template <class TConfig>
using ExchangeRateDefinitionBase = LabelledDefinitionOf<TConfig>;

/// Rates, found by the key of what they take in rather than by their own.
template <class TRate>
class ExchangeRateCatalogBase : public DefinitionCatalogBase<TRate> {
public:
    static void Describe(TypeBuilder<ExchangeRateCatalogBase>& type) {
        type.template Base<DefinitionCatalogBase<TRate>>();
    }

    const std::vector<Ref<TRate>>& ExchangeRates() const { return this->Definitions(); }
    // Takes the key of the input side; passing the rate's own key would look for the wrong thing.
    bool TryGetExchangeRate(std::string_view inputKey, Ref<TRate>& rate) const {
        return this->TryGetDefinition(inputKey, rate);
    }
    Ref<TRate> GetExchangeRate(std::string_view inputKey) const { return this->GetDefinition(inputKey); }

private:
    // This override is what makes the catalog searchable by input. It needs a rate whose config
    // and input are both present.
    std::string LookUpKeyOf(const TRate& rate) const override { return rate.Config()->Input()->Key(); }
};

} // namespace Quill::FW2
