#pragma once

#include "FW2/Core/Level/Pests/StealerBehaviour.h"

namespace Quill::FW2 {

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

} // namespace Quill::FW2
