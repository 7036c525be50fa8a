/*
 * Declares the ad network component over the mediation SDK, together with the concrete error,
 * reward, result and progress objects it hands out. Callers see these through the interfaces they
 * implement. The public load methods lead to a shared template that keeps one running load per
 * unit in a map, and the public show methods lead to another that may use those loads before and
 * after the show. Content supplies the ad units and the preload settings; the configuration, the
 * maps and the load counter are filled in at run time.
 */
#pragma once

#include "Engine/Net/IAdMediationSdk.h"
#include "FW2/Ads/AdNetwork.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// The game's ad network, over the advertising service's port.
///
/// It shares one load in flight per ad unit, tries a failed load again after a growing pause, loads again after an
/// advertisement was used, turns every failure into an `AdErrorCode`, passes on what rewarded advertisements earn, and
/// hands the player's saved consent back to the service when that starts.
class ApplovinMaxAdNetwork final : public AdNetwork {
public:
    static void Describe(TypeBuilder<ApplovinMaxAdNetwork>& type);

    // Holds a code fixed at construction: either one the network chose itself, such as
    // UserCancelled, or one translated from the SDK's error.
    class AdError final : public IAdError {
    public:
        explicit AdError(AdErrorCode code) : _code(code) {}
        explicit AdError(const AdSdkError& error);
        AdErrorCode Code() const override { return _code; }

    private:
        AdErrorCode _code;
    };

    // Label and amount are not part of IAdReward, so a caller who wants them needs this class; the
    // interface tells no more than that there was a reward.
    class AdReward final : public IAdReward {
    public:
        AdReward(std::string label, double amount) : _label(std::move(label)), _amount(amount) {}
        const std::string& Label() const { return _label; }
        double Amount() const { return _amount; }

    private:
        std::string _label;
        double _amount;
    };

    // The interface is inherited virtually so that a concrete result has a single IAdResult. The
    // two getters here then also serve the load and show interfaces, which would otherwise leave
    // them unimplemented.
    class AdResult : public virtual IAdResult {
    public:
        std::string AdUnit() const override { return _adUnit; }
        Ref<IAdError> Error() const override { return _error; }

    protected:
        // Protected, so results are made through the concrete classes below.
        AdResult(std::string adUnit, Ref<IAdError> error) : _adUnit(std::move(adUnit)), _error(std::move(error)) {}

    private:
        std::string _adUnit;
        // Null means success.
        Ref<IAdError> _error;
    };

    class LoadAdResult : public AdResult, public virtual ILoadAdResult {
    protected:
        using AdResult::AdResult;
    };

    class LoadInterstitialAdResult final : public LoadAdResult, public virtual ILoadInterstitialAdResult {
    public:
        // Leaving the error out makes a success, which is how the load loop reports one.
        explicit LoadInterstitialAdResult(std::string adUnit, Ref<IAdError> error = nullptr)
            : LoadAdResult(std::move(adUnit), std::move(error)) {}
    };

    class LoadRewardedAdResult final : public LoadAdResult, public virtual ILoadRewardedAdResult {
    public:
        explicit LoadRewardedAdResult(std::string adUnit, Ref<IAdError> error = nullptr)
            : LoadAdResult(std::move(adUnit), std::move(error)) {}
    };

    class ShowAdResult : public AdResult, public virtual IShowAdResult {
    public:
        std::string AdPlacement() const override { return _adPlacement; }
        bool IsClicked() const override { return _isClicked; }
        // Separate from the constructor because the show builds its result first and then copies
        // the click from its record.
        void SetIsClicked(bool isClicked) { _isClicked = isClicked; }

    protected:
        ShowAdResult(std::string adUnit, std::string adPlacement, Ref<IAdError> error)
            : AdResult(std::move(adUnit), std::move(error)), _adPlacement(std::move(adPlacement)) {}

    private:
        std::string _adPlacement;
        bool _isClicked = false;
    };

    class ShowInterstitialAdResult final : public ShowAdResult, public virtual IShowInterstitialAdResult {
    public:
        ShowInterstitialAdResult(std::string adUnit, std::string adPlacement, Ref<IAdError> error = nullptr)
            : ShowAdResult(std::move(adUnit), std::move(adPlacement), std::move(error)) {}
    };

