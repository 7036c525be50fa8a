/*
 * Reads a timer's progress as hearts, and turns limits given in hearts into limits on progress.
 * The two run against each other: no hearts left is progress 1, so a floor on hearts becomes a
 * maximum of progress and a ceiling becomes a minimum. Each conversion rests on the maximum number
 * of hearts, which is fetched once and kept. Reading the golden hearts can also lower their limit.
 */
#include "FW2/Core/Mechanics/Timers/HeartsTimer.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"

#include <algorithm>
#include <array>

namespace Quill::FW2 {

namespace {

// Both tables are indexed by the same number of places, so they must stay equally long.
constexpr std::array PowersOfTen = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f};
constexpr std::array InversePowersOfTen = {1e0f, 1e-1f, 1e-2f, 1e-3f, 1e-4f, 1e-5f, 1e-6f, 1e-7f, 1e-8f};
constexpr int HeartDecimalPlaces = 6;

} // namespace

QUILL_REGISTER(HeartsTimer, ProgressTimer);

void HeartsTimer::Describe(TypeBuilder<HeartsTimer>& type) {
    type.Field<&HeartsTimer::_maxGoldenHearts>("maxGoldenHearts")
        .Field<&HeartsTimer::_heartDiff>("heartDiff")
        .Field<&HeartsTimer::_goldenHeartLimit>("goldenHeartLimit");
}

int HeartsTimer::CeilToIntWithPrecision(float value, int decimalPlaces) {
    // With 6 places, 3.0000002 is first rounded to 3 and stays 3, while 3.01 still becomes 4.
    const int places = Clamp(decimalPlaces, 0, Count(PowersOfTen) - 1);
    return CeilToInt(InversePowersOfTen[places] * Round(PowersOfTen[places] * value));
}

float HeartsTimer::MaxHearts() const {
    // The first answer is kept as long as the timer lives, even the 0 that stands in when there is
    // no config or balance.
    if (!_maxHearts) {
        Ref<IGameConfig> config;
        const Ref<IGameBalanceConfig> balance =
            GameSessionUtility::GetAndInitialize(config) ? config->Balance() : nullptr;
        _maxHearts = static_cast<float>(balance ? std::max(balance->BasePatronHearts(), 0) : 0);
    }
    return *_maxHearts;
}

std::string HeartsTimer::CurrentHeartsString() const {
    return Format("{0:G9}", CurrentHearts());
}

int HeartsTimer::CurrentHeartsCount() const {
    return CeilToIntWithPrecision(CurrentHearts(), HeartDecimalPlaces);
}

float HeartsTimer::CurrentGoldenHearts() const {
    if (_maxGoldenHearts < 1) {
        return 0.0f;
    }
    const float golden = CurrentHearts() - static_cast<float>(_heartDiff);
    // The limit can only fall here, which is why lost golden hearts stay lost. With a difference
    // of 3 and a limit of 2, 3.8 hearts leave 0.8 golden and lower the limit to 1. Back at 5
    // hearts, the result is 1 and not 2.
    _goldenHeartLimit = ClampLowerFirst(CeilToIntWithPrecision(golden, HeartDecimalPlaces), 0, _goldenHeartLimit);
    return Clamp(golden, 0.0f, static_cast<float>(_goldenHeartLimit));
}

int HeartsTimer::CurrentGoldenHeartsCount() const {
    return CeilToIntWithPrecision(CurrentGoldenHearts(), HeartDecimalPlaces);
}

void HeartsTimer::AddHeartsMinValue(float modValue) {
    // With 5 hearts at most, a first floor of 2 caps progress at 1 - 2/5 = 0.6. Adding 1 more
    // shifts the cap by -0.2 to 0.4, which is where 3 hearts lie.
    const float before = std::exchange(_heartsFloor, _heartsFloor + modValue);
    if (!HasProgressMaxValue()) {
        AddProgressMaxValue(ProgressAt(modValue));
    } else if (Approximately(before, -modValue)) {
        // Left standing at no hearts, it could keep the timer a rounding error short of its end.
        RemoveProgressMaxValue();
    } else {
        AddProgressMaxValue(-modValue * InverseMaxHearts());
    }
}

void HeartsTimer::AddHeartsMaxValue(float modValue) {
    // Mirrors the floor: of 5 hearts, a ceiling of 4 holds progress at 0.2 or more, and a further
    // -1 shifts that by +0.2 to 0.4.
    const float before = std::exchange(_heartsCeiling, _heartsCeiling + modValue);
    if (!HasProgressMinValue()) {
        AddProgressMinValue(ProgressAt(modValue));
    } else if (Approximately(before, -modValue)) {
        // Left standing at no hearts, it would send the patron away.
        RemoveProgressMinValue();
    } else {
        AddProgressMinValue(-modValue * InverseMaxHearts());
    }
}

} // namespace Quill::FW2
