#pragma once

#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Purchasing/PurchaseEvents.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class ResourceAnimator;

/// Grants what a purchase for real money bought, shows it flying in (or in the reward popup, for a bundle), and then
/// confirms, which saves it. It never saves by itself.
///
/// A purchase of which nothing could be granted is not confirmed: it stays at the store, and comes back with the next
/// processing of pending purchases, rather than being charged for nothing.
class StoreListingPurchaseDistributor final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StoreListingPurchaseDistributor>& type);

    void OnStoreListingPurchased(const Ref<IOnStoreListingPurchasedEventData>& e) { OnStoreListingPurchased(e, {}); }
    /// The callback runs on every road, confirmed or not.
    void OnStoreListingPurchased(const Ref<IOnStoreListingPurchasedEventData>& e, const Action<>& onConfirmCallback);
    void OnStoreListingsPurchased(const Ref<IOnStoreListingsPurchasedEventData>& e) { OnStoreListingsPurchased(e, {}); }
    void OnStoreListingsPurchased(const Ref<IOnStoreListingsPurchasedEventData>& e, const Action<>& onConfirmCallback);

    /// Each answers whether it granted anything.
    bool AwardPurchase(const std::vector<Ref<IStoreListingDefinition>>& billableStoreListings);
    /// Grants each listing in order and says, for each, whether it granted anything.
    std::vector<bool> AwardEach(const std::vector<Ref<IStoreListingDefinition>>& billableStoreListings);
    bool AwardPurchase(const Ref<IStoreListingDefinition>& billableStoreListing);
    /// Grants what the listing bought to the game in play and shows nothing, for a purchase that was shown as it was
    /// first granted. Answers whether it granted anything.
    static bool GrantListing(const Ref<IStoreListingDefinition>& listing);
    bool HandleGemBillable(const Ref<IStoreListingDefinition>& gemListing);
    bool HandleBundleBillable(const Ref<IStoreListingDefinition>& bundleListing);

    /// Adds what was granted to `claimedRewards`.
    static bool TryClaimReward(const Ref<IRewardable>& rewardable, int quantity, RewardAmounts& claimedRewards,
                               const Ref<ISeasonDefinition>& season);
    bool TryPresentRewardPopup(const RewardAmounts& rewardables, int gemCount, int coinCount);

    /// The gems' flight, then the coins'.
    void DoResourceAnimations(int gemCount, int coinCount);
    void DoGemResourceAnimation(int quantity);
    void DoCoinResourceAnimation(int quantity);

private:
    /// What a bundle's grant gave, for showing it.
    struct BundleGrant {
        RewardAmounts claimed;
        int gemCount = 0;
        int coinCount = 0;
    };

    static bool GrantGems(const Ref<IStoreListingDefinition>& gemListing);
    static bool GrantBundle(const Ref<IStoreListingDefinition>& bundleListing, BundleGrant& grant);
    /// Grants, then confirms only when something was granted, then calls back, whatever fails on the way.
    /// Runs the grant, logging what it throws, and answers the store's callback either way.
    void GrantThenAnswer(const Action<>& grant, const Action<>& onConfirmCallback);
    void Distribute(const std::string& what, const Function<bool()>& award, const Action<>& confirm,
                    const Action<>& onConfirmCallback);

    Handle<ResourceAnimator> _gemResourceAnimator;
    Handle<ResourceAnimator> _coinResourceAnimator;
    Handle<SceneObject> _rewardPopupTemplate;
    Subscription _onRewardPopupDismiss;
};

} // namespace Quill::FW2
