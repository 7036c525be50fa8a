/*
 * Draws one tier of the shop and carries a purchase from the tap to the grant. A tap subscribes to
 * the controller's confirm window, whose confirm event leads to `PurchaseAppetizer`; that finds
 * the save data, decides between coins and gems, takes the payment and only then grants. A refused
 * payment loads a popup asynchronously, and for coins its exchange event leads back into
 * `PurchaseAppetizer`, which runs its checks again. `DrawForAppetizerView` has to come first,
 * because it sets the season, chapter and options that the later steps read.
 */
#include "FW2/Core/InLevel/Appetizers/BuyAppetizerButton.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/InLevel/Appetizers/ResourceShopConfirmWindow.h"
#include "FW2/Core/Rules/Spending/CurrencyExchangeUtility.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Popups/NotEnoughCoinsController.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::FW2 {

QUILL_REGISTER(BuyAppetizerButton, UIView);

namespace {

constexpr const char* AppetizerAnimatorId = "appetizer";

// Null when the price or its config is missing.
Ref<IPayable> PayableOf(const ShopRefillBuyButtonOptions& options) {
    return options.Price && options.Price->Config() ? options.Price->Config()->Content() : nullptr;
}

} // namespace

void BuyAppetizerButton::Describe(TypeBuilder<BuyAppetizerButton>& type) {
    using Self = BuyAppetizerButton;
    type.Field<&Self::_appetizerIcon>("appetizerIcon")
        .Field<&Self::_appetizerAnimator>("appetizerAnimator")
        .Field<&Self::_onAppetizerCostChange>("onAppetizerCostChange")
        .Field<&Self::_onAppetizerQuantityChange>("onAppetizerQuantityChange")
        .Field<&Self::_onAppetizerDiscountChange>("onAppetizerDiscountChange")
        .Field<&Self::_discountIcon>("discountIcon")
        .Method<&Self::OnAppetizerButtonClick>("OnAppetizerButtonClick")
        .Method<&Self::OnShopConfirmed>("OnShopConfirmed")
        .Method<&Self::RemoveListeners>("RemoveListeners")
        .Method<&Self::PurchaseAppetizer>("PurchaseAppetizer")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

void BuyAppetizerButton::OnDestroy() {
    // Both sets of subscriptions call methods of this button, so they are dropped before the base
    // class tears it down.
    _confirmListeners.Clear();
    _exchangeListener.Clear();
    UIView::OnDestroy();
}

void BuyAppetizerButton::DrawForAppetizerView(const Handle<BuyAppetizerView>& controller,
                                              const Ref<ISeasonDefinition>& season,
                                              const Ref<IChapterDefinition>& chapter,
                                              const ShopRefillBuyButtonOptions& options) {
    _controller = controller;
    // Drawing again without a controller keeps the resolver from the earlier draw.
    if (controller) {
        _resolver = Handle<IUIResolver>(controller);
    }
    _season = season;
    _chapter = chapter;
    _options = options;
    const int quantity = options.Reward ? options.Reward->Quantity() : 0;
    _onAppetizerQuantityChange.Raise(AmountText::Figure(quantity, AmountText::AmountForm::TimesAhead));
    const bool discounted = options.percentValueOff > 0;
    // Set both ways, because the same button can be drawn again with other options.
    if (_discountIcon) {
        _discountIcon->SetActive(discounted);
    }
    if (discounted) {
        // A value of 20 shows as "-20%". Without a discount no text is raised, and the label keeps
        // what it had.
        _onAppetizerDiscountChange.Raise(Format("-{0}%", options.percentValueOff));
    }
    // Has to follow the assignments above, since the text is built from `_options` and `_season`.
    _onAppetizerCostChange.Raise(GetAppetizerCostText());
}

std::string BuyAppetizerButton::GetAppetizerCostText() const {
    Ref<IGameConfig> gameConfig;
    if (!GameSessionUtility::GetAndInitialize(gameConfig) || !_options.Price) {
        return {};
    }
    const std::string quantityText = AmountText::Figure(_options.Price->Quantity());
    const Ref<IPayable> payable = PayableOf(_options);
    Ref<IHasTMPAsset> source = payable.As<IHasTMPAsset>();
    // A payable that has no icon to offer shows as the bare number.
    if (!source) {
        return quantityText;
    }
    const Ref<CoinDefinition>& universalCoin = gameConfig->Content()->UniversalCoin();
    // The coins are compared by key. If a link on the way to the season's coin is missing, the
    // icon stays that of the universal coin.
    if (payable.Is<CoinConfig>() && universalCoin && payable.As<CoinConfig>()->Key() == universalCoin->Key() &&
        _season && _season->Config() && _season->Config()->Coin() && _season->Config()->Coin()->Config()) {
        source = _season->Config()->Coin()->Config();
    }
    return AmountText::WithIcon(source.Get(), quantityText);
}

void BuyAppetizerButton::OnAppetizerButtonClick(const Ref<UIButtonClickEvent>& e) {
    const Handle<ResourceShopConfirmWindow> window = _controller ? _controller->ConfirmWindow() : nullptr;
    if (window) {
        // Without this, a second tap would leave two confirm subscriptions, and one confirmation
        // would buy twice.
        _confirmListeners.Clear();
        _confirmListeners += window->OnConfirmEvent().Subscribe(this, &BuyAppetizerButton::OnShopConfirmed);
        // Closing without confirming has to end the subscription too: the window is the
        // controller's, and a later confirmation in it would otherwise still buy this tier.
        _confirmListeners += window->OnCloseEvent().Subscribe(this, &BuyAppetizerButton::RemoveListeners);
        window->SetInfo(_appetizerIcon ? _appetizerIcon->Sprite() : nullptr, GetAppetizerCostText());
    }
    // The controller hears of the tap only after the window has its listeners and content, so it
    // finds the window ready.
    if (_controller) {
        _controller->OnAppetizerButtonClick();
    }
    ResolveClicks(e);
}

void BuyAppetizerButton::ResolveClicks(const Ref<UIButtonClickEvent>& e) {
    if (!e || !e->IsResolvable()) {
        return;
    }
    const Handle<IUIResolver> resolver = _resolver ? _resolver : Handle<IUIResolver>(_controller);
    if (!resolver) {
        // With neither a resolver nor a controller there is nothing to run the delayed resolve
        // with, so the click is resolved at once and does not stay open.
        e->ResolveAll();
        return;
    }
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(resolver, e));
}

