#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Fwd.h"

#include <vector>

namespace Quill::FW2 {

/// How many gems an amount of a legacy currency or possession is worth. The tiers apply in turn, each to its own
/// share of the amount, so a table can pay less for the bulk of a hoard than for its first units.
class TieredExchangeRate {
public:
    /// One share of the amount and what each unit of it earns.
    class ExchangeRateTier {
    public:
        static void Describe(TypeBuilder<ExchangeRateTier>& type);

        ExchangeRateTier() = default;
        ExchangeRateTier(int maxAmountInTier, float rate) : _maxAmountInTier(maxAmountInTier), _rate(rate) {}

        /// 0 or less: the tier takes all that is left.
        int MaxAmountInTier() const { return _maxAmountInTier; }
        float Rate() const { return _rate; }

    private:
        int _maxAmountInTier = 0;
        float _rate = 0.0f;
    };

    static void Describe(TypeBuilder<TieredExchangeRate>& type);

    TieredExchangeRate() = default;
    explicit TieredExchangeRate(std::vector<ExchangeRateTier> tiers) : _tiers(std::move(tiers)) {}

    const std::vector<ExchangeRateTier>& Tiers() const { return _tiers; }

    /// Always a whole number: each tier rounds its own share up. What is left after the last tier earns nothing.
    float ExchangeAmount(int sourceAmount) const;

private:
    std::vector<ExchangeRateTier> _tiers;
};

} // namespace Quill::FW2
