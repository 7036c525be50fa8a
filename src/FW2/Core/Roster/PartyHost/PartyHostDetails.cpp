/*
 * Runs the popup that sells one party. Initialize sorts the party's prices by kind, sets up the
 * buttons and then runs the calls that came too early. Each way to pay releases its click, takes
 * its payment and goes on to HostParty, which closes the popup, makes the draws, starts the reveal
 * sequence and asks for a save. The _hosted flag is shared by all of them, so that one popup hosts
 * one party. The advertisement's way spans several calls: GetResolvable keeps the click, and the
 * outcome's handler releases it.
 */
#include "FW2/Core/Roster/PartyHost/PartyHostDetails.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Parties/PartyConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Prices/PriceConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Rewards/Prices/PriceIndicator.h"
#include "FW2/Core/Roster/PartyHost/PartyHostClicks.h"
#include "FW2/Core/Roster/PartyHost/PartyHostInfo.h"
#include "FW2/Core/Roster/PartyHost/PartyHostSequenceController.h"
#include "FW2/Core/Roster/PartyHost/PartyHostUIView.h"
#include "FW2/Core/Roster/PartyHost/PartyHostUtility.h"
#include "FW2/Core/Roster/PartyHost/VoucherResourceIndicator.h"
#include "FW2/Core/Rules/Spending/CurrencyExchangeUtility.h"
#include "FW2/Core/Rules/Spending/PayableSpendUtility.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Popups/NotEnoughPopupView.h"
#include "FW2/Core/Widgets/Popups/SimplePopup.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyHostDetails, UICanvasView);

using Constants::AdErrorCode;

void PartyHostDetails::Describe(TypeBuilder<PartyHostDetails>& type) {
    type.Field<&PartyHostDetails::_simplePopupPrefab>("simplePopupPrefab")
        .Field<&PartyHostDetails::_info>("info")
        .Field<&PartyHostDetails::_notEnoughCoinPrefab>("notEnoughCoinPrefab")
        .Field<&PartyHostDetails::_notEnoughCoinGemPrefab>("notEnoughCoinGemPrefab")
        .Field<&PartyHostDetails::_sequencePrefab>("sequencePrefab")
        .Field<&PartyHostDetails::_drawCountText>("drawCountText")
        .Field<&PartyHostDetails::_tokenCountText>("tokenCountText")
        .Field<&PartyHostDetails::_standardPriceIndicator>("standardPriceIndicator")
        .Field<&PartyHostDetails::_coinButton>("coinButton")
        .Field<&PartyHostDetails::_voucherButton>("voucherButton")
        .Field<&PartyHostDetails::_watchButton>("watchButton")
        .Field<&PartyHostDetails::_voucherPriceIndicator>("voucherPriceIndicator")
        .Field<&PartyHostDetails::_voucherResourceIndicator>("voucherResourceIndicator")
        .Method<&PartyHostDetails::OnInfoClick>("OnInfoClick")
        .Method<&PartyHostDetails::OnInfoBackClick>("OnInfoBackClick")
        .Method<&PartyHostDetails::OnFreeParty>("OnFreeParty")
        .Method<&PartyHostDetails::OnPayResource>("OnPayResource")
        .Method<&PartyHostDetails::OnPayVoucher>("OnPayVoucher")
        .Method<&PartyHostDetails::OnClose>("OnClose")
        .Method<&PartyHostDetails::GetResolvable>("GetResolvable")
        .Method<&PartyHostDetails::OnAvailableWatchAd>("OnAvailableWatchAd")
        .Method<&PartyHostDetails::OnCloseRewardedAd>("OnCloseRewardedAd")
        .Method<&PartyHostDetails::OnCloseNoRewardAd>("OnCloseNoRewardAd")
        .Method<&PartyHostDetails::OnAdFailed>("OnAdFailed")
        .Method<&PartyHostDetails::ShowOfflineErrorPopUp>("ShowOfflineErrorPopUp");
}

PartyHostDetails::PartyHostDetails() = default;
PartyHostDetails::~PartyHostDetails() = default;

