#pragma once

#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Config/Attributes/AttributeValue.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/DataIdentifier.h"

namespace Quill::FW2 {

/// Names one of a pest's numbers.
class PestAttributeIdentifier final : public DataIdentifier {};

using PestAttributeIdentifierAsset = DataConfigAssetBase<PestAttributeIdentifier>;

/// One of a pest's numbers. It has neither levels nor bounds.
class IPestAttribute : public IAttributeData<PestAttributeIdentifier> {
public:
    virtual AttributeValue UntypedValue() const = 0;
    virtual std::string DisplayValue() const = 0;
};

/// Its "value", as `int` or `float`.
template <class T>
class IPestAttributeOf : public IPestAttribute {
public:
    static void Describe(TypeBuilder<IPestAttributeOf>& type) {
        type.template Base<IPestAttribute>().template Field<&IPestAttributeOf::_value>("value");
    }

    T Value() const { return _value; }
    AttributeValue UntypedValue() const override { return _value; }
    std::string DisplayValue() const override { return ToText(_value); }

private:
    T _value{};
};

} // namespace Quill::FW2
