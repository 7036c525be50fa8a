#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Core/Level/Perks/PerkEffectAttacher.h"
#include <optional>

namespace Quill::FW2 {

/// Coins for the player from the patron's counter; it changes nothing yet.
class PlayerCoinPerkEffect final : public BasePatronPerkEffect {
public:
    static void Describe(TypeBuilder<PlayerCoinPerkEffect>& type);

    int CoinAmount() const { return _coinAmount; }

    void Initialize(const Handle<IAbility>& /*ability*/) override {}
    void OnAttach(const Handle<IPatron>& patron) override;
    Routine EffectRoutine() override;

private:
    void OnDisable() override { ForgetPayment(); }
    void OnDestroy() override { ForgetPayment(); }
    void ForgetPayment();

    int _coinAmount = 50;
    Handle<PaymentHandler> _paymentHandler;
    std::optional<Subscription> _onPaid;
};

/// By a chance, keeps the patron back as it leaves, to order again; then it goes.
class ReOrderPerkEffect final : public BasePatronPerkEffect {
public:
    static void Describe(TypeBuilder<ReOrderPerkEffect>& type);

    void Initialize(const Handle<IAbility>& /*ability*/) override {}
    void OnAttach(const Handle<IPatron>& patron) override;
    Routine EffectRoutine() override;

    /// The exit hook that it puts on its patron when the draw falls below its chance.
    bool TakeOverExit(const Action<>& exit);

private:
    void OnDisable() override { ForgetPayment(); }
    void OnDestroy() override { ForgetPayment(); }
    void ForgetPayment();

    float _percentChance = 0.5f;
    float _bonusMultiplier = 1.25f;
    Handle<PaymentHandler> _paymentHandler;
    std::optional<Subscription> _onPaid;
};

} // namespace Quill::FW2
