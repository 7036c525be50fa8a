/*
 * Maps the two parts of a tip to their content fields and prints them as text, with the share left
 * as a fraction, not a percentage.
 */
#include "FW2/Core/Economy/PaymentTip.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

void PaymentTip::Describe(TypeBuilder<PaymentTip>& type) {
    type.Field<&PaymentTip::_percentTip>("percentTip").Field<&PaymentTip::_valueTip>("valueTip");
}

std::string PaymentTip::ToString() const {
    return "PaymentTip { PercentTip = " + ToText(_percentTip) + ", ValueTip = " + ToText(_valueTip) + " }";
}

} // namespace Quill::FW2
