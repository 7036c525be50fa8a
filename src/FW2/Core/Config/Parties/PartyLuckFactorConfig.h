#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Constants.h"
#include "Vellum/Framework/DataConfig.h"

#include <vector>

namespace Quill::FW2 {

/// How the luck factor moves with a party's draws, and how it shifts chance from tokens to new patrons.
class PartyLuckFactorConfig final : public DataConfigBase {
public:
    /// What luck means for one rarity.
    struct RarityLuckFactor {
        static void Describe(TypeBuilder<RarityLuckFactor>& type);

        Constants::PatronRarity rarity = Constants::PatronRarity::Common;
        /// Its share of the chance that luck takes from tokens.
        float ratio = 0.0f;
        /// What drawing such a patron adds to the luck factor.
        int drawEffect = 0;
    };

    static void Describe(TypeBuilder<PartyLuckFactorConfig>& type);

    int MaxLuckFactorStep() const { return _maxLuckFactorStep; }

    /// The chance of tokens that full luck leads to from the lowest base chances, and from the highest.
    float MinFinalTokenChance() const { return _minFinalTokenChance; }
    float MaxFinalTokenChance() const { return _maxFinalTokenChance; }

    float TokenRatio() const;
    int TokenDrawEffect() const { return _tokenDrawEffect; }

    const std::vector<RarityLuckFactor>& RarityLuckFactors() const { return _rarityLuckFactors; }
    bool TryGetRatioForRarity(Constants::PatronRarity rarity, float& ratio) const;
    bool TryGetDrawEffectForRarity(Constants::PatronRarity rarity, int& drawEffect) const;

private:
    int _maxLuckFactorStep = 0;
    float _minFinalTokenChance = 0.0f;
    float _maxFinalTokenChance = 0.0f;
    int _tokenDrawEffect = 0;
    std::vector<RarityLuckFactor> _rarityLuckFactors;
};

using PartyLuckFactorConfigAsset = DataConfigAssetBase<PartyLuckFactorConfig>;

} // namespace Quill::FW2