namespace {

/// The party voucher that a price is paid in, or null.
Ref<IPartyVoucherDefinition> VoucherOf(const Ref<IGameConfig>& gameConfig, const Ref<IPriceDefinition>& price) {
    Ref<IResourceDefinition> resource;
    // An unknown key and a resource of another kind both give null, so a caller can try a price of
    // whatever kind, coins included. The price itself must not be null.
    if (!gameConfig || !gameConfig->Content()->Resources()->TryGetResource(price->Key(), resource)) {
        return nullptr;
    }
    return resource.As<IPartyVoucherDefinition>();
}

/// The party's price in advertisement tickets, which watching an advertisement pays: none where no ticket is priced.
Ref<IPriceDefinition> TicketPriceOf(const Ref<IPartyConfig>& party, const Ref<IGameConfig>& gameConfig) {
    // Both arguments are used unchecked, so callers rule out a null party and a null game config
    // first.
    for (const Ref<IPriceDefinition>& price : party->GetDefaultPrice(gameConfig->Balance())) {
        if (price->Config().Is<IncentivizedAdTicketPriceConfig>()) {
            return price;
        }
    }
    return nullptr;
}

/// Whether the player holds at least the price's quantity of the voucher. The vouchers a player starts with count
/// before their record is first written, as the held counter shows them.
bool HoldsVouchers(const Ref<IPlayerSaveData>& save, const Ref<IPartyVoucherDefinition>& voucher,
                   const Ref<IPriceDefinition>& price) {
    // Without a save nothing counts as held. A price of 2 is met by 2 vouchers or more, but not by
    // 1.
    return save && save->Inventory()->CountResource(voucher) >= price->Quantity();
}

} // namespace

Ref<IGameConfig> PartyHostDetails::GameConfig() const {
    return GameSessionUtility::GetGameConfig();
}

Ref<IPlayerSaveData> PartyHostDetails::PlayerData() const {
    return GameSessionUtility::GetPlayerSaveData();
}

Handle<UIStackableContainer> PartyHostDetails::Container() {
    // Looked up on first use and then kept; a lookup that found nothing is tried again on the next
    // call.
    if (!_container) {
        _container = GetComponent<UIStackableContainer>();
    }
    return _container;
}

Handle<UINavigationStack> PartyHostDetails::NavigationStack() {
    // Gives null when this object has no container, so callers test the stack before they push or
    // pop.
    const Handle<UIStackableContainer> container = Container();
    return container ? container->NavigationStack().As<UINavigationStack>() : nullptr;
}

void PartyHostDetails::ReleaseClick(const Ref<UIButtonClickEvent>& click) {
    PartyHostClicks::ResolveThen(this, click);
}

void PartyHostDetails::DelayAction(const Ref<UIButtonClickEvent>& e, Action<> callback) {
    // The scheduler keeps the callback and may outlive this view, so a callback that touches the
    // view has to be wrapped in WhileAlive by the caller.
    PartyHostClicks::ResolveThen(this, e, std::move(callback));
}

void PartyHostDetails::Initialize(const Ref<IPartyConfig>& config) {
    _config = config;
    // A party without a probability config leaves both counters with the text they had; its prices
    // are still set up.
    if (config && config->Probability()) {
        if (_drawCountText) {
            _drawCountText->SetText(Format("{0}", config->Probability()->DrawCount()));
        }
        if (_tokenCountText) {
            _tokenCountText->SetText(AmountText::Figure(config->Probability()->MaxTokenCount()));
        }
    }
    // Prices come before the deferred actions, because OnAvailableWatchAd reads _standardPrices to
    // decide whether the coin button shows.
    InitializePrices(config);
    // The queue is moved out before it runs. OnAvailableWatchAd queues itself again while the
    // party or the game config is absent, and that would otherwise grow the vector during the
    // walk. An action queued again waits for the next Initialize.
    const std::vector<Action<>> deferred = std::move(_deferredActions);
    _deferredActions.clear();
    for (const Action<>& action : deferred) {
        action.InvokeIfSet();
    }
}