void BuyAppetizerButton::OnShopConfirmed() {
    // Dropped before the purchase, so that one confirmation buys once.
    RemoveListeners();
    PurchaseAppetizer();
}

void BuyAppetizerButton::RemoveListeners() {
    _confirmListeners.Clear();
}

void BuyAppetizerButton::PurchaseAppetizer() {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> save;
    if (!GameSessionUtility::GetAndInitialize(gameConfig, save) || !save || !_season || !_chapter || !_options.Price ||
        !_options.Reward) {
        return;
    }
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    // The chapter's save data is found before paying, because the grant needs it: when it is
    // missing, nothing is charged.
    if (!save->Progress()->TryGetSeason(_season->Key(), seasonData) ||
        !seasonData->TryGetChapter(_chapter->Key(), chapterData) || !chapterData) {
        return;
    }
    const Ref<IPayable> payable = PayableOf(_options);
    const bool inCoins = payable.Is<CoinConfig>();
    if (!inCoins && !payable.Is<GemConfig>()) {
        // Nothing here could take such a price, and appetizers are not given away.
        Log::Warning("The appetizer shop takes coins or gems only.");
        return;
    }
    const int cost = _options.Price->Quantity();
    // Paying comes before granting. When this returns false the inventory is unchanged, so the
    // popup works with the balance the player still has.
    if (!TryPay(save->Inventory(), gameConfig, inCoins, cost)) {
        CannotAfford(cost, !inCoins);
        return;
    }
    GrantAppetizers(chapterData);
}

bool BuyAppetizerButton::TryPay(const Ref<IPlayerInventoryData>& inventory, const Ref<IGameConfig>& gameConfig,
                                bool inCoins, int cost) {
    // What the player has never held counts at its starting quantity, as a counter shows it.
    if (inCoins) {
        // A price in coins is always paid in the coins of the shop's season.
        if (inventory->GetCoinsForSeason(_season) < cost) {
            return false;
        }
        inventory->ModifyCoinsForSeason(_season, -cost);
        // Published after the deduction, so listeners that read the inventory see the new balance.
        // Paying in gems publishes no such event.
        GameSessionEventBroadcaster::Publish(OnCoinSpent{.coinAmount = cost});
        return true;
    }
    const Ref<GemDefinition>& gem = gameConfig->Content()->UniversalGem();
    // A game without a universal gem counts as unable to pay.
    if (!gem || inventory->CountResource(gem) < cost) {
        return false;
    }
    inventory->ModifyResource(gem, -cost);
    return true;
}

