#pragma once

#include "Engine/Core/Enum.h"
#include "Vellum/Core/Routing/RoutingStrategyBase.h"

namespace Quill::Vellum {

/// A station's way of choosing slots, which the player can change. Until it has a strategy it finds no route.
class SmartItemSlotRouter {
public:
    /// What follows an X is the fallback.
    enum class RoutingStrategy {
        SmartDepth,
        SmartBreadth,
        SmartLayeredDepthXDepth,
        SmartLayeredDepthXBreadth,
        SmartLayeredBreadthXDepth,
        SmartLayeredBreadthXBreadth,
        Depth,
        Breadth,
        LayeredDepthXDepth,
        LayeredDepthXBreadth,
        LayeredBreadthXDepth,
        LayeredBreadthXBreadth,
        Simple,
    };

    const Ref<IRoutingStrategy>& Strategy() const { return _strategy; }
    void SetStrategy(const Ref<IRoutingStrategy>& strategy) { _strategy = strategy; }
    /// An unknown value changes nothing.
    void SetRoutingStrategy(RoutingStrategy routingStrategy);

    bool TryGetRoute(const Ref<IItemDefinition>& itemDefinition, const ItemSlotList& targets,
                     Handle<IItemSlot>& route) const;
    bool TryGetRoute(const Ref<IRoutingStrategy>& strategy, const Ref<IItemDefinition>& itemDefinition,
                     const ItemSlotList& targets, Handle<IItemSlot>& route) const;

private:
    Ref<IRoutingStrategy> _strategy;
};
QUILL_ENUM(SmartItemSlotRouter::RoutingStrategy, SmartDepth, SmartBreadth, SmartLayeredDepthXDepth,
           SmartLayeredDepthXBreadth, SmartLayeredBreadthXDepth, SmartLayeredBreadthXBreadth, Depth, Breadth,
           LayeredDepthXDepth, LayeredDepthXBreadth, LayeredBreadthXDepth, LayeredBreadthXBreadth, Simple);

using IItemSlotRouter = SmartItemSlotRouter;

} // namespace Quill::Vellum
