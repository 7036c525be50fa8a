/*
 * Runs the panel of a won level from its first figures to Continue. Initialize stores the
 * collaborators, fills the texts and hooks up the buttons; ShowButton later leads to the reward
 * popup, by way of the character sequence if one is due. Two flags, _isSequenceShowing and
 * _areCardsDone, let the sequence and the cards finish in either order before the buttons appear.
 * The advertisement is a separate path: GetResolvable keeps its click, and the outcome handlers
 * let that click go, mostly a frame later, after paying a bonus or showing an error popup.
 */
#include "FW2/Core/Hub/Results/ResultsWinUIView.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Hub/Results/ResultsController.h"
#include "FW2/Core/Hub/Results/ResultsItemListView.h"
#include "FW2/Core/Hub/Results/ResultsRootView.h"
#include "FW2/Core/Hub/Results/ResultsTooltipContentView.h"
#include "FW2/Core/Hub/Results/ResultsWorkerView.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"
#include "FW2/Core/Level/Session/LevelEarnings.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Roster/LevelUps/CharacterSequenceSceneController.h"
#include "FW2/Core/Rules/Progression/ProgressDataUtility.h"
#include "FW2/Core/Rules/Spending/CurrencyExchangeUtility.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Popups/SimplePopup.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/Tooltips/TooltipSource.h"
#include "Trellis/GameSkeleton/Scenes/GameScene.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(ResultsWinUIView, BaseBehaviour);

namespace {

constexpr std::string_view RemainingTicketsVariable = "VALUE_REMAINING_NUMBER";

/// The level's number in its chapter, or 0 for a level that is not a numbered one.
int LevelNumberOf(const Handle<ILevelSession>& session) {
    if (!session) {
        return 0;
    }
    // The cast tells whether the level is numbered: a definition of another kind gives null here,
    // and so the number 0.
    const auto numbered = session->Level().As<IChapterStandardLevelDefinition>();
    return numbered ? numbered->LevelNumber() : 0;
}

} // namespace

void ResultsWinUIView::Describe(TypeBuilder<ResultsWinUIView>& type) {
    // The quoted names are given separately from the C++ names, so renaming a member here leaves
    // its string as it was. Content that refers to a string needs it to stay the same.
    type.Field<&ResultsWinUIView::_incentivizedAdTicket>("incentivizedAdTicket")
        .Field<&ResultsWinUIView::_remainingText>("remainingText")
        .Field<&ResultsWinUIView::_simplePopupPrefab>("simplePopupPrefab")
        .Field<&ResultsWinUIView::_simplePopupStackablePrefab>("simplePopupStackablePrefab")
        .Field<&ResultsWinUIView::_bonusCoinText>("bonusCoinText")
        .Field<&ResultsWinUIView::_workerListView>("workerListView")
        .Field<&ResultsWinUIView::_buttonRoot>("buttonRoot")
        .Field<&ResultsWinUIView::_continueButton>("continueButton")
        .Field<&ResultsWinUIView::_starButton>("starButton")
        .Field<&ResultsWinUIView::_venueNameText>("venueNameText")
        .Field<&ResultsWinUIView::_levelNameText>("levelNameText")
        .Field<&ResultsWinUIView::_tooltipStar>("tooltipStar")
        .Field<&ResultsWinUIView::_tooltipContentPatron>("tooltipContentPatron")
        .Field<&ResultsWinUIView::_tooltipContentHeart>("tooltipContentHeart")
        .Field<&ResultsWinUIView::_tooltipContentItem>("tooltipContentItem")
        .Field<&ResultsWinUIView::_tooltipContentDiscard>("tooltipContentDiscard")
        .Field<&ResultsWinUIView::_avatarHUDIndicator>("avatarHUDIndicator")
        .Field<&ResultsWinUIView::_coinIndicator>("coinIndicator")
        .Field<&ResultsWinUIView::_gemIndicator>("gemIndicator")
        .Field<&ResultsWinUIView::_manaIndicator>("manaIndicator")
        .Field<&ResultsWinUIView::_appetizerIndicator>("appetizerIndicator")
        .Field<&ResultsWinUIView::_rewardPopup>("rewardPopup")
        .Field<&ResultsWinUIView::_onShowWorkers>("onShowWorkers")
        .Field<&ResultsWinUIView::_onHideWorkers>("onHideWorkers")
        .Field<&ResultsWinUIView::_onHideContent>("onHideContent")
        .Method<&ResultsWinUIView::ShowButton>("ShowButton")
        .Method<&ResultsWinUIView::GetResolvable>("GetResolvable")
        .Method<&ResultsWinUIView::OnCloseRewardedAd>("OnCloseRewardedAd")
        .Method<&ResultsWinUIView::OnCloseNoRewardAd>("OnCloseNoRewardAd")
        .Method<&ResultsWinUIView::OnAdFailed>("OnAdFailed")
        .Method<&ResultsWinUIView::ShowOfflineErrorPopUp>("ShowOfflineErrorPopUp");
}

