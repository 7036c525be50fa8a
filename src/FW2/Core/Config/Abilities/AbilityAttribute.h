#pragma once

#include "FW2/Core/Config/Attributes/LevelledAttribute.h"
#include "FW2/Core/Config/Fwd.h"

namespace Quill::FW2 {

/// Names one of an ability's numbers.
class AbilityAttributeIdentifier final : public DataIdentifier {};

using AbilityAttributeIdentifierAsset = DataConfigAssetBase<AbilityAttributeIdentifier>;

/// One of an ability's numbers, which grows with its owner's level.
class IAbilityAttribute : public LevelledAttribute<AbilityAttributeIdentifier> {};

template <class T>
using IAbilityAttributeOf = LevelledAttributeOf<T, IAbilityAttribute>;

/// An ability's number that a patron's affinity adds to. Affinity levels count from 0.
class IAffinityAbilityAttribute : public IAbilityAttribute {
public:
    using IAbilityAttribute::DisplayValueAtLevel;
    using IAbilityAttribute::UntypedValueAtLevel;

    int MinAffinityLevel() const { return 0; }
    virtual int MaxAffinityLevel() const = 0;

    virtual AttributeValue UntypedValueAtLevel(int powerLevel, int affinityLevel) const = 0;
    virtual std::string DisplayValueAtLevel(int powerLevel, int affinityLevel) const = 0;
};

/// Its "affinityValues", as `int` or `float`. It is no `IAbilityAttributeOf<T>`, so readers can tell the two apart.
template <class T>
class IAffinityAbilityAttributeOf : public LevelledAttributeOf<T, IAffinityAbilityAttribute> {
public:
    using Levelled = LevelledAttributeOf<T, IAffinityAbilityAttribute>;
    using Levelled::DisplayValueAtLevel;
    using Levelled::UntypedValueAtLevel;
    using Levelled::ValueAtLevel;

    static void Describe(TypeBuilder<IAffinityAbilityAttributeOf>& type) {
        type.template Base<Levelled>().template Field<&IAffinityAbilityAttributeOf::_affinityValues>("affinityValues");
    }

    int MaxAffinityLevel() const override { return _affinityValues ? Count(*_affinityValues) - 1 : 0; }

    /// The level's value plus the affinity's bonus, within the bounds. Throws `ArgumentError` when those are crossed.
    T ValueAtLevel(int powerLevel, int affinityLevel) const {
        T value = ValueAtLevel(powerLevel);
        if (_affinityValues && !_affinityValues->empty()) {
            value += At(*_affinityValues, Clamp(affinityLevel, 0, MaxAffinityLevel()));
        }
        if constexpr (std::is_floating_point_v<T>) {
            return ClampChecked(value, this->MinValue(), this->MaxValue());
        } else {
            return this->Bounded(value);
        }
    }

    AttributeValue UntypedValueAtLevel(int powerLevel, int affinityLevel) const override {
        return ValueAtLevel(powerLevel, affinityLevel);
    }

    std::string DisplayValueAtLevel(int powerLevel, int affinityLevel) const override {
        return this->Display(ValueAtLevel(powerLevel, affinityLevel));
    }

private:
    std::optional<std::vector<T>> _affinityValues;
};

} // namespace Quill::FW2
