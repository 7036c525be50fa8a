#pragma once

#include "FW2/Fwd.h"
#include "Vellum/Framework/DataConfig.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Quill::FW2 {

/// A placement name that the game asks for, and the network's ad unit behind it.
class AdPlacement final : public virtual Object {
public:
    static void Describe(TypeBuilder<AdPlacement>& type);

    AdPlacement() = default;
    AdPlacement(std::string placement, std::string adUnit)
        : _placement(std::move(placement)), _adUnit(std::move(adUnit)) {}

    const std::string& Placement() const { return _placement; }
    const std::string& AdUnit() const { return _adUnit; }

private:
    std::string _placement;
    std::string _adUnit;
};

using IAdPlacement = AdPlacement;

/// Which ad unit stands behind each placement, for interstitial and for rewarded advertisements apart.
class AdConfig final : public DataConfigBase, public virtual IInitializable {
public:
    static void Describe(TypeBuilder<AdConfig>& type);

    const std::vector<Ref<AdPlacement>>& InterstitialAdPlacements() const { return _interstitialAdPlacements; }
    const std::vector<Ref<AdPlacement>>& RewardedAdPlacements() const { return _rewardedAdPlacements; }

    /// Exact names. False until `Initialize` has built the tables.
    bool TryGetInterstitialAdPlacement(const std::string& placement, Ref<IAdPlacement>& adPlacement) const;
    bool TryGetRewardedAdPlacement(const std::string& placement, Ref<IAdPlacement>& adPlacement) const;

    bool IsInitialized() const override { return _isInitialized; }
    /// Builds both tables anew. A name that stands twice in one list throws, and leaves it uninitialised.
    void Initialize() override;
    void InitializeInEditorIfNeeded() {}

private:
    using Table = std::unordered_map<std::string, Ref<IAdPlacement>>;

    static Table TableOf(const std::vector<Ref<AdPlacement>>& placements);

    std::vector<Ref<AdPlacement>> _interstitialAdPlacements;
    std::vector<Ref<AdPlacement>> _rewardedAdPlacements;
    Table _interstitialAdPlacementLUT;
    Table _rewardedAdPlacementLUT;
    bool _isInitialized = false;
};

using IAdConfig = AdConfig;
using AdConfigAsset = DataConfigAssetBase<AdConfig>;

} // namespace Quill::FW2
