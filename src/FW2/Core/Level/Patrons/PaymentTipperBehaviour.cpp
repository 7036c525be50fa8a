/*
 * Works out a patron's tip afresh at each reading: the hearts left select an entry in the
 * session's balance, and its two numbers become the base values that the modifiers then adjust. A
 * patron has to be attached first, since both the patience and the session come from it. Modifiers
 * gather in the moddable fields independently of that, so they can be added before or after
 * attaching, and the bonus needs no patron at all.
 */
#include "FW2/Core/Level/Patrons/PaymentTipperBehaviour.h"

#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Session/LevelSession.h"

namespace Quill::FW2 {

QUILL_REGISTER(PaymentTipperBehaviour, BaseBehaviour);

void PaymentTipperBehaviour::Describe(TypeBuilder<PaymentTipperBehaviour>& type) {
    type.Base<BaseBehaviour>()
        .Field<&PaymentTipperBehaviour::_bonusTip>("bonusTip")
        .Field<&PaymentTipperBehaviour::_paymentPercentTip>("paymentPercentTip")
        .Field<&PaymentTipperBehaviour::_paymentValueTip>("paymentValueTip")
        .Method<&PaymentTipperBehaviour::AttachToPatron>("AttachToPatron")
        .Method<&PaymentTipperBehaviour::AddBonusTipModifier>("AddBonusTipModifier")
        .Method<&PaymentTipperBehaviour::AddBonusTipMultiplier>("AddBonusTipMultiplier")
        .Method<&PaymentTipperBehaviour::AddPaymentTipPercentModifier>("AddPaymentTipPercentModifier")
        .Method<&PaymentTipperBehaviour::AddPaymentTipPercentMultiplier>("AddPaymentTipPercentMultiplier")
        .Method<&PaymentTipperBehaviour::AddPaymentTipValueModifier>("AddPaymentTipValueModifier")
        .Method<&PaymentTipperBehaviour::AddPaymentTipValueMultiplier>("AddPaymentTipValueMultiplier");
}

Handle<ILevelSession> PaymentTipperBehaviour::Session() const {
    // Nothing is kept while there is no patron, so a call made too early does not stop a later one
    // from finding the session.
    if (!_session && _patron) {
        _session = _patron->LevelSession();
    }
    return _session;
}

FW2::PaymentTip PaymentTipperBehaviour::PaymentTip() const {
    const Handle<ILevelSession> session = Session();
    if (!_patron || !_patience || !session) {
        return {};
    }
    const Ref<IGameConfig> gameConfig = session->GameConfig();
    FW2::PaymentTip entry;
    if (!gameConfig || !gameConfig->Balance() ||
        !gameConfig->Balance()->TryGetTipForHeartLevel(_patience->CurrentHeartsCount(), entry)) {
        return {};
    }
    // Leaves before the modifiers are read, so a flat modifier of 5 on an entry of 0 and 0 still
    // gives no tip.
    if (entry.PercentTip() == 0.0f && entry.ValueTip() == 0.0f) {
        return {};
    }
    // Only the bases are overwritten here; what the modifiers have added stays in the fields and
    // applies again to the new hearts.
    _paymentPercentTip.SetBaseValue(entry.PercentTip());
    _paymentValueTip.SetBaseValue(entry.ValueTip());
    return {_paymentPercentTip.Value(), _paymentValueTip.Value()};
}

void PaymentTipperBehaviour::AttachToPatron(const Handle<PatronBehaviour>& patron) {
    if (!patron) {
        return;
    }
    _patron = patron;
    _patience = patron->Patience();
    patron->AttachPaymentTipper(this);
}

void PaymentTipperBehaviour::AddBonusTipModifier(float modValue) {
    _bonusTip.AddToModValue(modValue);
}

void PaymentTipperBehaviour::AddBonusTipMultiplier(float modValue) {
    _bonusTip.AddToMultValue(modValue);
}

void PaymentTipperBehaviour::AddPaymentTipPercentModifier(float modValue) {
    _paymentPercentTip.AddToModValue(modValue);
}

void PaymentTipperBehaviour::AddPaymentTipPercentMultiplier(float modValue) {
    _paymentPercentTip.AddToMultValue(modValue);
}

void PaymentTipperBehaviour::AddPaymentTipValueModifier(float modValue) {
    _paymentValueTip.AddToModValue(modValue);
}

void PaymentTipperBehaviour::AddPaymentTipValueMultiplier(float modValue) {
    _paymentValueTip.AddToMultValue(modValue);
}

} // namespace Quill::FW2
