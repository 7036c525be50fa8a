/*
 * Maps a routing kind to a strategy object and forwards route requests to it. SetRoutingStrategy
 * replaces the stored strategy, which the shorter TryGetRoute passes on to the longer one. Callers
 * can also hand the longer one a strategy of their own for a single request, which leaves the
 * stored one alone.
 */
#include "Vellum/Core/Routing/SmartItemSlotRouter.h"

#include "Vellum/Core/Items/ItemSlot.h"
#include "Vellum/Core/Routing/RoutingStrategies.h"

namespace Quill::Vellum {

namespace {

using FallbackStrategy = RoutingStrategyWithFallbackBase::FallbackStrategy;

template <class Strategy>
Ref<IRoutingStrategy> NewWithFallback(FallbackStrategy fallback) {
    // Held by its concrete type until the fallback is set, because IRoutingStrategy has no such
    // setter.
    const Ref<Strategy> strategy = New<Strategy>();
    strategy->SetFallback(fallback);
    return strategy;
}

Ref<IRoutingStrategy> NewStrategy(SmartItemSlotRouter::RoutingStrategy kind) {
    using enum SmartItemSlotRouter::RoutingStrategy;
    switch (kind) {
    case SmartDepth:
        return New<SmartDepthRoutingStrategy>();
    case SmartBreadth:
        return New<SmartBreadthRoutingStrategy>();
    // In the layered kinds, the part before the X picks the strategy and the part after it the
    // fallback that ranks equal layers. SmartLayeredDepthXBreadth, for instance, prefers the
    // fullest layer, and among equals the least complex item.
    case SmartLayeredDepthXDepth:
        return NewWithFallback<SmartLayeredDepthRoutingStrategy>(FallbackStrategy::Depth);
    case SmartLayeredDepthXBreadth:
        return NewWithFallback<SmartLayeredDepthRoutingStrategy>(FallbackStrategy::Breadth);
    case SmartLayeredBreadthXDepth:
        return NewWithFallback<SmartLayeredBreadthRoutingStrategy>(FallbackStrategy::Depth);
    case SmartLayeredBreadthXBreadth:
        return NewWithFallback<SmartLayeredBreadthRoutingStrategy>(FallbackStrategy::Breadth);
    case Depth:
        return New<DepthRoutingStrategy>();
    case Breadth:
        return New<BreadthRoutingStrategy>();
    case LayeredDepthXDepth:
        return NewWithFallback<LayeredDepthRoutingStrategy>(FallbackStrategy::Depth);
    case LayeredDepthXBreadth:
        return NewWithFallback<LayeredDepthRoutingStrategy>(FallbackStrategy::Breadth);
    case LayeredBreadthXDepth:
        return NewWithFallback<LayeredBreadthRoutingStrategy>(FallbackStrategy::Depth);
    case LayeredBreadthXBreadth:
        return NewWithFallback<LayeredBreadthRoutingStrategy>(FallbackStrategy::Breadth);
    case Simple:
        return New<SimpleRoutingStrategy>();
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return nullptr;
}

} // namespace

void SmartItemSlotRouter::SetRoutingStrategy(RoutingStrategy routingStrategy) {
    // An unknown kind leaves the previous strategy in place instead of clearing it.
    if (const Ref<IRoutingStrategy> strategy = NewStrategy(routingStrategy)) {
        _strategy = strategy;
    }
}

bool SmartItemSlotRouter::TryGetRoute(const Ref<IItemDefinition>& itemDefinition, const ItemSlotList& targets,
                                      Handle<IItemSlot>& route) const {
    return TryGetRoute(_strategy, itemDefinition, targets, route);
}

bool SmartItemSlotRouter::TryGetRoute(const Ref<IRoutingStrategy>& strategy, const Ref<IItemDefinition>& itemDefinition,
                                      const ItemSlotList& targets, Handle<IItemSlot>& route) const {
    // Cleared first, so that a request without a strategy doesn't leave an earlier route in the
    // caller's variable.
    route = nullptr;
    return strategy && strategy->TryRouteItem(itemDefinition, targets, route);
}

} // namespace Quill::Vellum