void BuyAppetizerButton::GrantAppetizers(const Ref<IChapterSaveData>& chapterData) {
    const int quantity = _options.Reward->Quantity();
    if (const Ref<AppetizerDefinition> appetizer = _chapter->Config() ? _chapter->Config()->Appetizer() : nullptr) {
        chapterData->ModifyResource(appetizer, quantity);
    }
    if (_appetizerAnimator) {
        // The amount is set before the spawn that uses it, under the same id.
        _appetizerAnimator->SetAmountToAnimate(AppetizerAnimatorId, quantity);
        _appetizerAnimator->SpawnResource(AppetizerAnimatorId);
    }
    if (_controller) {
        // Comes last, so that whoever reacts to the purchase finds the chapter's save already
        // updated.
        _controller->InvokePurchasedAppetizer();
    }
}

void BuyAppetizerButton::CannotAfford(int cost, bool inGems) {
    // Without a controller or a popup asset, the refused purchase ends here with nothing shown.
    if (!_controller || !_controller->NotEnoughCoinsPopUp().IsSet()) {
        return;
    }
    // The task is not awaited, so the popup may appear well after this call has returned.
    SpawnNotEnoughPopUp(cost, inGems);
}

Task<> BuyAppetizerButton::SpawnNotEnoughPopUp(int cost, bool inGems) {
    const AssetOperationOf<SceneObject> operation =
        _controller->NotEnoughCoinsPopUp().InstantiateAsync({.parent = _controller->GetObject()});
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    const Handle<SceneObject> popup = co_await operation;
    // The button may have been destroyed during the load. Its members must not be used then, and
    // the popup is destroyed because nothing would fill it.
    if (!IsAlive()) {
        Destroy(popup);
        co_return;
    }
    _notEnoughCoinsSpawnHandle = popup;
    const Handle<NotEnoughCoinsController> controller =
        popup ? popup->GetComponent<NotEnoughCoinsController>() : nullptr;
    // Both branches below use the season and chapter unchecked, so they rely on this test.
    if (!controller || !_season || !_chapter) {
        co_return;
    }
    if (inGems) {
        ShowGemShortage(controller, cost);
    } else {
        OfferCoinExchange(controller, cost);
    }
}

void BuyAppetizerButton::ShowGemShortage(const Handle<NotEnoughCoinsController>& controller, int cost) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> save;
    if (!GameSessionUtility::GetAndInitialize(gameConfig, save) || !save) {
        return;
    }
    // Coins cannot make up for gems: the shortfall is in gems, and there is no exchange to offer.
    const Ref<GemDefinition>& gem = gameConfig->Content()->UniversalGem();
    // With a cost of 30 and 12 gems held, the popup gets 12 available and a shortfall of 18,
    // passed twice. Without a universal gem the whole cost is missing.
    const int available = gem ? save->Inventory()->CountResource(gem) : 0;
    controller->SetOptionKeys(_season->Key(), _chapter->Key());
    controller->SetPopUpValues(available, cost - available, cost - available, PopUpType::OTHER_RESOURCE);
}

void BuyAppetizerButton::OfferCoinExchange(const Handle<NotEnoughCoinsController>& controller, int cost) {
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    const Ref<CoinDefinition> seasonCoin = _season->Config() ? _season->Config()->Coin() : nullptr;
    if (!save || !seasonCoin) {
        return;
    }
    const int available = save->Inventory()->GetCoinsForSeason(_season);
    CurrencyExchangeUtility::CoinShortfall shortfall;
    // When no shortfall can be worked out, the popup gets no values and no retry is subscribed.
    if (!CurrencyExchangeUtility::TryGetCoinShortfall(seasonCoin->Key(), cost, available, shortfall)) {
        return;
    }
    controller->SetOptionKeys(_season->Key(), _chapter->Key());
    controller->SetPopUpValues(available, shortfall.coinsNeeded, shortfall.gemsNeeded, PopUpType::COIN);
    // Each refused purchase subscribes again, so the earlier subscription goes first; otherwise
    // one exchange could start several purchases.
    _exchangeListener.Clear();
    _exchangeListener +=
        controller->OnGemExchangeAsObservable().Subscribe(this, &BuyAppetizerButton::PurchaseAppetizer);
}

} // namespace Quill::FW2
