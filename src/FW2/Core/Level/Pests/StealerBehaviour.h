#pragma once

#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Data/Moddable.h"
#include "FW2/Core/InLevel/Fwd.h"
#include "FW2/Core/Level/Pests/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::FW2 {

/// A pest's theft, in phases. The level's earnings change only through what content binds to its phase changes.
class StealerBehaviour : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StealerBehaviour>& type);

    virtual Constants::TheftPhase Phase() const { return _phase; }
    virtual Observable<Handle<StealerBehaviour>> OnPhaseChangedAsObservable() const { return _onPhaseChanged; }
    /// Nothing when it is the phase already, unless forced.
    virtual void SetPhase(Constants::TheftPhase phase, bool force = false);
    /// Stops what it is doing without changing its phase.
    virtual void StopStealerBehaviour() {}

private:
    Constants::TheftPhase _phase = Constants::TheftPhase::Idle;
    Event<Handle<StealerBehaviour>> _onPhaseChanged;
};

/// A stealer that times its phases on the level's action clock, so that they pause and speed up with the level.
class TimedStealerBehaviour : public StealerBehaviour {
public:
    static void Describe(TypeBuilder<TimedStealerBehaviour>& type);

    Handle<ILevelSession> Session() const { return _session; }
    /// Its phase timer follows that level's action clock from now on.
    void SetSession(const Handle<ILevelSession>& session);

    float SnatchDuration() const { return _snatchDuration.Value(); }
    void SetSnatchDuration(float duration) { _snatchDuration.SetValue(duration); }
    virtual void AddSnatchDurationModifier(float modValue);
    virtual void AddSnatchDurationMultiplier(float modValue);
    virtual void AddSnatchDurationBaseMultiplier(float modValue);

    void StopStealerBehaviour() override;

protected:
    void OnDestroy() override { _onTimerComplete.Dispose(); }

    /// Runs the timer afresh for that long, and then calls `onComplete`.
    void StartTimer(float duration, Action<> onComplete);
    void StopTimer();
    /// The running timer takes a changed length at once in that phase.
    void ApplyDuration(Constants::TheftPhase phase, float duration);
    /// Whether the running snatch takes a changed snatch length.
    virtual bool SnatchDurationApplies() const { return true; }

    Handle<ProgressTimerBehaviour> _actionTimer;
    ModdableFloat _snatchDuration = ModdableFloat::Default();
    Handle<ILevelSession> _session;
    Subscription _onTimerComplete;
};

/// Takes a share of what the level has earned when its snatch runs out.
class EarningsStealerBehaviour final : public TimedStealerBehaviour {
public:
    static void Describe(TypeBuilder<EarningsStealerBehaviour>& type);

    /// A running total over every snatch.
    float AmountStolen() const { return _amountStolen; }
    /// A plain factor: 0.2 takes a fifth.
    float SnatchPercent() const { return _snatchPercent.Value(); }
    void SetSnatchPercent(float percent) { _snatchPercent.SetValue(percent); }
    void AddSnatchPercentModifier(float modValue);
    void AddSnatchPercentMultiplier(float modValue);
    void AddSnatchPercentBaseMultiplier(float modValue);

    void OnSnatch();
    void OnSuccess();
    void OnFoiled();

private:
    /// Without a level it takes nothing and goes on snatching.
    void OnSnatchComplete();

    ModdableFloat _snatchPercent = ModdableFloat::Default();
    float _amountStolen = 0.0f;
};

/// Empties the station slots that content hands it when its snatch runs out.
class ItemStealerBehaviour final : public TimedStealerBehaviour {
public:
    static void Describe(TypeBuilder<ItemStealerBehaviour>& type);

    void OnSnatch();
    void OnGetTaggedItemSlot(const Handle<ItemSlot>& slot);
    void OnSuccess();
    void OnFoiled();

private:
    void OnSnatchComplete();

    Event<> _onItemsSnatched;
};

/// Names each waiting patron to content when its snatch runs out, which takes their patience.
class PatienceStealerBehaviour final : public TimedStealerBehaviour {
public:
    static void Describe(TypeBuilder<PatienceStealerBehaviour>& type);

    void OnSnatch();
    void OnSuccess();
    void OnFoiled();

private:
    /// With nobody in the level it takes nothing and goes on snatching.
    void OnSnatchComplete();