void PartyHostDetails::InitializePrices(const Ref<IPartyConfig>& config) {
    const Ref<IGameConfig> gameConfig = GameConfig();
    if (!config || !gameConfig) {
        return;
    }
    // Sorts each price into the list its button later spends from: vouchers into _voucherPrices,
    // coins and gems into _standardPrices. Ticket prices go into neither, since OnCloseRewardedAd
    // looks its price up itself. The lists are only appended to, so the code counts on one filling
    // per popup.
    for (const Ref<IPriceDefinition>& price : config->GetDefaultPrice(gameConfig->Balance())) {
        const Ref<IDataConfig> content = price->Config() ? price->Config()->UntypedContent() : nullptr;
        if (content.Is<PartyVoucherConfig>()) {
            _voucherPrices.push_back(price);
            const Ref<IPartyVoucherDefinition> voucher = VoucherOf(gameConfig, price);
            // The price's amount and icon follow it only while they are active, so the button shows first.
            if (voucher && _voucherButton) {
                _voucherButton->SetActive(HoldsVouchers(PlayerData(), voucher, price));
            }
            if (_voucherPriceIndicator) {
                _voucherPriceIndicator->SetPrice(price);
            }
            if (voucher && _voucherResourceIndicator) {
                _voucherResourceIndicator->Show(voucher);
            }
        } else if (content.Is<CoinConfig>() || content.Is<GemConfig>()) {
            _standardPrices.push_back(price);
            if (_standardPriceIndicator) {
                _standardPriceIndicator->SetPrice(price);
            }
        }
    }
    // A party that has no price in coins or gems has no such way to pay: its button would host for nothing.
    if (_coinButton && _standardPrices.empty()) {
        _coinButton->SetActive(false);
    }
    if (_watchButton && !TicketPriceOf(config, gameConfig)) {
        _watchButton->SetActive(false);
    }
}

void PartyHostDetails::OnAvailableWatchAd() {
    const Ref<IGameConfig> gameConfig = GameConfig();
    // The advertisement can be reported ready before Initialize has brought the party. The call is
    // then put off rather than dropped, and WhileAlive voids it if the popup goes first.
    if (!_config || !gameConfig) {
        _deferredActions.push_back(WhileAlive(this, [this] { OnAvailableWatchAd(); }));
        return;
    }
    for (const Ref<IPriceDefinition>& price : _config->GetDefaultPrice(gameConfig->Balance())) {
        // The first voucher price found decides. If it asks for 1 voucher, a player with 1 has the
        // coin button hidden, while a player with none sees it, provided the party has a coin or
        // gem price. A party without a voucher price keeps the button as InitializePrices left it.
        if (const Ref<IPartyVoucherDefinition> voucher = VoucherOf(gameConfig, price)) {
            if (_coinButton) {
                _coinButton->SetActive(!_standardPrices.empty() && !HoldsVouchers(PlayerData(), voucher, price));
            }
            return;
        }
    }
}

void PartyHostDetails::OnInfoClick(const Ref<UIButtonClickEvent>& e) {
    // Released ahead of the guard, so that a popup without an odds page or a party does not keep
    // the click.
    ReleaseClick(e);
    if (!_info || !_config) {
        return;
    }
    _info->Initialize(_config->Probability());
    _info->GetObject()->SetActive(true);
}

void PartyHostDetails::OnInfoBackClick(const Ref<UIButtonClickEvent>& e) {
    // The page stays up until the click has been resolved, and is hidden only then.
    DelayAction(e, WhileAlive(this, [this] {
                    if (_info) {
                        _info->GetObject()->SetActive(false);
                    }
                }));
}

void PartyHostDetails::OnFreeParty(const Ref<UIButtonClickEvent>& e) {
    ReleaseClick(e);
    const Ref<IPlayerSaveData> save = PlayerData();
    if (!save || _hosted) {
        return;
    }
    for (const Ref<ITriggerData>& trigger : save->Triggers()->Triggers()) {
        const Ref<IDailyPartyTriggerData> daily = trigger.As<IDailyPartyTriggerData>();
        if (!daily) {
            continue;
        }
        // The button shows only while a free party is left, but a tap can still arrive after the last one went.
        if (daily->FreePotluckUsesSinceLastRefresh() > 0) {
            // The counter is used as the number of free parties left and counts down: at 1 it
            // becomes 0 and a party is hosted, at 0 the tap does nothing.
            daily->SetFreePotluckUsesSinceLastRefresh(daily->FreePotluckUsesSinceLastRefresh() - 1);
            HostParty();
        }
        // Only the first daily party trigger is consulted, even when it has no free party left.
        return;
    }
}

