#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

/// The money of one level. Each part is offered raw, and whole, which is rounded up.
class LevelEarnings final : public Object {
public:
    /// The sum of the whole parts, so payments of 1.2 and tips of 1.2 make 4. Never negative.
    int TotalWhole() const;
    float TotalRaw() const;

    int PaymentsCollectedWhole() const { return Whole(_amounts.paymentsCollected); }
    float PaymentsCollectedRaw() const { return _amounts.paymentsCollected; }
    void AddPaymentsCollected(float amount) { _amounts.paymentsCollected += amount; }

    int TipsCollectedWhole() const { return Whole(_amounts.tipsCollected); }
    float TipsCollectedRaw() const { return _amounts.tipsCollected; }
    void AddTipsCollected(float amount) { _amounts.tipsCollected += amount; }

    int ComboBonusesWhole() const { return Whole(_amounts.comboBonuses); }
    float ComboBonusesRaw() const { return _amounts.comboBonuses; }
    void AddComboBonuses(float amount) { _amounts.comboBonuses += amount; }

    int MiscBonusesWhole() const { return Whole(_amounts.miscBonuses); }
    float MiscBonusesRaw() const { return _amounts.miscBonuses; }
    void AddMiscBonuses(float amount) { _amounts.miscBonuses += amount; }

    int DeductionsWhole() const { return Whole(_amounts.deductions); }
    float DeductionsRaw() const { return _amounts.deductions; }
    void AddDeductions(float amount) { _amounts.deductions += amount; }

    // What pests snatch was never collected, so it is only shown and leaves the total alone.
    int PaymentsStolenWhole() const { return Whole(_amounts.paymentsStolen); }
    float PaymentsStolenRaw() const { return _amounts.paymentsStolen; }
    void AddPaymentsSnatched(float amount) { _amounts.paymentsStolen += amount; }

    int TipsStolenWhole() const { return Whole(_amounts.tipsStolen); }
    float TipsStolenRaw() const { return _amounts.tipsStolen; }
    void AddTipsSnatched(float amount) { _amounts.tipsStolen += amount; }

    void Reset() { _amounts = {}; }

private:
    struct Amounts {
        float paymentsCollected = 0.0f;
        float tipsCollected = 0.0f;
        float comboBonuses = 0.0f;
        float miscBonuses = 0.0f;
        float deductions = 0.0f;
        float paymentsStolen = 0.0f;
        float tipsStolen = 0.0f;
    };

    static int Whole(float amount);

    Amounts _amounts;
};

} // namespace Quill::FW2
