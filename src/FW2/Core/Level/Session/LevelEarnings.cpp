/*
 * Adds up a level's gains and takes off the deductions, in whole or raw amounts.
 */
#include "FW2/Core/Level/Session/LevelEarnings.h"

#include "Engine/Core/Numeric.h"

#include <algorithm>

namespace Quill::FW2 {

int LevelEarnings::TotalWhole() const {
    const int gains = PaymentsCollectedWhole() + TipsCollectedWhole() + ComboBonusesWhole() + MiscBonusesWhole();
    // Gains of 3 and deductions of 5 would leave -2, which the next line raises to 0.
    return std::max(0, gains - DeductionsWhole());
}

float LevelEarnings::TotalRaw() const {
    const float gains = PaymentsCollectedRaw() + TipsCollectedRaw() + ComboBonusesRaw() + MiscBonusesRaw();
    return std::max(0.0f, gains - DeductionsRaw());
}

int LevelEarnings::Whole(float amount) {
    return CeilToInt(amount);
}

} // namespace Quill::FW2