Ref<IPlayerSaveData> ResultsWinUIView::PlayerData() const {
    return GameSessionUtility::GetPlayerSaveData();
}

Ref<IGameConfig> ResultsWinUIView::GameConfig() const {
    return GameSessionUtility::GetGameConfig();
}

void ResultsWinUIView::Initialize(const Handle<ResultsController>& resultsController,
                                  const Handle<ResultsItemListView>& itemListView,
                                  const Ref<ResultsOptions>& resultsOptions, bool hasWorkers, int workerXPGained,
                                  const Handle<ResultsRootView>& rootView) {
    // The members are stored before the helpers below run, since ShowStatistics and ShowLevelName
    // read _levelProgress and BindButtons reads _resultsController.
    _rootView = rootView;
    _resultsController = resultsController;
    _itemListView = itemListView;
    _levelUpUIOptions = resultsOptions ? resultsOptions->LevelUpUIOptions() : nullptr;
    // Continue must not close the results beneath the character sequence, which comes once the coins are counted.
    _isSequenceShowing = _levelUpUIOptions && !_levelUpUIOptions->Sequences().empty() &&
                         Global<AssetStore>().Contains(GameScene::CharacterSequence.Path());
    // Without options there is no progress either: the tooltips keep their content, the level name
    // falls back to zeros and BonusCoins gives 0.
    _levelProgress = resultsOptions ? resultsOptions->LevelProgress() : nullptr;
    _hasWorkers = hasWorkers;

    // Points gained matter only for this loading. The delay in ShowButton and the showing of the
    // worker list go by _hasWorkers alone.
    if (workerXPGained > 0 && hasWorkers && _workerListView) {
        _workerListView->LoadAssets(workerXPGained);
    }
    ShowStatistics();
    ShowLevelName(resultsOptions);
    BindButtons();
    // Subscribed before _onShowWorkers is raised, so that an end event published in answer to it
    // would still be heard. OnDestroy drops the subscription with the button ones.
    _disposables += GameSessionEventBroadcaster::Subscribe<OnHideWorkerEndEventData>(this, [this] { OnHideWorker(); });
    _onShowWorkers.Raise();
    InitializeAd();
}

void ResultsWinUIView::ShowStatistics() {
    if (!_levelProgress) {
        return;
    }
    if (_tooltipContentPatron) {
        _tooltipContentPatron->SetCount(_levelProgress->PatronsFulfilled(), _levelProgress->PatronsEntered());
    }
    if (_tooltipContentHeart) {
        // The target is five hearts for each patron who entered, served or not: with 10 entered
        // and 8 fulfilled, the patron line reads against 10 and this one against 50.
        _tooltipContentHeart->SetCount(_levelProgress->Hearts(), _levelProgress->PatronsEntered() * 5);
    }
    if (_tooltipContentItem) {
        _tooltipContentItem->SetCount(_levelProgress->ItemsSold(), _levelProgress->ItemsOrdered());
    }
    if (_tooltipContentDiscard) {
        // Discarded items have no target, so this line takes the overload with a single number.
        _tooltipContentDiscard->SetCount(_levelProgress->ItemsDiscarded());
    }
}

void ResultsWinUIView::ShowLevelName(const Ref<ResultsOptions>& resultsOptions) {
    const Handle<ILevelSession> session = _levelProgress ? _levelProgress->Session() : nullptr;
    // A session can come without a chapter, and the venue's text is then left as it is.
    if (_venueNameText && session && session->Chapter()) {
        _venueNameText->SetText(session->Chapter()->Config()->ShortName().GetLocalizedString());
    }
    if (_levelNameText) {
        const int stars =
            resultsOptions && resultsOptions->LevelResult() ? resultsOptions->LevelResult()->StarNumber() : 0;
        // Level number first, then stars: level 7 won with 2 stars reads "7-2". With neither a
        // session nor a result it reads "0-0".
        _levelNameText->SetText(Format("{0}-{1}", LevelNumberOf(session), stars));
    }
}

