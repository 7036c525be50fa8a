#pragma once

#include "FW2/Core/Level/Patrons/PhaseEvents.h"
#include "FW2/Core/Level/Pests/Fwd.h"

namespace Quill::FW2 {

/// Raises one event for each phase of a thief, and on a success what it took.
class TheftPhaseEvents final : public AttachablePhaseEvents<StealerBehaviour> {
public:
    static void Describe(TypeBuilder<TheftPhaseEvents>& type);

    void OnPhaseChanged(const Handle<StealerBehaviour>& thief);

private:
    Handle<StealerBehaviour>& Source() override { return _stealerBehaviour; }
    void RelayPhase() override;

    Handle<StealerBehaviour> _stealerBehaviour;
    Event<Handle<StealerBehaviour>> _idle;
    Event<Handle<StealerBehaviour>> _lurk;
    Event<Handle<StealerBehaviour>> _sneak;
    Event<Handle<StealerBehaviour>> _snatch;
    Event<Handle<StealerBehaviour>> _success;
    Event<Handle<StealerBehaviour>> _foiled;
    Event<Handle<StealerBehaviour>> _fumbled;
    Event<float> _onStolenAmount;
    Event<float> _onStolenPayments;
    Event<float> _onStolenTips;
};

/// Switches the theft relay of an object on or off.
class TheftPhaseEventToggle final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TheftPhaseEventToggle>& type);

    void Enable(const Handle<Component>& component);
    void Disable(const Handle<Component>& component);
};

} // namespace Quill::FW2
