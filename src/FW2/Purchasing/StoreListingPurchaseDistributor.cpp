/*
 * Turns purchased store listings into goods in the player's hands and then shows them on screen.
 * The work splits in two: the granting half claims rewards and fills a `Grant`, and the showing
 * half reads that `Grant` to pick a reward popup, counter animations or both in turn. The event
 * handlers confirm the purchase between the halves, while the `AwardPurchase` and `Handle...`
 * entry points grant and show without confirming anything. The state kept from one call to the
 * next is the subscription to the reward popup's claim, which starts the animations once the popup
 * is done.
 */
#include "FW2/Purchasing/StoreListingPurchaseDistributor.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Patrons/PatronContentConfigs.h"
#include "FW2/Core/Config/Shop/StoreListingKinds.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/ViewScenes/UIViewSceneController.h"

namespace Quill::FW2 {

QUILL_REGISTER(StoreListingPurchaseDistributor, BaseBehaviour);

void StoreListingPurchaseDistributor::Describe(TypeBuilder<StoreListingPurchaseDistributor>& type) {
    using Self = StoreListingPurchaseDistributor;
    // The handlers are overloaded, so the casts are needed to choose the one-argument forms; the
    // forms below take a callback as well.
    type.Field<&Self::_gemResourceAnimator>("gemResourceAnimator")
        .Field<&Self::_coinResourceAnimator>("coinResourceAnimator")
        .Field<&Self::_rewardPopupTemplate>("rewardPopupTemplate")
        .Method<static_cast<void (Self::*)(const Ref<IOnStoreListingPurchasedEventData>&)>(
            &Self::OnStoreListingPurchased)>("OnStoreListingPurchased")
        .Method<static_cast<void (Self::*)(const Ref<IOnStoreListingsPurchasedEventData>&)>(
            &Self::OnStoreListingsPurchased)>("OnStoreListingsPurchased");
}

namespace {

// The same id must go to both the amount and the spawn call of an animator, so each is named once
// here.
constexpr const char* GemAnimatorId = "gem";
constexpr const char* CoinAnimatorId = "coin";

/// What the market shows of the listing, bonus included: what the player is sold.
int ShownQuantity(const Ref<IStoreListingDefinition>& listing) {
    if (const auto resource = listing.As<ResourceStoreListingDefinition>()) {
        return resource->ListedQuantity();
    }
    return listing->Quantity();
}

// Content that carries no quantity counts as 0, not 1, which is why patrons are claimed with a
// literal 1 instead of through this.
int QuantityOf(const Ref<IBundledContentConfig>& entry) {
    const Ref<IHasQuantity> counted = entry.As<IHasQuantity>();
    return counted ? counted->Quantity() : 0;
}

} // namespace

// Calls back whether the work succeeded, gave up early or threw, so a caller waiting on the
// callback is never left hanging by the work. The callback therefore means "handled", not
// "granted"; what was granted is told through `ConfirmReceived` alone.
void StoreListingPurchaseDistributor::RunThenAnswer(const Action<>& work, const Action<>& onConfirmCallback) {
    try {
        work();
    } catch (...) {
        Log::Exception(std::current_exception(), this);
    }
    onConfirmCallback.InvokeIfSet();
}

void StoreListingPurchaseDistributor::OnStoreListingPurchased(const Ref<IOnStoreListingPurchasedEventData>& e,
                                                              const Action<>& onConfirmCallback) {
    // Capturing the event by reference is sound because the work runs to its end inside this call.
    // Keep it that way, or capture by value.
    RunThenAnswer(
        [this, &e] {
            const Ref<IStoreListingDefinition> listing = e->StoreListingDefinition();
            Grant grant;
            if (!listing || !TryGrant(listing, grant)) {
                Log::Warning("Nothing of the listing " + (listing ? listing->Key() : std::string()) +
                             " could be granted; the purchase stays with the store.");
                // Leaving without `ConfirmReceived` is what keeps the purchase open, so that it
                // can be granted at a later processing.
                return;
            }
            // Claimed before anything is shown, so that the saves that showing makes hold the claim with the goods.
            e->ConfirmReceived();
            // If showing throws, the claim is already confirmed and stays so; the player only
            // misses the animation.
            Show(grant);
        },
        onConfirmCallback);
}

void StoreListingPurchaseDistributor::OnStoreListingsPurchased(const Ref<IOnStoreListingsPurchasedEventData>& e,
                                                               const Action<>& onConfirmCallback) {
    // Each listing is confirmed by its own grant, so that one that failed is neither claimed nor finished. With nothing
    // granted, the confirmation still closes what earlier grants left open.
    RunThenAnswer(
        [this, &e] {
            std::vector<Grant> grants;
            const std::vector<bool> granted = GrantEach(e->StoreListingDefinitions(), grants);
            e->ConfirmReceived(granted);
            for (size_t index = 0; index < grants.size(); ++index) {
                if (granted[index]) {
                    Show(grants[index]);
                }
            }
        },
        onConfirmCallback);
}

// Answers one flag per listing, in the order given, and carries on after a failure. A gem listing,
// one of an unhandled kind and a bundle would give true, false, true. Nothing is shown or
// confirmed here.
std::vector<bool> StoreListingPurchaseDistributor::GrantEach(const std::vector<Ref<IStoreListingDefinition>>& listings,
                                                             std::vector<Grant>& grants) {
    std::vector<bool> granted;
    for (const Ref<IStoreListingDefinition>& listing : listings) {
        granted.push_back(listing && TryGrant(listing, grants.emplace_back()));
        if (!granted.back()) {
            Log::Warning("Nothing of the listing " + (listing ? listing->Key() : std::string()) +
                         " could be granted; the purchase stays with the store.");
        }
    }
    return granted;
}

// Tries every listing instead of stopping at the first result, and answers true if at least one
// was granted: with three listings of which one fails, the count is 2 and the answer true.
bool StoreListingPurchaseDistributor::AwardPurchase(const std::vector<Ref<IStoreListingDefinition>>& listings) {
    int granted = 0;
    for (const Ref<IStoreListingDefinition>& listing : listings) {
        granted += AwardPurchase(listing) ? 1 : 0;
    }
    return granted > 0;
}

bool StoreListingPurchaseDistributor::AwardPurchase(const Ref<IStoreListingDefinition>& listing) {
    Grant grant;
    if (!listing || !TryGrant(listing, grant)) {
        return false;
    }
    Show(grant);
    return true;
}

// Grants silently: the details gathered for showing are dropped with the local `grant`.
bool StoreListingPurchaseDistributor::GrantListing(const Ref<IStoreListingDefinition>& listing) {
    Grant grant;
    return listing && TryGrant(listing, grant);
}

// Skips the kind check of `TryGrant`, so the caller must pass a listing that is not null and has a
// config.
bool StoreListingPurchaseDistributor::HandleGemBillable(const Ref<IStoreListingDefinition>& gemListing) {
    Grant grant;
    if (!GrantGems(gemListing, grant)) {
        return false;
    }
    Show(grant);
    return true;
}

// `GrantBundle` casts the config without testing its kind, so only listings with a
// `BundleStoreListingConfig` belong here.
bool StoreListingPurchaseDistributor::HandleBundleBillable(const Ref<IStoreListingDefinition>& bundleListing) {
    Grant grant;
    if (!GrantBundle(bundleListing, grant)) {
        return false;
    }
    Show(grant);
    return true;
}

// Picks the grant by the config's type. Any other kind answers false with nothing claimed, so a
// new kind of listing needs a branch here before it can be sold.
bool StoreListingPurchaseDistributor::TryGrant(const Ref<IStoreListingDefinition>& listing, Grant& grant) {
    const Ref<IStoreListingConfig> config = listing->Config();
    if (config.Is<GemStoreListingConfig>()) {
        return GrantGems(listing, grant);
    }
    return config.Is<BundleStoreListingConfig>() && GrantBundle(listing, grant);
}

void StoreListingPurchaseDistributor::Show(const Grant& grant) {
    if (!grant.isBundle) {
        // Gems sold on their own get no popup, only the counter animation.
        DoGemResourceAnimation(grant.gemCount);
    } else if (!TryPresentRewardPopup(grant.claimed, grant.gemCount, grant.coinCount)) {
        // Reached only when no popup could be presented. A presented popup starts these animations
        // itself, so running them here too would play them twice.
        DoResourceAnimations(grant.gemCount, grant.coinCount);
    }
}

bool StoreListingPurchaseDistributor::GrantGems(const Ref<IStoreListingDefinition>& gemListing, Grant& grant) {
    const Ref<IRewardable> gems = gemListing->Config()->UntypedContent().As<IRewardable>();
    // The amount claimed comes from the same function as the amount animated, so the counter rises
    // by what was really added, bonus included.
    if (!gems || !RewardUtility::TryClaim(gems, ShownQuantity(gemListing), &IAcquisitionChannel::Default)) {
        return false;
    }
    grant.gemCount = ShownQuantity(gemListing);
    return true;
}

// Claims the contents one by one and succeeds if at least one claim did. Answering false after a
// partial grant would leave the purchase open, and the next processing would claim the same
// entries again.
bool StoreListingPurchaseDistributor::GrantBundle(const Ref<IStoreListingDefinition>& bundleListing, Grant& grant) {
    const Ref<BundleConfig> bundle = bundleListing->Config().Cast<BundleStoreListingConfig>()->Content();
    if (!bundle) {
        return false;
    }
    grant.isBundle = true;
    for (const Ref<IBundledContentDefinition>& entry : bundle->Contents()) {
        const Ref<IBundledContentConfig> config = entry ? entry->Config() : nullptr;
        const Ref<IRewardable> rewardable = config ? config->UntypedContent().As<IRewardable>() : nullptr;
        if (!rewardable) {
            continue;
        }
        if (config.Is<BundledGemsConfig>()) {
            if (TryClaimReward(rewardable, QuantityOf(config), grant.claimed, nullptr)) {
                grant.gemCount = QuantityOf(config);
            }
        } else if (config.Is<BundledCoinsConfig>()) {
            Ref<ISeasonDefinition> season;
            GameSessionUtility::GetLastVisitedSeasonDefinition(season);
            // Coins are claimed for a season, the last visited one. Without it the entry is passed
            // over: a bundle of 500 gems and 2000 coins then records 500 gems, and only the gem
            // counter is animated.
            if (season && TryClaimReward(rewardable, QuantityOf(config), grant.claimed, season)) {
                grant.coinCount = QuantityOf(config);
            }
        } else if (config.Is<BundledManaConfig>() || config.Is<BundledChestsConfig>()) {
            // These appear in the popup through `claimed` but have no counter animation, so no
            // count is kept for them.
            TryClaimReward(rewardable, QuantityOf(config), grant.claimed, nullptr);
        } else if (config.Is<BundledPatronConfig>()) {
            TryClaimReward(rewardable, 1, grant.claimed, nullptr);
        }
    }
    return !grant.claimed.empty();
}

// Records a reward only after its claim succeeded, so the popup lists nothing the player did not
// get. Amounts add up per rewardable: entries of 100 and 50 for the same one show as 150. A null
// season selects the claim without a season.
bool StoreListingPurchaseDistributor::TryClaimReward(const Ref<IRewardable>& rewardable, int quantity,
                                                     RewardAmounts& claimedRewards,
                                                     const Ref<ISeasonDefinition>& season) {
    const bool granted = season ? RewardUtility::TryClaim(rewardable, quantity, &IAcquisitionChannel::Shop, season)
                                : RewardUtility::TryClaim(rewardable, quantity, &IAcquisitionChannel::Shop);
    if (granted) {
        claimedRewards[rewardable] += static_cast<float>(quantity);
    }
    return granted;
}

// True means that this method has taken charge of the animations, now or on dismissal; false
// leaves them to the caller.
bool StoreListingPurchaseDistributor::TryPresentRewardPopup(const RewardAmounts& rewardables, int gemCount,
                                                            int coinCount) {
    const auto sceneController =
        GameSceneUtility::GetOwningGameSceneController(*this).As<UINavigationStackViewSceneController>();
    const Handle<UINavigationStack> stack = sceneController ? sceneController->NavigationStack() : nullptr;
    if (!stack || !_rewardPopupTemplate) {
        return false;
    }
    const Handle<SceneObject> root = stack->RootView() ? stack->RootView()->GetObject() : nullptr;
    const Handle<IUIStackableContainer> pushed = stack->InstantiateAndPush(_rewardPopupTemplate, {.parent = root});
    const Handle<UIStackableContainer> container = pushed.As<UIStackableContainer>();
    const Handle<RewardPopup> popup = container ? container->GetComponent<RewardPopup>() : nullptr;
    if (!popup) {
        return false;
    }
    _onRewardPopupDismiss.Dispose();
    // Claimed, the popup leaves the stack and fades its contents, but its object would stay over the screen.
    const Handle<SceneObject> popupObject = container->GetObject();
    // The counts are captured by value because the handler runs long after this call has returned.
    _onRewardPopupDismiss =
        popup->OnRewardsClaimedAsObservable().Subscribe(this, [this, popupObject, gemCount, coinCount] {
            Destroy(popupObject);
            DoResourceAnimations(gemCount, coinCount);
            // Kept last, since dropping the subscription may free this lambda and its captures.
            _onRewardPopupDismiss.Dispose();
        });
    if (!popup->InitializePresentRewards(rewardables, &IAcquisitionChannel::Shop, nullptr, false)) {
        // A bundle of a single resource is shown by its counter alone: the popup leaves at once and is never claimed,
        // so the flights that count the counter up start now.
        _onRewardPopupDismiss.Dispose();
        DoResourceAnimations(gemCount, coinCount);
    }
    // Also true when the popup left at once: the animations have been started above, and false
    // would make `Show` start them again.
    return true;
}

void StoreListingPurchaseDistributor::DoResourceAnimations(int gemCount, int coinCount) {
    DoGemResourceAnimation(gemCount);
    DoCoinResourceAnimation(coinCount);
}

// A count of zero or an unassigned animator means no animation, so callers can pass both counts
// without checking what the purchase held.
void StoreListingPurchaseDistributor::DoGemResourceAnimation(int quantity) {
    if (quantity > 0 && _gemResourceAnimator) {
        // The amount must be set first, because `SpawnResource` is given only the id.
        _gemResourceAnimator->SetAmountToAnimate(GemAnimatorId, quantity);
        _gemResourceAnimator->SpawnResource(GemAnimatorId);
    }
}

void StoreListingPurchaseDistributor::DoCoinResourceAnimation(int quantity) {
    if (quantity > 0 && _coinResourceAnimator) {
        _coinResourceAnimator->SetAmountToAnimate(CoinAnimatorId, quantity);
        _coinResourceAnimator->SpawnResource(CoinAnimatorId);
    }
}

} // namespace Quill::FW2