    // Reward and error are independent: a result may have both, when the show failed after the
    // reward was granted. A null reward makes IsRewarded() false.
    class ShowRewardedAdResult final : public ShowAdResult, public virtual IShowRewardedAdResult {
    public:
        ShowRewardedAdResult(std::string adUnit, std::string adPlacement, Ref<IAdReward> reward,
                             Ref<IAdError> error = nullptr)
            : ShowAdResult(std::move(adUnit), std::move(adPlacement), std::move(error)), _reward(std::move(reward)) {}

        Ref<IAdReward> Reward() const override { return _reward; }
        void SetReward(const Ref<IAdReward>& reward) { _reward = reward; }

    private:
        Ref<IAdReward> _reward;
    };

    // One class for both kinds of progress, which differ in their step enum alone. Its values do
    // not change after construction, so a step delivered later still says what was true when it
    // was reported.
    template <class TInterface, class TStep>
    class ShowAdProgressOf final : public virtual TInterface {
    public:
        ShowAdProgressOf(std::string adUnit, std::string adPlacement, TStep step)
            : _adUnit(std::move(adUnit)), _adPlacement(std::move(adPlacement)), _step(step) {}

        std::string AdUnit() const override { return _adUnit; }
        std::string AdPlacement() const override { return _adPlacement; }
        TStep Step() const override { return _step; }

    private:
        std::string _adUnit;
        std::string _adPlacement;
        TStep _step;
    };

    using ShowInterstitialAdProgress = ShowAdProgressOf<IShowInterstitialAdProgress, ShowInterstitialAdStep>;
    using ShowRewardedAdProgress = ShowAdProgressOf<IShowRewardedAdProgress, ShowRewardedAdStep>;

    // Stays false until the SDK has answered InitializeAsync with a successful configuration.
    bool IsInitialized() const override;
    // Does nothing once a start has succeeded.
    Task<> InitializeAsync(CancellationToken token) override;
    // An SDK failure is found in the result's Error(). A blank id throws at the call, and
    // maxAttempts below 1 throws through the task unless the ad is already there or a running load
    // is joined.
    Task<Ref<ILoadInterstitialAdResult>> LoadInterstitialAdAsync(std::string adUnitId, int maxAttempts,
                                                                 CancellationToken token) override;
    Task<Ref<ILoadRewardedAdResult>> LoadRewardedAdAsync(std::string adUnitId, int maxAttempts,
                                                         CancellationToken token) override;
    // The autoLoad flag governs two loads, the one before a show whose ad is not ready and the one
    // after it, and maxLoadAttempts applies to both. The progress sink may be empty.
    Task<Ref<IShowInterstitialAdResult>>
    ShowInterstitialAdAsync(std::string adUnitId, std::string placement, std::string customData, bool autoLoad,
                            int maxLoadAttempts, InterstitialAdProgressSink progress, CancellationToken token) override;
    Task<Ref<IShowRewardedAdResult>> ShowRewardedAdAsync(std::string adUnitId, std::string placement,
                                                         std::string customData, bool autoLoad, int maxLoadAttempts,
                                                         RewardedAdProgressSink progress,
                                                         CancellationToken token) override;
    // Asks the SDK at the time of the call; nothing about readiness is remembered here.
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    bool IsInterstitialAdReady(const std::string& adUnitId) const override;

    /// Every ad unit, interstitial ones first; fixed on first use.
    const std::vector<std::string>& AdUnitIds();

    /// Hands the consent saved with the player back to the service, unless a consent platform of its own holds it.
    static void RestoreConsentChoices();

    /// The pause before the next attempt: 2, 4, 8 ... up to 64 seconds.
    static double GetRetryDelay(int attempt);

    // Gives code the same event that content can bind under its registered name.
    Observable<double> OnRewardedAdRevenuePaidAsObservable() const { return _onRewardedAdRevenuePaid; }

private:
    /// A load in flight, told apart from a later one of the same unit.
    template <class TInterface>
    struct InflightLoad {
        // Handed to whoever joins, so all of them get the same outcome.
        Task<Ref<TInterface>> task;
        // The value _loadNumber had when the load began; EndLoad compares it before removing the
        // entry.
        int number = 0;
    };

