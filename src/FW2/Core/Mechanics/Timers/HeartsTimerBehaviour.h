/*
 * Puts a hearts timer behind a scene component: each heart call goes straight to the inherited
 * `_timer`, and the class adds no state of its own. Code that knows just `IModdableHeartsTimer`
 * can work with the component or the bare timer alike.
 */
#pragma once

#include "FW2/Core/Mechanics/Timers/HeartsTimer.h"
#include "FW2/Core/Mechanics/Timers/ProgressTimerBehaviour.h"

namespace Quill::FW2 {

/// A hearts timer on a scene object.
class HeartsTimerBehaviour : public ProgressTimerBehaviourOf<HeartsTimer>, public virtual IModdableHeartsTimer {
public:
    static void Describe(TypeBuilder<HeartsTimerBehaviour>& type);

    float CurrentHearts() const override { return _timer->CurrentHearts(); }
    int CurrentHeartsCount() const override { return _timer->CurrentHeartsCount(); }
    // Not a plain read: it can lower the golden heart limit, and so can the count below.
    float CurrentGoldenHearts() const override { return _timer->CurrentGoldenHearts(); }
    int CurrentGoldenHeartsCount() const override { return _timer->CurrentGoldenHeartsCount(); }

    int MaxGoldenHearts() const { return _timer->MaxGoldenHearts(); }
    // With a maximum below 1, or a limit of 0, no golden hearts are reported.
    void SetMaxGoldenHearts(int count) { _timer->SetMaxGoldenHearts(count); }
    int HeartDiff() const { return _timer->HeartDiff(); }
    void SetHeartDiff(int count) { _timer->SetHeartDiff(count); }
    int GoldenHeartLimit() const { return _timer->GoldenHeartLimit(); }
    void SetGoldenHeartLimit(int count) { _timer->SetGoldenHeartLimit(count); }

    void SkipHeartsTo(float skipNewHearts) override { _timer->SkipHeartsTo(skipNewHearts); }
    void AddHeartsModifier(float modValue) override { _timer->AddHeartsModifier(modValue); }
    // The timer keeps just the sum of these values, so whoever adds one must later take back the
    // same amount.
    void AddHeartsMinValue(float modValue) override { _timer->AddHeartsMinValue(modValue); }
    void AddHeartsMaxValue(float modValue) override { _timer->AddHeartsMaxValue(modValue); }
};

} // namespace Quill::FW2
