#pragma once

#include "Engine/Core/Numeric.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Fwd.h"

namespace Quill::FW2 {

/// The "minValue" and "maxValue" that hold an attribute's number. Left out, they make it 0.
template <class T>
class AttributeBounds {
public:
    static void Describe(TypeBuilder<AttributeBounds>& type) {
        type.template Field<&AttributeBounds::_minValue>("minValue")
            .template Field<&AttributeBounds::_maxValue>("maxValue");
    }

    T MinValue() const { return _minValue; }
    T MaxValue() const { return _maxValue; }

protected:
    /// Crossed bounds throw `ArgumentError` for an integer. For a float the lower one is tested first.
    T Bounded(T value) const { return Clamp(value, _minValue, _maxValue); }

private:
    T _minValue{};
    T _maxValue{};
};

} // namespace Quill::FW2
