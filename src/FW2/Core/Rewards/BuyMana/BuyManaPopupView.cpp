/*
 * Sells mana and closes the popup afterwards. A button first records the listing path, and then
 * either currency is spent at once, gems are exchanged to cover missing coins, or a rewarded ad
 * ends and one ticket is consumed. These routes meet in RewardPurchasedChapterBasedMana, which
 * adds the mana, saves and closes, so the price must already be taken when it is called. The
 * listing path, the held click and the chapter key are shared state that the later steps read
 * back. Closing pops the popup from its navigation stack, and the caller's callback runs from that
 * pop.
 */
#include "FW2/Core/Rewards/BuyMana/BuyManaPopupView.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Layout/Layout.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Shop/StoreListingKinds.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Shop/GameShopConfig.h"
#include "FW2/Core/Rewards/BuyMana/BuyManaButtons.h"
#include "FW2/Core/Rewards/Panels/ManaIndicator.h"
#include "FW2/Core/Rules/Spending/CurrencyExchangeUtility.h"
#include "FW2/Core/Rules/Spending/PayableSpendUtility.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Widgets/Popups/NotEnoughPopupView.h"
#include "FW2/Core/Widgets/Popups/SimplePopup.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"

namespace Quill::FW2 {

QUILL_REGISTER(BuyManaPopupView, UICanvasView);

using Constants::AdErrorCode;

// OnBuyManaButtonClick is not registered here, so it has to be called from code, while the
// advertisement's steps and the closing methods can be reached by name. State that belongs to one
// showing, such as the callback, the chapter key and the held click, is left out as well.
void BuyManaPopupView::Describe(TypeBuilder<BuyManaPopupView>& type) {
    type.Field<&BuyManaPopupView::_buttonGroupTransform>("buttonGroupTransform")
        .Field<&BuyManaPopupView::_manaResourceKey>("manaResourceKey")
        .Field<&BuyManaPopupView::_notEnoughCoinTemplate>("notEnoughCoinTemplate")
        .Field<&BuyManaPopupView::_simplePopupTemplate>("simplePopupTemplate")
        .Field<&BuyManaPopupView::_notEnoughCoinGemTemplate>("notEnoughCoinGemTemplate")
        .Field<&BuyManaPopupView::_showFeedback>("showFeedback")
        .Field<&BuyManaPopupView::_hideFeedback>("hideFeedback")
        .Field<&BuyManaPopupView::_onShowBeforePlay>("onShowBeforePlay")
        .Method<&BuyManaPopupView::OnWatchAdForManaButtonClick>("OnWatchAdForManaButtonClick")
        .Method<&BuyManaPopupView::GetResolvable>("GetResolvable")
        .Method<&BuyManaPopupView::OnCloseRewardedAd>("OnCloseRewardedAd")
        .Method<&BuyManaPopupView::OnCloseNoRewardAd>("OnCloseNoRewardAd")
        .Method<&BuyManaPopupView::OnAdFailed>("OnAdFailed")
        .Method<&BuyManaPopupView::ShowOfflineErrorPopUp>("ShowOfflineErrorPopUp")
        .Method<&BuyManaPopupView::OnClose>("OnClose")
        .Method<&BuyManaPopupView::OnCloseClick>("OnCloseClick")
        .Method<&BuyManaPopupView::OnContinueAnyway>("OnContinueAnyway")
        .Method<&BuyManaPopupView::Destroy>("Destroy");
}

namespace {

/// The mana listing that a path names, or null.
Ref<ManaStoreListingConfig> ManaListingOf(const Ref<StoreListingDefinitionPath>& path, Ref<IGameConfig>& gameConfig) {
    // Also fills gameConfig for the caller. A listing that comes back non-null therefore
    // guarantees an initialised config, which TryBuyMana relies on when it reads the balance
    // without a test of its own.
    if (!path || !GameSessionUtility::GetAndInitialize(gameConfig) || !gameConfig->Shop()) {
        return nullptr;
    }
    Ref<IStoreListingDefinition> listing;
    if (!gameConfig->Shop()->TryGetStoreListing(path->Address(), listing) || !listing->Config()) {
        return nullptr;
    }
    return listing->Config().As<ManaStoreListingConfig>();
}

} // namespace

Handle<UIStackableContainer> BuyManaPopupView::Container() {
    // Looked up on first use and kept. A lookup that found nothing is tried again on the next
    // call.
    if (!_container) {
        _container = GetComponent<UIStackableContainer>();
    }
    return _container;
}

Handle<UINavigationStack> BuyManaPopupView::NavigationStack() {
    const Handle<UIStackableContainer> container = Container();
    return container ? container->NavigationStack().As<UINavigationStack>() : nullptr;
}

void BuyManaPopupView::ReleaseClick(const Ref<UIButtonClickEvent>& click) {
    // Callers pass the held click without testing it, so a null event, or one that can no longer
    // be resolved, has to end here quietly.
    if (!click || !click->IsResolvable()) {
        return;
    }
    // Not a routine of the popup's: the popup may be closed by then, and the click must still be let go.
    const Handle<IUIResolver> self = this;
    Global<Scheduler>().After(NextFrame(), [self, click] { click->ResolveFor(self); });
}

// The caller sets the mana indicator separately, before this call. The chapter key kept here later
// decides which chapter's mana AddMana tops up and whose workers OnContinueAnyway removes.
void BuyManaPopupView::ShowWindow(bool beforePlay, const std::string& chapterKey, Action<> callback) {
    if (!GetObject()->IsActiveSelf()) {
        GetObject()->SetActive(true);
    }
    _chapterKey = chapterKey;
    if (beforePlay) {
        _onShowBeforePlay.Raise();
        if (_buttonGroupTransform) {
            // Rebuilt after the event, so that the layout takes in whatever its listeners changed
            // in the button group.
            Layout::Rebuild(_buttonGroupTransform);
        }
    }
    if (_showFeedback) {
        _showFeedback->Play();
    }
    _callback = std::move(callback);
}

void BuyManaPopupView::OnBuyManaButtonClick(const Ref<UIButtonClickEvent>& e,
                                            const Handle<BuyManaWithResourceButton>& button) {
    // The new click is released, not the held one: _clickEvent still belongs to the purchase under
    // way and must not be overwritten.
    if (_isBuying) {
        ReleaseClick(e);
        return;
    }
    _clickEvent = e;
    _isBuying = true;
    _manaRefillPath = button->ManaStoreListingPath();
    TryBuyMana();
}

void BuyManaPopupView::OnWatchAdForManaButtonClick(const Handle<WatchAdForManaButton>& button) {
    // Records just what the ad will pay for. The click is held through GetResolvable, and the
    // reward waits for OnCloseRewardedAd, which reads this path back.
    _manaRefillPath = button->ManaStoreListingPath();
}

// Ends in one of three ways: no listing, a paid purchase, or a popup about the shortfall. The
// first and last clear _isBuying and release the click, so that the player can try again; the paid
// one leaves the flag set while the popup closes.
void BuyManaPopupView::TryBuyMana() {
    Ref<IGameConfig> gameConfig;
    const Ref<ManaStoreListingConfig> listing = ManaListingOf(_manaRefillPath, gameConfig);
    if (!listing) {
        ReleaseClick(_clickEvent);
        _isBuying = false;
        return;
    }
    const PriceList prices = listing->GetDefaultPrice(gameConfig->Balance());
    // Tested and paid in one step, so that nothing can come between.
    if (PayableSpendUtility::CanAfford(prices) && PayableSpendUtility::TrySpend(prices)) {
        RewardPurchasedChapterBasedMana();
        return;
    }
    GetNotEnoughPopup(prices);
    _isBuying = false;
    ReleaseClick(_clickEvent);
}

// Judges the shortfall by the first price entry alone. If that entry is in coins and the player
// has gems to spare, the exchange is offered; otherwise the plain popup is pushed. The test for an
// empty list must stay ahead of front().
void BuyManaPopupView::GetNotEnoughPopup(const PriceList& prices) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> save;
    Ref<ISeasonDefinition> season;
    const Handle<UINavigationStack> stack = NavigationStack();
    if (!GameSessionUtility::GetAndInitialize(gameConfig, save) || !stack || !stack->RootView() ||
        !GameSessionUtility::GetLastVisitedSeasonDefinition(season) || prices.empty()) {
        return;
    }
    const Placement underRoot{.parent = stack->RootView()->GetObject()};
    const Ref<IPriceDefinition>& price = prices.front();
    const Ref<CoinDefinition> seasonCoin = season->Config()->Coin();
    if (price->Config().Is<CoinPriceConfig>() && seasonCoin) {
        const int coins = save->Inventory()->GetCoinsForSeason(season);
        CurrencyExchangeUtility::CoinShortfall shortfall;
        // Without a computed shortfall no popup is pushed at all; TryBuyMana still releases the
        // click afterwards.
        if (!CurrencyExchangeUtility::TryGetCoinShortfall(seasonCoin->Key(), price->Quantity(), coins, shortfall)) {
            return;
        }
        const Ref<GemDefinition> gem = gameConfig->Content()->UniversalGem();
        const int gems = gem ? save->Inventory()->CountResource(gem) : 0;
        // Strictly more gems than needed: as many is not enough to be offered the exchange. A coin entry that is
        // covered (a later entry is what falls short) has nothing to make up, and offers no exchange.
        if (shortfall.gemsNeeded > 0 && gems > shortfall.gemsNeeded) {
            OfferExchange(stack->InstantiateAndPush(_notEnoughCoinTemplate, underRoot), season, coins, shortfall,
                          prices);
            return;
        }
    }
    stack->InstantiateAndPush(_notEnoughCoinGemTemplate, underRoot);
}

