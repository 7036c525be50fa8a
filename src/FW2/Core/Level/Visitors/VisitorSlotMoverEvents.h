#pragma once

#include "FW2/Core/Level/Visitors/VisitorSlotMover.h"

namespace Quill::FW2 {

/// Holds a visitor's walk in or out until scene wiring lets it go.
class VisitorSlotMoverDelegate final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VisitorSlotMoverDelegate>& type);

    /// Nothing for an object without a mover.
    void HookMovementDelegate(const Handle<Component>& component);
    void HookExitDelegate(const Handle<Component>& component);
    /// A later walk replaces an earlier one.
    bool DeferMove(Action<> moveAction);
    bool DeferExit(Action<> exitAction);
    void ProceedMove();
    void ProceedExit();

private:
    void OnDestroy() override;
    Handle<VisitorSlotMover> FindMover(const Handle<Component>& component);

    OrderedMap<Handle<Component>, Handle<VisitorSlotMover>> _componentCache;
    Event<Handle<VisitorSlotMoverDelegate>> _onExitDeferred;
    Event<Handle<VisitorSlotMoverDelegate>> _onExitContinued;
    Event<Handle<VisitorSlotMoverDelegate>> _onMovementDeferred;
    Event<Handle<VisitorSlotMoverDelegate>> _onMovementContinued;
    Action<> _deferredExit;
    Action<> _deferredMove;
};

/// Passes a mover's announcements on as events of its own, for scene wiring.
class VisitorSlotMoverEvents : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VisitorSlotMoverEvents>& type);

    Handle<FW2::VisitorSlotMover> VisitorSlotMover() const { return _visitorSlotMover; }

    /// The mover on the component's object; nothing when it has none.
    void AttachTo(const Handle<Component>& component);
    void AttachToAndInvokeCurrentPhase(const Handle<Component>& component);
    virtual void AttachTo(const Handle<FW2::VisitorSlotMover>& mover);
    /// Also tells at once of the walk under way, so that a relay attached mid-walk catches up.
    virtual void AttachToAndInvokeCurrentPhase(const Handle<FW2::VisitorSlotMover>& mover);

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override { _visitorSlotMoverDisposables.Clear(); }
    virtual void Observe(const Handle<FW2::VisitorSlotMover>& mover);

private:
    Handle<FW2::VisitorSlotMover> _visitorSlotMover;
    Event<Handle<FW2::VisitorSlotMover>> _onMovementBegan;
    Event<Handle<FW2::VisitorSlotMover>> _onMovementCompleted;
    Event<Handle<FW2::VisitorSlotMover>> _onExitBegan;
    Event<Handle<FW2::VisitorSlotMover>> _onExitCompleted;
    Subscriptions _visitorSlotMoverDisposables;
};

/// The same, with a roamer's legs.
class VisitorSlotRoamerEvents final : public VisitorSlotMoverEvents {
public:
    static void Describe(TypeBuilder<VisitorSlotRoamerEvents>& type);

    using VisitorSlotMoverEvents::AttachToAndInvokeCurrentPhase;
    void AttachToAndInvokeCurrentPhase(const Handle<FW2::VisitorSlotMover>& mover) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Observe(const Handle<FW2::VisitorSlotMover>& mover) override;

private:
    Event<Handle<VisitorSlotRoamer>> _onRoamBegan;
    Event<Handle<VisitorSlotRoamer>> _onRoamCompleted;
    Subscriptions _visitorSlotRoamerDisposables;
};

/// Switches the relay on another object.
class VisitorSlotMoverEventToggle final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VisitorSlotMoverEventToggle>& type);

    using Component::SetEnabled;
    void SetEnabled(const Handle<Component>& component);
    void SetDisabled(const Handle<Component>& component);
};

/// Makes a roamer pause a random while before each leg, on the game's scaled time, so also while the level is paused.
class VisitorSlotRoamerInterval final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<VisitorSlotRoamerInterval>& type);

    /// Always takes the leg.
    bool DeferRoam(Action<> roamAction);
    void ProceedRoam();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ProceedAfter(float seconds);

    Handle<VisitorSlotRoamer> _roamer;
    float _minInterval = 0.0f;
    float _maxInterval = 0.0f;
    Action<> _deferredRoam;
    RoutineHandle _wait;
};

} // namespace Quill::FW2
