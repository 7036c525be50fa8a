/*
 * Companions that let other components hold, hear and pace the walks of a mover. The delegate and
 * the interval hand a mover a function that keeps the walk as an action and returns true, then run
 * that action when told to or when a wait is over. The relays subscribe to a mover's events and
 * raise their own in turn, and the toggle switches such a relay on or off. Whoever hooks a mover
 * names itself as owner and, when it goes or is disabled, unhooks only what is still its own.
 */
#include "FW2/Core/Level/Visitors/VisitorSlotMoverEvents.h"

#include "Engine/Core/Random.h"

namespace Quill::FW2 {

QUILL_REGISTER(VisitorSlotMoverDelegate, BaseBehaviour);
QUILL_REGISTER(VisitorSlotMoverEvents, BaseBehaviour);
QUILL_REGISTER(VisitorSlotRoamerEvents, VisitorSlotMoverEvents);
QUILL_REGISTER(VisitorSlotMoverEventToggle, BaseBehaviour);
QUILL_REGISTER(VisitorSlotRoamerInterval, BaseBehaviour);

void VisitorSlotMoverDelegate::Describe(TypeBuilder<VisitorSlotMoverDelegate>& type) {
    type.Field<&VisitorSlotMoverDelegate::_onExitDeferred>("onExitDeferred")
        .Field<&VisitorSlotMoverDelegate::_onExitContinued>("onExitContinued")
        .Field<&VisitorSlotMoverDelegate::_onMovementDeferred>("onMovementDeferred")
        .Field<&VisitorSlotMoverDelegate::_onMovementContinued>("onMovementContinued")
        .Method<&VisitorSlotMoverDelegate::HookMovementDelegate>("HookMovementDelegate")
        .Method<&VisitorSlotMoverDelegate::HookExitDelegate>("HookExitDelegate")
        .Method<&VisitorSlotMoverDelegate::ProceedMove>("ProceedMove")
        .Method<&VisitorSlotMoverDelegate::ProceedExit>("ProceedExit");
}

void VisitorSlotMoverDelegate::HookMovementDelegate(const Handle<Component>& component) {
    if (const Handle<VisitorSlotMover> mover = FindMover(component)) {
        // The function refers to this component directly, so it must not outlive it. Naming this
        // as owner is what lets OnDestroy find the hook and take it back.
        mover->SetMovementDelegate([this](Action<> move) { return DeferMove(std::move(move)); }, this);
    }
}

void VisitorSlotMoverDelegate::HookExitDelegate(const Handle<Component>& component) {
    if (const Handle<VisitorSlotMover> mover = FindMover(component)) {
        mover->SetExitDelegate([this](Action<> exit) { return DeferExit(std::move(exit)); }, this);
    }
}

// The walk is stored before the event is raised, so a listener may call ProceedMove straight away.
// Returning true tells the mover not to start the walk itself.
bool VisitorSlotMoverDelegate::DeferMove(Action<> moveAction) {
    _deferredMove = std::move(moveAction);
    _onMovementDeferred.Raise(this);
    return true;
}

bool VisitorSlotMoverDelegate::DeferExit(Action<> exitAction) {
    _deferredExit = std::move(exitAction);
    _onExitDeferred.Raise(this);
    return true;
}

// The stored walk is taken out before it runs, so a second call does nothing, and a walk deferred
// while this one runs is kept for the next call. The event follows whether or not the mover could
// start walking.
void VisitorSlotMoverDelegate::ProceedMove() {
    if (const Action<> move = std::exchange(_deferredMove, nullptr)) {
        move();
        _onMovementContinued.Raise(this);
    }
}

void VisitorSlotMoverDelegate::ProceedExit() {
    if (const Action<> exit = std::exchange(_deferredExit, nullptr)) {
        exit();
        _onExitContinued.Raise(this);
    }
}

// Goes through the movers that were found for hooking. Another component may have hooked one
// since, and the owner test leaves that hook in place.
void VisitorSlotMoverDelegate::OnDestroy() {
    for (const auto& [component, mover] : _componentCache) {
        if (!mover) {
            continue;
        }
        if (mover->MovementDelegateOwner() == this) {
            mover->SetMovementDelegate(nullptr);
        }
        if (mover->ExitDelegateOwner() == this) {
            mover->SetExitDelegate(nullptr);
        }
    }
}

// Remembers only movers that were found, so a component without one is searched again next time.
// The cache is also the list that OnDestroy works through, so a hooked mover has to be in it.
Handle<VisitorSlotMover> VisitorSlotMoverDelegate::FindMover(const Handle<Component>& component) {
    if (!component) {
        return nullptr;
    }
    Handle<VisitorSlotMover> mover = _componentCache.GetOrDefault(component);
    if (!mover) {
        mover = component->GetComponent<VisitorSlotMover>();
    }
    if (mover) {
        _componentCache[component] = mover;
    }
    return mover;
}

// The attach methods have overloads for a component and for a mover; the lambdas pick the
// component form by name of its parameter type.
void VisitorSlotMoverEvents::Describe(TypeBuilder<VisitorSlotMoverEvents>& type) {
    type.Field<&VisitorSlotMoverEvents::_visitorSlotMover>("visitorSlotMover")
        .Field<&VisitorSlotMoverEvents::_onMovementBegan>("onMovementBegan")
        .Field<&VisitorSlotMoverEvents::_onMovementCompleted>("onMovementCompleted")
        .Field<&VisitorSlotMoverEvents::_onExitBegan>("onExitBegan")
        .Field<&VisitorSlotMoverEvents::_onExitCompleted>("onExitCompleted")
        .Method<[](VisitorSlotMoverEvents& relay, Handle<Component> component) { relay.AttachTo(component); }>(
            "AttachTo")
        .Method<[](VisitorSlotMoverEvents& relay, Handle<Component> component) {
            relay.AttachToAndInvokeCurrentPhase(component);
        }>("AttachToAndInvokeCurrentPhase");
}

void VisitorSlotMoverEvents::AttachTo(const Handle<Component>& component) {
    // The type is written with its namespace because this class has a method called
    // VisitorSlotMover, which hides the plain name. The call below picks the overload for a mover
    // and so does not call itself.
    if (const Handle<FW2::VisitorSlotMover> mover =
            component ? component->GetComponent<FW2::VisitorSlotMover>() : nullptr) {
        AttachTo(mover);
    }
}

void VisitorSlotMoverEvents::AttachToAndInvokeCurrentPhase(const Handle<Component>& component) {
    if (const Handle<FW2::VisitorSlotMover> mover =
            component ? component->GetComponent<FW2::VisitorSlotMover>() : nullptr) {
        AttachToAndInvokeCurrentPhase(mover);
    }
}

// Drops the earlier mover's subscriptions first, or its events would still come through. The mover
// must not be null, since Observe uses it unchecked.
void VisitorSlotMoverEvents::AttachTo(const Handle<FW2::VisitorSlotMover>& mover) {
    _visitorSlotMoverDisposables.Clear();
    _visitorSlotMover = mover;
    Observe(mover);
}

void VisitorSlotMoverEvents::AttachToAndInvokeCurrentPhase(const Handle<FW2::VisitorSlotMover>& mover) {
    AttachTo(mover);
    // The mover lowers one flag when it raises the other, so at most one of the two beginnings is
    // told.
    if (mover->IsMoving()) {
        _onMovementBegan.Raise(mover);
    } else if (mover->IsExiting()) {
        _onExitBegan.Raise(mover);
    }
}

// Runs the search only when no mover is set yet, so one that was wired or attached earlier is
// kept.
void VisitorSlotMoverEvents::OnAwake() {
    // A relay is put beside the mover that it serves.
    if (!_visitorSlotMover) {
        _visitorSlotMover = GetComponent<FW2::VisitorSlotMover>();
    }
}

void VisitorSlotMoverEvents::OnEnable() {
    // AttachTo subscribes even while this relay is disabled. Without clearing first, enabling it
    // would subscribe a second time and pass each event on twice.
    _visitorSlotMoverDisposables.Clear();
    if (_visitorSlotMover) {
        Observe(_visitorSlotMover);
    }
}

// Both AttachTo and OnEnable come through here, so an override that adds subscriptions covers both
// ways in.
void VisitorSlotMoverEvents::Observe(const Handle<FW2::VisitorSlotMover>& mover) {
    // The handler refers to one of this relay's event fields, not to a local, so it stays valid
    // after Observe returns and for as long as the relay lives.
    const auto relay = [this](const Observable<Handle<FW2::VisitorSlotMover>>& source,
                              const Event<Handle<FW2::VisitorSlotMover>>& target) {
        _visitorSlotMoverDisposables +=
            source.Subscribe(this, [&target](const Handle<FW2::VisitorSlotMover>& moving) { target.Raise(moving); });
    };
    relay(mover->OnMovementBeganAsObservable(), _onMovementBegan);
    relay(mover->OnMovementCompletedAsObservable(), _onMovementCompleted);
    relay(mover->OnExitBeganAsObservable(), _onExitBegan);
    relay(mover->OnExitCompletedAsObservable(), _onExitCompleted);
}

void VisitorSlotRoamerEvents::Describe(TypeBuilder<VisitorSlotRoamerEvents>& type) {
    type.Field<&VisitorSlotRoamerEvents::_onRoamBegan>("onRoamBegan")
        .Field<&VisitorSlotRoamerEvents::_onRoamCompleted>("onRoamCompleted");
}

// The base call attaches and tells of a walk in or out; a leg is told here because only a roamer
// has one. For a plain mover the cast gives null and nothing is added.
void VisitorSlotRoamerEvents::AttachToAndInvokeCurrentPhase(const Handle<FW2::VisitorSlotMover>& mover) {
    VisitorSlotMoverEvents::AttachToAndInvokeCurrentPhase(mover);
    const Handle<VisitorSlotRoamer> roamer = mover.As<VisitorSlotRoamer>();
    if (roamer && roamer->IsRoaming()) {
        _onRoamBegan.Raise(roamer);
    }
}

void VisitorSlotRoamerEvents::OnEnable() {
    // Cleared here as well as in Observe, because the base method calls Observe only when a mover
    // is set. That call reaches the override below, which subscribes to the legs again.
    _visitorSlotRoamerDisposables.Clear();
    VisitorSlotMoverEvents::OnEnable();
}

void VisitorSlotRoamerEvents::OnDisable() {
    _visitorSlotRoamerDisposables.Clear();
    VisitorSlotMoverEvents::OnDisable();
}

void VisitorSlotRoamerEvents::Observe(const Handle<FW2::VisitorSlotMover>& mover) {
    VisitorSlotMoverEvents::Observe(mover);
    // Attaching to another roamer stops relaying the earlier one's legs.
    _visitorSlotRoamerDisposables.Clear();
    const Handle<VisitorSlotRoamer> roamer = mover.As<VisitorSlotRoamer>();
    // A plain mover has no legs, so only the four base events are relayed.
    if (!roamer) {
        return;
    }
    _visitorSlotRoamerDisposables += roamer->OnRoamBeganAsObservable().Subscribe(
        this, [this](const Handle<VisitorSlotRoamer>& roaming) { _onRoamBegan.Raise(roaming); });
    _visitorSlotRoamerDisposables += roamer->OnRoamCompletedAsObservable().Subscribe(
        this, [this](const Handle<VisitorSlotRoamer>& roaming) { _onRoamCompleted.Raise(roaming); });
}

void VisitorSlotMoverEventToggle::Describe(TypeBuilder<VisitorSlotMoverEventToggle>& type) {
    type.Method<[](VisitorSlotMoverEventToggle& toggle, Handle<Component> component) { toggle.SetEnabled(component); }>(
            "SetEnabled")
        .Method<&VisitorSlotMoverEventToggle::SetDisabled>("SetDisabled");
}

// Looks for the relay on the given component's object; a null component or an object without a
// relay is passed over. The parameter type keeps this overload apart from the inherited one that
// takes a bool.
void VisitorSlotMoverEventToggle::SetEnabled(const Handle<Component>& component) {
    if (const Handle<VisitorSlotMoverEvents> relay =
            component ? component->GetComponent<VisitorSlotMoverEvents>() : nullptr) {
        relay->SetEnabled(true);
    }
}

void VisitorSlotMoverEventToggle::SetDisabled(const Handle<Component>& component) {
    if (const Handle<VisitorSlotMoverEvents> relay =
            component ? component->GetComponent<VisitorSlotMoverEvents>() : nullptr) {
        relay->SetEnabled(false);
    }
}

void VisitorSlotRoamerInterval::Describe(TypeBuilder<VisitorSlotRoamerInterval>& type) {
    type.Field<&VisitorSlotRoamerInterval::_roamer>("roamer")
        .Field<&VisitorSlotRoamerInterval::_minInterval>("minInterval")
        .Field<&VisitorSlotRoamerInterval::_maxInterval>("maxInterval")
        .Method<&VisitorSlotRoamerInterval::ProceedRoam>("ProceedRoam");
}

// With both bounds at their default of 0 the delay is 0, so the leg runs inside this call. The
// answer is true even then, as false would make the roamer run it again.
bool VisitorSlotRoamerInterval::DeferRoam(Action<> roamAction) {
    _deferredRoam = std::move(roamAction);
    // Ends the wait of the leg just replaced. If that one had 5 seconds to wait and 4 were over,
    // its timer would otherwise let the new leg go after 1.
    _wait.Stop();
    const float delay = Random::Shared().Range(_minInterval, _maxInterval);
    if (delay > 0.0f) {
        _wait = StartRoutine(ProceedAfter(delay));
    } else {
        ProceedRoam();
    }
    return true;
}

// Called by the timer or earlier by scene wiring. After an early call the timer finds nothing left
// to run, and a leg deferred in between has already stopped it.
void VisitorSlotRoamerInterval::ProceedRoam() {
    if (const Action<> roam = std::exchange(_deferredRoam, nullptr)) {
        roam();
    }
}

// Takes the place of whatever roam delegate the roamer had before; the earlier one is not put back
// on disabling.
void VisitorSlotRoamerInterval::OnEnable() {
    if (_roamer) {
        _roamer->SetRoamDelegate([this](Action<> roam) { return DeferRoam(std::move(roam)); }, this);
    }
}

void VisitorSlotRoamerInterval::OnDisable() {
    // Another component may have set its own delegate in the meantime, and that one is left alone.
    if (_roamer && _roamer->RoamDelegateOwner() == this) {
        _roamer->SetRoamDelegate(nullptr);
    }
}

Routine VisitorSlotRoamerInterval::ProceedAfter(float seconds) {
    co_await WaitSeconds(seconds);
    ProceedRoam();
}

} // namespace Quill::FW2
