/*
 * Fake visitors for tests of code that queues, seats and walks them, without the game's own pests
 * and patrons. The base holds slot, queue and movement values and logs what it is told as text;
 * the pest and the patron inherit that and answer their wider interfaces with fixed values, empty
 * bodies and a few fields a test can set. Interfaces are inherited virtually, so where two virtual
 * paths lead to the same one there is a single copy, served by the base's overrides. The order
 * placer stands apart from them and records the item lists it is handed.
 */
#pragma once

#include "FW2/Core/Level/Visitors/WaypointMover.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/IPest.h"
#include "FW2/Core/Mechanics/Modifications/ModifiableMixIn.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::Testing {

using namespace FW2;

/// A visitor that only remembers what it was told, and walks at the speed it is given.
class FakeVisitor : public BaseBehaviour, public virtual IVisitor, public virtual IModdableWaypointMovable {
public:
    static void Describe(TypeBuilder<FakeVisitor>& type);

    Handle<IVisitorSlot> Slot() const override { return _slot; }
    Handle<IVisitorQueue> Queue() const override { return _queue; }
    void OnQueued(const Handle<IVisitorQueue>& queue) override;
    void OnAssignedToSlot(const Handle<IVisitorSlot>& slot) override;
    // Only logs the call. The slot and the queue stay as they were, so a test can still read them
    // after the level has ended.
    void OnLevelEnded() override { _calls.push_back("ended"); }

    Handle<Engine::Transform> Transform() const override { return GetTransform(); }
    float MovementSpeed() const override { return _movementSpeed; }
    Curve MovementCurve() const override { return _movementCurve; }
    // Changes the curve without touching the speed event, so a walk under way is not told of it.
    // Tests set the curve first and start the walk afterwards.
    void SetMovementCurve(Curve curve) { _movementCurve = std::move(curve); }
    // The amount is added to the speed, and a negative one slows it: a speed of 1 given +1 and
    // then +2 becomes 4, and a speed of 2 given -2 becomes 0, which makes a walk without duration.
    // A slot mover that is walking takes the change as a reason to restart its walk.
    void AddMovementSpeedModifier(float modValue) override;
    void AddMovementSpeedMultiplier(float modValue) override;
    // Hands out the subscribing side of a private event, so listeners can follow speed changes but
    // raising them stays with this class.
    Observable<Handle<IModdableWaypointMovable>> OnMovementSpeedModifiedAsObservable() const override {
        return _onSpeedModified;
    }

    /// "queued Queue", "assigned Slot", "ended".
    std::vector<std::string> TakeCalls() { return std::exchange(_calls, {}); }

private:
    Handle<IVisitorSlot> _slot;
    Handle<IVisitorQueue> _queue;
    // Scenes replace this 1 through their movementSpeed key. What the number means depends on the
    // mover's movement: with WaypointDurationMovement a speed of 2 is a walk of 2 seconds whatever
    // the distance, with WaypointSpeedMovement it covers 6 units in 3 seconds.
    float _movementSpeed = 1.0f;
    Curve _movementCurve;
    Event<Handle<IModdableWaypointMovable>> _onSpeedModified;
    // Holds the calls in the order they came. TakeCalls swaps in an empty list, so each reading
    // shows only what happened since the reading before.
    std::vector<std::string> _calls;
};

/// A pest with nothing to it but whether it stands by a slot without occupying it.
class FakePest final : public FakeVisitor, public virtual IPest {
public:
    static void Describe(TypeBuilder<FakePest>& type);

    Ref<IPestConfigBridge> Config() const override { return _config; }
    void SetConfig(const Ref<IPestConfigBridge>& config) override { _config = config; }
    // Fixed, so code that waits for a pest to change phase cannot be driven with this fake.
    Constants::PestPhase Phase() const override { return Constants::PestPhase::Queued; }
    Handle<ILevelSession> LevelSession() const override { return _session; }
    // Derived from the session handle and not from a flag of its own. The overload of Initialize
    // without a context is empty and so does not make the pest initialized.
    bool IsInitialized() const override { return _session != nullptr; }
    void Initialize() override {}
    void Initialize(const Ref<IPestInitializationContext>& context) override;
    Handle<IVisitorQueue> PreferredQueue() const override { return _preferredQueue; }
    Handle<IVisitorSlot> PreferredSlot() const override { return _preferredSlot; }
    void OnEliminated() override {}
    void OnEscaped() override {}
    bool IsUnbound() const override { return _isUnbound; }
    void SetIsUnbound(bool isUnbound) { _isUnbound = isUnbound; }

