#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/Data/DataDescriptor.h"
#include "FW2/Core/Data/Moddable.h"
#include "FW2/Core/Level/Patrons/PatronIdentifier.h"
#include "FW2/Core/Level/Visitors/WaypointMover.h"
#include "FW2/Core/Mechanics/Abilities/AbilityUserMixIn.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/Modifications/ModifiableMixIn.h"

#include <vector>

namespace Quill::FW2 {

class PatronView;
class VisitorQueueBehaviour;
class VisitorSlotBehaviour;

/// A customer in a running level: it walks in to its slot, orders, waits while its patience runs down, is served or
/// gives up, pays and walks out. Its order, patience, tipper and givers are components beside it that attach
/// themselves to it, and its looks are a view that is loaded for it.
class PatronBehaviour : public DataBehaviour<PatronDefinition, PatronConfig, PatronIdentifier, PatronView>,
                        public ModifiableMixIn<IPatron, IPatronModification>,
                        public AbilityUserMixIn<IPatronPerk, IPatronPerkConfig>,
                        public virtual IPatron,
                        public virtual IModdableWaypointMovable {
public:
    /// The kinds of item that the patron is to order.
    class OrderDecision final : public virtual IOrderDecision {
    public:
        explicit OrderDecision(std::vector<Ref<IItemDefinition>> items) : _items(std::move(items)) {}

        std::vector<Ref<IItemDefinition>> Items() const override { return _items; }

    private:
        std::vector<Ref<IItemDefinition>> _items;
    };

    /// Asks whoever shows the patron leave to go: it is handed the walk out, and answers true when it will run it
    /// itself, later.
    using ExitHook = Function<bool(Action<>)>;

    static void Describe(TypeBuilder<PatronBehaviour>& type);

    // Set-up and identity
    void Initialize(const Handle<ILevelSession>& session,
                    const std::vector<Ref<IItemDefinition>>& decidedItems) override;
    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }
    void Decide(const std::vector<Ref<IItemDefinition>>& items) override;
    Ref<IOrderDecision> Decision() const override { return _decision; }

    /// The one set last; else the one the identifier names, which is then kept.
    Ref<IPatronConfigBridge> Config() const override;
    void SetConfig(const Ref<IPatronConfigBridge>& config) override { _config = config; }
    /// The one set last; else the player's record that the identifier finds, which is then kept.
    Ref<IPatronSaveData> Data() const override;
    void SetData(const Ref<IPatronSaveData>& data) override { _data = data; }
    /// 1 for a patron that the player has no record of.
    int PatronLevel() const override;
    Ref<IPatronDefinitionBridge> FetchExtendedDefinition() const { return FetchDefinition(); }

    Handle<ILevelSession> LevelSession() const override { return _levelSession; }
    bool IsFirstVisit() const override { return _isFirstVisit; }
    void SetIsFirstVisit(bool isFirstVisit) override { _isFirstVisit = isFirstVisit; }
    bool IsNamedByLesson() const override { return _isNamedByLesson; }
    void SetNamedByLesson(bool named) override { _isNamedByLesson = named; }
    Constants::PatronMood Mood() const override { return _mood; }
    Constants::PatronPhase Phase() const override { return _phase; }

    Handle<Engine::Transform> ViewRoot() const { return _viewRoot; }
    Handle<Engine::Transform> PerkRoot() const { return _perkRoot; }
    Handle<IVisitorSlot> Slot() const override;
    Handle<IVisitorQueue> Queue() const override;
    Handle<DropZoneBehaviour> DropZone() const override { return _dropZone; }

    // Attachments. Each replaces the one before; detaching leaves the last one readable.
    Handle<IOrder> Order() const override { return _order; }
    void SetOrder(const Handle<IOrder>& order) override { AttachOrder(order); }
    virtual void AttachOrder(const Handle<IOrder>& order);
    virtual void DetachOrder();
    Handle<IPatience> Patience() const override { return _patience; }
    void SetPatience(const Handle<IPatience>& patience) override { AttachPatience(patience); }
    virtual void AttachPatience(const Handle<IPatience>& patience);
    virtual void DetachPatience();
    Handle<IAffinity> Affinity() const override { return _affinity; }
    virtual void AttachAffinity(const Handle<IAffinity>& affinity) { _affinity = affinity; }
    virtual void DetachAffinity() { _affinity = nullptr; }
    Handle<IPaymentTipper> PaymentTipper() const override { return _paymentTipper; }
    virtual void AttachPaymentTipper(const Handle<IPaymentTipper>& tipper) { _paymentTipper = tipper; }
    virtual void DetachPaymentTipper() { _paymentTipper = nullptr; }
    Handle<IFameGiver> FameGiver() const override { return _fameGiver; }
    virtual void AttachFameGiver(const Handle<IFameGiver>& fameGiver) { _fameGiver = fameGiver; }
    virtual void DetachFameGiver() { _fameGiver = nullptr; }

    // Hooks that others set
    ExitHook ExitDelegate() const { return _exitDelegate; }
    void SetExitDelegate(ExitHook exitDelegate) { _exitDelegate = std::move(exitDelegate); }
    FulfillOrderDelegate TappableFulfillOrderDelegate() const override { return _tappableFulfillOrderDelegate; }
    void SetTappableFulfillOrderDelegate(FulfillOrderDelegate fulfillOrder) override {
        _tappableFulfillOrderDelegate = std::move(fulfillOrder);
    }
    DroppableReceiver ReceiveDroppableItemDelegate() const override { return _receiveDroppableItemDelegate; }
    void SetReceiveDroppableItemDelegate(DroppableReceiver receiver) override {
        _receiveDroppableItemDelegate = std::move(receiver);
    }
    PlaceableReceiver ReceivePlaceableItemDelegate() const override { return _receivePlaceableItemDelegate; }
    void SetReceivePlaceableItemDelegate(PlaceableReceiver receiver) override {
        _receivePlaceableItemDelegate = std::move(receiver);
    }