void ResultsWinUIView::BindButtons() {
    // The lambdas below capture this local handle, so a click goes to the controller that was
    // bound here, whatever the member holds by then.
    const Handle<ResultsController> controller = _resultsController;
    if (!controller) {
        return;
    }
    // The results controller holds each click a frame and then runs what it asks for.
    if (_continueButton) {
        _continueButton->OnClick().AddResolver(controller);
        _disposables += _continueButton->OnClickAsObservable().Subscribe(
            this, [this, controller](const Ref<UIButtonClickEvent>& click) {
                // The panel may be destroyed during the frame that the click is held, so the
                // action is wrapped to run only while this view lives.
                controller->OnClickButtonCallback(click, WhileAlive(this, [this] { OnContinue(); }));
            });
    }
    if (_starButton) {
        _starButton->OnClick().AddResolver(controller);
        _disposables += _starButton->OnClickAsObservable().Subscribe(
            this, [this, controller](const Ref<UIButtonClickEvent>& click) {
                controller->OnClickButtonCallback(click, WhileAlive(this, [this] { ToggleStarTooltip(); }));
            });
    }
}

void ResultsWinUIView::ToggleStarTooltip() {
    if (_tooltipStar) {
        _tooltipStar->ToggleTooltip();
    }
}

void ResultsWinUIView::InitializeAd() {
    const Ref<IGameConfig> gameConfig = GameConfig();
    const Ref<IncentivizedAdTicketConfig> ticketConfig = _incentivizedAdTicket.Config();
    Ref<IResourceDefinition> resource;
    // The order of the tests matters: the key is read only once the config is known to exist, and
    // the resource's kind only once the lookup has filled it in. If one fails, the ticket
    // definition stays null.
    if (!gameConfig || !ticketConfig ||
        !gameConfig->Content()->Resources()->TryGetResource(ticketConfig->Key(), resource) ||
        !resource.Is<IIncentivizedAdTicketDefinition>()) {
        return;
    }
    // Stored before the text is looked at, because OnCloseRewardedAd needs the definition even on
    // a panel that has no text for the remaining tickets.
    _incentivizedAdTicketDefinition = resource.Cast<IIncentivizedAdTicketDefinition>();
    const Ref<IPlayerSaveData> save = PlayerData();
    if (!_remainingText || !save) {
        return;
    }
    const int tickets = save->Inventory()->CountResource(_incentivizedAdTicketDefinition);
    // Only a string that asks for the number, and as a whole number, gets it.
    if (_remainingText->StringReference().TrySetVariable(RemainingTicketsVariable, tickets)) {
        _remainingText->RefreshString();
    }
}

Task<> ResultsWinUIView::ShowButton() {
    if (_hasWorkers) {
        co_await WaitSeconds(0.35f);
        // The view can be destroyed during the wait, and its members must not be touched after
        // that.
        if (!IsAlive()) {
            co_return;
        }
    }
    // With no level-up options there are no worker rewards to gather, so the popup opens with an
    // empty list and showSingle off.
    if (!_levelUpUIOptions) {
        PresentRewards({}, false);
        co_return;
    }
    // One callback serves both ways on: called at once below, or by the level-up screen when it
    // closes, by which time this view may be gone.
    const Action<> rewardStep = WhileAlive(this, [this] {
        // Cleared first, because OnRewardShowComplete returns early while it is set. If the cards
        // ended during the sequence, that call only noted it in _areCardsDone, and the repeat here
        // brings up the buttons.
        _isSequenceShowing = false;
        if (_areCardsDone) {
            OnRewardShowComplete();
        }
        RewardList workerRewards;
        // The rewards of the workers who leveled up are joined into one flat list: two workers
        // with 2 and 1 rewards give 3 entries, in that order.
        for (const auto& [worker, rewards] : ProgressDataUtility::LeveledUpWorkers()) {
            workerRewards.insert(workerRewards.end(), rewards.begin(), rewards.end());
        }
        PresentRewards(workerRewards, true);
    });
    // A game without the level-up screen, or nothing for it to show, goes straight on to the rewards, rather than
    // wait for a screen that never comes.
    if (!_isSequenceShowing) {
        rewardStep();
        co_return;
    }
    // The callback is in place before the scene starts to load, so the scene cannot close without
    // leading on to the rewards.
    _levelUpUIOptions->SetCloseSceneCallback(rewardStep);
    CharacterSequenceSceneController::LoadScene(_levelUpUIOptions, {});
}

