#include "FW2/Core/Level/Patrons/PhaseEvents.h"

#include "Engine/Text/Format.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Pests/HittableBehaviour.h"
#include "FW2/Core/Level/Pests/OrderPlacerBehaviour.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Pests/StealerBehaviour.h"
#include "FW2/Core/Level/Visitors/PatronStalkerBehaviour.h"

#include <initializer_list>

namespace Quill::FW2 {

QUILL_REGISTER(PatronMoodEvents, BaseBehaviour);
QUILL_REGISTER(PatronPhaseEvents, BaseBehaviour);
QUILL_REGISTER(PestPhaseEvents, AttachablePhaseEvents<PestBehaviour>);
QUILL_REGISTER(StalkPhaseEvents, AttachablePhaseEvents<PatronStalkerBehaviour>);
QUILL_REGISTER(HittableStalkPhaseEvents, StalkPhaseEvents);
QUILL_REGISTER(HittableEvents, BaseBehaviour);
QUILL_REGISTER(HittableMoverEvents, VisitorSlotMoverEvents);
QUILL_REGISTER(StalkPhaseEventToggle, BaseBehaviour);
QUILL_REGISTER(TheftPhaseEvents, AttachablePhaseEvents<StealerBehaviour>);
QUILL_REGISTER(OrderPhaseEvents, AttachablePhaseEvents<OrderPlacerBehaviour>);
QUILL_REGISTER(TheftPhaseEventToggle, BaseBehaviour);

namespace {

/// Raises the event of `value`'s place in `events`, with `source`.
template <class TValue, class TSource>
void RaiseFor(TValue value, const Handle<TSource>& source,
              std::initializer_list<const Event<Handle<TSource>>*> events) {
    const int index = static_cast<int>(value);
    if (index < 0 || index >= static_cast<int>(events.size())) {
        throw OutOfRangeError(Format("{0} is not a value it knows.", index));
    }
    events.begin()[index]->Raise(source);
}

/// Starts a fresh set of subscriptions.
Subscriptions& Renew(std::optional<Subscriptions>& disposables) {
    disposables.emplace();
    return *disposables;
}

} // namespace

void PatronMoodEvents::Describe(TypeBuilder<PatronMoodEvents>& type) {
    type.Base<BaseBehaviour>()
        .Field<&PatronMoodEvents::_patronBehaviour>("patronBehaviour")
        .Field<&PatronMoodEvents::_happy>("happy")
        .Field<&PatronMoodEvents::_bored>("bored")
        .Field<&PatronMoodEvents::_angry>("angry")
        .Method<&PatronMoodEvents::OnMoodChanged>("OnMoodChanged");
}

void PatronMoodEvents::OnEnable() {
    Subscriptions& disposables = Renew(_disposables);
    if (_patronBehaviour) {
        disposables += _patronBehaviour->OnMoodChangedAsObservable().Subscribe(this, &PatronMoodEvents::OnMoodChanged);
    }
}

void PatronMoodEvents::OnMoodChanged(const Handle<IPatron>& patron) {
    RaiseFor(patron->Mood(), _patronBehaviour, {&_happy, &_bored, &_angry});
}

void PatronPhaseEvents::Describe(TypeBuilder<PatronPhaseEvents>& type) {
    type.Base<BaseBehaviour>()
        .Field<&PatronPhaseEvents::_patronBehaviour>("patronBehaviour")
        .Field<&PatronPhaseEvents::_queued>("queued")
        .Field<&PatronPhaseEvents::_entering>("entering")
        .Field<&PatronPhaseEvents::_waiting>("waiting")
        .Field<&PatronPhaseEvents::_fulfilled>("fulfilled")
        .Field<&PatronPhaseEvents::_unfulfilled>("unfulfilled")
        .Field<&PatronPhaseEvents::_exiting>("exiting")
        .Field<&PatronPhaseEvents::_exited>("exited")
        .Method<&PatronPhaseEvents::OnPhaseChanged>("OnPhaseChanged");
}

void PatronPhaseEvents::OnEnable() {
    Subscriptions& disposables = Renew(_disposables);
    if (_patronBehaviour) {
        disposables +=
            _patronBehaviour->OnPhaseChangedAsObservable().Subscribe(this, &PatronPhaseEvents::OnPhaseChanged);
    }
}

void PatronPhaseEvents::OnPhaseChanged(const Handle<IPatron>& patron) {
    RaiseFor(patron->Phase(), _patronBehaviour,
             {&_queued, &_entering, &_waiting, &_fulfilled, &_unfulfilled, &_exiting, &_exited});
}

void PestPhaseEvents::Describe(TypeBuilder<PestPhaseEvents>& type) {
    type.Base<AttachablePhaseEvents<PestBehaviour>>()
        .Field<&PestPhaseEvents::_pestBehaviour>("pestBehaviour")
        .Field<&PestPhaseEvents::_queued>("queued")
        .Field<&PestPhaseEvents::_assigned>("assigned")
        .Field<&PestPhaseEvents::_invlunerable>("invlunerable")
        .Field<&PestPhaseEvents::_vulnerable>("vulnerable")
        .Field<&PestPhaseEvents::_eliminated>("eliminated")
        .Field<&PestPhaseEvents::_escaped>("escaped")
        .Method<static_cast<void (PestPhaseEvents::*)(const Handle<PestBehaviour>&)>(&PestPhaseEvents::AttachTo)>(
            "AttachTo")
        .Method<static_cast<void (PestPhaseEvents::*)(const Handle<PestBehaviour>&)>(
            &PestPhaseEvents::AttachToAndInvokeCurrentPhase)>("AttachToAndInvokeCurrentPhase")
        .Method<&PestPhaseEvents::OnPhaseChanged>("OnPhaseChanged");
}

void PestPhaseEvents::RelayPhase() {
    OnPhaseChanged(_pestBehaviour);
}

void PestPhaseEvents::OnPhaseChanged(const Handle<IPest>& pest) {
    RaiseFor(pest->Phase(), _pestBehaviour,
             {&_queued, &_assigned, &_invlunerable, &_vulnerable, &_eliminated, &_escaped});
}

void StalkPhaseEvents::Describe(TypeBuilder<StalkPhaseEvents>& type) {
    type.Base<AttachablePhaseEvents<FW2::PatronStalkerBehaviour>>()
        .Field<&StalkPhaseEvents::_patronStalkerBehaviour>("patronStalkerBehaviour")
        .Field<&StalkPhaseEvents::_idle>("idle")
        .Field<&StalkPhaseEvents::_observe>("observe")
        .Field<&StalkPhaseEvents::_target>("target")
        .Field<&StalkPhaseEvents::_stalk>("stalk")
        .Method<static_cast<void (StalkPhaseEvents::*)(const Handle<Component>&)>(&StalkPhaseEvents::AttachTo)>(
            "AttachTo")
        .Method<static_cast<void (StalkPhaseEvents::*)(const Handle<Component>&)>(
            &StalkPhaseEvents::AttachToAndInvokeCurrentPhase)>("AttachToAndInvokeCurrentPhase")
        .Method<&StalkPhaseEvents::OnPhaseChanged>("OnPhaseChanged");
}

void StalkPhaseEvents::RelayPhase() {
    OnPhaseChanged(_patronStalkerBehaviour);
}

void StalkPhaseEvents::OnPhaseChanged(const Handle<IPatronStalker>& stalker) {
    RaiseFor(stalker->Phase(), _patronStalkerBehaviour, {&_idle, &_observe, &_target, &_stalk});
}

void HittableStalkPhaseEvents::Describe(TypeBuilder<HittableStalkPhaseEvents>& type) {
    type.Base<StalkPhaseEvents>()
        .Field<&HittableStalkPhaseEvents::_hitOnIdle>("hitOnIdle")
        .Field<&HittableStalkPhaseEvents::_hitOnObserve>("hitOnObserve")
        .Field<&HittableStalkPhaseEvents::_hitOnTarget>("hitOnTarget")
        .Field<&HittableStalkPhaseEvents::_hitOnStalk>("hitOnStalk")
        .Method<&HittableStalkPhaseEvents::OnHit>("OnHit");
}

void HittableStalkPhaseEvents::OnEnable() {
    AttachablePhaseEvents::OnEnable();
    ObserveHits();
}

void HittableStalkPhaseEvents::OnDisable() {
    AttachablePhaseEvents::OnDisable();
    _onHit.Clear();
}

void HittableStalkPhaseEvents::ObserveHits() {
    _onHit.Clear();
    if (_hittable) {
        _onHit += _hittable->OnHitAsObservable().Subscribe(this, &HittableStalkPhaseEvents::OnHit);
    }
}

void HittableStalkPhaseEvents::AttachTo(const Handle<FW2::PatronStalkerBehaviour>& stalker) {
    AttachablePhaseEvents::AttachTo(stalker);
    if (const Handle<IHittable> hittable = stalker ? stalker->GetComponent<IHittable>() : nullptr) {
        _hittable = hittable;
        ObserveHits();
    }
}

void HittableStalkPhaseEvents::OnHit(const Handle<IHittable>& /*hittable*/) {
    const Handle<FW2::PatronStalkerBehaviour> stalker = PatronStalkerBehaviour();
    if (!stalker) {
        return;
    }
    RaiseFor(stalker->Phase(), stalker, {&_hitOnIdle, &_hitOnObserve, &_hitOnTarget, &_hitOnStalk});
}

void HittableEvents::Describe(TypeBuilder<HittableEvents>& type) {
    type.Base<BaseBehaviour>()
        .Field<&HittableEvents::_hittable>("hittable")
        .Field<&HittableEvents::_onHit>("onHit")
        .Field<&HittableEvents::_onHitLimitReached>("onHitLimitReached")
        .Field<&HittableEvents::_onHittable>("onHittable")
        .Field<&HittableEvents::_onUnhittable>("onUnhittable")
        .Method<static_cast<void (HittableEvents::*)(const Handle<Component>&)>(&HittableEvents::AttachTo)>("AttachTo")
        .Method<static_cast<void (HittableEvents::*)(const Handle<Component>&)>(
            &HittableEvents::AttachToAndInvokeCurrentPhase)>("AttachToAndInvokeCurrentPhase");
}

void HittableEvents::OnEnable() {
    Renew(_disposables);
    if (_hittable) {
        Observe(_hittable);
    }
}

void HittableEvents::Observe(const Handle<HittableBehaviour>& hittable) {
    const auto relay = [this](const Observable<Handle<HittableBehaviour>>& source,
                              const Event<Handle<IHittable>>& target) {
        *_disposables += source.Subscribe(this, [&target](const Handle<HittableBehaviour>& hit) { target.Raise(hit); });
    };
    relay(hittable->OnHitAsObservable(), _onHit);
    relay(hittable->OnHitLimitReachedAsObservable(), _onHitLimitReached);
    relay(hittable->OnHittableAsObservable(), _onHittable);
    relay(hittable->OnUnhittableAsObservable(), _onUnhittable);
}

void HittableEvents::AttachTo(const Handle<Component>& component) {
    if (const Handle<HittableBehaviour> hittable = component ? component->GetComponent<HittableBehaviour>() : nullptr) {
        AttachTo(hittable);
    }
}

void HittableEvents::AttachToAndInvokeCurrentPhase(const Handle<Component>& component) {
    if (const Handle<HittableBehaviour> hittable = component ? component->GetComponent<HittableBehaviour>() : nullptr) {
        AttachToAndInvokeCurrentPhase(hittable);
    }
}

void HittableEvents::AttachTo(const Handle<HittableBehaviour>& hittable) {
    Renew(_disposables);
    _hittable = hittable;
    if (hittable) {
        Observe(hittable);
    }
}

void HittableEvents::AttachToAndInvokeCurrentPhase(const Handle<HittableBehaviour>& hittable) {
    AttachTo(hittable);
    if (!hittable) {
        return;
    }
    if (hittable->IsEnabled()) {
        _onHittable.Raise(hittable);
    } else {
        _onUnhittable.Raise(hittable);
    }
}

void HittableMoverEvents::Describe(TypeBuilder<HittableMoverEvents>& type) {
    type.Base<VisitorSlotMoverEvents>()
        .Field<&HittableMoverEvents::_hitOnMoving>("hitOnMoving")
        .Field<&HittableMoverEvents::_hitOnNotMoving>("hitOnNotMoving")
        .Field<&HittableMoverEvents::_hitLimitOnMoving>("hitLimitOnMoving")
        .Field<&HittableMoverEvents::_hitLimitOnNotMoving>("hitLimitOnNotMoving")
        .Method<&HittableMoverEvents::OnHit>("OnHit")
        .Method<&HittableMoverEvents::OnHitLimit>("OnHitLimit");
}

void HittableMoverEvents::OnEnable() {
    VisitorSlotMoverEvents::OnEnable();
    if (_hittable) {
        Observe(_hittable);
    } else {
        _hittableDisposables.Clear();
    }
}

void HittableMoverEvents::AttachTo(const Handle<FW2::VisitorSlotMover>& mover) {
    VisitorSlotMoverEvents::AttachTo(mover);
    if (const Handle<IHittable> hittable = mover ? mover->GetComponent<IHittable>() : nullptr) {
        _hittable = hittable;
        Observe(hittable);
    }
}

void HittableMoverEvents::Observe(const Handle<IHittable>& hittable) {
    _hittableDisposables.Clear();
    _hittableDisposables += hittable->OnHitAsObservable().Subscribe(this, &HittableMoverEvents::OnHit);
    _hittableDisposables += hittable->OnHitLimitReachedAsObservable().Subscribe(this, &HittableMoverEvents::OnHitLimit);
}

void HittableMoverEvents::OnHit(const Handle<IHittable>& /*hittable*/) {
    if (const Handle<FW2::VisitorSlotMover> mover = VisitorSlotMover()) {
        (mover->IsMoving() ? _hitOnMoving : _hitOnNotMoving).Raise(mover);
    }
}

void HittableMoverEvents::OnHitLimit(const Handle<IHittable>& /*hittable*/) {
    if (const Handle<FW2::VisitorSlotMover> mover = VisitorSlotMover()) {
        (mover->IsMoving() ? _hitLimitOnMoving : _hitLimitOnNotMoving).Raise(mover);
    }
}

void TheftPhaseEvents::Describe(TypeBuilder<TheftPhaseEvents>& type) {
    type.Base<AttachablePhaseEvents<StealerBehaviour>>()
        .Field<&TheftPhaseEvents::_stealerBehaviour>("stealerBehaviour")
        .Field<&TheftPhaseEvents::_idle>("idle")
        .Field<&TheftPhaseEvents::_lurk>("lurk")
        .Field<&TheftPhaseEvents::_sneak>("sneak")
        .Field<&TheftPhaseEvents::_snatch>("snatch")
        .Field<&TheftPhaseEvents::_success>("success")
        .Field<&TheftPhaseEvents::_foiled>("foiled")
        .Field<&TheftPhaseEvents::_fumbled>("fumbled")
        .Field<&TheftPhaseEvents::_onStolenAmount>("onStolenAmount")
        .Field<&TheftPhaseEvents::_onStolenPayments>("onStolenPayments")
        .Field<&TheftPhaseEvents::_onStolenTips>("onStolenTips")
        .Method<static_cast<void (TheftPhaseEvents::*)(const Handle<Component>&)>(&TheftPhaseEvents::AttachTo)>(
            "AttachTo")
        .Method<static_cast<void (TheftPhaseEvents::*)(const Handle<Component>&)>(
            &TheftPhaseEvents::AttachToAndInvokeCurrentPhase)>("AttachToAndInvokeCurrentPhase")
        .Method<&TheftPhaseEvents::OnPhaseChanged>("OnPhaseChanged");
}

void TheftPhaseEvents::RelayPhase() {
    OnPhaseChanged(_stealerBehaviour);
}

void TheftPhaseEvents::OnPhaseChanged(const Handle<StealerBehaviour>& thief) {
    RaiseFor(thief->Phase(), _stealerBehaviour, {&_idle, &_lurk, &_sneak, &_snatch, &_success, &_foiled, &_fumbled});
    if (thief->Phase() != Constants::TheftPhase::Success) {
        return;
    }
    if (const Handle<EarningsStealerBehaviour> earnings = thief.As<EarningsStealerBehaviour>()) {
        _onStolenAmount.Raise(earnings->AmountStolen());
    }
    if (const Handle<PaymentStealerBehaviour> payments = thief.As<PaymentStealerBehaviour>()) {
        _onStolenPayments.Raise(payments->PaymentsStolen());
        _onStolenTips.Raise(payments->TipsStolen());
    }
}

void OrderPhaseEvents::Describe(TypeBuilder<OrderPhaseEvents>& type) {
    type.Base<AttachablePhaseEvents<OrderPlacerBehaviour>>()
        .Field<&OrderPhaseEvents::_orderPlacerBehaviour>("orderPlacerBehaviour")
        .Field<&OrderPhaseEvents::_undecided>("undecided")
        .Field<&OrderPhaseEvents::_decided>("decided")
        .Field<&OrderPhaseEvents::_placed>("placed")
        .Field<&OrderPhaseEvents::_fulfilled>("fulfilled")
        .Method<static_cast<void (OrderPhaseEvents::*)(const Handle<Component>&)>(&OrderPhaseEvents::AttachTo)>(
            "AttachTo")
        .Method<static_cast<void (OrderPhaseEvents::*)(const Handle<Component>&)>(
            &OrderPhaseEvents::AttachToAndInvokeCurrentPhase)>("AttachToAndInvokeCurrentPhase")
        .Method<&OrderPhaseEvents::OnPhaseChanged>("OnPhaseChanged");
}

void OrderPhaseEvents::RelayPhase() {
    OnPhaseChanged(_orderPlacerBehaviour);
}

void OrderPhaseEvents::OnPhaseChanged(const Handle<OrderPlacerBehaviour>& orderPlacer) {
    RaiseFor(orderPlacer->Phase(), _orderPlacerBehaviour, {&_undecided, &_decided, &_placed, &_fulfilled});
}

void TheftPhaseEventToggle::Describe(TypeBuilder<TheftPhaseEventToggle>& type) {
    type.Base<BaseBehaviour>().Method<&TheftPhaseEventToggle::Enable>("Enable").Method<&TheftPhaseEventToggle::Disable>(
        "Disable");
}

void TheftPhaseEventToggle::Enable(const Handle<Component>& component) {
    if (const Handle<TheftPhaseEvents> relay = component ? component->GetComponent<TheftPhaseEvents>() : nullptr) {
        relay->SetEnabled(true);
    }
}

void TheftPhaseEventToggle::Disable(const Handle<Component>& component) {
    if (const Handle<TheftPhaseEvents> relay = component ? component->GetComponent<TheftPhaseEvents>() : nullptr) {
        relay->SetEnabled(false);
    }
}

void StalkPhaseEventToggle::Describe(TypeBuilder<StalkPhaseEventToggle>& type) {
    type.Base<BaseBehaviour>()
        .Method<&StalkPhaseEventToggle::SetEnabled>("SetEnabled")
        .Method<&StalkPhaseEventToggle::SetDisabled>("SetDisabled");
}

void StalkPhaseEventToggle::SetEnabled(const Handle<Component>& component) {
    if (const Handle<StalkPhaseEvents> relay = component ? component->GetComponent<StalkPhaseEvents>() : nullptr) {
        relay->Component::SetEnabled(true);
    }
}

void StalkPhaseEventToggle::SetDisabled(const Handle<Component>& component) {
    if (const Handle<StalkPhaseEvents> relay = component ? component->GetComponent<StalkPhaseEvents>() : nullptr) {
        relay->Component::SetEnabled(false);
    }
}

} // namespace Quill::FW2
