#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::Engine {
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class LevelUpUISceneOptions;
class ResourceIndicator;
class ResultsController;
class ResultsItemListView;
class ResultsOptions;
class ResultsRootView;
class ResultsTooltipContentView;
class ResultsWorkerView;
class RewardPopup;
class SimplePopup;
class TooltipSource;
class UIProgressableResource;

/// The panel of a won level: the venue and level, the attempt's figures in tooltips, Continue and the stars' tooltip,
/// the counters that the rewards fly to, the workers' proficiency, the reward popup, and a rewarded advertisement that
/// pays half the shop's coins again for a ticket: the level's earnings, without the level's own reward of coins.
class ResultsWinUIView final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<ResultsWinUIView>& type);

    void Initialize(const Handle<ResultsController>& resultsController, const Handle<ResultsItemListView>& itemListView,
                    const Ref<ResultsOptions>& resultsOptions, bool hasWorkers, int workerXPGained,
                    const Handle<ResultsRootView>& rootView);
    /// The coin tally's end: the level-up screen, if there is one to show, then the reward popup.
    Task<> ShowButton();
    /// The last card has come.
    void OnRewardShowComplete();

    // The advertisement's button and outcomes, as content binds them.
    void GetResolvable(const Ref<UIButtonClickEvent>& e);
    void OnCloseRewardedAd();
    void OnCloseNoRewardAd();
    void OnAdFailed(Constants::AdErrorCode error);
    void ShowOfflineErrorPopUp();

    const Handle<UICanvasView>& Canvas() const { return _canvas; }
    void SetCanvas(const Handle<UICanvasView>& canvas) { _canvas = canvas; }

    // The counters that the cards' icons fly to.
    const Handle<UIProgressableResource>& AvatarHUDIndicator() const { return _avatarHUDIndicator; }
    const Handle<ResourceIndicator>& CoinIndicator() const { return _coinIndicator; }
    const Handle<ResourceIndicator>& GemIndicator() const { return _gemIndicator; }
    const Handle<ResourceIndicator>& ManaIndicator() const { return _manaIndicator; }
    const Handle<ResourceIndicator>& AppetizerIndicator() const { return _appetizerIndicator; }

    Ref<IPlayerSaveData> PlayerData() const;
    Ref<IGameConfig> GameConfig() const;

private:
    void OnDestroy() override { _disposables.Clear(); }
    void ShowStatistics();
    void ShowLevelName(const Ref<ResultsOptions>& resultsOptions);
    void BindButtons();
    void ToggleStarTooltip();
    void InitializeAd();
    /// The advertisement's error popup, on the panel's stack or else over the results.
    Handle<SimplePopup> PushErrorPopup(const Handle<UINavigationStack>& stack);
    Handle<SimplePopup> PresentErrorPopup();
    void OnContinue();
    void OnHideWorker();
    void PresentRewards(const RewardList& workerRewards, bool showSingle);
    /// Half the level's earnings again, rounded up.
    int BonusCoins() const;
    void ShowBonus(int bonus, const Ref<ISeasonDefinition>& season);
    /// Resolves the advertisement's click a frame from now, and then runs `after`.
    void ResolveClickNextFrame(Action<> after = nullptr);
    Routine ResolveAfterOneFrame(Ref<UIButtonClickEvent> click, Action<> after);

    DataConfigWrapper<IncentivizedAdTicketConfig> _incentivizedAdTicket;
    Handle<Engine::LocalizedText> _remainingText;
    Handle<SceneObject> _simplePopupPrefab;
    Handle<SceneObject> _simplePopupStackablePrefab;
    Handle<Engine::Text> _bonusCoinText;
    Ref<UIButtonClickEvent> _clickEvent;
    Ref<IIncentivizedAdTicketDefinition> _incentivizedAdTicketDefinition;
    Handle<ResultsWorkerView> _workerListView;
    Handle<SceneObject> _buttonRoot;
    Handle<UIButton> _continueButton;
    Handle<UIButton> _starButton;
    Handle<Engine::Text> _venueNameText;
    Handle<Engine::Text> _levelNameText;
    Handle<TooltipSource> _tooltipStar;
    Handle<ResultsTooltipContentView> _tooltipContentPatron;
    Handle<ResultsTooltipContentView> _tooltipContentHeart;
    Handle<ResultsTooltipContentView> _tooltipContentItem;
    Handle<ResultsTooltipContentView> _tooltipContentDiscard;
    Handle<UIProgressableResource> _avatarHUDIndicator;
    Handle<ResourceIndicator> _coinIndicator;
    Handle<ResourceIndicator> _gemIndicator;
    Handle<ResourceIndicator> _manaIndicator;
    Handle<ResourceIndicator> _appetizerIndicator;
    Handle<RewardPopup> _rewardPopup;
    Event<> _onShowWorkers;
    Event<> _onHideWorkers;
    Event<> _onHideContent;
    bool _hasWorkers = false;
    Subscriptions _disposables;
    Handle<ResultsController> _resultsController;
    Handle<ResultsItemListView> _itemListView;
    Handle<ResultsRootView> _rootView;
    Ref<LevelUpUISceneOptions> _levelUpUIOptions;
    /// While the character sequence is up, the buttons wait for it: Continue would close the results beneath it.
    bool _isSequenceShowing = false;
    bool _areCardsDone = false;
    Ref<ILevelProgress> _levelProgress;
    Handle<UICanvasView> _canvas;
};

} // namespace Quill::FW2
