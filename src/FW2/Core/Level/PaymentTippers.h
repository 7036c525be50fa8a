#pragma once

#include "Engine/Core/Handle.h"
#include "FW2/Core/Economy/PaymentTip.h"

namespace Quill::FW2 {

/// Tells what a patron tips on top of its payment, as its current hearts and its modifications have it.
class IPaymentTipper : public virtual Object {
public:
    virtual FW2::PaymentTip PaymentTip() const = 0;
};

/// A tipper that also adds a fixed bonus, after the tip has been kept from going below nothing.
class IBonusTipper : public virtual Object {
public:
    virtual float BonusTip() const = 0;
};

} // namespace Quill::FW2
