#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Economy/Triggers/RefreshEvaluator.h"

namespace Quill::FW2 {

/// The schedule of the mana refill: a fixed interval, which starts over for as long as the player's mana is full.
///
/// Without an interval of its own, it takes the interval and the threshold of the game's mana refill trigger.
class RefillThresholdRefreshEvaluator final : public ClockRefreshEvaluator {
public:
    static void Describe(TypeBuilder<RefillThresholdRefreshEvaluator>& type);

    bool Evaluate(DateTime lastRefreshTimeUTC, DateTime targetRefreshTimeUTC) override;

private:
    DateTime NextAfter(DateTime last) override;
    void CopySettingsIfUnset();

    float _intervalInSeconds = 0.0f;
    /// 0 for mana that is never full.
    int _refillThreshold = 0;
};

} // namespace Quill::FW2
