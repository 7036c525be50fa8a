#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Config/Attributes/AttributeBounds.h"
#include "FW2/Core/Config/Attributes/AttributeValue.h"
#include "FW2/Core/Data/DataIdentifier.h"

#include <optional>
#include <vector>

namespace Quill::FW2 {

/// An attribute with one number for each level, counted from 1.
template <class TIdentifier>
class LevelledAttribute : public IAttributeData<TIdentifier> {
public:
    static void Describe(TypeBuilder<LevelledAttribute>& type) { type.template Base<IAttributeData<TIdentifier>>(); }

    int MinLevel() const { return 1; }
    virtual int MaxLevel() const = 0;

    virtual std::vector<AttributeValue> UntypedValues() const = 0;
    virtual AttributeValue UntypedMinValue() const = 0;
    virtual AttributeValue UntypedMaxValue() const = 0;
    virtual AttributeValue UntypedValueAtLevel(int level) const = 0;

    virtual std::string DisplayValueAtLevel(int level) const = 0;
};

/// The "values" of a levelled attribute of the family `TFamily`, as `int` or `float`.
template <class T, class TFamily>
class LevelledAttributeOf : public TFamily, public AttributeBounds<T> {
public:
    static void Describe(TypeBuilder<LevelledAttributeOf>& type) {
        type.template Base<TFamily>()
            .template Base<AttributeBounds<T>>()
            .template Field<&LevelledAttributeOf::_values>("values")
            .template Field<&LevelledAttributeOf::_defaultValue>("defaultValue");
    }

    std::vector<T> Values() const { return _values.value_or(std::vector<T>()); }
    /// Stands in at every level when there are no values.
    T DefaultValue() const { return _defaultValue; }

    int MaxLevel() const override { return _values ? Count(*_values) : 1; }

    /// The first value also serves the levels below it, and the last one those above.
    T ValueAtLevel(int level) const {
        if (!_values || _values->empty()) {
            return this->Bounded(_defaultValue);
        }
        return this->Bounded(At(*_values, Clamp(level, 1, MaxLevel()) - 1));
    }

    std::string DisplayValueAtLevel(int level) const override { return Display(ValueAtLevel(level)); }

    std::vector<AttributeValue> UntypedValues() const override {
        return Select(Values(), [](T value) { return AttributeValue(value); });
    }

    AttributeValue UntypedMinValue() const override { return this->MinValue(); }
    AttributeValue UntypedMaxValue() const override { return this->MaxValue(); }
    AttributeValue UntypedValueAtLevel(int level) const override { return ValueAtLevel(level); }

protected:
    virtual std::string Display(T value) const { return ToText(value); }

private:
    std::optional<std::vector<T>> _values;
    T _defaultValue{};
};

} // namespace Quill::FW2
