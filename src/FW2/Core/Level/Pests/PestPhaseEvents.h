/*
 * Gives the shared phase relay two concrete forms, each supplying the source it is attached to and
 * a set of events that carry that source to listeners.
 */
#pragma once

#include "FW2/Core/Level/Patrons/PhaseEvents.h"
#include "FW2/Core/Level/Pests/Fwd.h"

namespace Quill::FW2 {

/// Raises one event for each phase of its pest.
class PestPhaseEvents final : public AttachablePhaseEvents<PestBehaviour> {
public:
    static void Describe(TypeBuilder<PestPhaseEvents>& type);

    void OnPhaseChanged(const Handle<IPest>& pest);

private:
    // Returned as a changeable reference, so the base class can replace the handle while the field
    // stays here, where Describe can register it.
    Handle<PestBehaviour>& Source() override { return _pestBehaviour; }
    void RelayPhase() override;

    Handle<PestBehaviour> _pestBehaviour;
    Event<Handle<PestBehaviour>> _queued;
    Event<Handle<PestBehaviour>> _assigned;
    Event<Handle<PestBehaviour>> _invlunerable;
    Event<Handle<PestBehaviour>> _vulnerable;
    Event<Handle<PestBehaviour>> _eliminated;
    Event<Handle<PestBehaviour>> _escaped;
};

/// Raises one event for each phase of a pest's order.
class OrderPhaseEvents final : public AttachablePhaseEvents<OrderPlacerBehaviour> {
public:
    static void Describe(TypeBuilder<OrderPhaseEvents>& type);

    // Must not be given an empty handle, because the phase is read from it without a check.
    void OnPhaseChanged(const Handle<OrderPlacerBehaviour>& orderPlacer);

private:
    Handle<OrderPlacerBehaviour>& Source() override { return _orderPlacerBehaviour; }
    void RelayPhase() override;

    Handle<OrderPlacerBehaviour> _orderPlacerBehaviour;
    Event<Handle<OrderPlacerBehaviour>> _undecided;
    Event<Handle<OrderPlacerBehaviour>> _decided;
    Event<Handle<OrderPlacerBehaviour>> _placed;
    Event<Handle<OrderPlacerBehaviour>> _fulfilled;
};

} // namespace Quill::FW2
