#pragma once

#include "FW2/Core/Mechanics/Timers/ProgressTimer.h"

#include <optional>
#include <string>

namespace Quill::FW2 {

/// A patron's patience: over its duration the hearts run down from the game's maximum to none. The top ones may be
/// golden, and those do not come back.
class HeartsTimer final : public ProgressTimer, public virtual IModdableHeartsTimer {
public:
    static void Describe(TypeBuilder<HeartsTimer>& type);

    /// Rounds to so many places (0 to 8) before it rounds up, so that float noise neither costs nor grants a heart.
    static int CeilToIntWithPrecision(float value, int decimalPlaces);

    using ProgressTimer::ProgressTimer;

    /// From the game's balance, as of the first time it is asked for.
    float MaxHearts() const;
    float InverseMaxHearts() const { return InverseOrZero(MaxHearts()); }

    float CurrentHearts() const override { return MaxHearts() * RemainingProgress(); }
    std::string CurrentHeartsString() const;
    int CurrentHeartsCount() const override;
    void SetCurrentHeartsCount(int count) { SetProgress(ProgressAt(static_cast<float>(count))); }

    float CurrentGoldenHearts() const override;
    int CurrentGoldenHeartsCount() const override;
    int MaxGoldenHearts() const { return _maxGoldenHearts; }
    void SetMaxGoldenHearts(int count) { _maxGoldenHearts = count; }
    /// How many ordinary hearts lie below the golden ones.
    int HeartDiff() const { return _heartDiff; }
    void SetHeartDiff(int count) { _heartDiff = count; }
    /// The most golden hearts that the patron can still have.
    int GoldenHeartLimit() const { return _goldenHeartLimit; }
    void SetGoldenHeartLimit(int count) { _goldenHeartLimit = count; }

    void SkipHeartsTo(float skipNewHearts) override { SkipProgressTo(ProgressAt(skipNewHearts)); }

    void AddHeartsModifier(float modValue) override { AddProgressModifier(-modValue * InverseMaxHearts()); }
    // The first call sets a floor or ceiling of so many hearts, and later ones shift it. Taken back whole, it is gone.
    void AddHeartsMinValue(float modValue) override;
    void AddHeartsMaxValue(float modValue) override;

private:
    float ProgressAt(float hearts) const { return 1.0f - InverseMaxHearts() * hearts; }

    int _maxGoldenHearts = 0;
    int _heartDiff = 0;
    mutable int _goldenHeartLimit = 0;

    mutable std::optional<float> _maxHearts;
    float _heartsFloor = 0.0f;
    float _heartsCeiling = 0.0f;
};

} // namespace Quill::FW2
