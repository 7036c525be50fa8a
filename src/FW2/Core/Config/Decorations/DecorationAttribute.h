#pragma once

#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Config/Attributes/AttributeBounds.h"
#include "FW2/Core/Config/Attributes/AttributeValue.h"
#include "FW2/Core/Config/Attributes/ExplainedAttributeIdentifier.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

namespace Quill::FW2 {

/// Names a decoration's bonus, and holds its icon. The venue picks the object that applies the bonus by this key.
class DecorationAttributeIdentifier final : public ExplainedAttributeIdentifier,
                                            public SkinnableMixIn<SkinConfig<Constants::AttributeAssetType>> {
public:
    static void Describe(TypeBuilder<DecorationAttributeIdentifier>& type);
};

using DecorationAttributeIdentifierAsset = DataConfigAssetBase<DecorationAttributeIdentifier>;

/// The size of a decoration's bonus.
class IDecorationAttribute : public IAttributeData<DecorationAttributeIdentifier>,
                             public virtual IHasTooltipDescription {
public:
    virtual AttributeValue UntypedValue() const = 0;
    virtual AttributeValue UntypedMinValue() const = 0;
    virtual AttributeValue UntypedMaxValue() const = 0;

    /// The number, followed by its identifier's suffix.
    std::string DisplayValue() const;

    const LocalizedString& TooltipDescription() const override { return Identifier()->TooltipDescription(); }

private:
    virtual std::string DisplayNumber() const = 0;
};

/// Its "value", as `int` or `float`.
template <class T>
class IDecorationAttributeOf : public IDecorationAttribute, public AttributeBounds<T> {
public:
    static void Describe(TypeBuilder<IDecorationAttributeOf>& type) {
        type.template Base<IDecorationAttribute>()
            .template Base<AttributeBounds<T>>()
            .template Field<&IDecorationAttributeOf::_value>("value");
    }

    T Value() const { return this->Bounded(_value); }

    AttributeValue UntypedValue() const override { return Value(); }
    AttributeValue UntypedMinValue() const override { return this->MinValue(); }
    AttributeValue UntypedMaxValue() const override { return this->MaxValue(); }

private:
    std::string DisplayNumber() const override { return ToText(Value()); }

    T _value{};
};

} // namespace Quill::FW2
