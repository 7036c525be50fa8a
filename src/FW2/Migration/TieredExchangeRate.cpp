/*
 * Prices an amount in gems by walking the tier table in order, each tier taking its share of what
 * is still left, and registers the fields of both types with the type builder.
 */
#include "FW2/Migration/TieredExchangeRate.h"

#include "Engine/Core/Numeric.h"

#include <algorithm>
#include <cmath>

namespace Quill::FW2 {

void TieredExchangeRate::ExchangeRateTier::Describe(TypeBuilder<ExchangeRateTier>& type) {
    type.Field<&ExchangeRateTier::_maxAmountInTier>("maxAmountInTier").Field<&ExchangeRateTier::_rate>("rate");
}

void TieredExchangeRate::Describe(TypeBuilder<TieredExchangeRate>& type) {
    type.Field<&TieredExchangeRate::_tiers>("tiers");
}

// Tiers {100, 0.5} and {0, 0.25} turn 250 into 88: the first 100 units earn 50, the other 150 earn
// 37.5, rounded up to 38.
float TieredExchangeRate::ExchangeAmount(int sourceAmount) const {
    if (sourceAmount <= 0) {
        return 0.0f;
    }
    int remaining = sourceAmount;
    float total = 0.0f;
    for (const ExchangeRateTier& tier : _tiers) {
        if (remaining < 1) {
            break;
        }
        const int part = tier.MaxAmountInTier() <= 0 ? remaining : std::min(remaining, tier.MaxAmountInTier());
        // The amount comes from a player's file: a product beyond the integer range saturates instead of wrapping.
        const float product = std::ceil(tier.Rate() * static_cast<float>(part));
        total += static_cast<float>(TruncateToInt(product));
        remaining -= part;
    }
    return total;
}

} // namespace Quill::FW2
