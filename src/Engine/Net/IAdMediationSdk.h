#pragma once

#include "Engine/Events/Event.h"

#include <string>
#include <vector>

namespace Quill::Engine {

/// The two kinds of full-screen advertisement.
enum class AdFormat { Interstitial, Rewarded };

/// What the ad service reports once it has started.
struct AdSdkConfiguration {
    bool isSuccessfullyInitialized = false;
};

/// One advertisement that was loaded or shown.
struct AdSdkInfo {
    std::string placement;
    /// What the showing of it earned, in the unit that the service reports.
    double revenue = 0.0;
};

/// Why a load or a show failed, in the service's own codes.
struct AdSdkError {
    int code = -1;
    std::string message;
};

struct AdSdkReward {
    std::string label;
    int amount = 0;
};

/// What the ad service tells of one kind of advertisement. Each names the ad unit first.
struct AdSdkNotifications {
    Event<std::string, AdSdkInfo> loaded;
    Event<std::string, AdSdkError> loadFailed;
    Event<std::string, AdSdkInfo> displayed;
    Event<std::string, AdSdkInfo> clicked;
    Event<std::string, AdSdkInfo> hidden;
    Event<std::string, AdSdkError, AdSdkInfo> displayFailed;
    // Rewarded advertisements only.
    Event<std::string, AdSdkReward, AdSdkInfo> rewardReceived;
    Event<std::string, AdSdkInfo> revenuePaid;
};

/// The port to the advertising service: `GetPort<IAdMediationSdk>().Load(AdFormat::Rewarded, unit)`.
///
/// Its calls return at once and it answers by its notifications, always in a later task phase on the main thread. A
/// load ends in exactly one of loaded and load failed; a show in exactly one of hidden and display failed.
class IAdMediationSdk : public virtual Object {
public:
    /// Answered by `initialized`. The ids may be empty.
    virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;
    virtual bool IsInitialized() const = 0;

    /// Whether a consent platform of the service's own asks the player, so that the game need not.
    virtual bool HasSupportedConsentPlatform() const = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual bool IsUserConsentSet() const = 0;
    virtual bool HasUserConsent() const = 0;
    virtual bool IsDoNotSellSet() const = 0;
    virtual bool IsDoNotSell() const = 0;

    virtual void SetMuted(bool muted) = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    /// Loads a banner, which the service puts on the screen by itself; nothing is reported back.
    virtual void LoadBanner(const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) = 0;

    Observable<AdSdkConfiguration> OnInitialized() const { return _initialized; }
    const AdSdkNotifications& Notifications(AdFormat format) const {
        return format == AdFormat::Interstitial ? _interstitial : _rewarded;
    }

protected:
    Event<AdSdkConfiguration> _initialized;
    AdSdkNotifications _interstitial;
    AdSdkNotifications _rewarded;
};

} // namespace Quill::Engine
