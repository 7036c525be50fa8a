/*
 * Two perk effects tied to the counter where their patron pays, which they look up through the
 * patron's slot when attached. The reorder effect makes a single draw each time its routine runs
 * and, when it falls below the chance, puts an exit hook on the patron.
 */
#include "FW2/Core/Level/Perks/PaymentPerkEffects.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerCoinPerkEffect, BasePatronPerkEffect);
QUILL_REGISTER(ReOrderPerkEffect, BasePatronPerkEffect);

namespace {

/// The counter of the patron's slot, when the slot is one of the game's.
Handle<PaymentHandler> PaymentHandlerOf(const Handle<PatronBehaviour>& patron) {
    // With no patron, or one whose slot is of another type, the result is null, so the callers may
    // end up holding a null counter.
    const Handle<VisitorSlotBehaviour> slot = patron ? patron->Slot().As<VisitorSlotBehaviour>() : nullptr;
    return slot ? slot->PaymentHandler() : nullptr;
}

/// A held subscription to the counter's payments is given up with the effect.
void DisposeAndForget(std::optional<Subscription>& subscription) {
    if (subscription) {
        subscription->Dispose();
        // Emptying the optional makes a second call do nothing, as when the effect is first
        // disabled and then destroyed.
        subscription.reset();
    }
}

} // namespace

void PlayerCoinPerkEffect::Describe(TypeBuilder<PlayerCoinPerkEffect>& type) {
    type.Field<&PlayerCoinPerkEffect::_coinAmount>("coinAmount");
}

void PlayerCoinPerkEffect::OnAttach(const Handle<IPatron>& patron) {
    BasePatronPerkEffect::OnAttach(patron);
    _paymentHandler = PaymentHandlerOf(patron.As<PatronBehaviour>());
}

Routine PlayerCoinPerkEffect::EffectRoutine() {
    co_await NextFrame();
}

void PlayerCoinPerkEffect::ForgetPayment() {
    DisposeAndForget(_onPaid);
}

void ReOrderPerkEffect::Describe(TypeBuilder<ReOrderPerkEffect>& type) {
    type.Field<&ReOrderPerkEffect::_percentChance>("percentChance")
        .Field<&ReOrderPerkEffect::_bonusMultiplier>("bonusMultiplier");
}

void ReOrderPerkEffect::OnAttach(const Handle<IPatron>& patron) {
    BasePatronPerkEffect::OnAttach(patron);
    // The base call above has to come first, as it sets what OwningPatron() returns.
    _paymentHandler = PaymentHandlerOf(OwningPatron());
}

Routine ReOrderPerkEffect::EffectRoutine() {
    const float draw = static_cast<float>(Random::Shared().NextDouble());
    Log::Info(Format("reorder conditional: {0} < {1}", draw, _percentChance));
    // The comparison is strict: with a chance of 0.5, a draw of 0.3 sets the hook and a draw of
    // exactly 0.5 does not.
    if (draw < _percentChance && OwningPatron()) {
        // Gone before its patron leaves, it lets the patron go by itself.
        OwningPatron()->SetExitDelegate(
            [effect = Handle<ReOrderPerkEffect>(this)](Action<> exit) { return effect && effect->TakeOverExit(exit); });
    }
    co_await NextFrame();
}

bool ReOrderPerkEffect::TakeOverExit(const Action<>& exit) {
    Log::Info("REORDER TRIGGERED");
    // An empty action is skipped rather than called, and the answer is true either way.
    if (exit) {
        exit();
    }
    return true;
}

void ReOrderPerkEffect::ForgetPayment() {
    DisposeAndForget(_onPaid);
}

} // namespace Quill::FW2