void PartyHostDetails::OnPayResource(const Ref<UIButtonClickEvent>& e) {
    ReleaseClick(e);
    if (_hosted) {
        return;
    }
    const Handle<TutorialActiveState> tutorial = TutorialActiveState::Instance();
    std::string tutorialKey;
    // A tutorial makes the party free only while it is active under a non-empty key and its free
    // party is switched on.
    const bool tutorialFree = tutorial && tutorial->TryGetActiveTutorialState(tutorialKey) && !tutorialKey.empty() &&
                              tutorial->FreePartyEnabled();
    // The tutorial is tested first, so a party that it gives away never reaches TrySpend and costs
    // the player nothing.
    if (tutorialFree || PayableSpendUtility::TrySpend(_standardPrices)) {
        // Switched off after a paid party as well as a free one, so the next popup does not find
        // it still on.
        if (tutorial) {
            tutorial->SetFreePartyEnabled(false);
        }
        HostParty();
        return;
    }
    // The exchange calls this method again with a null click, which ResolveThen accepts. The whole
    // price is then tried afresh against what the player holds after the exchange.
    GetNotEnoughPopup(WhileAlive(this, [this](const Ref<UIButtonClickEvent>& click) { OnPayResource(click); }));
}

void PartyHostDetails::OnPayVoucher(const Ref<UIButtonClickEvent>& e) {
    ReleaseClick(e);
    // Only vouchers that are taken pay for the party.
    if (!_hosted && PayableSpendUtility::TrySpend(_voucherPrices)) {
        HostParty();
    }
}

void PartyHostDetails::OnCloseRewardedAd() {
    const Ref<IGameConfig> gameConfig = GameConfig();
    const Ref<IPlayerSaveData> save = PlayerData();
    const Ref<IPriceDefinition> price = _config && gameConfig && save ? TicketPriceOf(_config, gameConfig) : nullptr;
    Ref<IResourceDefinition> resource;
    // ConsumeResource stands last in the chain, so the ticket is used up only once the price, the
    // flag and the resource's kind have all passed.
    if (price && !_hosted && gameConfig->Content()->Resources()->TryGetResource(price->Key(), resource) &&
        resource.Is<IIncentivizedAdTicketDefinition>() && save->Inventory()->ConsumeResource(resource, 1)) {
        const Ref<UIButtonClickEvent> click = _clickEvent;
        // Blocks the other ways to pay during the frame in which the click is resolved. The
        // callback clears it just before HostParty, which returns at once while it is set.
        _hosted = true;
        DelayAction(click, WhileAlive(this, [this] {
                        _hosted = false;
                        HostParty();
                    }));
        return;
    }
    ReleaseClick(_clickEvent);
}

void PartyHostDetails::OnCloseNoRewardAd() {
    ReleaseClick(_clickEvent);
}

void PartyHostDetails::OnAdFailed(AdErrorCode error) {
    // Comes first, so the button is freed even when there is no stack or prefab to show the
    // failure with.
    ReleaseClick(_clickEvent);
    const Handle<UINavigationStack> stack = NavigationStack();
    if (!stack || !stack->RootView() || !_simplePopupPrefab) {
        return;
    }
    const Handle<IUIStackableContainer> pushed =
        stack->InstantiateAndPush(_simplePopupPrefab, {.parent = stack->RootView()->GetObject()});
    if (const Handle<SimplePopup> popup =
            pushed ? pushed.As<UIStackableContainer>()->GetComponent<SimplePopup>() : nullptr) {
        popup->SetAdFailureDetails(error);
    }
}

void PartyHostDetails::ShowOfflineErrorPopUp() {
    // Being offline takes the same path as a failed advertisement and differs only in the error
    // that the popup is given.
    OnAdFailed(AdErrorCode::NetworkError);
    ReleaseClick(_clickEvent);
}

