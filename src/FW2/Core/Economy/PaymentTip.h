#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Economy/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// What a patron adds to a payment: a share of it, and a fixed amount. A value.
class PaymentTip {
public:
    static void Describe(TypeBuilder<PaymentTip>& type);

    PaymentTip() = default;
    PaymentTip(float percentTip, float valueTip) : _percentTip(percentTip), _valueTip(valueTip) {}

    /// A fraction: 0.1 adds a tenth.
    float PercentTip() const { return _percentTip; }
    void SetPercentTip(float percentTip) { _percentTip = percentTip; }
    float ValueTip() const { return _valueTip; }
    void SetValueTip(float valueTip) { _valueTip = valueTip; }

    std::string ToString() const;
    bool operator==(const PaymentTip&) const = default;

private:
    float _percentTip = 0.0f;
    float _valueTip = 0.0f;
};

} // namespace Quill::FW2