    // The interface returns a reference, so a member has to back it. The list stays empty under
    // the ability calls below, since their bodies do nothing.
    const std::vector<Handle<IPestEffect>>& Abilities() const override { return _abilities; }
    void InstantiateAbility(const Ref<IPestEffectConfig>& /*config*/) override {}
    void OnAbilityInstantiated(const Handle<IPestEffect>& /*ability*/) override {}
    Observable<Handle<IPestEffect>> OnAbilityInstantiatedAsObservable() const override { return {}; }
    const std::vector<Ref<IPestModification>>& Modifications() const override { return _modifications; }
    void AddModificationAgainst(const std::type_info& /*rivalType*/,
                                const Ref<IPestModification>& modification) override;
    void RemoveModification(const Ref<IPestModification>& modification) override;
    Observable<Ref<IPestModification>> OnModificationAddedAsObservable() const override { return {}; }
    Observable<Ref<IPestModification>> OnModificationRemovedAsObservable() const override { return {}; }

    // No event of this class lies behind this or the two after it. A test learns of initialization
    // by asking IsInitialized(), not by subscribing.
    Observable<Handle<IPest>> OnInitializedAsObservable() const override { return {}; }
    Observable<Handle<IPest>> OnPhaseChangedAsObservable() const override { return {}; }
    Observable<Handle<IPest>> OnViewAssignedAsObservable() const override { return {}; }

private:
    bool _isUnbound = false;
    Ref<IPestConfigBridge> _config;
    Handle<ILevelSession> _session;
    Handle<IVisitorQueue> _preferredQueue;
    Handle<IVisitorSlot> _preferredSlot;
    std::vector<Handle<IPestEffect>> _abilities;
    std::vector<Ref<IPestModification>> _modifications;
};