// The accept action runs long after this call has returned, so it captures the season, the
// shortfall and the prices by value. It uses this directly, which is why it is wrapped in
// WhileAlive.
void BuyManaPopupView::OfferExchange(const Handle<IUIStackableContainer>& pushed, const Ref<ISeasonDefinition>& season,
                                     int coins, const CurrencyExchangeUtility::CoinShortfall& shortfall,
                                     const PriceList& prices) {
    const Handle<NotEnoughPopupView> popup =
        pushed ? pushed.As<UIStackableContainer>()->GetComponent<NotEnoughPopupView>() : nullptr;
    if (!popup) {
        return;
    }
    // The player is asked whether to make up the coins for the vial, so accepting buys the vial.
    const auto exchange =
        WhileAlive(this, [this, season, shortfall, prices] { BuyWithExchange(season, shortfall, prices); });
    // Not null here: the caller has tested the season's coin before offering the exchange.
    const Ref<CoinDefinition> seasonCoin = season->Config()->Coin();
    const std::string icon = seasonCoin->Config() ? seasonCoin->Config()->TextIcon() : std::string();
    popup->SetResourceRequirement(icon, shortfall.coinsNeeded, coins, shortfall.gemsNeeded, exchange);
}

void BuyManaPopupView::BuyWithExchange(const Ref<ISeasonDefinition>& season,
                                       const CurrencyExchangeUtility::CoinShortfall& shortfall,
                                       const PriceList& prices) {
    Ref<IGameConfig> gameConfig;
    // TryBuyMana has cleared the flag by the time the player can accept, so a set flag means that
    // another purchase has gone through or is running, and accepting again must not pay twice.
    if (_isBuying || !GameSessionUtility::GetAndInitialize(gameConfig)) {
        return;
    }
    // The gems buy whole gems' worth of coins, which may be a few more than are missing.
    if (CurrencyExchangeUtility::TryExchangeAndSpend(gameConfig->Content()->UniversalGem(), shortfall.gemsNeeded,
                                                     season, shortfall.gemsNeeded * shortfall.coinsPerGem, prices)) {
        _isBuying = true;
        RewardPurchasedChapterBasedMana();
        return;
    }
    // Another part of the price is short even so: nothing was taken, and the player is told.
    if (const Handle<UINavigationStack> stack = NavigationStack(); stack && stack->RootView()) {
        stack->InstantiateAndPush(_notEnoughCoinGemTemplate, {.parent = stack->RootView()->GetObject()});
    }
}

