#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Data/IBoolEvaluator.h"
#include "FW2/Core/Mechanics/Fwd.h"

#include <string>

namespace Quill::FW2 {

class VisitorSlotBehaviour;

/// Passes while a patron, or the patron in a slot, is in one phase of its visit.
class PatronPhaseEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<PatronPhaseEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<PatronBehaviour> _patronBehaviour;
    Handle<VisitorSlotBehaviour> _slotBehaviour;
    Constants::PatronPhase _phase = Constants::PatronPhase::Queued;
};

/// Passes while a counter has a payment waiting to be collected, or while it has none.
class PaymentCollectableEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<PaymentCollectableEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<PaymentHandler> _paymentHandler;
    Handle<VisitorSlotBehaviour> _slotBehaviour;
    bool _hasCollectablePayment = false;
};

} // namespace Quill::FW2
