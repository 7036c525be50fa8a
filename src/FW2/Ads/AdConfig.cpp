/*
 * Turns the two placement lists read from data into hash tables, so that a placement is found by
 * its exact name. `Initialize` has to run before the lookups can find anything, and again after
 * the lists change. The tables share the placement objects with the lists.
 */
#include "FW2/Ads/AdConfig.h"

#include "Engine/Core/Errors.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(AdPlacement, Object);
QUILL_REGISTER(AdConfig, DataConfigBase);
QUILL_REGISTER(AdConfigAsset, DataConfigAsset);

void AdPlacement::Describe(TypeBuilder<AdPlacement>& type) {
    type.Field<&AdPlacement::_placement>("placement").Field<&AdPlacement::_adUnit>("adUnit");
}

void AdConfig::Describe(TypeBuilder<AdConfig>& type) {
    type.Field<&AdConfig::_interstitialAdPlacements>("interstitialAdPlacements")
        .Field<&AdConfig::_rewardedAdPlacements>("rewardedAdPlacements");
}

AdConfig::Table AdConfig::TableOf(const std::vector<Ref<AdPlacement>>& placements) {
    Table table;
    for (const Ref<AdPlacement>& placement : placements) {
        // `emplace` leaves an existing entry alone and reports false, which is how a repeated name
        // is noticed.
        if (!table.emplace(placement->Placement(), placement).second) {
            throw ArgumentError("An item with the same key has already been added. Key: " + placement->Placement());
        }
    }
    return table;
}

void AdConfig::Initialize() {
    // Cleared first, so that a throw from either list leaves it false. The same name may stand
    // once in each list, as the tables are separate.
    _isInitialized = false;
    _interstitialAdPlacementLUT = TableOf(_interstitialAdPlacements);
    _rewardedAdPlacementLUT = TableOf(_rewardedAdPlacements);
    _isInitialized = true;
}

namespace {

bool TryFind(const std::unordered_map<std::string, Ref<IAdPlacement>>& table, const std::string& placement,
             Ref<IAdPlacement>& adPlacement) {
    const auto found = table.find(placement);
    // A miss overwrites the caller's reference with null, so no earlier result lingers in it.
    adPlacement = found != table.end() ? found->second : nullptr;
    return static_cast<bool>(adPlacement);
}

} // namespace

bool AdConfig::TryGetInterstitialAdPlacement(const std::string& placement, Ref<IAdPlacement>& adPlacement) const {
    return TryFind(_interstitialAdPlacementLUT, placement, adPlacement);
}

bool AdConfig::TryGetRewardedAdPlacement(const std::string& placement, Ref<IAdPlacement>& adPlacement) const {
    return TryFind(_rewardedAdPlacementLUT, placement, adPlacement);
}

} // namespace Quill::FW2
