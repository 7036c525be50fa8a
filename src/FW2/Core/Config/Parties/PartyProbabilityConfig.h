#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Constants.h"
#include "Vellum/Framework/DataConfig.h"

#include <utility>
#include <vector>

namespace Quill::FW2 {

/// How many draws a party makes, and what each is likely to bring before luck.
class PartyProbabilityConfig final : public DataConfigBase {
public:
    /// The chance of a new patron of one rarity, from 0 to 1.
    struct RarityChance {
        static void Describe(TypeBuilder<RarityChance>& type);

        Constants::PatronRarity rarity = Constants::PatronRarity::Common;
        float minBaseChance = 0.0f;
        float maxBaseChance = 0.0f;
    };

    static void Describe(TypeBuilder<PartyProbabilityConfig>& type);

    int DrawCount() const { return _drawCount; }
    /// The most tokens that a whole party gives.
    int MaxTokenCount() const { return _maxTokenCount; }

    /// The fewest and the most tokens that one draw gives.
    int MinTokenDrawCount() const { return _minTokenDrawCount; }
    int MaxTokenDrawCount() const { return _drawCount < 1 ? 0 : _maxTokenCount / _drawCount; }

    /// The chance of tokens when every rarity stands at its lowest chance, and at its highest.
    float TokenMinBaseChance() const;
    float TokenMaxBaseChance() const;

    const std::vector<RarityChance>& RarityBaseChances() const { return _rarityBaseChances; }
    bool TryGetMinBaseChanceForRarity(Constants::PatronRarity rarity, float& minBaseChance) const;
    bool TryGetMaxBaseChanceForRarity(Constants::PatronRarity rarity, float& maxBaseChance) const;
    bool TryGetBaseChanceForRarity(Constants::PatronRarity rarity, std::pair<float, float>& minAndMax) const;

private:
    int _drawCount = 0;
    int _maxTokenCount = 0;
    int _minTokenDrawCount = 0;
    std::vector<RarityChance> _rarityBaseChances;
};

using PartyProbabilityConfigAsset = DataConfigAssetBase<PartyProbabilityConfig>;

} // namespace Quill::FW2
