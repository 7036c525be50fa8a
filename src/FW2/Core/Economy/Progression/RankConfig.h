#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Data/NumberedCatalog.h"
#include "FW2/Core/Economy/Containers/Requirement.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// One step of a venue's fame.
class RankConfig final : public NamedConfig, public RewardsMixIn<RankRewardDefinition> {
public:
    static void Describe(TypeBuilder<RankConfig>& type);

    const RequirementList& Requirements() const { return _requirements; }
    /// How many different patrons a level may bring while this is the current rank.
    int DistinctPatrons() const { return _distinctPatrons; }

private:
    int _distinctPatrons = 0;
    RequirementList _requirements;
};

/// A rank in its chapter.
class RankDefinition final : public NumberedDefinitionOf<RankConfig> {
public:
    /// "III" for "rank_3". Beyond 5 the number stays as it is, and so does a key without an underscore.
    static std::string KeyToRoman(std::string_view key);

    int RankNumber() const { return _number; }
    void SetRankNumber(int number) { _number = number; }
};

/// A chapter's ranks, lowest first.
class RankCatalog final : public NumberedCatalog<RankDefinition> {
public:
    const std::vector<Ref<RankDefinition>>& Ranks() const { return Definitions(); }
    bool TryGetRank(const auto& keyOrNumber, Ref<RankDefinition>& rank) const {
        return TryGetDefinition(keyOrNumber, rank);
    }
    Ref<RankDefinition> GetRank(const auto& keyOrNumber) const { return GetDefinition(keyOrNumber); }
    const OrderedMap<std::string, Ref<RankDefinition>>& RanksKeyLUT() const { return _definitionsByKey; }
};

using RankConfigAsset = DataConfigAssetBase<RankConfig>;
using RankCatalogAsset = DefinitionCatalogAssetBase<RankCatalog>;

} // namespace Quill::FW2
