#pragma once

#include "FW2/Core/Mechanics/Visitors/Fwd.h"
#include "Vellum/Core/Visitors/IVisitorSlot.h"

namespace Quill::FW2 {

class PatienceIndicator;

/// A place at the counter as what stands over it sees it: the order bubble, the patience hearts and the payment
/// counter that the slot connects to whoever stands there.
class IGameVisitorSlot : public virtual IVisitorSlot {
public:
    virtual Handle<FW2::PaymentHandler> PaymentHandler() const = 0;
    virtual Handle<FW2::OrderIndicator> OrderIndicator() const = 0;
    virtual Handle<FW2::PatienceIndicator> PatienceIndicator() const = 0;
};

} // namespace Quill::FW2
