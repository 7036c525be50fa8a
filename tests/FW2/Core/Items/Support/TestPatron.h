/*
 * Declares a patron whose state a test sets directly, and a tipper with settable amounts. The
 * patron answers its interface from plain fields; the parts it has no use for return null or empty
 * observables, or do nothing. Of its own observables only the phase change carries events. A
 * tipper and a drop zone are not fields but components looked up on the same object.
 */
#pragma once

#include "FW2/Core/Level/PaymentTippers.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/Modifications/ModifiableMixIn.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"

#include <vector>

namespace Quill::Testing {

using namespace FW2;

/// A patron that a test walks through its phases: it orders what it is given, is served on its drop zone, and calls
/// whoever serves when tapped.
class TestPatron final : public BaseBehaviour,
                         public ModifiableMixIn<IPatron, IPatronModification>,
                         public virtual IPatron {
public:
    // Registers Tapped by name, so that scene data can refer to it.
    static void Describe(TypeBuilder<TestPatron>& type);

    /// Sits down at `slot` and starts to wait, as the level's own patrons do once they have decided.
    void Visit(const Handle<IVisitorSlot>& slot);
    void SetPhase(Constants::PatronPhase phase);
    /// Raised by a tap.
    void Tapped();
    // Stays true once a patience has run out; setting another patience does not reset it.
    bool IsDepleted() const { return _isDepleted; }

    Handle<IVisitorSlot> Slot() const override { return _slot; }
    Handle<IVisitorQueue> Queue() const override { return nullptr; }
    void OnQueued(const Handle<IVisitorQueue>& /*queue*/) override {}
    // Only records the slot. Unlike Visit, it neither tells the slot nor changes the phase.
    void OnAssignedToSlot(const Handle<IVisitorSlot>& slot) override { _slot = slot; }
    void OnLevelEnded() override {}

    Ref<IPatronConfigBridge> Config() const override { return _config; }
    void SetConfig(const Ref<IPatronConfigBridge>& config) override { _config = config; }
    Ref<IPatronSaveData> Data() const override { return _data; }
    void SetData(const Ref<IPatronSaveData>& data) override { _data = data; }
    // Fixed, so a test that depends on changes of mood needs another patron.
    Constants::PatronMood Mood() const override { return Constants::PatronMood::Happy; }
    Constants::PatronPhase Phase() const override { return _phase; }
    Handle<ILevelSession> LevelSession() const override { return _session; }
    bool IsFirstVisit() const override { return true; }
    // Ignored: each visit counts as the first.
    void SetIsFirstVisit(bool /*isFirstVisit*/) override {}
    bool IsNamedByLesson() const override { return _isNamedByLesson; }
    void SetNamedByLesson(bool named) override { _isNamedByLesson = named; }
    int PatronLevel() const override;
    Handle<IPatience> Patience() const override { return _patience; }
    void SetPatience(const Handle<IPatience>& patience) override;
    FulfillOrderDelegate TappableFulfillOrderDelegate() const override { return _fulfillOrder; }
    void SetTappableFulfillOrderDelegate(FulfillOrderDelegate fulfillOrder) override { _fulfillOrder = fulfillOrder; }
    Handle<IAffinity> Affinity() const override { return nullptr; }
    // Looked up on each call, so a TestTipper only has to sit on the same object.
    Handle<IPaymentTipper> PaymentTipper() const override { return GetComponent<IPaymentTipper>(); }
    Handle<IFameGiver> FameGiver() const override { return nullptr; }
    // Having a session is what counts as initialized. The Initialize() without arguments changes
    // nothing, and passing a null session to the other one leaves this false.
    bool IsInitialized() const override { return static_cast<bool>(_session); }
    void Initialize() override {}
    // Stores the session and fixes the order through Decide, but leaves the phase alone.
    void Initialize(const Handle<ILevelSession>& session, const std::vector<Ref<IItemDefinition>>& items) override;

    // Null until Decide or the Initialize with items has run. Each later Decide replaces the whole
    // decision rather than adding to it.
    Ref<IOrderDecision> Decision() const override { return _decision; }
    Handle<IOrder> Order() const override { return _order; }
    void SetOrder(const Handle<IOrder>& order) override { _order = order; }
    Handle<DropZoneBehaviour> DropZone() const override { return GetComponent<DropZoneBehaviour>(); }
    DroppableReceiver ReceiveDroppableItemDelegate() const override { return _onDropped; }
    // May be set before or after the first frame, since the drop handler reads the delegate anew
    // for each drop. An empty delegate makes drops go unnoticed.
    void SetReceiveDroppableItemDelegate(DroppableReceiver receiver) override { _onDropped = receiver; }
    PlaceableReceiver ReceivePlaceableItemDelegate() const override { return _onPlaced; }
    void SetReceivePlaceableItemDelegate(PlaceableReceiver receiver) override { _onPlaced = receiver; }
    void Decide(const std::vector<Ref<IItemDefinition>>& items) override;
    // Creates no order: Order() stays null until a test calls SetOrder.
    void PlaceOrder() override {}
    void OnOrderFulfilled() override {}

    // The list is never filled, as InstantiateAbility ignores its config. The returned reference
    // is valid only as long as the patron lives.
    const std::vector<Handle<IPatronPerk>>& Abilities() const override { return _perks; }
    void InstantiateAbility(const Ref<IPatronPerkConfig>& /*config*/) override {}
    void OnAbilityInstantiated(const Handle<IPatronPerk>& /*ability*/) override {}
    Observable<Handle<IPatronPerk>> OnAbilityInstantiatedAsObservable() const override { return {}; }

    Observable<Handle<IPatron>> OnInitializedAsObservable() const override { return {}; }
    Observable<Handle<IPatron>> OnMoodChangedAsObservable() const override { return {}; }
    Observable<Handle<IPatron>> OnPhaseChangedAsObservable() const override { return _onPhaseChanged; }
    Observable<Handle<IPatron>> OnViewAssignedAsObservable() const override { return {}; }

private:
    // Subscribes to the drop zone, if there is one. Until this has run, drops and placed items do
    // not reach the delegates.
    void OnFirstFrame() override;

    Ref<IPatronConfigBridge> _config;
    Ref<IPatronSaveData> _data;
    Handle<ILevelSession> _session;
    Handle<IVisitorSlot> _slot;
    Handle<IOrder> _order;
    Handle<IPatience> _patience;
    Ref<IOrderDecision> _decision;
    // A new patron is Queued, so Visit takes it from Queued through Entering to Waiting, raising
    // the event twice.
    Constants::PatronPhase _phase = Constants::PatronPhase::Queued;
    FulfillOrderDelegate _fulfillOrder;
    DroppableReceiver _onDropped;
    PlaceableReceiver _onPlaced;
    std::vector<Handle<IPatronPerk>> _perks;
    Event<Handle<IPatron>> _onPhaseChanged;
    // Kept so that SetPatience can end the old watch before starting the next.
    Subscription _depletion;
    bool _isDepleted = false;
    bool _isNamedByLesson = false;
};

/// Tips a fixed amount and a fixed bonus.
class TestTipper final : public BaseBehaviour, public virtual IPaymentTipper, public virtual IBonusTipper {
public:
    // Gives the three amounts names, so that scene data can set them as well as SetTips.
    static void Describe(TypeBuilder<TestTipper>& type);

    void SetTips(float percentTip, float valueTip, float bonusTip) {
        _percentTip = percentTip;
        _valueTip = valueTip;
        _bonusTip = bonusTip;
    }

    // Both amounts are floats, so swapping them would still compile. The type needs its namespace
    // because PaymentTip alone names this method inside the class.
    FW2::PaymentTip PaymentTip() const override { return {_percentTip, _valueTip}; }
    float BonusTip() const override { return _bonusTip; }

private:
    float _percentTip = 0.0f;
    float _valueTip = 0.0f;
    float _bonusTip = 0.0f;
};

} // namespace Quill::Testing
