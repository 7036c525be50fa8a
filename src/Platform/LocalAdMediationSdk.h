#pragma once

#include "Engine/Assets/AssetOperation.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Net/IAdMediationSdk.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Quill::Platform {

/// What the next advertisements do. A test chooses; the game runs with `Reward`.
enum class LocalAdOutcome {
    /// Loads; a rewarded advertisement that is watched to the end grants its reward.
    Reward,
    /// Loads, but the advertisement is closed before its end: no reward.
    Cancel,
    /// Every load fails for want of an advertisement.
    NoFill,
    /// Loads, but the advertisement cannot be put on the screen.
    DisplayFailure,
};

/// Stands in for the advertising service. It loads at once, shows a plain panel over everything, and answers by its
/// notifications in a later task phase, one final notification for each request.
///
/// The panel has two buttons: "Watch to the end" ends the show as the outcome says, "Skip" ends it without a reward.
/// A tap on the advertisement itself counts as a click on it, and a panel destroyed with its scene counts as "Skip". A
/// test may do each without tapping.
class LocalAdMediationSdk final : public Engine::IAdMediationSdk {
public:
    static constexpr const char* PlaceholderTemplate = "templates/ads/AdPlaceholder";
    // The service's own codes, as the game maps them.
    static constexpr int NoFillCode = 204;
    static constexpr int DisplayFailedCode = -4205;
    static constexpr int NotReadyCode = -24;

    void Initialize(const std::vector<std::string>& adUnitIds) override;
    bool IsInitialized() const override { return _isInitialized; }

    bool HasSupportedConsentPlatform() const override { return _hasConsentPlatform; }
    void SetHasUserConsent(bool hasConsent) override { _hasUserConsent = hasConsent; }
    void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }
    bool IsUserConsentSet() const override { return _hasUserConsent.has_value(); }
    bool HasUserConsent() const override { return _hasUserConsent.value_or(false); }
    bool IsDoNotSellSet() const override { return _doNotSell.has_value(); }
    bool IsDoNotSell() const override { return _doNotSell.value_or(false); }

    void SetMuted(bool muted) override { _isMuted = muted; }
    bool IsMuted() const { return _isMuted; }

    void Load(Engine::AdFormat format, const std::string& adUnitId) override;
    /// The sample game has no banner space: the load is only counted.
    void LoadBanner(const std::string& /*adUnitId*/) override { ++_bannerLoadCount; }
    bool IsReady(Engine::AdFormat format, const std::string& adUnitId) const override;
    void Show(Engine::AdFormat format, const std::string& adUnitId, const std::string& placement,
              const std::string& customData) override;

    void SetOutcome(LocalAdOutcome outcome) { _outcome = outcome; }
    void SetInitializationSucceeds(bool succeeds) { _initializationSucceeds = succeeds; }
    void SetConsentPlatform(bool hasConsentPlatform) { _hasConsentPlatform = hasConsentPlatform; }
    /// Forgets the player's answers, as a fresh install of the service would.
    void ClearConsent();
    void SetRevenue(double revenue) { _revenue = revenue; }
    /// Names this placement in what it tells of shows, rather than the one that was asked for, as a service that
    /// knows the placement by another name would.
    void SetReportedPlacement(std::optional<std::string> placement) { _reportedPlacement = std::move(placement); }

    /// Whether an advertisement is on the screen.
    bool IsShowing() const { return _showing.has_value(); }
    /// Ends the show on the screen, as its buttons do: `watched` as "Watch to the end", otherwise as "Skip".
    void FinishShow(bool watched);
    /// As a tap on the advertisement on the screen.
    void ClickShownAd();

    /// How many times each was asked of the service.
    int LoadCount() const { return _loadCount; }
    int ShowCount() const { return _showCount; }
    int BannerLoadCount() const { return _bannerLoadCount; }

private:
    struct Showing {
        Engine::AdFormat format;
        std::string adUnitId;
        Engine::AdSdkInfo info;
        Engine::Handle<Engine::SceneObject> panel;
    };

    Engine::AdSdkNotifications& NotificationsOf(Engine::AdFormat format) {
        return format == Engine::AdFormat::Interstitial ? _interstitial : _rewarded;
    }
    /// Runs `notify` in the next task phase, as a service that answers from another thread would.
    void Post(Engine::Action<> notify);
    void OpenPanel(int showNumber);
    void ClosePanel();

    LocalAdOutcome _outcome = LocalAdOutcome::Reward;
    bool _initializationSucceeds = true;
    bool _isInitialized = false;
    bool _hasConsentPlatform = false;
    std::optional<bool> _hasUserConsent;
    std::optional<bool> _doNotSell;
    bool _isMuted = false;
    double _revenue = 0.01;
    std::optional<std::string> _reportedPlacement;
    std::set<std::pair<Engine::AdFormat, std::string>> _ready;
    std::optional<Showing> _showing;
    Engine::AssetReference _placeholder{PlaceholderTemplate};
    /// The panels still loading, by show. Held here, not by their own continuations, so that one still loading when
    /// the game stops is let go with this object.
    std::map<int, Engine::AssetOperationOf<Engine::SceneObject>> _panelLoads;
    int _loadCount = 0;
    int _showCount = 0;
    int _bannerLoadCount = 0;
};

} // namespace Quill::Platform