    Event<Handle<IPatron>> _onPatronSnatched;
};

/// Waits by a counter for a payment, sneaks up on it and snatches it with its tip, unless the player collects it first.
class PaymentStealerBehaviour final : public TimedStealerBehaviour {
public:
    static void Describe(TypeBuilder<PaymentStealerBehaviour>& type);

    Handle<IVisitorSlot> VisitorSlot() const { return _visitorSlot; }
    // Running totals over every snatch.
    float PaymentsStolen() const { return _paymentsStolen; }
    float TipsStolen() const { return _tipsStolen; }

    float LurkDuration() const { return _lurkDuration.Value(); }
    void SetLurkDuration(float duration) { _lurkDuration.SetValue(duration); }
    float SneakDuration() const { return _sneakDuration.Value(); }
    void SetSneakDuration(float duration) { _sneakDuration.SetValue(duration); }
    void AddLurkDurationModifier(float modValue);
    void AddLurkDurationMultiplier(float modValue);
    void AddLurkDurationBaseMultiplier(float modValue);
    void AddSneakDurationModifier(float modValue);
    void AddSneakDurationMultiplier(float modValue);
    void AddSneakDurationBaseMultiplier(float modValue);

    /// Watches that slot, and lurks at once if a payment lies there.
    void AttachTo(const Handle<IVisitorSlot>& slot);
    void OnIdle();
    void OnLurk();
    void OnSneak();
    void OnSnatch();
    void OnSuccess();
    void OnFoiled();
    void OnFumbled();

    /// Clears every payment of the slot, and says whether any was there to take.
    bool TrySnatch(const Handle<IVisitorSlot>& slot);
    static bool HasPayment(const Handle<IVisitorSlot>& slot);

protected:
    void OnDestroy() override;
    bool SnatchDurationApplies() const override { return Phase() == Constants::TheftPhase::Snatch; }

private:
    void OnSnatchComplete();
    void OnVisitorSlotFreed();
    void OnVisitorSlotBlocked();

    ModdableFloat _lurkDuration = ModdableFloat::Default();
    ModdableFloat _sneakDuration = ModdableFloat::Default();
    Handle<IVisitorSlot> _visitorSlot;
    float _paymentsStolen = 0.0f;
    float _tipsStolen = 0.0f;
    Subscription _onVisitorSlotFreed;
    Subscription _onVisitorSlotBlocked;
};

/// Lets content start, succeed or foil the stealer of one kind on an object, now or a frame later.
template <class TStealer>
class StealerInvoker : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StealerInvoker>& type) {
        type.template Field<&StealerInvoker::_invokeOnEndOfFrame>("invokeOnEndOfFrame")
            .template Method<&StealerInvoker::OnSnatch>("OnSnatch")
            .template Method<&StealerInvoker::OnSuccess>("OnSuccess")
            .template Method<&StealerInvoker::OnFoiled>("OnFoiled");
    }

    // Each takes a component, or a pest that is one, and does nothing for anything else.
    void OnSnatch(const Handle<Object>& target) { Invoke(target, &TStealer::OnSnatch); }
    void OnSuccess(const Handle<Object>& target) { Invoke(target, &TStealer::OnSuccess); }
    void OnFoiled(const Handle<Object>& target) { Invoke(target, &TStealer::OnFoiled); }

private:
    void Invoke(const Handle<Object>& target, void (TStealer::*operation)()) {
        const Handle<Component> component = target.template As<Component>();
        const Handle<TStealer> stealer = component ? component->template GetComponent<TStealer>() : nullptr;
        if (!stealer) {
            return;
        }
        if (!_invokeOnEndOfFrame) {
            ((*stealer).*operation)();
            return;
        }
        this->StartRoutine(LateInvoke([stealer, operation] {
            if (stealer) {
                ((*stealer).*operation)();
            }
        }));
    }

    Routine LateInvoke(Action<> callback) {
        co_await NextFrame();
        if (callback) {
            callback();
        }
    }

    bool _invokeOnEndOfFrame = false;
};

class EarningsStealerInvoker final : public StealerInvoker<EarningsStealerBehaviour> {};
class PatienceStealerInvoker final : public StealerInvoker<PatienceStealerBehaviour> {};

} // namespace Quill::FW2
