#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Core/Rules/Shop/StoreListingDefinitionPath.h"
#include "FW2/Core/Rules/Spending/CurrencyExchangeUtility.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <optional>
#include <string>

namespace Quill::FW2 {

class BuyManaWithResourceButton;
class ManaIndicator;
class WatchAdForManaButton;

/// Offers mana when the player lacks it: a listing bought with its price, the same listing for one rewarded-ad
/// ticket after an advertisement, or playing on without the workers whose mana cost is the trouble.
///
/// Each button's click stays held until the action it started has ended, whichever way it ends.
class BuyManaPopupView final : public UICanvasView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<BuyManaPopupView>& type);

    /// `callback` runs when the popup closes.
    void ShowWindow(bool beforePlay, const std::string& chapterKey, Action<> callback);

    /// A second purchase while one is under way only has its click released.
    void OnBuyManaButtonClick(const Ref<UIButtonClickEvent>& e, const Handle<BuyManaWithResourceButton>& button);
    void OnWatchAdForManaButtonClick(const Handle<WatchAdForManaButton>& button);
    /// Holds the advertisement button's click until the advertisement has had its outcome.
    void GetResolvable(const Ref<UIButtonClickEvent>& e) { _clickEvent = e; }
    void LoadManaStoreListingPath(const Ref<StoreListingDefinitionPath>& path) { _manaRefillPath = path; }
    void SetManaIndicator(const Handle<ManaIndicator>& indicator) { _manaIndicator = indicator; }

    // The outcomes of the advertisement.
    void OnCloseRewardedAd();
    void OnCloseNoRewardAd();
    void OnAdFailed(Constants::AdErrorCode error);
    void ShowOfflineErrorPopUp();

    void OnClose();
    void OnCloseClick(const Ref<UIButtonClickEvent>& e);
    void OnContinueAnyway(const Ref<UIButtonClickEvent>& e);
    void Destroy();

    Handle<UIStackableContainer> Container();

    /// Whether a purchase with currency is under way; it stays so once one has succeeded, until the popup goes.
    bool IsBuying() const { return _isBuying; }

private:
    void TryBuyMana();
    void GetNotEnoughPopup(const PriceList& prices);
    void OfferExchange(const Handle<IUIStackableContainer>& pushed, const Ref<ISeasonDefinition>& season, int coins,
                       const CurrencyExchangeUtility::CoinShortfall& shortfall, const PriceList& prices);
    /// The exchange that the player accepted, and the purchase it was offered for: both, or neither.
    void BuyWithExchange(const Ref<ISeasonDefinition>& season, const CurrencyExchangeUtility::CoinShortfall& shortfall,
                         const PriceList& prices);
    void RewardPurchasedChapterBasedMana();
    /// Adds the mana where the player keeps it, and gives what there was before; none without a season to buy for.
    std::optional<int> AddMana(int amount);
    /// Resolves the held click one frame later.
    void ReleaseClick(const Ref<UIButtonClickEvent>& click);
    /// Closes at once, and lets the held click go a frame later.
    void CloseAndReleaseClick();
    /// Resolves the close button's click once the popup has faded out.
    void ReleaseAfterHiding(const Ref<UIButtonClickEvent>& e);
    void LogMissingStack();
    Handle<UINavigationStack> NavigationStack();

    Handle<SceneObject> _buttonGroupTransform;
    std::string _manaResourceKey;
    Handle<SceneObject> _notEnoughCoinTemplate;
    Handle<SceneObject> _simplePopupTemplate;
    Handle<SceneObject> _notEnoughCoinGemTemplate;
    Handle<FeedbackPlayer> _showFeedback;
    Handle<FeedbackPlayer> _hideFeedback;
    Event<> _onShowBeforePlay;
    bool _isBuying = false;
    std::string _chapterKey;
    Action<> _callback;
    Ref<StoreListingDefinitionPath> _manaRefillPath;
    Ref<UIButtonClickEvent> _clickEvent;
    Handle<UIStackableContainer> _container;
    Handle<ManaIndicator> _manaIndicator;
};

} // namespace Quill::FW2
