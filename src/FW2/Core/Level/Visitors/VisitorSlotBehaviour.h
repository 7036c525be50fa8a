#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Level/Visitors/VisitorSlotStates.h"
#include "FW2/Core/Mechanics/Visitors/IGameVisitorSlot.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Visitors/IVisitorSlot.h"

#include <typeindex>

namespace Quill::FW2 {

class OrderBonusViewController;
class PatienceIndicator;
class WaypointBehaviour;

/// A place at the counter where one visitor stands and is served. Who stands there and what blocks it are two
/// separate facts, each kept as a state; the dispatchers on the same object decide who comes.
///
/// Every event is raised inside the call that caused it, so a dispatcher may fill the slot again before `OnVacated`
/// or `OnFreed` has returned.
class VisitorSlotBehaviour : public BaseBehaviour,
                             public virtual IGameVisitorSlot,
                             public virtual IHasStateComponents<IVisitorSlot, IVisitorSlotState>,
                             public virtual IWaypoint {
public:
    static void Describe(TypeBuilder<VisitorSlotBehaviour>& type);

    Handle<IWaypoint> PreferredEntryPoint() const override;
    Handle<IWaypoint> PreferredExitPoint() const override;
    /// Empty, not an empty list, while the slot is free.
    std::vector<Handle<IBlocker>> Blockers() const override;
    Handle<IVisitor> Occupant() const override;
    bool IsBlocked() const override { return _statesMap.Contains(typeid(IBlockedVisitorSlotState)); }
    bool IsOccupied() const override { return _statesMap.Contains(typeid(IOccupiedVisitorSlotState)); }

    bool OnBlocked(const Handle<IBlocker>& blocker) override;
    bool OnOccupied(const Handle<IVisitor>& visitor) override;
    bool OnVacated(const Handle<IVisitor>& visitor) override;
    bool OnFreed(const Handle<IBlocker>& blocker) override;

    Observable<Handle<IVisitorSlot>> OnBlockedAsObservable() const override { return _onBlocked; }
    Observable<Handle<IVisitorSlot>> OnFreedAsObservable() const override { return _onFreed; }
    Observable<Handle<IVisitorSlot>> OnOccupiedAsObservable() const override { return _onOccupied; }
    Observable<Handle<IVisitorSlot>> OnVacatedAsObservable() const override { return _onVacated; }

    std::vector<Ref<IVisitorSlotState>> States() const override { return _states; }
    /// By a registered type only.
    Ref<IVisitorSlotState> GetStateOfType(const std::type_info& type) const override;
    /// Throws `ArgumentError` when another state has one of its registered types, and then does not add it.
    void AddState(const Ref<IVisitorSlotState>& state) override;
    /// A registered type removes its state with the event; otherwise the last state of that class goes silently.
    void RemoveStateOfType(const std::type_info& type) override;
    /// Announces nothing, not even that the slot is vacant and free.
    void ClearState() override;
    Observable<Ref<IVisitorSlotState>> OnStateAddedAsObservable() const override { return _onStateAdded; }
    Observable<Ref<IVisitorSlotState>> OnStateRemovedAsObservable() const override { return _onStateRemoved; }

    /// Throws `KeyNotFoundError` when no state is registered under `T`; `TryGetState` is the safe form.
    template <class T>
    Ref<T> GetState() const {
        return _statesMap.At(typeid(T)).template Cast<T>();
    }

    /// The slot itself is where visitors walk to.
    Handle<Engine::Transform> Transform() const override { return GetTransform(); }

    /// The draw order of visitors at the counter, which the level map hands out.
    virtual int CountertopSortOrder() const { return _countertopSortOrder; }
    virtual void SetCountertopSortOrder(int order) { _countertopSortOrder = order; }
    /// Of visitors walking to and from it.
    virtual int WalkingAreaSortOrder() const { return CountertopSortOrder() - _walkingSortOrderOffset; }

    /// The counter where a leaving patron's payment waits; it blocks the slot until it is collected or taken.
    Handle<FW2::PaymentHandler> PaymentHandler() const override { return _paymentHandler; }

    /// The bubble that shows what the visitor standing here ordered.
    Handle<FW2::OrderIndicator> OrderIndicator() const override { return _orderIndicator; }

    /// The hearts of the patience of whoever stands here.
    Handle<FW2::PatienceIndicator> PatienceIndicator() const override { return _patienceIndicator; }
    /// The fame and loyalty badges of the patron who stands here.
    Handle<OrderBonusViewController> GetorderBonusViewController() const { return _orderBonusViewController; }

    /// Files every state of the list under its registered types, and tells each that it is on this slot.
    void MapAndMaterializeStates();

protected:
    void OnAwake() override { MapAndMaterializeStates(); }
    void OnDestroy() override { _visitorDisposables.Clear(); }

    Handle<WaypointBehaviour> _preferredEntryPoint;
    Handle<WaypointBehaviour> _preferredExitPoint;

private:
    void ConnectCompanions(const Handle<IVisitor>& visitor);
    void DisconnectCompanions(const Handle<IVisitor>& visitor);

    int _walkingSortOrderOffset = 0;
    Handle<FW2::OrderIndicator> _orderIndicator;
    Handle<FW2::PatienceIndicator> _patienceIndicator;
    Handle<OrderBonusViewController> _orderBonusViewController;
    Handle<FW2::PaymentHandler> _paymentHandler;
    std::vector<Ref<IVisitorSlotState>> _states;
    Event<Handle<IVisitorSlot>> _onBlocked;
    Event<Handle<IVisitorSlot>> _onFreed;
    Event<Handle<IVisitorSlot>> _onOccupied;
    Event<Handle<IVisitorSlot>> _onVacated;
    Event<Ref<IVisitorSlotState>> _onStateAdded;
    Event<Ref<IVisitorSlotState>> _onStateRemoved;
    int _countertopSortOrder = 0;
    OrderedMap<std::type_index, Ref<IVisitorSlotState>> _statesMap;
    Subscriptions _visitorDisposables;
};

/// A second place beside a main slot, for a pest after the main slot's payment. It walks its visitors through the main
/// slot's entry and exit points and draws them as the main slot does.
class IAuxiliarySlot : public virtual IVisitorSlot {
public:
    virtual Handle<VisitorSlotBehaviour> MainSlot() const = 0;
};

class AuxiliarySlotBehaviour final : public VisitorSlotBehaviour, public virtual IAuxiliarySlot {
public:
    static void Describe(TypeBuilder<AuxiliarySlotBehaviour>& type);

    /// Empty without a main slot.
    Handle<IWaypoint> PreferredEntryPoint() const override;
    Handle<IWaypoint> PreferredExitPoint() const override;
    // These need a main slot. What is written to this slot's own order is kept but never read.
    int CountertopSortOrder() const override { return _mainSlot->CountertopSortOrder(); }
    int WalkingAreaSortOrder() const override { return _mainSlot->WalkingAreaSortOrder(); }

    Handle<VisitorSlotBehaviour> MainSlot() const override { return _mainSlot; }

private:
    Handle<VisitorSlotBehaviour> _mainSlot;
};

} // namespace Quill::FW2
