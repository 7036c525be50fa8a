#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Fwd.h"

#include <vector>

namespace Quill::Vellum {

/// Shows an order.
class OrderViewBase : public BaseBehaviour {
public:
    virtual void Setup(const Handle<IOrder>& order) = 0;
    virtual void DisplayOrder(const std::vector<Handle<IItem>>& items) = 0;
};

using IOrderView = OrderViewBase;

/// Shows an order in the log, an entry a line.
class DebugOrderView final : public OrderViewBase {
public:
    void Setup(const Handle<IOrder>& /*order*/) override {}
    void DisplayOrder(const std::vector<Handle<IItem>>& items) override;
};

} // namespace Quill::Vellum