void ResultsWinUIView::PresentRewards(const RewardList& workerRewards, bool showSingle) {
    if (!_rewardPopup) {
        return;
    }
    RewardAmounts amounts;
    for (const Ref<IRewardDefinition>& reward : workerRewards) {
        // Null rewards and rewards without a config are passed over; the rest are still presented.
        if (reward && reward->Config()) {
            AddReward(amounts, reward->Config()->Content(), static_cast<float>(GrantedQuantity(*reward)));
        }
    }
    _rewardPopup->GetObject()->SetActive(true);
    // The popup is opened even when no amounts were gathered, as on the way without level-up
    // options. The amounts are moved out, so they must not be read after this call.
    _rewardPopup->InitializePresentRewards(std::move(amounts), &IAcquisitionChannel::LevelReward, nullptr, showSingle);
}

void ResultsWinUIView::OnRewardShowComplete() {
    // Noted before the early return, so that the reward step in ShowButton knows to call this
    // method again once the sequence has closed.
    _areCardsDone = true;
    if (_isSequenceShowing) {
        return;
    }
    if (_buttonRoot) {
        _buttonRoot->SetActive(true);
    }
    if (_hasWorkers && _workerListView) {
        _workerListView->Show();
    }
}

void ResultsWinUIView::OnContinue() {
    if (_buttonRoot) {
        _buttonRoot->SetActive(false);
    }
    // The session's listeners hear of the hiding before the content bound to this panel does, and
    // the fliers start last, after the worker list has been told to hide.
    GameSessionEventBroadcaster::Publish(HideResultsContentEventData{});
    _onHideContent.Raise();
    if (_workerListView) {
        _workerListView->Hide();
    }
    if (_itemListView) {
        _itemListView->StartFliers();
    }
}

void ResultsWinUIView::OnHideWorker() {
    // Here the panel's own event comes first and the broadcast second. The broadcast is the
    // counterpart of the one in OnContinue and brings the results content back.
    _onHideWorkers.Raise();
    GameSessionEventBroadcaster::Publish(ShowResultsContentEventData{});
}

void ResultsWinUIView::GetResolvable(const Ref<UIButtonClickEvent>& e) {
    // The advertisement ends some time after the tap, so the click is kept here for its outcome
    // handlers. It stays until the next click replaces it.
    _clickEvent = e;
}

void ResultsWinUIView::OnCloseRewardedAd() {
    const Handle<ILevelSession> session = _levelProgress ? _levelProgress->Session() : nullptr;
    const Ref<ISeasonDefinition> season = session ? session->Season() : nullptr;
    const int bonus = BonusCoins();
    // One ticket is exchanged for the bonus. When that fails nothing is shown or saved, and the
    // offer's button stays usable, but the click is still let go.
    if (!CurrencyExchangeUtility::TryExchangeForCoins(_incentivizedAdTicketDefinition, 1, season, bonus)) {
        ResolveClickNextFrame();
        return;
    }
    // A level that earned nothing has a bonus of 0, so the counter and the bonus line stay as they
    // are.
    if (bonus >= 1) {
        ShowBonus(bonus, season);
        GameSessionUtility::SaveToDiskAsync();
    }
    // The offer is spent: its button goes once the click is let go, and takes no tap before then, which would play
    // a second advertisement for a second bonus.
    const Handle<UIButton> button = _clickEvent ? _clickEvent->Button() : nullptr;
    if (button) {
        button->SetEnabled(false);
    }
    // The handle is captured by value and tested again, since the button may have been destroyed
    // in the frame between.
    ResolveClickNextFrame([button] {
        if (button) {
            button->GetObject()->SetActive(false);
        }
    });
}

int ResultsWinUIView::BonusCoins() const {
    const int earnings = _levelProgress ? _levelProgress->Earnings()->TotalWhole() : 0;
    // Earnings of 25 give 12.5 and so 13 coins, and earnings of 1 still give 1. The product is
    // taken as a double, because integer division would drop the half before it could be rounded
    // up.
    return static_cast<int>(std::ceil(static_cast<double>(earnings) * 0.5));
}

void ResultsWinUIView::ShowBonus(int bonus, const Ref<ISeasonDefinition>& season) {
    // The coins go where the level's coins go: the counter counts them in at once, and its line says how many.
    if (_coinIndicator) {
        // This moves only the counter on screen; the exchange itself was made by OnCloseRewardedAd
        // before it called this method.
        _coinIndicator->AddToValue(bonus);
    }
    if (!_bonusCoinText) {
        return;
    }
    const auto coin = season->Config()->Coin();
    // The bonus's figure first, as the tally's popups write theirs, and the season's coin after it.
    const std::string figure = AmountText::Figure(bonus, AmountText::AmountForm::Gain);
    // A season without a coin definition shows the figure alone. The line is switched on only
    // after its text is set.
    _bonusCoinText->SetText(coin ? Format("{0} {1}", figure, coin->Config()->TextIcon()) : figure);
    _bonusCoinText->GetObject()->SetActive(true);
}