void PartyHostDetails::GetNotEnoughPopup(Action<Ref<UIButtonClickEvent>> callback) {
    const Ref<IGameConfig> gameConfig = GameConfig();
    const Ref<IPlayerSaveData> save = PlayerData();
    const Handle<UINavigationStack> stack = NavigationStack();
    Ref<ISeasonDefinition> season;
    if (!gameConfig || !save || !stack || !stack->RootView() ||
        !GameSessionUtility::GetLastVisitedSeasonDefinition(season) || _standardPrices.empty()) {
        return;
    }
    const Placement underRoot{.parent = stack->RootView()->GetObject()};
    // The first coin or gem price stands for the party here, and the list was checked above to
    // hold one.
    const Ref<IPriceDefinition>& price = _standardPrices.front();
    const Ref<CoinDefinition> seasonCoin = season->Config() ? season->Config()->Coin() : nullptr;
    // A price in gems, or a season without a coin of its own, skips the exchange and ends in the
    // plain popup at the bottom.
    if (price->Config().Is<CoinPriceConfig>() && seasonCoin) {
        const int coins = save->Inventory()->GetCoinsForSeason(season);
        CurrencyExchangeUtility::CoinShortfall shortfall;
        // With no shortfall there is nothing to exchange for, so neither popup appears.
        if (!CurrencyExchangeUtility::TryGetCoinShortfall(seasonCoin->Key(), price->Quantity(), coins, shortfall)) {
            return;
        }
        const Ref<GemDefinition> gem = gameConfig->Content()->UniversalGem();
        // Counts as 0 when the game has no universal gem. If the exchange takes 3 gems, a player
        // with 3 gets the plain popup and a player with 4 is offered the exchange.
        const int gems = gem ? save->Inventory()->CountResource(gem) : 0;
        // Strictly more gems than the exchange takes: as many is not enough to be offered it.
        if (gems > shortfall.gemsNeeded) {
            const Handle<IUIStackableContainer> pushed = stack->InstantiateAndPush(_notEnoughCoinPrefab, underRoot);
            const Handle<NotEnoughPopupView> popup =
                pushed ? pushed.As<UIStackableContainer>()->GetComponent<NotEnoughPopupView>() : nullptr;
            if (!popup) {
                return;
            }
            // Captures copies, so that it does not depend on this call's locals when the popup
            // runs it. Coins come in whole gems' worth: 3 gems at 100 coins each ask for 300
            // coins, even where 250 were short. The callback follows whatever the exchange
            // returned, and the payment it retries decides again.
            const auto exchange = [gem, season, shortfall, callback] {
                CurrencyExchangeUtility::TryExchangeForCoins(gem, shortfall.gemsNeeded, season,
                                                             shortfall.gemsNeeded * shortfall.coinsPerGem);
                callback.InvokeIfSet(nullptr);
            };
            const std::string icon = seasonCoin->Config() ? seasonCoin->Config()->TextIcon() : std::string();
            popup->SetResourceRequirement(icon, shortfall.coinsNeeded, coins, shortfall.gemsNeeded, exchange);
            return;
        }
    }
    stack->InstantiateAndPush(_notEnoughCoinGemPrefab, underRoot);
}

void PartyHostDetails::HostParty() {
    const Handle<UINavigationStack> stack = NavigationStack();
    // Checked before anything is popped or drawn, so a second call cannot draw again for the same
    // popup.
    if (!stack || !stack->RootView() || _hosted) {
        return;
    }
    _hosted = true;
    // Null because the paying button's click is released by the method that took the payment. Pop
    // is not told which view to take, so it has to come before the sequence is pushed.
    OnClose(nullptr);
    const Handle<IUIStackableContainer> pushed =
        stack->InstantiateAndPush(_sequencePrefab, {.parent = stack->RootView()->GetObject()});
    const Handle<PartyHostSequenceController> sequence =
        pushed ? pushed.As<UIStackableContainer>()->GetComponent<PartyHostSequenceController>() : nullptr;
    if (!sequence) {
        return;
    }
    PartyDrawRequest request{.party = _config};
    // The guaranteed patrons are known to the party screen alone; under another root view the pull
    // is made with 0 instead.
    if (const Handle<PartyHostUIView> screen = stack->RootView().As<PartyHostUIView>()) {
        PartyHostUtility::PullWithGuaranteedPatrons(request, screen->GuaranteedPatrons());
    } else {
        PartyHostUtility::Pull(request, 0);
    }
    // Given the request only after the pull, as the sequence plays the draws that the pull has
    // made.
    sequence->Initialize(request);
    GameSessionEventBroadcaster::Publish(OnPartyHosted{{.partyConfig = _config}});
    // What the party cost and what its draws gave are saved as they are made, as every other reward is: a game that
    // ended before the next feature's save gave the player back the price and took the new patrons away.
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
}

void PartyHostDetails::OnClose(const Ref<UIButtonClickEvent>& e) {
    const Handle<UINavigationStack> stack = NavigationStack();
    if (!stack) {
        return;
    }
    // Three steps in order: the pop finishes, the click is resolved a frame later, and then the
    // object is destroyed. Destroying it sooner would void the inner WhileAlive callback. A null
    // click, as HostParty passes, goes through the same steps with nothing to resolve.
    stack->Pop(
        WhileAlive(this, [this, e] { DelayAction(e, WhileAlive(this, [this] { Engine::Destroy(GetObject()); })); }));
}

} // namespace Quill::FW2
