#pragma once

#include "Vellum/Core/Routing/RoutingStrategyBase.h"

namespace Quill::Vellum {

/// Never merges.
class SimpleRoutingStrategy final : public RoutingStrategyBase {
private:
    Plan GetPlan() const override { return {.preference = Preference::VacantOnly}; }
};

/// Finishes one item at a time: merges into the most complex one, and takes a vacant slot only failing that.
class DepthRoutingStrategy : public RoutingStrategyBase {
protected:
    Plan GetPlan() const override {
        return {.preference = Preference::MergeFirst, .complexityOrder = ComparerOrder::Desc};
    }
};

/// Spreads out: takes a vacant slot, and merges into the least complex item only failing that.
class BreadthRoutingStrategy : public RoutingStrategyBase {
protected:
    Plan GetPlan() const override {
        return {.preference = Preference::VacantFirst, .complexityOrder = ComparerOrder::Asc};
    }
};

/// Ranks items by the layer that the new one would go into, and equals by its fallback.
class RoutingStrategyWithFallbackBase : public RoutingStrategyBase {
public:
    enum class FallbackStrategy { Breadth, Depth };

    FallbackStrategy Fallback() const { return _fallback; }
    void SetFallback(FallbackStrategy fallback) { _fallback = fallback; }

protected:
    Plan LayeredPlan(Preference preference, ComparerOrder layerOrder) const {
        const ComparerOrder byFallback =
            _fallback == FallbackStrategy::Depth ? ComparerOrder::Desc : ComparerOrder::Asc;
        return {.preference = preference, .layerOrder = layerOrder, .complexityOrder = byFallback};
    }

private:
    FallbackStrategy _fallback = FallbackStrategy::Breadth;
};

/// Merges into the fullest layer before it takes a vacant slot.
class LayeredDepthRoutingStrategy : public RoutingStrategyWithFallbackBase {
protected:
    Plan GetPlan() const override { return LayeredPlan(Preference::MergeFirst, ComparerOrder::Desc); }
};

/// Takes a vacant slot before it merges into the emptiest layer.
class LayeredBreadthRoutingStrategy : public RoutingStrategyWithFallbackBase {
protected:
    Plan GetPlan() const override { return LayeredPlan(Preference::VacantFirst, ComparerOrder::Asc); }
};

/// Tries a merge that serves an open order first, and otherwise does as `PlainStrategy` does.
template <class PlainStrategy>
class SmartRoutingStrategy final : public PlainStrategy {
public:
    /// Whether any other merge goes into items that no order is waiting for first.
    bool NonDestructivePrioritization() const { return _nonDestructivePrioritization; }
    void SetNonDestructivePrioritization(bool isOn) { _nonDestructivePrioritization = isOn; }

private:
    using Plan = typename PlainStrategy::Plan;

    Plan GetPlan() const override {
        Plan plan = PlainStrategy::GetPlan();
        plan.isSmart = true;
        plan.sparesCandidates = _nonDestructivePrioritization;
        return plan;
    }

    bool _nonDestructivePrioritization = false;
};

using SmartDepthRoutingStrategy = SmartRoutingStrategy<DepthRoutingStrategy>;
using SmartBreadthRoutingStrategy = SmartRoutingStrategy<BreadthRoutingStrategy>;
using SmartLayeredDepthRoutingStrategy = SmartRoutingStrategy<LayeredDepthRoutingStrategy>;
using SmartLayeredBreadthRoutingStrategy = SmartRoutingStrategy<LayeredBreadthRoutingStrategy>;

} // namespace Quill::Vellum