void ResultsWinUIView::OnCloseNoRewardAd() {
    // Without a reward no ticket is exchanged here, and the offer's button stays for another try.
    ResolveClickNextFrame();
}

void ResultsWinUIView::OnAdFailed(Constants::AdErrorCode error) {
    const Handle<UIStackableContainer> container = GetComponent<UIStackableContainer>();
    const Handle<UINavigationStack> stack =
        container ? container->NavigationStack().As<UINavigationStack>() : Handle<UINavigationStack>();
    Handle<SimplePopup> popup;
    // A navigation stack takes precedence: where there is one, the root view is not tried, even if
    // the stackable prefab is not set.
    if (stack) {
        popup = PushErrorPopup(stack);
    } else if (_simplePopupPrefab && _rootView) {
        popup = PresentErrorPopup();
        if (!popup) {
            return;
        }
    }
    if (popup) {
        popup->SetAdFailureDetails(error);
    }
    // After PresentErrorPopup the click may already have been resolved by its callback; the
    // IsResolvable test a frame later keeps it from being resolved twice.
    ResolveClickNextFrame();
}

Handle<SimplePopup> ResultsWinUIView::PushErrorPopup(const Handle<UINavigationStack>& stack) {
    if (!_simplePopupStackablePrefab) {
        return nullptr;
    }
    const Handle<IUIStackableContainer> pushed = stack->InstantiateAndPush(
        _simplePopupStackablePrefab, {.parent = stack->RootView() ? stack->RootView()->GetObject() : nullptr});
    // The popup is looked up as a component beside the pushed container, whereas PresentErrorPopup
    // casts the presented view itself. A push that gives another kind of container ends in null.
    const Handle<UIStackableContainer> pushedContainer = pushed.As<UIStackableContainer>();
    return pushedContainer ? pushedContainer->GetComponent<SimplePopup>() : nullptr;
}

Handle<SimplePopup> ResultsWinUIView::PresentErrorPopup() {
    // Copied so that the callback answers the tap that led to this popup, even if GetResolvable
    // stores a newer click before the popup is up.
    const Ref<UIButtonClickEvent> click = _clickEvent;
    const Handle<IUIView> presented =
        _rootView->InstantiateAndPresent(_simplePopupPrefab, {.parent = GetObject()}, WhileAlive(this, [this, click] {
                                             // The popup is up: the tap has had its answer.
                                             if (click && click->IsResolvable()) {
                                                 Resolve(click);
                                             }
                                         }));
    const Handle<SimplePopup> popup = presented.As<SimplePopup>();
    const Handle<Engine::Canvas> rootCanvas = _rootView->GetCanvas();
    const Handle<Engine::Canvas> popupCanvas = popup ? popup->GetCanvas() : nullptr;
    // Drawn just above the results, whose canvas sorts on its own.
    if (rootCanvas && popupCanvas) {
        // The popup shares the root's sorting layer and goes one step higher: a root at order 10
        // puts it at 11.
        popupCanvas->SetSortingLayer(rootCanvas->SortingLayer());
        popupCanvas->SetOverrideSorting(true);
        popupCanvas->SetSortingOrder(rootCanvas->SortingOrder() + 1);
    }
    return popup;
}

void ResultsWinUIView::ShowOfflineErrorPopUp() {
    OnAdFailed(Constants::AdErrorCode::NetworkError);
    // OnAdFailed has a way out that does not schedule the resolve, and this call covers it. On the
    // other ways the click is scheduled twice, and IsResolvable is asked each time.
    ResolveClickNextFrame();
}

void ResultsWinUIView::ResolveClickNextFrame(Action<> after) {
    // The click is handed over as it is now, so one stored during the wait is not resolved by
    // mistake.
    StartRoutine(ResolveAfterOneFrame(_clickEvent, std::move(after)));
}

Routine ResultsWinUIView::ResolveAfterOneFrame(Ref<UIButtonClickEvent> click, Action<> after) {
    co_await NextFrame();
    // Asked after the wait rather than before it, because the click may have been resolved
    // elsewhere in that frame.
    if (click && click->IsResolvable()) {
        Resolve(click);
    }
    // Runs whether or not there was a click to resolve, so the spent offer's button is hidden in
    // either case.
    after.InvokeIfSet();
}

} // namespace Quill::FW2
