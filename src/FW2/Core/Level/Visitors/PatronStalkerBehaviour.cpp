/*
 * Keeps the stalker's phase, target slot and patron, and moves between phases as slots fill and
 * empty. `SetSession` supplies the slots to search and subscribes to them. `SetTarget` and
 * `SearchForPatron` call each other: a target without a patron starts a search, and a search that
 * finds a patron sets the target. `OnStalk` then waits, if it must, for the patron's phase to
 * change.
 */
#include "FW2/Core/Level/Visitors/PatronStalkerBehaviour.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/ILevelMap.h"
#include "FW2/Core/Mechanics/IPatron.h"

#include <cstdlib>

namespace Quill::FW2 {

QUILL_REGISTER(PatronStalkerBehaviour, BaseBehaviour);

namespace {

Handle<IPatron> PatronIn(const Handle<IVisitorSlot>& slot) {
    return slot->Occupant().As<IPatron>();
}

} // namespace

void PatronStalkerBehaviour::Describe(TypeBuilder<PatronStalkerBehaviour>& type) {
    type.Field<&PatronStalkerBehaviour::_onPhaseChanged>("onPhaseChanged")
        .Method<&PatronStalkerBehaviour::SetSession>("SetSession")
        .Method<&PatronStalkerBehaviour::SetTarget>("SetTarget")
        .Method<&PatronStalkerBehaviour::OnIdle>("OnIdle")
        .Method<&PatronStalkerBehaviour::OnObserve>("OnObserve")
        .Method<&PatronStalkerBehaviour::OnTarget>("OnTarget")
        .Method<&PatronStalkerBehaviour::OnStalk>("OnStalk");
}

void PatronStalkerBehaviour::SetPhase(Constants::StalkPhase phase, bool force) {
    if (phase == _phase && !force) {
        return;
    }
    // Stored before the event, so that listeners who ask for the phase get the new one.
    _phase = phase;
    _onPhaseChanged.Raise(this);
}

void PatronStalkerBehaviour::SetSession(const Handle<ILevelSession>& session) {
    _session = session;
    const Handle<ILevelMap> map = session ? session->Map() : nullptr;
    if (!map) {
        return;
    }
    // The old subscriptions go first; otherwise a second call with the same map would deliver each
    // slot event twice.
    _visitorSlotDisposables.Clear();
    _visitorSlots.clear();
    for (const Handle<VisitorSlotBehaviour>& slot : map->VisitorSlots()) {
        if (!slot) {
            continue;
        }
        // Empty entries are dropped, so an index in this list can differ from the slot's id in the
        // map.
        _visitorSlots.push_back(slot);
        _visitorSlotDisposables +=
            slot->OnOccupiedAsObservable().Subscribe(this, &PatronStalkerBehaviour::OnSlotOccupied);
        _visitorSlotDisposables +=
            slot->OnVacatedAsObservable().Subscribe(this, &PatronStalkerBehaviour::OnSlotVacated);
    }
}

void PatronStalkerBehaviour::SetTarget(const Handle<IVisitorSlot>& visitorSlot) {
    if (visitorSlot == _visitorSlot) {
        return;
    }
    // Set before the calls below because both read it: `OnTarget` would search if it were empty,
    // and the search measures distance from it even when this slot holds no patron.
    _visitorSlot = visitorSlot;
    if (const Handle<IPatron> patron = PatronIn(visitorSlot)) {
        _patron = patron;
        OnTarget();
        return;
    }
    SearchForPatron();
}

void PatronStalkerBehaviour::SearchForPatron() {
    const int target = _visitorSlot ? IndexOf(_visitorSlots, _visitorSlot) : -1;
    std::vector<int> candidates;
    for (int index = 0; index < Count(_visitorSlots); ++index) {
        // The target slot is left out, so a search moves on to another slot. Without a target
        // every slot is a candidate, in list order.
        if (index != target || !_visitorSlot) {
            candidates.push_back(index);
        }
    }
    // Nearest first; of two as near, the lower. A target slot outside the list leaves the order as it is.
    if (_visitorSlot && target >= 0) {
        // With five slots and target 2, the candidates 0, 1, 3, 4 become 1, 3, 0, 4. The sort must
        // be stable to keep the lower index first at equal distance.
        StableSort(candidates,
                   [target](int left, int right) { return std::abs(left - target) < std::abs(right - target); });
    }
    for (const int index : candidates) {
        const Handle<IVisitorSlot>& slot = _visitorSlots[index];
        if (slot && PatronIn(slot)) {
            SetTarget(slot);
            return;
        }
    }
    // Nobody was found, so the phase becomes the one in which `OnSlotOccupied` accepts a patron.
    // The event comes before the patron is cleared, so its listeners can still read the last one.
    SetPhase(Constants::StalkPhase::Observe);
    ForgetPatron();
}

void PatronStalkerBehaviour::OnIdle() {
    SetPhase(Constants::StalkPhase::Idle);
    ForgetPatron();
}

void PatronStalkerBehaviour::OnObserve() {
    SetPhase(Constants::StalkPhase::Observe);
    ForgetPatron();
}

void PatronStalkerBehaviour::OnTarget() {
    if (!_visitorSlot) {
        SearchForPatron();
        return;
    }
    // Forced because a switch from one patron to another keeps the phase at `Target`, and
    // listeners would otherwise not hear of the new one.
    SetPhase(Constants::StalkPhase::Target, true);
}

void PatronStalkerBehaviour::OnStalk() {
    const Handle<IPatron> patron = _visitorSlot->Occupant().As<IPatron>();
    if (!patron) {
        SearchForPatron();
        return;
    }
    if (patron->Phase() == Constants::PatronPhase::Waiting) {
        SetPhase(Constants::StalkPhase::Stalk);
        return;
    }
    // Not waiting yet, so the next phase change decides. Clearing first leaves one subscription
    // however often this is called.
    _patronDisposables.Clear();
    _patronDisposables +=
        patron->OnPhaseChangedAsObservable().First().Subscribe(this, &PatronStalkerBehaviour::OnPatronPhaseChanged);
}

void PatronStalkerBehaviour::OnDestroy() {
    _visitorSlotDisposables.Clear();
    _patronDisposables.Clear();
}

void PatronStalkerBehaviour::OnPatronPhaseChanged(const Handle<IPatron>& patron) {
    // The occupant is compared again because the slot may hold someone else by the time the
    // patron's phase changes.
    if (patron->Phase() == Constants::PatronPhase::Waiting && _visitorSlot && _visitorSlot->Occupant() == patron) {
        SetPhase(Constants::StalkPhase::Stalk);
    }
}

void PatronStalkerBehaviour::OnSlotOccupied(const Handle<IVisitorSlot>& slot) {
    // A stalker that is idle or already has a patron ignores new arrivals, as it does visitors who
    // are not patrons.
    if (_phase == Constants::StalkPhase::Observe && PatronIn(slot)) {
        SetTarget(slot);
    }
}

void PatronStalkerBehaviour::OnSlotVacated(const Handle<IVisitorSlot>& slot) {
    if (slot != _visitorSlot) {
        return;
    }
    // Cancelled before the search, so that the patron who left cannot start a stalk later. The
    // slot has already dropped its occupant when it raises this event.
    _patronDisposables.Clear();
    if (_phase == Constants::StalkPhase::Target || _phase == Constants::StalkPhase::Stalk) {
        SearchForPatron();
    }
}

void PatronStalkerBehaviour::ForgetPatron() {
    _patron = nullptr;
}

} // namespace Quill::FW2
