#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Math.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"

#include <array>
#include <string>
#include <typeindex>
#include <vector>

namespace Quill::FW2 {

class CardItemContainerView;
class ResourceIndicator;
class ResultsController;
class ResultsItemRewardView;
class ResultsOptions;
class ResultsSceneController;
class ResultsWinUIView;
class UIProgressableResource;

/// How many of a reward the level gave. A ranged reward was drawn once when it was granted, and each further reading
/// of `Quantity` would draw again, so the granted draw is read where there is one.
int GrantedQuantity(const IRewardDefinition& reward);

/// The row of cards in the middle of the results screen: after a win, one for each resource the level gave and one
/// for its coins; after a loss, the fail flag that ended it and the goal. The cards come one after another, and on a
/// win they fly to the panel's counters when the player goes on.
class ResultsItemListView final : public BaseBehaviour, public virtual IUIView {
public:
    static void Describe(TypeBuilder<ResultsItemListView>& type);

    ResultsItemListView();

    Handle<IUIView> Superview() const override { return _superview; }
    UIViewList Subviews() const override;

    /// Only the first call counts.
    void Initialize(const Handle<IUIView>& superview, bool success);
    Task<> LoadWinAssets(Ref<ResultsOptions> options, Handle<ResultsController> controller,
                         Handle<ResultsWinUIView> winUI, Handle<ResultsSceneController> sceneController);
    Task<> LoadLoseAssets(Ref<ILevelResult> result, bool hasWorker);

    /// A new card, or nothing when the template is not a card. `text` is shown when it is given.
    Task<Handle<CardItemContainerView>> InstantiateItem(AssetReference assetRef, std::optional<std::string> text);
    Task<Handle<ResultsItemRewardView>> InstantiateItemReward(Ref<IRewardDefinition> reward);
    /// A reward's card, and the counter that its icons fly to ready to count up.
    Task<> InstantiateReward(Ref<IRewardDefinition> reward, Handle<UIProgressableResource> indicator);
    Task<> InstantiateCoin(int index, int totalMoney, Handle<ResultsWinUIView> winUI,
                           Handle<ResultsController> controller, Ref<ILevelProgress> levelProgress, int coinQuantity);
    Task<> InstantiateFame(Ref<ILevelProgress> levelProgress, Handle<ResultsWinUIView> winUI);
    Task<> InstantiateFailCondition(Ref<ILevelResult> result);

    void OnShowResultsContent();
    void OnEndCardComplete();
    void AddEventOnEndCardComplete(Action<> action);
    /// On Continue: the cards go, and the counters come to take their icons.
    void StartFliers();

    const std::vector<Handle<CardItemContainerView>>& ItemViews() const { return _itemViews; }
    const std::vector<Handle<UIProgressableResource>>& ProgressableResources() const { return _progressableResources; }
    Vec2 DelayToUse() const { return _delayToUse; }

private:
    /// What walking a win's rewards gathers: the cards it starts, the coin rewards' quantity, and how many cards come
    /// before the coin card.
    struct WinCards {
        int coinQuantity = 0;
        int coinIndex = 0;
        std::vector<Task<>> tasks;
    };

    void OnAwake() override;
    void OnDestroy() override { _showResultsContentDisposable.Dispose(); }

    bool TryGetChapterData(const Handle<ILevelSession>& session, Ref<IChapterSaveData>& out) const;
    /// In the order of `_rewardTypeOrder`; kinds it lacks come first.
    RewardList OrderedRewards(RewardList rewards) const;
    void AddRewardCard(const Ref<IRewardDefinition>& reward, const Ref<IChapterSaveData>& chapterData,
                       const Handle<ResultsWinUIView>& winUI, WinCards& cards);
    /// A resource's card, with its counter shown and set to count up by what the level gave.
    Task<> InstantiateCountedReward(const Ref<IRewardDefinition>& reward, const Handle<ResourceIndicator>& indicator);
    /// The counters show what the save holds now that the cards are made.
    void RefreshIndicators(ResultsWinUIView& winUI) const;
    void PrepareCoinIndicator(ResultsWinUIView& winUI, IPlayerInventoryData& inventory,
                              const Ref<ISeasonDefinition>& season, int totalMoney);

    AssetReference _itemKeyAssetRef;
    AssetReference _itemRewardAssetRef;
    AssetReference _itemRewardCoinAssetRef;
    AssetReference _itemRewardFameAssetRef;
    AssetReference _itemGoalAssetRef;
    AssetReference _itemFailConditionAssetRef;
    Handle<FeedbackPlayer> _feedback;
    Vec2 _winDelay;
    Vec2 _loseDelay;
    Vec2 _loseWithWorkerDelay;
    Vec2 _cardInterval;
    Event<> _onEndCardComplete;
    Handle<ResultsSceneController> _resultsSceneController;
    std::vector<Handle<CardItemContainerView>> _itemViews;
    std::vector<Handle<UIProgressableResource>> _progressableResources;
    Subscription _showResultsContentDisposable;
    Ref<IPlayerSaveData> _playerSaveData;
    Ref<IGameConfig> _gameConfig;
    bool _initialized = false;
    bool _loseWithWorker = false;
    Vec2 _delayToUse;
    std::array<std::type_index, 7> _rewardTypeOrder;
    Handle<IUIView> _superview;
};

} // namespace Quill::FW2