    // Revenue is listened to while the component is enabled, and OnDisable ends that.
    void OnEnable() override;
    void OnDisable() override;

    void OnInitialized(const AdSdkConfiguration& configuration);
    void OnRewardedAdRevenuePaid(const std::string& adUnitId, const AdSdkInfo& adInfo);
    Task<> PreloadAdsAsync(CancellationToken token);

    // Joins the running load of the unit or starts one and records it. The map passed in must be
    // the one InflightLoads gives for the same interface, as the load removes its entry from
    // there.
    template <class TInterface>
    Task<Ref<TInterface>> LoadAsync(std::map<std::string, InflightLoad<TInterface>>& inflight, std::string adUnitId,
                                    int maxAttempts, CancellationToken token);
    // The load itself, which the two above share while it runs.
    Task<Ref<ILoadInterstitialAdResult>> LoadInterstitialAdInternalAsync(std::string adUnitId, int maxAttempts,
                                                                         CancellationToken token, int number);
    Task<Ref<ILoadRewardedAdResult>> LoadRewardedAdInternalAsync(std::string adUnitId, int maxAttempts,
                                                                 CancellationToken token, int number);
    template <class TInterface>
    using InflightLoadMap = std::map<std::string, InflightLoad<TInterface>>;
    /// The loads of that kind of ad under way, by ad unit.
    template <class TInterface>
    InflightLoadMap<TInterface>& InflightLoads();
    // The number must be the one LoadAsync drew for this load, or the entry would not be
    // recognized and would stay in the map.
    template <class TResult, class TInterface>
    Task<Ref<TInterface>> LoadInternalAsync(AdFormat format, std::string adUnitId, int maxAttempts,
                                            CancellationToken token, int number);
    // Has to run before the load returns or throws: a caller who resumes and asks again would
    // otherwise join the finished load.
    template <class TInterface>
    void EndLoad(std::map<std::string, InflightLoad<TInterface>>& inflight, const std::string& adUnitId, int number);
    // What tells the two kinds of show apart.
    struct InterstitialShow;
    // Both structs offer the same names, from Format to Show, so the show template is written once
    // and a new difference between the kinds belongs in them.
    struct RewardedShow;
    /// A show that finds its ad not ready loads it first; the error of that load, or none.
    template <class TShow>
    Task<Ref<IAdError>> LoadForShowAsync(std::string adUnitId, int maxLoadAttempts, CancellationToken token);
    template <class TShow>
    Task<Ref<typename TShow::Result>> ShowAsync(std::string adUnitId, std::string placement, std::string customData,
                                                bool autoLoad, int maxLoadAttempts,
                                                IProgress<typename TShow::Progress> progress, CancellationToken token);
    // Returns without waiting for the load it starts, and does nothing when autoLoad is false.
    void TryAutoLoadOnConsumedAd(AdFormat format, const std::string& adUnitId, bool autoLoad, int maxLoadAttempts,
                                 const CancellationToken& token);

    // Two maps, because the tasks in them have different result types.
    std::map<std::string, InflightLoad<ILoadInterstitialAdResult>> _inflightInterstitialAdLoads;
    std::map<std::string, InflightLoad<ILoadRewardedAdResult>> _inflightRewardedAdLoads;
    std::vector<std::string> _interstitialAdUnitIds;
    std::vector<std::string> _rewardedAdUnitIds;
    bool _preloadAds = false;
    // Tries per ad unit while preloading. If all 5 fail at the SDK, the pauses between them add up
    // to 2 + 4 + 8 + 16 = 30 seconds.
    int _preloadAttempts = 5;
    // Empty until the SDK has answered; it may also hold an unsuccessful answer, which
    // IsInitialized tells apart.
    std::optional<AdSdkConfiguration> _sdkConfiguration;
    // Built from the two lists by AdUnitIds(); a change to the lists after that does not reach it.
    std::optional<std::vector<std::string>> _adUnitIds;
    Event<double> _onRewardedAdRevenuePaid;
    // Counts up across both kinds of ad, so two loads of the same unit get different numbers.
    int _loadNumber = 0;
    Subscription _revenueSubscription;
};

} // namespace Quill::FW2