/// A patron whose phase a test sets.
class FakePatron final : public FakeVisitor,
                         public ModifiableMixIn<IPatron, IPatronModification>,
                         public virtual IPatron {
public:
    static void Describe(TypeBuilder<FakePatron>& type);
    /// How many are awake and not yet destroyed.
    static int LiveCount();

    Ref<IPatronConfigBridge> Config() const override { return _config; }
    void SetConfig(const Ref<IPatronConfigBridge>& config) override { _config = config; }
    Ref<IPatronSaveData> Data() const override { return _data; }
    void SetData(const Ref<IPatronSaveData>& data) override { _data = data; }
    // Fixed like the first-visit answer and the level below, so results that depend on them do not
    // vary between tests.
    Constants::PatronMood Mood() const override { return Constants::PatronMood::Happy; }
    Constants::PatronPhase Phase() const override { return _phase; }
    void SetPhase(Constants::PatronPhase phase);
    Handle<ILevelSession> LevelSession() const override { return _session; }
    bool IsFirstVisit() const override { return false; }
    void SetIsFirstVisit(bool /*isFirstVisit*/) override {}
    bool IsNamedByLesson() const override { return _isNamedByLesson; }
    void SetNamedByLesson(bool named) override { _isNamedByLesson = named; }
    int PatronLevel() const override { return 1; }
    // Null even when a patience component sits on the same object, and the setter drops what it
    // gets. SlotCompanionTest relies on this pair: the hearts there still find Ada's
    // PatienceBehaviour, so they cannot have got it from here.
    Handle<IPatience> Patience() const override { return nullptr; }
    void SetPatience(const Handle<IPatience>& /*patience*/) override {}
    FulfillOrderDelegate TappableFulfillOrderDelegate() const override { return {}; }
    void SetTappableFulfillOrderDelegate(FulfillOrderDelegate /*fulfillOrder*/) override {}
    Handle<IAffinity> Affinity() const override { return nullptr; }
    Handle<IPaymentTipper> PaymentTipper() const override { return nullptr; }
    Handle<IFameGiver> FameGiver() const override { return nullptr; }
    // Unlike the pest's, this is a flag of its own, so the plain Initialize() is enough to set it
    // and needs no session.
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    void Initialize(const Handle<ILevelSession>& session, const std::vector<Ref<IItemDefinition>>& items) override;
    const std::vector<Ref<IItemDefinition>>& DecidedItems() const { return _decidedItems; }

    Ref<IOrderDecision> Decision() const override { return nullptr; }
    Handle<IOrder> Order() const override { return _order; }
    // Really stored, unlike most setters here, because a slot links the order of its occupant to
    // its bubble.
    void SetOrder(const Handle<IOrder>& order) override { _order = order; }
    Handle<DropZoneBehaviour> DropZone() const override { return nullptr; }
    // The getters give empty delegates and the setters drop theirs, so a caller that sets a
    // receiver and reads it back does not get its own.
    DroppableReceiver ReceiveDroppableItemDelegate() const override { return {}; }
    void SetReceiveDroppableItemDelegate(DroppableReceiver /*receiver*/) override {}
    PlaceableReceiver ReceivePlaceableItemDelegate() const override { return {}; }
    void SetReceivePlaceableItemDelegate(PlaceableReceiver /*receiver*/) override {}
    // Discards the items and leaves DecidedItems() as it was. FakeOrderPlacer is the fake that
    // records them.
    void Decide(const std::vector<Ref<IItemDefinition>>& /*items*/) override {}
    void PlaceOrder() override {}
    void OnOrderFulfilled() override {}

    const std::vector<Handle<IPatronPerk>>& Abilities() const override { return _perks; }
    void InstantiateAbility(const Ref<IPatronPerkConfig>& /*config*/) override {}
    void OnAbilityInstantiated(const Handle<IPatronPerk>& /*ability*/) override {}
    Observable<Handle<IPatronPerk>> OnAbilityInstantiatedAsObservable() const override { return {}; }

    Observable<Handle<IPatron>> OnInitializedAsObservable() const override { return {}; }
    Observable<Handle<IPatron>> OnMoodChangedAsObservable() const override { return {}; }
    // The one patron event with a field behind it. Subscribers can hear of a phase, but not of
    // mood, initialization, abilities or an assigned view.
    Observable<Handle<IPatron>> OnPhaseChangedAsObservable() const override { return _onPhaseChanged; }
    Observable<Handle<IPatron>> OnViewAssignedAsObservable() const override { return {}; }

private:
    // These two keep LiveCount() and have to stay a pair: a patron counts from waking until it is
    // destroyed. The count is static, so one left unbalanced would carry over into later tests of
    // the same process.
    void OnAwake() override;
    void OnDestroy() override;

    Ref<IPatronConfigBridge> _config;
    Ref<IPatronSaveData> _data;
    Handle<ILevelSession> _session;
    Handle<IOrder> _order;
    Constants::PatronPhase _phase = Constants::PatronPhase::Queued;
    bool _isNamedByLesson = false;
    bool _isInitialized = false;
    std::vector<Ref<IItemDefinition>> _decidedItems;
    std::vector<Handle<IPatronPerk>> _perks;
    Event<Handle<IPatron>> _onPhaseChanged;
};

/// An order placer that only remembers what it decided, for pests that order.
class FakeOrderPlacer final : public BaseBehaviour, public virtual IOrderPlacer {
public:
    Ref<IOrderDecision> Decision() const override { return nullptr; }
    Handle<IOrder> Order() const override { return nullptr; }
    void SetOrder(const Handle<IOrder>& /*order*/) override {}
    Handle<DropZoneBehaviour> DropZone() const override { return nullptr; }
    DroppableReceiver ReceiveDroppableItemDelegate() const override { return {}; }
    void SetReceiveDroppableItemDelegate(DroppableReceiver /*receiver*/) override {}
    PlaceableReceiver ReceivePlaceableItemDelegate() const override { return {}; }
    void SetReceivePlaceableItemDelegate(PlaceableReceiver /*receiver*/) override {}
    // Copies the list as a new entry, in call order. An empty list is recorded too, so the number
    // of entries is the number of calls.
    void Decide(const std::vector<Ref<IItemDefinition>>& items) override { decisions.push_back(items); }
    void PlaceOrder() override {}
    void OnOrderFulfilled() override {}

    // Read directly and not emptied by reading, unlike the log of FakeVisitor, so it covers the
    // object's whole life.
    std::vector<std::vector<Ref<IItemDefinition>>> decisions;
};

} // namespace Quill::Testing
