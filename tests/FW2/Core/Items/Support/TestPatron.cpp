/*
 * Moves a patron through its phases at a test's command and passes taps, drops and placed items to
 * the delegates set on it. The drop zone is hooked up on the first frame, but the delegates are
 * read when an event arrives, so they can be set or replaced later.
 */
#include "FW2/Core/Items/Support/TestPatron.h"

#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "Vellum/Core/Visitors/IVisitorSlot.h"

namespace Quill::Testing {

QUILL_REGISTER(TestPatron, BaseBehaviour);
QUILL_REGISTER(TestTipper, BaseBehaviour);

namespace {

struct FixedDecision final : IOrderDecision {
    explicit FixedDecision(std::vector<Ref<IItemDefinition>> wanted) : items(std::move(wanted)) {}

    std::vector<Ref<IItemDefinition>> Items() const override { return items; }

    std::vector<Ref<IItemDefinition>> items;
};

} // namespace

void TestPatron::Describe(TypeBuilder<TestPatron>& type) {
    type.Base<ModifiableMixIn>().Method<&TestPatron::Tapped>("Tapped");
}

// The slot learns of its occupant before the phases are raised, so phase listeners find the patron
// seated. They hear both Entering and Waiting.
void TestPatron::Visit(const Handle<IVisitorSlot>& slot) {
    _slot = slot;
    slot->OnOccupied(this);
    SetPhase(Constants::PatronPhase::Entering);
    SetPhase(Constants::PatronPhase::Waiting);
}

void TestPatron::SetPhase(Constants::PatronPhase phase) {
    // Stored before raising, so that listeners reading Phase() see the new value. Setting the same
    // phase raises again.
    _phase = phase;
    _onPhaseChanged.Raise(this);
}

void TestPatron::Tapped() {
    if (_fulfillOrder) {
        _fulfillOrder(this);
    }
}

int TestPatron::PatronLevel() const {
    // A patron without save data counts as level 1.
    return _data ? _data->Level() : 1;
}

void TestPatron::SetPatience(const Handle<IPatience>& patience) {
    _patience = patience;
    // Ends the watch on the former patience, so its depletion no longer counts here. A null
    // patience just stops the watching.
    _depletion.Dispose();
    if (patience) {
        _depletion = patience->OnDepletedAsObservable().Subscribe(this, [this] { _isDepleted = true; });
    }
}

void TestPatron::Initialize(const Handle<ILevelSession>& session, const std::vector<Ref<IItemDefinition>>& items) {
    _session = session;
    Decide(items);
}

void TestPatron::Decide(const std::vector<Ref<IItemDefinition>>& items) {
    _decision = New<FixedDecision>(items);
}

void TestPatron::OnFirstFrame() {
    if (const Handle<DropZoneBehaviour> zone = DropZone()) {
        zone->OnReceiveAsDropZoneAsObservable().Subscribe(this, [this](const OnReceiveDropZoneEventData& drop) {
            if (_onDropped) {
                _onDropped(drop);
            }
        });
        zone->OnReceiveAsPlaceTargetAsObservable().Subscribe(this,
                                                             [this](const OnReceivePlaceTargetEventData& placing) {
                                                                 if (_onPlaced) {
                                                                     _onPlaced(placing);
                                                                 }
                                                             });
    }
}

void TestTipper::Describe(TypeBuilder<TestTipper>& type) {
    type.Field<&TestTipper::_percentTip>("percentTip")
        .Field<&TestTipper::_valueTip>("valueTip")
        .Field<&TestTipper::_bonusTip>("bonusTip");
}

} // namespace Quill::Testing
