/*
 * Builds the row of cards on the results screen and plays it. The load methods create the cards:
 * for a win they also set the counters back by the amounts won, for a loss they show the goal, the
 * fail reason and the fame. When the show event arrives, the row's children are chained into one
 * feedback, and its completion raises the end event. `StartFliers` then hides the cards and shows
 * the counters gathered while loading. Loading is asynchronous, so handles are tested again after
 * waits.
 */
#include "FW2/Core/Hub/Results/ResultsItemListView.h"

#include "Engine/Animation/Feedback/ChainEffect.h"
#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Hub/Results/ResultsConditionCards.h"
#include "FW2/Core/Hub/Results/ResultsItemRewardCoinView.h"
#include "FW2/Core/Hub/Results/ResultsWinUIView.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"
#include "FW2/Core/Level/Session/LevelEarnings.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Core/Widgets/Windows/CardItemContainerView.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

#include <algorithm>
#include <typeinfo>

namespace Quill::FW2 {

QUILL_REGISTER(ResultsItemListView, BaseBehaviour);

// A generated quantity of 1 or more is used; otherwise the reward's plain quantity is. Generated 0
// with quantity 5 gives 5.
int GrantedQuantity(const IRewardDefinition& reward) {
    return reward.GeneratedQuantity() >= 1 ? reward.GeneratedQuantity() : reward.Quantity();
}

namespace {

/// The player's experience counter shows what the save holds now. This game's is a plain counter of it.
void RefreshAvatar(const Handle<UIProgressableResource>& avatar) {
    if (const Handle<ResourceIndicator> counter = avatar.As<ResourceIndicator>()) {
        counter->UpdateTextValue();
    }
}

void Activate(const Handle<UIProgressableResource>& indicator) {
    if (indicator) {
        indicator->GetObject()->SetActive(true);
    }
}

/// The chapter's own mana of that kind, else the player's.
int StoredMana(IChapterSaveData& chapterData, IPlayerInventoryData& inventory, const std::string& key) {
    Ref<ChapterManaData> chapterMana;
    Ref<ManaData> mana;
    // A chapter entry wins even when it holds 0; the player's mana is read only when the chapter
    // has no entry.
    if (chapterData.TryGetResource(key, chapterMana)) {
        return chapterMana->Quantity();
    }
    if (inventory.TryGetResource(key, mana)) {
        return mana->Quantity();
    }
    return 0;
}

int StoredAppetizers(IChapterSaveData& chapterData, const std::string& key) {
    Ref<ChapterAppetizerData> appetizer;
    return chapterData.TryGetResource(key, appetizer) ? appetizer->Quantity() : 0;
}

} // namespace

// The order of the cards in the row. The kinds listed before coins must be the ones for which
// `AddRewardCard` raises `coinIndex`, or the coin card lands in the wrong place.
ResultsItemListView::ResultsItemListView()
    : _rewardTypeOrder{typeid(KeyRewardConfig),       typeid(GemRewardConfig),  typeid(ManaRewardConfig),
                       typeid(AppetizerRewardConfig), typeid(CoinRewardConfig), typeid(FameRewardConfig),
                       typeid(PlayerXPRewardConfig)} {}

void ResultsItemListView::Describe(TypeBuilder<ResultsItemListView>& type) {
    type.Field<&ResultsItemListView::_itemKeyAssetRef>("itemKeyAssetRef")
        .Field<&ResultsItemListView::_itemRewardAssetRef>("itemRewardAssetRef")
        .Field<&ResultsItemListView::_itemRewardCoinAssetRef>("itemRewardCoinAssetRef")
        .Field<&ResultsItemListView::_itemRewardFameAssetRef>("itemRewardFameAssetRef")
        .Field<&ResultsItemListView::_itemGoalAssetRef>("itemGoalAssetRef")
        .Field<&ResultsItemListView::_itemFailConditionAssetRef>("itemFailConditionAssetRef")
        .Field<&ResultsItemListView::_feedback>("feedback")
        .Field<&ResultsItemListView::_winDelay>("winDelay")
        .Field<&ResultsItemListView::_loseDelay>("loseDelay")
        .Field<&ResultsItemListView::_loseWithWorkerDelay>("loseWithWorkerDelay")
        .Field<&ResultsItemListView::_cardInterval>("cardInterval")
        .Field<&ResultsItemListView::_onEndCardComplete>("onEndCardComplete")
        .Method<&ResultsItemListView::StartFliers>("StartFliers");
}

void ResultsItemListView::OnAwake() {
    _playerSaveData = GameSessionUtility::GetPlayerSaveData();
    _gameConfig = GameSessionUtility::GetGameConfig();
}

UIViewList ResultsItemListView::Subviews() const {
    UIViewList views;
    for (const Handle<CardItemContainerView>& card : _itemViews) {
        views.push_back(card);
    }
    return views;
}

void ResultsItemListView::Initialize(const Handle<IUIView>& superview, bool success) {
    // Only the first call counts, so the show event is subscribed to once.
    if (std::exchange(_initialized, true)) {
        return;
    }
    if (success) {
        _delayToUse = _winDelay;
    } else if (!_loseWithWorker) {
        _delayToUse = _loseDelay;
    }
    _superview = superview;
    _showResultsContentDisposable =
        GameSessionEventBroadcaster::Subscribe<ShowResultsContentEventData>(this, [this] { OnShowResultsContent(); });
}

// The handles and refs are taken by value because a coroutine outlives the call's arguments:
// references could dangle after the first wait.
Task<> ResultsItemListView::LoadWinAssets(Ref<ResultsOptions> options, Handle<ResultsController> controller,
                                          Handle<ResultsWinUIView> winUI,
                                          Handle<ResultsSceneController> sceneController) {
    _resultsSceneController = sceneController;
    if (!options || !options->LevelProgress() || !options->LevelResult() || !winUI || !_playerSaveData) {
        co_return;
    }
    const Ref<ILevelProgress> progress = options->LevelProgress();
    const Handle<ILevelSession> session = progress->Session();
    Ref<IChapterSaveData> chapterData;
    if (!TryGetChapterData(session, chapterData)) {
        co_return;
    }
    // The coin counter starts from the inventory the rewards were read against.
    const Ref<IPlayerInventoryData> inventory = _playerSaveData->Inventory();
    WinCards cards;
    for (const Ref<IRewardDefinition>& reward : OrderedRewards(options->LevelResult()->Rewards())) {
        AddRewardCard(reward, chapterData, winUI, cards);
    }
    // The fame card loads alongside the reward cards and does not raise `coinIndex`, so the coin
    // card goes in front of it.
    cards.tasks.push_back(InstantiateFame(progress, winUI));
    // The coin card has to wait for the others, since its place is an index among children that
    // must already exist.
    co_await WhenAll(std::move(cards.tasks));
    if (!IsAlive() || !winUI) {
        co_return;
    }
    RefreshIndicators(*winUI);
    // The counter covers the coin reward and the level's earnings together: a reward of 50 and
    // earnings of 120 make 170.
    const int totalMoney = cards.coinQuantity + progress->Earnings()->TotalWhole();
    PrepareCoinIndicator(*winUI, *inventory, session->Season(), totalMoney);
    co_await InstantiateCoin(cards.coinIndex, totalMoney, winUI, controller, progress, cards.coinQuantity);
}

// Fills `out` only when the session has both a season and a chapter and the save knows both.
// `_playerSaveData` must not be null, which `LoadWinAssets` checks first.
bool ResultsItemListView::TryGetChapterData(const Handle<ILevelSession>& session, Ref<IChapterSaveData>& out) const {
    Ref<ISeasonSaveData> seasonData;
    return session && session->Season() && session->Chapter() &&
           _playerSaveData->Progress()->TryGetSeason(session->Season()->Key(), seasonData) &&
           seasonData->TryGetChapter(session->Chapter()->Key(), out);
}

// Takes the list by value and sorts that copy, so the level result keeps its own order.
RewardList ResultsItemListView::OrderedRewards(RewardList rewards) const {
    const auto orderOf = [this](const Ref<IRewardDefinition>& reward) {
        const Ref<IRewardConfig> config = reward ? reward->Config() : nullptr;
        if (!config) {
            // Rewards without a config, or of a kind not in the list, get -1 and so come before
            // the keys, which get 0.
            return -1;
        }
        // Through a reference `typeid` gives the config's dynamic type, which must match a listed
        // type exactly: a class derived from a listed one is not found.
        const IRewardConfig& exact = *config;
        const auto found = std::ranges::find(_rewardTypeOrder, std::type_index(typeid(exact)));
        return found == _rewardTypeOrder.end() ? -1 : static_cast<int>(found - _rewardTypeOrder.begin());
    };
    // A stable sort keeps two rewards of the same kind in the order the result gave them.
    std::ranges::stable_sort(rewards, {}, orderOf);
    return rewards;
}

// Starts the card of one reward and sets its counter to the amount before the win. Coins start no
// card here: their quantity is noted, and `LoadWinAssets` makes one card for them and the
// earnings. The tasks are only collected, so the cards load side by side.
void ResultsItemListView::AddRewardCard(const Ref<IRewardDefinition>& reward, const Ref<IChapterSaveData>& chapterData,
                                        const Handle<ResultsWinUIView>& winUI, WinCards& cards) {
    const Ref<IRewardConfig> config = reward ? reward->Config() : nullptr;
    if (!config) {
        return;
    }
    // Read once: a ranged reward would draw again.
    const int quantity = GrantedQuantity(*reward);
    if (config.Is<KeyRewardConfig>()) {
        cards.tasks.push_back(InstantiateItem(_itemKeyAssetRef, AmountText::Figure(quantity)));
        // Counts the cards that stand before the coin card: one key and one gem reward put it at
        // index 2, the third place.
        ++cards.coinIndex;
    } else if (config.Is<CoinRewardConfig>()) {
        cards.coinQuantity = quantity;
    } else if (config.Is<GemRewardConfig>()) {
        ++cards.coinIndex;
        const Handle<ResourceIndicator> gems = winUI->GemIndicator();
        if (gems) {
            gems->SetValueFromSaveData("gem", -quantity);
        }
        cards.tasks.push_back(InstantiateCountedReward(reward, gems));
    } else if (config.Is<ManaRewardConfig>()) {
        ++cards.coinIndex;
        const int amount = StoredMana(*chapterData, *_playerSaveData->Inventory(), config->Key());
        const Handle<ResourceIndicator> mana = winUI->ManaIndicator();
        if (mana) {
            // The stored amount is taken to include the reward already. With 30 stored and 5 won
            // the counter starts at 25, and `InstantiateReward` later prepares it to add the 5.
            mana->SetValue(amount - quantity);
        }
        cards.tasks.push_back(InstantiateCountedReward(reward, mana));
    } else if (config.Is<AppetizerRewardConfig>()) {
        ++cards.coinIndex;
        const int amount = StoredAppetizers(*chapterData, config->Key());
        const Handle<ResourceIndicator> appetizers = winUI->AppetizerIndicator();
        if (appetizers) {
            appetizers->SetValue(amount - quantity);
        }
        cards.tasks.push_back(InstantiateCountedReward(reward, appetizers));
    } else if (config.Is<PlayerXPRewardConfig>()) {
        // Experience comes after coins in the row, so `coinIndex` stays as it is.
        const Handle<UIProgressableResource> avatar = winUI->AvatarHUDIndicator();
        _progressableResources.push_back(avatar);
        RefreshAvatar(avatar);
        cards.tasks.push_back(InstantiateReward(reward, avatar));
    }
}

// Not a coroutine: it runs to its end at once and returns the other's task, so reference
// parameters are fine here, while `InstantiateReward` takes its own copies.
Task<> ResultsItemListView::InstantiateCountedReward(const Ref<IRewardDefinition>& reward,
                                                     const Handle<ResourceIndicator>& indicator) {
    _progressableResources.push_back(indicator);
    Activate(indicator);
    return InstantiateReward(reward, indicator);
}

// Called once the cards are loaded, when the counters have their starting values. A counter that
// the win screen lacks is skipped.
void ResultsItemListView::RefreshIndicators(ResultsWinUIView& winUI) const {
    for (const Handle<ResourceIndicator>& indicator :
         {winUI.GemIndicator(), winUI.ManaIndicator(), winUI.AppetizerIndicator()}) {
        if (indicator) {
            indicator->UpdateTextValue();
        }
    }
    RefreshAvatar(winUI.AvatarHUDIndicator());
}

void ResultsItemListView::PrepareCoinIndicator(ResultsWinUIView& winUI, IPlayerInventoryData& inventory,
                                               const Ref<ISeasonDefinition>& season, int totalMoney) {
    const Handle<ResourceIndicator> coins = winUI.CoinIndicator();
    // Without any money won the coin counter is neither activated nor added to those that
    // `StartFliers` shows.
    if (totalMoney <= 0 || !coins) {
        return;
    }
    _progressableResources.push_back(coins);
    Activate(coins);
    // With 500 coins saved for the season and 170 won, the counter starts at 330 and is prepared
    // to add 170, ending at the saved balance.
    coins->SetValue(inventory.GetCoinsForSeason(season) - totalMoney);
    coins->PrepareTargetAddValue(totalMoney);
}

Task<> ResultsItemListView::LoadLoseAssets(Ref<ILevelResult> result, bool hasWorker) {
    // Done before the checks below, so the worker delay holds even when the level has no variant
    // and no card is made.
    if (hasWorker) {
        _loseWithWorker = true;
        _delayToUse = _loseWithWorkerDelay;
    }
    const Handle<ILevelSession> session = result ? result->Session() : nullptr;
    const Ref<ILevelVariant> variant = session ? session->LevelVariant() : nullptr;
    if (!variant) {
        co_return;
    }
    // Not awaited: the fail card loads by itself while the goal card is being made.
    static_cast<void>(InstantiateFailCondition(result));
    const Handle<CardItemContainerView> card = co_await InstantiateItem(_itemGoalAssetRef, std::nullopt);
    if (!IsAlive()) {
        co_return;
    }
    if (const Handle<ResultsItemGoalView> goal = card.As<ResultsItemGoalView>()) {
        goal->SetGoal(variant->GoalType(), result->GoalScore(), variant->GoalValue());
    }
    // A lost try banks its fame as a won one does, and the hub counts it: its card says so here too.
    if (session && session->Progress()) {
        // Passing no win screen makes the fame card alone, with no counter to show later.
        co_await InstantiateFame(session->Progress(), nullptr);
    }
}

// Makes one card as a child of this list and enters it in `_itemViews`. The result is null when
// the list has died, the load failed or the asset has no card component. Callers rely on that null
// instead of testing the list again.
Task<Handle<CardItemContainerView>> ResultsItemListView::InstantiateItem(AssetReference assetRef,
                                                                         std::optional<std::string> text) {
    const AssetOperationOf<SceneObject> loading = assetRef.InstantiateAsync({.parent = GetObject()});
    // Registered before the wait, so the release does not depend on this coroutine getting past
    // the checks below.
    ReleaseInstanceOnDestroy::AddOnLoad(loading);
    const Handle<SceneObject> instance = co_await loading;
    if (!IsAlive() || !instance) {
        co_return nullptr;
    }
    const Handle<CardItemContainerView> card = instance->GetComponent<CardItemContainerView>();
    if (!card) {
        co_return nullptr;
    }
    card->AssignSuperview(this);
    // No text means that the caller fills the card itself, as the goal, coin, fame and fail cards
    // do.
    if (text) {
        card->SetText(*text);
    }
    // From here on the card counts as a subview, and `StartFliers` will hide it.
    _itemViews.push_back(card);
    instance->SetActive(true);
    // The row shows its cards one after another: until its turn comes, a card stands as its show begins, out of sight.
    if (const Handle<FeedbackPlayer>& show = card->ShowFeedback()) {
        show->ShowStart();
    }
    co_return card;
}

Task<Handle<ResultsItemRewardView>> ResultsItemListView::InstantiateItemReward(Ref<IRewardDefinition> reward) {
    const Handle<CardItemContainerView> card =
        co_await InstantiateItem(_itemRewardAssetRef, AmountText::Figure(GrantedQuantity(*reward)));
    // The null returned for a card of another type does not remove it: `InstantiateItem` has
    // already put it in the row.
    const Handle<ResultsItemRewardView> rewardCard = card.As<ResultsItemRewardView>();
    if (!rewardCard) {
        co_return nullptr;
    }
    rewardCard->AssignRewardConfig(reward->Config());
    co_return rewardCard;
}

Task<> ResultsItemListView::InstantiateReward(Ref<IRewardDefinition> reward, Handle<UIProgressableResource> indicator) {
    // A reward whose counter is missing gets no card either.
    if (!indicator) {
        co_return;
    }
    const int quantity = GrantedQuantity(*reward);
    const Handle<ResultsItemRewardView> card = co_await InstantiateItemReward(reward);
    if (!IsAlive() || !indicator) {
        co_return;
    }
    // Comes before the test of the card, so the counter still gets its amount when the card could
    // not be made.
    indicator->PrepareTargetAddValue(quantity);
    Activate(indicator);
    _progressableResources.push_back(indicator);
    if (!card) {
        co_return;
    }
    const std::string key = reward->Config()->Key();
    card->SetResourceFlyCount(quantity, key);
    // The listener sits on the card but acts on the counter, so it is bound to the counter's life.
    card->AssignOnFirstResourceAnimateValueListener(
        AnimatorIdOfKey(key), WhileAlive(indicator.Get(), [indicator](const Handle<SceneObject>& icon) {
            indicator->OnFirstResourceReachAnimateValue(icon);
        }));
}

Task<> ResultsItemListView::InstantiateCoin(int index, int totalMoney, Handle<ResultsWinUIView> winUI,
                                            Handle<ResultsController> controller, Ref<ILevelProgress> levelProgress,
                                            int coinQuantity) {
    // The list's own life needs no test after this wait: `InstantiateItem` returns null once the
    // list is dead, and the cast card is then null too.
    const Handle<CardItemContainerView> card = co_await InstantiateItem(_itemRewardCoinAssetRef, std::nullopt);
    const Handle<ResultsItemRewardCoinView> coinCard = card.As<ResultsItemRewardCoinView>();
    if (!coinCard || !winUI) {
        co_return;
    }
    // The card was created after the others, so it is moved from the end to its place, behind
    // keys, gems, mana and appetizers.
    coinCard->GetObject()->SetSiblingIndex(index);
    coinCard->SetResourceFlyCount(totalMoney, "coin");
    if (const Handle<ResourceIndicator> coins = winUI->CoinIndicator()) {
        coinCard->AssignStartAnimateValueListener(
            "coin", WhileAlive(coins.Get(), [coins](float duration) { coins->OnStartAnimateValue(duration); }));
    }
    coinCard->AssignResolver(controller);
    const Ref<ILevelEarnings> earnings = levelProgress->Earnings();
    // The card gets the money by source, with the coin reward last, and a callback that shows the
    // win screen's button. The callback holds a plain pointer, which is why it is tied to the
    // screen's life.
    coinCard->SetCoins(earnings->PaymentsCollectedWhole(), earnings->ComboBonusesWhole(),
                       earnings->TipsCollectedWhole(), coinQuantity,
                       WhileAlive(winUI.Get(), [panel = winUI.Get()] { static_cast<void>(panel->ShowButton()); }));
}

Task<> ResultsItemListView::InstantiateFame(Ref<ILevelProgress> levelProgress, Handle<ResultsWinUIView> winUI) {
    const int fame = levelProgress->FameGained();
    // No fame means no card, and the avatar counter is not added on account of fame.
    if (fame < 1) {
        co_return;
    }
    const Handle<CardItemContainerView> card = co_await InstantiateItem(_itemRewardFameAssetRef, std::nullopt);
    if (const Handle<ResultsItemRewardView> fameCard = card.As<ResultsItemRewardView>()) {
        fameCard->SetText(AmountText::Figure(fame));
        fameCard->SetResourceFlyCount(fame, "fame");
    }
    // Outside the test of the card, so the avatar counter is listed for a win even when the card
    // did not load.
    if (winUI) {
        _progressableResources.push_back(winUI->AvatarHUDIndicator());
    }
}

Task<> ResultsItemListView::InstantiateFailCondition(Ref<ILevelResult> result) {
    const Handle<ILevelSession> session = result->Session();
    const Ref<ILevelVariant> variant = session ? session->LevelVariant() : nullptr;
    // The card needs both sides: a level that has fail conditions and a result in which one was
    // triggered. A level lost merely by missing its goal shows none.
    if (!variant || variant->FailFlags() == Constants::FailFlags::None ||
        result->TriggeredFailFlags() == Constants::FailFlags::None) {
        co_return;
    }
    const Constants::FailFlags triggered = result->TriggeredFailFlags();
    const Handle<CardItemContainerView> card = co_await InstantiateItem(_itemFailConditionAssetRef, std::nullopt);
    if (const Handle<ResultsItemFailView> fail = card.As<ResultsItemFailView>()) {
        fail->SetFailCondition(triggered);
    }
}

// Walks the scene's children instead of `_itemViews`, because the coin card was moved among the
// children while `_itemViews` keeps the order of loading.
void ResultsItemListView::OnShowResultsContent() {
    const Handle<ChainEffect> chain = _feedback ? _feedback->FindEffect<ChainEffect>() : nullptr;
    if (!chain) {
        return;
    }
    std::vector<Handle<CardItemContainerView>> played;
    const Handle<SceneObject> list = GetObject();
    for (int i = 0; i < list->ChildCount(); ++i) {
        const Handle<CardItemContainerView> card = list->ChildAt(i)->GetComponent<CardItemContainerView>();
        if (!card) {
            if (i == 0) {
                // The row must begin with a card, or it is not played at all.
                return;
            }
            // A child that is no card is left out but still uses up its index, so the next card's
            // delay grows by two intervals.
            continue;
        }
        // The first card waits the delay chosen for a win or loss; the others wait their index
        // times the interval. With an interval of 0.2, the cards at index 1 and 2 get 0.2 and 0.4.
        const Vec2 delay = i == 0 ? _delayToUse : _cardInterval * static_cast<float>(i);
        chain->AddEntry({.player = card->ShowFeedback(), .isActive = true, .delay = delay});
        played.push_back(card);
    }
    // Only a list without children gets here with nothing played; it then reports its end at once.
    if (played.empty()) {
        OnEndCardComplete();
    } else {
        // Subscribed before `Play`, so that even a very short feedback cannot complete unheard.
        // `First` limits it to one completion, so playing the feedback again does not raise the
        // end twice.
        _feedback->OnCompleted().First().Subscribe(this, [this] { OnEndCardComplete(); });
    }
    _feedback->Play();
    for (const Handle<CardItemContainerView>& card : played) {
        card->GetObject()->SetActive(true);
    }
}

void ResultsItemListView::OnEndCardComplete() {
    _onEndCardComplete.Raise();
}

void ResultsItemListView::AddEventOnEndCardComplete(Action<> action) {
    // The subscription is made in this list's name, and the action runs at every later raise; one
    // added after the row has ended waits for the next.
    _onEndCardComplete.Subscribe(this, std::move(action));
}

// Ends the row: the cards hide first, then the counters gathered while loading show. Handles that
// have become empty are skipped, since cards or counters may be gone by now.
void ResultsItemListView::StartFliers() {
    for (const Handle<CardItemContainerView>& card : _itemViews) {
        if (card) {
            card->Hide();
        }
    }
    for (const Handle<UIProgressableResource>& indicator : _progressableResources) {
        if (indicator) {
            indicator->Show();
        }
    }
}

} // namespace Quill::FW2
