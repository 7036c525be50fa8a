#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"
#include "Vellum/Core/Items/ItemSignals.h"
#include "Vellum/Core/Touch/Drag/DropEvents.h"

namespace Quill::FW2 {

/// Serves prepared items to patrons' orders: what is dropped or placed on a patron, what a tap on the patron finds,
/// and a tapped item to the patron with the fewest hearts left. The candidacy mapper has paired them beforehand; this
/// only checks and uses those pairings.
class ItemOrderFulfiller final : public BaseBehaviour, public virtual IGameSceneBehaviour {
public:
    static void Describe(TypeBuilder<ItemOrderFulfiller>& type);

    /// Serving is possible only while it is set.
    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }

    void OnInitialized(const Handle<GameSceneController>& controller);
    /// Lets the order's placer take drops, placings and taps.
    void OnOrderPlaced(const OnOrderPlacedEventData& e);

    /// Without an order item, whether it could be served to any.
    bool IsServable(const Handle<IItem>& preparedItem, const Handle<IItem>& orderItem) const;
    bool TryGetServableItem(const Handle<IItem>& orderItem, Handle<IItem>& preparedItem) const;
    bool Fulfill(const Handle<IItem>& orderItem, const Handle<IItem>& preparedItem);

    bool CanReceive(const Handle<IItem>& item, const Handle<IOrderPlacer>& orderPlacer) const;
    bool CanReceive(const Handle<IDropZone>& zone, const Handle<IDropper>& dropper,
                    const Handle<IDroppable>& droppable) const;
    bool CanReceive(const Handle<IPlaceTarget>& target, const Handle<IPlacer>& placer,
                    const Handle<IPlaceable>& placeable) const;

    /// A tap on the patron serves every entry that has a servable match.
    void FulfillOrder(const Handle<IPatron>& patron);
    void FulfillOrder(const Handle<IItem>& item, const Handle<IOrderPlacer>& orderPlacer);
    void FulfillOrder(const OnReceiveDropZoneEventData& drop);
    void FulfillOrder(const OnReceivePlaceTargetEventData& placing);
    /// A tap on a prepared item serves the patron whom a lesson names, or else the one that has the fewest hearts left.
    void FulfillOrder(const Handle<IItem>& preparedItem);

    /// The patron whom a lesson names first, then fewer current hearts first; entries without a patron in the level
    /// last.
    static int SortByLowHeart(const Handle<IItem>& x, const Handle<IItem>& y);

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _stateDisposables.Clear(); }

    bool _allowOngoingProcess = false;
    Subscriptions _stateDisposables;
    Handle<FW2::LevelDirector> _levelDirector;
    bool _active = true;
};

} // namespace Quill::FW2