void BuyManaPopupView::RewardPurchasedChapterBasedMana() {
    Ref<IGameConfig> gameConfig;
    // The path is resolved afresh rather than handed over, since the advertisement's route arrives
    // here long after its button was pressed.
    if (const Ref<ManaStoreListingConfig> listing = ManaListingOf(_manaRefillPath, gameConfig)) {
        const int amount = listing->Quantity();
        // AddMana gives the quantity from before the purchase, so the flyer's end is computed
        // here: 2 held and 5 bought fly from 2 to 7. Without an indicator the mana is added all
        // the same.
        if (const std::optional<int> current = AddMana(amount); current && _manaIndicator) {
            _manaIndicator->SpawnFlyer(*current, *current + amount);
        }
    }
    // Saved after the price and the mana have both changed, so that the save holds the two
    // together, and before the close runs the caller's code.
    GameSessionUtility::SaveToDiskAsync();
    CloseAndReleaseClick();
}

std::optional<int> BuyManaPopupView::AddMana(int amount) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> save;
    Ref<ISeasonDefinition> season;
    Ref<ISeasonSaveData> seasonData;
    if (!GameSessionUtility::GetAndInitialize(gameConfig, save) ||
        !GameSessionUtility::GetLastVisitedSeasonDefinition(season) ||
        !GameSessionUtility::GetLastVisitedSeasonData(seasonData)) {
        return std::nullopt;
    }
    // Universal mana wins whenever the player holds it; a chapter's own is topped up only otherwise.
    const Ref<ManaDefinition> universalMana = gameConfig->Content()->UniversalMana();
    Ref<CountableResourceData> universalRecord;
    if (universalMana && save->Inventory()->TryGetResource(universalMana, universalRecord)) {
        // Read before the change, because the caller needs the old quantity as the flyer's start.
        const int current = universalRecord->Quantity();
        save->Inventory()->ModifyResource(universalMana, amount);
        return current;
    }
    Ref<ChapterDefinition> chapter;
    Ref<IChapterSaveData> chapterData;
    const Ref<ManaDefinition> chapterMana =
        season->Config() && season->Config()->TryGetChapter(_chapterKey, chapter) && chapter->Config()
            ? chapter->Config()->Mana()
            : nullptr;
    if (!chapterMana || !seasonData->TryGetChapter(_chapterKey, chapterData)) {
        return 0;
    }
    Ref<CountableResourceData> chapterRecord;
    // A chapter whose mana has no record yet gets one first, so that the change below has
    // something to act on. If there is still no record, the old quantity counts as 0.
    if (!chapterData->TryGetResource(chapterMana, chapterRecord)) {
        chapterData->TryAddResource(chapterMana, chapterRecord);
    }
    const int current = chapterRecord ? chapterRecord->Quantity() : 0;
    chapterData->ModifyResource(chapterMana, amount);
    return current;
}

