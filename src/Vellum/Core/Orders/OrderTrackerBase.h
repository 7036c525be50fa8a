#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Fwd.h"

#include <vector>

namespace Quill::Vellum {

/// Knows a fixed list of orders.
class OrderTrackerBase : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OrderTrackerBase>& type);

    virtual std::vector<Handle<IOrder>> Orders() const { return _orders; }
    /// Whether the item is an entry of one of them.
    virtual bool CheckForValidOrder(const Handle<IItem>& item) const;

private:
    std::vector<Handle<OrderBehaviour>> _orders;
};

using IOrderTracker = OrderTrackerBase;

/// Hands out the one tracker of the run, which a subclass installs.
class OrderTrackerServiceBase : public BaseBehaviour {
public:
    Handle<IOrderTracker> GetOrderTracker() const;

protected:
    static void SetOrderTracker(const Handle<IOrderTracker>& tracker);
};

using IOrderTrackerService = OrderTrackerServiceBase;

} // namespace Quill::Vellum
