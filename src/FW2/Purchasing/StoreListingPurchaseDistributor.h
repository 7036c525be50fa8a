#pragma once

#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Purchasing/PurchaseEvents.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class ResourceAnimator;

/// Grants what a purchase for real money bought, confirms, which claims it and saves, and then shows it flying in (or
/// in the reward popup, for a bundle). It never saves by itself.
///
/// The goods and their claim reach the disk in one save, whatever ends the game and when: the confirmation claims as
/// it begins, right after the grant, and only then is anything shown, since the reward popup saves as it opens a
/// bundle's chest, and a save of the goods without the claim would have the next start grant them again.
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

    /// Each grants and shows, and answers whether it granted anything.
    bool AwardPurchase(const std::vector<Ref<IStoreListingDefinition>>& billableStoreListings);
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
    /// What a listing's grant gave, for showing it once the grant is confirmed.
    struct Grant {
        bool isBundle = false;
        RewardAmounts claimed;
        int gemCount = 0;
        int coinCount = 0;
    };

    /// Grants by the listing's kind, and answers whether it granted anything.
    static bool TryGrant(const Ref<IStoreListingDefinition>& listing, Grant& grant);
    static bool GrantGems(const Ref<IStoreListingDefinition>& gemListing, Grant& grant);
    static bool GrantBundle(const Ref<IStoreListingDefinition>& bundleListing, Grant& grant);
    void Show(const Grant& grant);
    /// Grants each listing in order, and says, for each, whether it granted anything.
    static std::vector<bool> GrantEach(const std::vector<Ref<IStoreListingDefinition>>& listings,
                                       std::vector<Grant>& grants);
    /// Runs the work, logging what it throws, and answers the store's callback either way.
    void RunThenAnswer(const Action<>& work, const Action<>& onConfirmCallback);

    Handle<ResourceAnimator> _gemResourceAnimator;
    Handle<ResourceAnimator> _coinResourceAnimator;
    Handle<SceneObject> _rewardPopupTemplate;
    Subscription _onRewardPopupDismiss;
};

} // namespace Quill::FW2