// The ticket is consumed only after the ad has closed with its reward, so a skipped or failed ad
// costs nothing. If the listing, the ticket price or the ticket itself is lacking, the popup stays
// open and just the click is released.
void BuyManaPopupView::OnCloseRewardedAd() {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> save;
    const Ref<ManaStoreListingConfig> listing = ManaListingOf(_manaRefillPath, gameConfig);
    if (listing && GameSessionUtility::GetAndInitialize(gameConfig, save)) {
        for (const Ref<IPriceDefinition>& price : listing->GetDefaultPrice(gameConfig->Balance())) {
            if (!price->Config().Is<IncentivizedAdTicketPriceConfig>()) {
                continue;
            }
            const Ref<IResourceDefinition> resource = gameConfig->Content()->Resources()->GetResource(price->Key());
            // One ticket for one advertisement, whatever the price names.
            if (resource.Is<IncentivizedAdTicketDefinition>() && save->Inventory()->ConsumeResource(resource, 1)) {
                RewardPurchasedChapterBasedMana();
                return;
            }
            // The first ticket entry decides: if its ticket cannot be consumed, later entries are
            // not tried.
            break;
        }
    }
    ReleaseClick(_clickEvent);
}

// Takes no ticket and gives no mana; the popup stays open for another choice.
void BuyManaPopupView::OnCloseNoRewardAd() {
    ReleaseClick(_clickEvent);
}

