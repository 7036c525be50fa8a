#pragma once

#include "FW2/Core/Data/LabelledDefinition.h"
#include "FW2/Core/Economy/Containers/ContentContainerConfig.h"

#include <string>

namespace Quill::FW2 {

/// An entry that holds one container config beside data of its own, and needs no initialising.
///
/// Content names the container by its class: `{"CoinPriceConfig": "@config/resources/coins", "quantity": 5}`, or with
/// its fields: `{"FameRequirementConfig": {"content": "@config/resources/fame", "quantity": 5}}`.
class ContentContainerDefinitionBase : public LabelledDefinition {
public:
    bool IsInitialized() const override { return true; }
    void Initialize() override {}

    std::string ListElementLabel() const override;
    std::string ToString() const override;

    /// What the container names, whatever its role. Empty without a container.
    Ref<IDataConfig> UntypedContent() const;

protected:
    static Json ExpandEntry(const Json& written, const std::type_info& defaultType);

    bool HoldsResource() const;
    /// The container's label, and how many.
    std::string LabelWithQuantity(int quantity) const;
};

/// An entry whose container is a `TConfig`.
template <class TConfig>
class ContentContainerDefinition : public RuntimeDefinitionBase<TConfig, ContentContainerDefinitionBase> {
public:
    static void Describe(TypeBuilder<ContentContainerDefinition>& type) {
        type.template Base<RuntimeDefinitionBase<TConfig, ContentContainerDefinitionBase>>().Shorthand(
            [](const Json& written) { return ContentContainerDefinition::ExpandEntry(written, typeid(TConfig)); });
    }
};

/// An entry with a "quantity", which counts only when the content is a resource and otherwise reads as 0.
template <class TConfig>
class CountedContentDefinition : public ContentContainerDefinition<TConfig> {
public:
    static void Describe(TypeBuilder<CountedContentDefinition>& type) {
        type.template Base<ContentContainerDefinition<TConfig>>().template Field<&CountedContentDefinition::_quantity>(
            "quantity");
    }

    bool HasQuantity() const { return this->HoldsResource(); }
    int Quantity() const { return HasQuantity() ? _quantity : 0; }
    void SetQuantity(int quantity) { _quantity = quantity; }

    std::string ListElementLabel() const override {
        return HasQuantity() ? this->LabelWithQuantity(_quantity) : ContentContainerDefinitionBase::ListElementLabel();
    }

private:
    int _quantity = 0;
};

} // namespace Quill::FW2
