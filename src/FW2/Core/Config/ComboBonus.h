#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// What one tier of a serve combo adds to a payment. A value.
class ComboBonus {
public:
    static void Describe(TypeBuilder<ComboBonus>& type);

    ComboBonus() = default;
    ComboBonus(float percentBonus, float valueBonus) : _percentBonus(percentBonus), _valueBonus(valueBonus) {}

    float PercentBonus() const { return _percentBonus; }
    float ValueBonus() const { return _valueBonus; }

    std::string ToString() const;
    bool operator==(const ComboBonus&) const = default;

private:
    float _percentBonus = 0.0f;
    float _valueBonus = 0.0f;
};

using IComboBonus = ComboBonus;

} // namespace Quill::FW2
