/*
 * Declares the slot, dispatcher and walking types by name only, so that headers can mention them
 * in handles and references without including their definitions. The aliases give a concrete class
 * further names; IPatronStalker and IModdablePatronStalker are one and the same type, so overloads
 * cannot tell them apart.
 */
#pragma once

#include "FW2/Core/Mechanics/Fwd.h"

namespace Quill::FW2 {

// Visitor slots
class AuxiliarySlotBehaviour;
class IGameVisitorSlot;
class IAuxiliarySlot;
class IBlockedVisitorSlotState;
class IOccupiedVisitorSlotState;
class IVisitorSlotState;
class VisitorSlotBehaviour;

// Dispatchers
class PatronTargetedUnboundVisitorDispatcher;
class PaymentTargetedVisitorDispatcher;
class StandardVisitorDispatcher;
class UnboundVisitorDispatchLimiter;
class VisitorDispatcher;
struct VisitorDispatchEventData;

// Walking
class IModdableWaypointMovable;
class IWaypointMovable;
class IWaypointMovement;
class WaypointBehaviour;
class WaypointMover;
using IWaypointMover = WaypointMover;

// Walking to a slot and roaming by it
class PatronStalkerBehaviour;
class VisitorSlotMover;
class VisitorSlotRoamer;
using IPatronStalker = PatronStalkerBehaviour;
using IModdablePatronStalker = PatronStalkerBehaviour;

} // namespace Quill::FW2