void BuyManaPopupView::OnAdFailed(AdErrorCode error) {
    // Released before anything else, so that the early returns below cannot leave the button held.
    ReleaseClick(_clickEvent);
    const Handle<UINavigationStack> stack = NavigationStack();
    if (!stack || !stack->RootView()) {
        return;
    }
    const Handle<IUIStackableContainer> pushed =
        stack->InstantiateAndPush(_simplePopupTemplate, {.parent = stack->RootView()->GetObject()});
    const Handle<SimplePopup> popup = pushed ? pushed.As<UIStackableContainer>()->GetComponent<SimplePopup>() : nullptr;
    if (!popup) {
        return;
    }
    popup->SetAdFailureDetails(error);
}

void BuyManaPopupView::ShowOfflineErrorPopUp() {
    OnAdFailed(AdErrorCode::NetworkError);
    ReleaseClick(_clickEvent);
}

void BuyManaPopupView::ReleaseAfterHiding(const Ref<UIButtonClickEvent>& e) {
    if (!e || !e->IsResolvable()) {
        return;
    }
    if (_hideFeedback) {
        UIResolverExtensions::ResolveAfterFeedback(Handle<IUIResolver>(this), e, _hideFeedback);
    } else {
        // Without an effect to wait for, the close is the end of the work.
        Resolve(e);
    }
}

void BuyManaPopupView::LogMissingStack() {
    const Handle<UIStackableContainer> container = Container();
    // True means missing. No container logs true twice, since the stack cannot be asked for then;
    // a container without a stack logs false and true.
    Log::Info(
        Format("state of first {0} state of second {1}", !container, !container || !container->NavigationStack()));
}

void BuyManaPopupView::OnClose() {
    const Handle<UINavigationStack> stack = NavigationStack();
    if (!stack) {
        LogMissingStack();
        return;
    }
    // The callback runs from the pop, not from this method, so a popup without a stack reaches
    // neither the callback nor the hide effect.
    stack->Pop(WhileAlive(this, [this] {
        _callback.InvokeIfSet();
        if (_hideFeedback) {
            _hideFeedback->Play();
        }
    }));
}

// Carries its own click instead of storing it in _clickEvent, which may still hold another
// button's click. That click is released here even when there is no stack to pop.
void BuyManaPopupView::OnCloseClick(const Ref<UIButtonClickEvent>& e) {
    const Handle<UINavigationStack> stack = NavigationStack();
    if (!stack) {
        LogMissingStack();
        ReleaseAfterHiding(e);
        return;
    }
    stack->Pop(WhileAlive(this, [this, e] {
        ReleaseAfterHiding(e);
        _callback.InvokeIfSet();
    }));
}

void BuyManaPopupView::OnContinueAnyway(const Ref<UIButtonClickEvent>& e) {
    _clickEvent = e;
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    if (GameSessionUtility::GetLastVisitedSeasonData(seasonData) &&
        seasonData->TryGetChapter(_chapterKey, chapterData)) {
        if (const Ref<IChapterLoadoutData> loadout = chapterData->Loadout()) {
            // Slots 0 to 2 are cleared one by one, before the close, so that the caller's callback
            // already finds the loadout without workers.
            for (int slot = 0; slot < 3; ++slot) {
                std::string worker;
                if (loadout->TryGetEquippedWorker(slot, worker) && !worker.empty()) {
                    loadout->UnequipWorker(slot);
                }
            }
        }
    }
    CloseAndReleaseClick();
}

void BuyManaPopupView::CloseAndReleaseClick() {
    // Taken before the close runs the caller's callback, which may hold a click of its own here.
    const Ref<UIButtonClickEvent> click = _clickEvent;
    OnClose();
    ReleaseClick(click);
}

void BuyManaPopupView::Destroy() {
    // Qualified because the plain name would find this member function, which takes no argument.
    // It destroys the object directly, without popping the stack or running the callback from
    // here.
    Engine::Destroy(GetObject());
}

} // namespace Quill::FW2
