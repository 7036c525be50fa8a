/*
 * Two yes-or-no conditions on visitors: one on a patron's phase, one on the money waiting at a
 * counter. Both keep no result between calls, so Evaluate reads the live objects anew. A patron or
 * handler assigned directly takes precedence, and the slot is asked only when that handle is
 * empty. With neither to look at, both answer false.
 */
#include "FW2/Core/Quests/Conditions/VisitorEvaluators.h"

#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Quests/Conditions/StateConditions.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronPhaseEvaluator, IBoolEvaluator);
QUILL_REGISTER(PaymentCollectableEvaluator, IBoolEvaluator);

void PatronPhaseEvaluator::Describe(TypeBuilder<PatronPhaseEvaluator>& type) {
    type.Field<&PatronPhaseEvaluator::_patronBehaviour>("patronBehaviour")
        .Field<&PatronPhaseEvaluator::_slotBehaviour>("slotBehaviour")
        .Field<&PatronPhaseEvaluator::_phase>("phase");
}

bool PatronPhaseEvaluator::Evaluate() const {
    // The fallback fills this local handle and not the field, so the next call asks the slot again
    // who occupies it.
    Handle<PatronBehaviour> patron = _patronBehaviour;
    if (!patron && _slotBehaviour && _slotBehaviour->IsOccupied()) {
        // A pest in the slot is no patron.
        patron = _slotBehaviour->Occupant().As<PatronBehaviour>();
    }
    return patron && patron->Phase() == _phase;
}

std::string PatronPhaseEvaluator::ListElementLabel() const {
    return "Patron is " + EnumName(_phase);
}

void PaymentCollectableEvaluator::Describe(TypeBuilder<PaymentCollectableEvaluator>& type) {
    type.Field<&PaymentCollectableEvaluator::_paymentHandler>("paymentHandler")
        .Field<&PaymentCollectableEvaluator::_slotBehaviour>("slotBehaviour")
        .Field<&PaymentCollectableEvaluator::_hasCollectablePayment>("hasCollectablePayment");
}

bool PaymentCollectableEvaluator::Evaluate() const {
    Handle<PaymentHandler> handler = _paymentHandler;
    if (!handler && _slotBehaviour) {
        handler = _slotBehaviour->PaymentHandler();
    }
    // Without a handler the answer is false even when _hasCollectablePayment is false: an absent
    // counter does not count as one with no payment.
    if (!handler) {
        return false;
    }
    // With payments of 0 and _hasCollectablePayment false, both sides are false and the condition
    // passes; with 2.5 waiting it fails.
    const bool hasPayment = handler->Payments() > 0.0f;
    return hasPayment == _hasCollectablePayment;
}

std::string PaymentCollectableEvaluator::ListElementLabel() const {
    std::string owner;
    if (_paymentHandler) {
        owner = "Handler " + _paymentHandler->GetObject()->Name();
    } else if (_slotBehaviour) {
        owner = _slotBehaviour->GetObject()->Name();
    }
    return owner + " " + (_hasCollectablePayment ? "has" : "has no") + " collectable payment.";
}

} // namespace Quill::FW2
