/*
 * Keeps a slot's occupant and blockers as state objects, held in a list and also in a map from
 * registered type to state. The occupy, vacate, block and free calls check the map, change the
 * states through `AddState` and `RemoveStateOfType`, and raise the slot's event last. Occupying
 * and vacating also attach and detach the order and patience indicators. On awake the map is
 * rebuilt from the list. The auxiliary slot takes its entry and exit points from its main slot.
 */
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Level/Badges/BonusViewControllers.h"
#include "FW2/Core/Level/Orders/OrderIndicator.h"
#include "FW2/Core/Level/Patience/PatienceIndicator.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Visitors/WaypointBehaviour.h"
#include "FW2/Core/Mechanics/IPatience.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "Vellum/Core/Items/IOrderPlacer.h"

namespace Quill::FW2 {

namespace {

/// The visitor itself, or an order placer on its object.
Handle<IOrderPlacer> OrderPlacerOf(const Handle<IVisitor>& visitor) {
    if (const Handle<IOrderPlacer> placer = visitor.As<IOrderPlacer>()) {
        return placer;
    }
    const Handle<Component> component = visitor.As<Component>();
    return component ? component->GetComponent<IOrderPlacer>() : nullptr;
}

/// The patience on the visitor's object; a visitor that is no scene component has none.
Handle<IPatience> PatienceOf(const Handle<IVisitor>& visitor) {
    const Handle<Component> component = visitor.As<Component>();
    return component ? component->GetComponent<IPatience>() : nullptr;
}

} // namespace

QUILL_REGISTER(VisitorSlotBehaviour, BaseBehaviour);
QUILL_REGISTER(AuxiliarySlotBehaviour, VisitorSlotBehaviour);

// The type map and the counter's draw order are not bound here: the map is derived from `states`,
// and the order is set by the level map.
void VisitorSlotBehaviour::Describe(TypeBuilder<VisitorSlotBehaviour>& type) {
    type.Field<&VisitorSlotBehaviour::_preferredEntryPoint>("preferredEntryPoint")
        .Field<&VisitorSlotBehaviour::_preferredExitPoint>("preferredExitPoint")
        .Field<&VisitorSlotBehaviour::_walkingSortOrderOffset>("walkingSortOrderOffset")
        .Field<&VisitorSlotBehaviour::_orderIndicator>("orderIndicator")
        .Field<&VisitorSlotBehaviour::_patienceIndicator>("patienceIndicator")
        .Field<&VisitorSlotBehaviour::_paymentHandler>("paymentHandler")
        .Field<&VisitorSlotBehaviour::_orderBonusViewController>("orderBonusViewController")
        .Field<&VisitorSlotBehaviour::_states>("states")
        .Field<&VisitorSlotBehaviour::_onBlocked>("onBlocked")
        .Field<&VisitorSlotBehaviour::_onFreed>("onFreed")
        .Field<&VisitorSlotBehaviour::_onOccupied>("onOccupied")
        .Field<&VisitorSlotBehaviour::_onVacated>("onVacated")
        .Field<&VisitorSlotBehaviour::_onStateAdded>("onStateAdded")
        .Field<&VisitorSlotBehaviour::_onStateRemoved>("onStateRemoved");
}

Handle<IWaypoint> VisitorSlotBehaviour::PreferredEntryPoint() const {
    return _preferredEntryPoint;
}

Handle<IWaypoint> VisitorSlotBehaviour::PreferredExitPoint() const {
    return _preferredExitPoint;
}

std::vector<Handle<IBlocker>> VisitorSlotBehaviour::Blockers() const {
    const Ref<IBlockedVisitorSlotState> blocked =
        GetStateOfType(typeid(IBlockedVisitorSlotState)).As<IBlockedVisitorSlotState>();
    return blocked ? blocked->Blockers() : std::vector<Handle<IBlocker>>();
}

Handle<IVisitor> VisitorSlotBehaviour::Occupant() const {
    const Ref<IOccupiedVisitorSlotState> occupied =
        GetStateOfType(typeid(IOccupiedVisitorSlotState)).As<IOccupiedVisitorSlotState>();
    return occupied ? occupied->Occupant() : nullptr;
}

bool VisitorSlotBehaviour::OnOccupied(const Handle<IVisitor>& visitor) {
    // Whoever asks, the occupant stays.
    if (IsOccupied()) {
        return false;
    }
    // The indicators are attached before the state is added, so listeners to either event below
    // find them already showing this visitor.
    ConnectCompanions(visitor);
    AddState(New<OccupiedVisitorSlotState>(visitor));
    _onOccupied.Raise(this);
    return true;
}

bool VisitorSlotBehaviour::OnVacated(const Handle<IVisitor>& visitor) {
    // A visitor who is not the occupant changes nothing, so a late or repeated call cannot push
    // out whoever stands here now.
    if (!IsOccupied() || Occupant() != visitor) {
        return false;
    }
    DisconnectCompanions(visitor);
    // The state must be gone before the event: a listener may seat the next visitor at once, and
    // `OnOccupied` refuses while the slot is occupied.
    RemoveStateOfType(typeid(IOccupiedVisitorSlotState));
    _onVacated.Raise(this);
    return true;
}

// The first blocker creates the state and raises the event. Later ones join that state without an
// event, and the result is then whatever `AddBlocker` reports.
bool VisitorSlotBehaviour::OnBlocked(const Handle<IBlocker>& blocker) {
    const bool wasBlocked = IsBlocked();
    if (!wasBlocked) {
        AddState(New<BlockedVisitorSlotState>(blocker));
        _onBlocked.Raise(this);
        return true;
    }
    return GetState<IBlockedVisitorSlotState>()->AddBlocker(blocker);
}

bool VisitorSlotBehaviour::OnFreed(const Handle<IBlocker>& blocker) {
    if (!IsBlocked()) {
        return false;
    }
    const Ref<IBlockedVisitorSlotState> blocked = GetState<IBlockedVisitorSlotState>();
    if (!blocked->RemoveBlocker(blocker)) {
        return false;
    }
    // True means that this blocker was removed, not that the slot is free. With two blockers,
    // freeing the first returns true here without an event, and freeing the second goes on to
    // remove the state and raise `_onFreed`.
    if (blocked->CountBlockers() > 0) {
        return true;
    }
    RemoveStateOfType(typeid(IBlockedVisitorSlotState));
    // Told before the event, since a listener may seat a new patron during it, and the view would
    // then hear of the freeing after the new arrival.
    if (_orderBonusViewController) {
        _orderBonusViewController->OnSlotFreed();
    }
    _onFreed.Raise(this);
    return true;
}

Ref<IVisitorSlotState> VisitorSlotBehaviour::GetStateOfType(const std::type_info& type) const {
    // The key must match exactly: a state is not found by a base class unless it registers under
    // it.
    return _statesMap.GetOrDefault(type);
}

void VisitorSlotBehaviour::AddState(const Ref<IVisitorSlotState>& state) {
    // All types are checked before the first is filed, so a conflict throws with both the map and
    // the list unchanged.
    for (const std::type_index type : state->RegisteredTypes()) {
        if (_statesMap.Contains(type)) {
            throw ArgumentError(ToString() + " already has a state under " + type.name() + ".");
        }
    }
    for (const std::type_index type : state->RegisteredTypes()) {
        _statesMap.Add(type, state);
    }
    // The state is in both collections before it and the listeners are told, so they can already
    // find it on the slot.
    _states.push_back(state);
    state->OnAddedTo(this);
    _onStateAdded.Raise(state);
}

void VisitorSlotBehaviour::RemoveStateOfType(const std::type_info& type) {
    if (const Ref<IVisitorSlotState> state = _statesMap.GetOrDefault(type)) {
        // The state leaves under every type it registered, not just the one asked for; a leftover
        // entry would still make the slot look occupied or blocked.
        for (const std::type_index registered : state->RegisteredTypes()) {
            _statesMap.Remove(registered);
        }
        Remove(_states, state);
        state->OnRemovedFrom(this);
        _onStateRemoved.Raise(state);
        return;
    }
    // A state that content put in the list under no type of its own leaves without a word.
    for (int index = Count(_states) - 1; index >= 0; --index) {
        if (_states[index]->GetType().IsA(type)) {
            RemoveAt(_states, index);
            return;
        }
    }
}

void VisitorSlotBehaviour::ClearState() {
    // Both collections are emptied before any state is told, so a callback sees a bare slot and
    // may add a state without disturbing this loop.
    const std::vector<Ref<IVisitorSlotState>> former = std::exchange(_states, {});
    _statesMap.clear();
    for (const Ref<IVisitorSlotState>& state : former) {
        state->OnRemovedFrom(this);
    }
}

void VisitorSlotBehaviour::MapAndMaterializeStates() {
    // For a repeated call: states that are both filed and still listed are told that they leave
    // before they are added again below. While the map is empty this loop does nothing.
    for (const auto& [type, state] : _statesMap) {
        if (Contains(_states, state)) {
            state->OnRemovedFrom(this);
        }
    }
    _statesMap.clear();
    // The list decides what the slot holds. These states are filed without raising
    // `_onStateAdded`.
    for (const Ref<IVisitorSlotState>& state : _states) {
        for (const std::type_index type : state->RegisteredTypes()) {
            _statesMap.Add(type, state);
        }
        state->OnAddedTo(this);
    }
}

void VisitorSlotBehaviour::ConnectCompanions(const Handle<IVisitor>& visitor) {
    // A slot without a bubble serves visitors who order nothing it shows.
    if (const Handle<IOrderPlacer> placer = OrderPlacerOf(visitor); placer && _orderIndicator) {
        _orderIndicator->AttachToOrder(placer->Order());
    }
    if (const Handle<IPatience> patience = PatienceOf(visitor); patience && _patienceIndicator) {
        _patienceIndicator->AttachToPatience(patience);
    }
    // Each companion is connected on its own, when the visitor has the matching part and the slot
    // has the view, so a visitor without patience can still show an order.
    if (const Handle<IPatron> patron = visitor.As<IPatron>(); patron && _orderBonusViewController) {
        _orderBonusViewController->OnSlotOccupied(patron);
    }
}

// The bonus view is not told here; its call comes from `OnFreed`, once the last blocker has gone.
void VisitorSlotBehaviour::DisconnectCompanions(const Handle<IVisitor>& visitor) {
    if (OrderPlacerOf(visitor) && _orderIndicator) {
        _orderIndicator->DetachFromOrder();
    }
    if (PatienceOf(visitor) && _patienceIndicator) {
        _patienceIndicator->DetachFromPatience();
    }
}

void AuxiliarySlotBehaviour::Describe(TypeBuilder<AuxiliarySlotBehaviour>& type) {
    type.Field<&AuxiliarySlotBehaviour::_mainSlot>("mainSlot");
}

Handle<IWaypoint> AuxiliarySlotBehaviour::PreferredEntryPoint() const {
    // Asks the main slot each time and does not read this slot's own inherited entry point.
    return _mainSlot ? _mainSlot->PreferredEntryPoint() : nullptr;
}

Handle<IWaypoint> AuxiliarySlotBehaviour::PreferredExitPoint() const {
    return _mainSlot ? _mainSlot->PreferredExitPoint() : nullptr;
}

} // namespace Quill::FW2
