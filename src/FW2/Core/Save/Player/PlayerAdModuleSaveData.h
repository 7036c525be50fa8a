#pragma once

#include "FW2/Core/Save/Bases/BaseVersionedMessagePackMap.h"

#include <optional>

namespace Quill::FW2 {

/// When the next forced ad may come, what rewarded ads have earned, and what the player has consented to.
class PlayerAdModuleSaveData final : public BaseVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<PlayerAdModuleSaveData>& type);

    bool DisableIncentivizedAds() const { return _disableIncentivizedAds; }
    void SetDisableIncentivizedAds(bool disable) { Change(_disableIncentivizedAds, disable); }
    bool DisableForcedAds() const { return _disableForcedAds; }
    void SetDisableForcedAds(bool disable) { Change(_disableForcedAds, disable); }

    double SecondsUntilNextForcedAd() const { return _secondsUntilNextForcedAd; }
    void SetSecondsUntilNextForcedAd(double seconds) { Change(_secondsUntilNextForcedAd, seconds); }
    int LevelsUntilNextForcedAd() const { return _levelsUntilNextForcedAd; }
    void SetLevelsUntilNextForcedAd(int levels) { Change(_levelsUntilNextForcedAd, levels); }

    /// In the unit that the ad network reports.
    double TotalRewardedAdRevenuePaid() const { return _totalRewardedAdRevenuePaid; }
    void SetTotalRewardedAdRevenuePaid(double revenue) { Change(_totalRewardedAdRevenuePaid, revenue); }

    // Absent until the player has answered.
    std::optional<bool> HasUserConsent() const { return _hasUserConsent; }
    void SetHasUserConsent(std::optional<bool> consent) { Change(_hasUserConsent, consent); }
    std::optional<bool> DoNotSell() const { return _doNotSell; }
    void SetDoNotSell(std::optional<bool> doNotSell) { Change(_doNotSell, doNotSell); }

private:
    bool _disableIncentivizedAds = false;
    bool _disableForcedAds = false;
    double _secondsUntilNextForcedAd = 0.0;
    int _levelsUntilNextForcedAd = 0;
    double _totalRewardedAdRevenuePaid = 0.0;
    std::optional<bool> _hasUserConsent;
    std::optional<bool> _doNotSell;
};

} // namespace Quill::FW2