    // The visit
    void OnQueued(const Handle<IVisitorQueue>& queue) override;
    /// Throws `InvalidOperationError` for a slot that is not a visitor slot behaviour, and then changes nothing.
    void OnAssignedToSlot(const Handle<IVisitorSlot>& slot) override;
    /// Sends out a patron that is walking in or waiting; the others go on as they are.
    void OnLevelEnded() override;
    void PlaceOrder() override;
    void OnOrderFulfilled() override;
    virtual void OnOrderFulfilled(const Handle<IOrder>& order);
    virtual void OnOrderUnfulfilled();
    virtual void OnPatienceUpdated(const Handle<IPatience>& patience);
    virtual void OnPatienceDepleted(const Handle<IPatience>& patience);
    virtual void OnWaypointReached(const IWaypointMovementEvent& e);
    virtual void OnExit();
    virtual void Leave();
    virtual void FulfillOrder();
    virtual void ReceiveDroppableItem(const OnReceiveDropZoneEventData& e);
    virtual void ReceivePlaceableItem(const OnReceivePlaceTargetEventData& e);
    /// Frees its slot and destroys the patron.
    void Destroy();

    // Mood and phase. Each setter does nothing for the value it has, unless forced.
    virtual void SetMood(Constants::PatronMood mood, bool force = false);
    /// By the share of patience left.
    virtual void SetMood(float progress);
    virtual void SetPhase(Constants::PatronPhase phase, bool force = false);

    // Walking
    Handle<Engine::Transform> Transform() const override { return GetTransform(); }
    float MovementSpeed() const override { return _movementSpeed.Value(); }
    Curve MovementCurve() const override;
    void AddMovementSpeedModifier(float modValue) override;
    void AddMovementSpeedMultiplier(float modValue) override;

    // Perks and view
    void InstantiateAbility(const Ref<IPatronPerkConfig>& config) override;
    void OnAbilityInstantiated(const Handle<IPatronPerk>& perk) override;
    virtual void OnAbilityActivated(const Handle<IAbility>& ability);
    void InstantiatePerks();
    void InstantiateView();
    void AssignView(const Handle<PatronView>& view);

    Observable<Handle<IPatron>> OnInitializedAsObservable() const override { return _onInitialized; }
    Observable<Handle<IPatron>> OnMoodChangedAsObservable() const override { return _onMoodChanged; }
    Observable<Handle<IPatron>> OnPhaseChangedAsObservable() const override { return _onPhaseChanged; }
    Observable<Handle<IPatron>> OnViewAssignedAsObservable() const override { return _onViewAssigned; }
    Observable<Handle<IModdableWaypointMovable>> OnMovementSpeedModifiedAsObservable() const override;

protected:
    /// The identifier's; for a patron made from the shared template, whose identifier names nothing, the catalog's
    /// definition of the config that was set.
    Ref<IPatronDefinitionBridge> FetchDefinition() const override;

    void OnAwake() override;
    void OnDestroy() override;

    virtual Routine PlaceOrderRoutine();
    virtual Routine Left();

private:
    Routine ServeAndExitNextFrame();
    void OnMovementSpeedChanged();

    Handle<WaypointMover> _waypointMover;
    Handle<Engine::Transform> _viewRoot;
    Handle<Engine::Transform> _perkRoot;
    Handle<VisitorSlotBehaviour> _slot;
    Handle<VisitorQueueBehaviour> _queue;
    Handle<DropZoneBehaviour> _dropZone;
    Ref<IOrderDecision> _decision;
    Handle<IOrder> _order;
    Handle<IPatience> _patience;
    Handle<IAffinity> _affinity;
    Handle<IPaymentTipper> _paymentTipper;
    Handle<IFameGiver> _fameGiver;
    Constants::PatronMood _mood = Constants::PatronMood::Happy;
    Constants::PatronPhase _phase = Constants::PatronPhase::Queued;
    bool _isFirstVisit = false;
    bool _isNamedByLesson = false;
    Event<Handle<IPatron>> _onInitialized;
    Event<Handle<IPatron>> _onViewAssigned;
    Event<Handle<IPatron>> _onMoodChanged;
    Event<Handle<IPatron>> _onPhaseChanged;
    Event<Handle<IPatron>> _onMovementSpeedModified;
    Event<AssetReference> _onInstantiateView;
    ModdableFloat _movementSpeed = ModdableFloat::Default();
    Subscriptions _patienceDisposables;
    Subscriptions _orderDisposables;
    Subscriptions _moverDisposables;
    Subscriptions _abilityDisposables;
    bool _isInitialized = false;
    mutable Ref<IPatronSaveData> _data;
    Handle<ILevelSession> _levelSession;
    ExitHook _exitDelegate;
    FulfillOrderDelegate _tappableFulfillOrderDelegate;
    DroppableReceiver _receiveDroppableItemDelegate;
    PlaceableReceiver _receivePlaceableItemDelegate;
};

} // namespace Quill::FW2
