#pragma once

#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Mechanics/Visitors/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Visitors/IVisitorSlot.h"

#include <vector>

namespace Quill::FW2 {

/// Lets a pest pick a patron at the counter and follow it from slot to slot: it observes while nobody is there,
/// targets a patron in a slot, and stalks once that patron waits. What each phase does to the patron and to the pest is
/// wired in the pest's template; the stalker only keeps the phase.
class PatronStalkerBehaviour final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronStalkerBehaviour>& type);

    /// Stays after its patron is lost.
    Handle<IVisitorSlot> VisitorSlot() const { return _visitorSlot; }
    Handle<IPatron> Patron() const { return _patron; }
    Constants::StalkPhase Phase() const { return _phase; }
    void SetPhase(Constants::StalkPhase phase, bool force = false);
    Handle<ILevelSession> Session() const { return _session; }

    /// Follows the main slots of the session's map from now on.
    void SetSession(const Handle<ILevelSession>& session);
    void SetTarget(const Handle<IVisitorSlot>& visitorSlot);
    /// The nearest slot with a patron, starting beside the target slot; the lower side first.
    void SearchForPatron();
    void OnIdle();
    void OnObserve();
    /// Announced again even when it already targets.
    void OnTarget();
    /// Needs a target slot.
    void OnStalk();

    Observable<Handle<PatronStalkerBehaviour>> OnPhaseChangedAsObservable() const { return _onPhaseChanged; }

private:
    void OnDestroy() override;
    void OnPatronPhaseChanged(const Handle<IPatron>& patron);
    void OnSlotOccupied(const Handle<IVisitorSlot>& slot);
    void OnSlotVacated(const Handle<IVisitorSlot>& slot);
    void ForgetPatron();

    Constants::StalkPhase _phase = Constants::StalkPhase::Idle;
    Event<Handle<PatronStalkerBehaviour>> _onPhaseChanged;
    Handle<IPatron> _patron;
    Handle<IVisitorSlot> _visitorSlot;
    std::vector<Handle<IVisitorSlot>> _visitorSlots;
    Handle<ILevelSession> _session;
    Subscriptions _visitorSlotDisposables;
    Subscriptions _patronDisposables;
};

} // namespace Quill::FW2
