#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Mechanics/LevelListEvents.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <unordered_map>
#include <vector>

namespace Quill::Engine {
class CanvasGroup;
class FeedbackPlayer;
} // namespace Quill::Engine

namespace Quill::FW2 {

class BuyManaPopupHandler;
class ChapterLevelListDataProvider;
class LevelListSceneOptions;
class ManaIndicatorSpawnHandler;
class ResourceAnimator;
class ResourceIndicator;
class ShopAppetizerHandler;
class SummonWorkerSceneLoader;
class UpgradeShopSceneLoader;
class VenueLevelCell;
class VenueLevelContainer;
class VenueLevelDataSource;
class VenueLevelsAppetizerPanel;
class VenueLevelsChapterTabs;
class VenueLevelsGoalsPanel;
class VenueLevelsRewardsPanel;
class VenueLevelsStarProgressPanel;
class VenueLevelsWorkersPanel;

/// The level list of a season: a tab and a grid of levels for each chapter, the panels of the selected level, and
/// Play, which chooses the variant by the stars earned, pays the workers' mana and asks for the level.
class VenueLevelsView final : public UICanvasView, public virtual IUIResolver {
public:
    using LevelData = LevelListLevelData;
    using Click = Ref<UIButtonClickEvent>;

    static void Describe(TypeBuilder<VenueLevelsView>& type);

    Observable<Ref<OnPlayLevelEvent>> OnPlayLevelAsObservable();
    /// Whether Play has paid, so that the level is on its way, until the list opens again.
    bool HasPlayed() const { return _played; }
    Observable<Ref<OnLevelSelectedEvent>> OnLevelSelectedAsObservable();
    Observable<Ref<OnLevelStartUp>> OnLevelStarUpAsObservable();
    Observable<int> OnAppetizerAmountChangedAsObservable();
    Observable<AssetReference> OnChapterAppetizerIconChangedAsObservable();
    Observable<Handle<VenueLevelCell>> OnVenueLevelDataChangedAsObservable();
    Observable<Handle<ChapterLevelListDataProvider>> OnChapterChangedAsObservable();
    Event<Ref<ISeasonDefinition>, Ref<IChapterDefinition>>& OnVenueTabSelected() { return _onVenueTabSelected; }

    void OnSceneLoadedWithOptions(const Ref<LevelListSceneOptions>& options);
    void Initialize();
    void AnimateOpen();
    void OnVenueChapterTabSelected(const Click& click);
    void OnVenueChapterTabSelected(const Handle<VenueLevelsChapterTabs>& tab);
    void OnFindExtraShiftClick(const Click& click);
    void OnSpawnAndOpenAppetizerShop(const Click& click);
    void ResolveClicks(const Click& click);
    void OnGridCellShown(const UIGridLayoutEvent& event);
    void OnGridCellHidden(const UIGridLayoutEvent& event);
    void OnVenueLevelCellSelected(const Click& click);
    void HandleOnLevelSelectedEvent(const Handle<VenueLevelCell>& cell);
    /// Pays the mana and asks for the level once; Play pressed again before the list has gone is ignored.
    void HandleOnPlayEvent(const Click& click);
    /// Gives the selected level a star without playing it.
    void HandleOnLevelStarUp(const Click& click);
    /// The lock chest's keys and its lock were settled with its rewards: only the opening this list started counts.
    void ConsumeKeysAfterUnpack(const IOnChestRewardsUnpacked& signal);
    void UpdateHiddenCellsAfterAnim();
    void InvokeAppetizerCount();
    void ScrollToIndex(int index);
    /// At most once for each opening.
    void UnloadThroughDismiss();
    void DisableAfterAnim(float seconds);

    /// Whether the mana of the workers can be paid, spending it if so.
    static bool CheckManaCost(const Ref<IChapterDefinition>& chapter, const Ref<ISeasonDefinition>& season, int cost);
    /// The first option that is a `T`.
    template <class T>
    static void GetParamFromOptions(const UIOptions& options, T& result) {
        result = T{};
        for (const AnyValue& option : options) {
            if (option.TryGet(result)) {
                return;
            }
        }
    }
    template <class T>
    static bool TryGetComponentFromNode(const Ref<UIGridCell>& node, Handle<T>& component);

    void OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;
    void OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;

    const Ref<LevelData>& SelectedLevel() const { return _selectedLevel; }
    const Ref<LevelListSceneOptions>& Options() const { return _options; }
    const Ref<LevelListSceneOptions>& TabOptions() const { return _tabOptions; }
    const Handle<VenueLevelDataSource>& CurrentDataSource() const { return _currentDataSource; }
    const Handle<ChapterLevelListDataProvider>& LevelListDataProvider() const { return _chapterLevelListDataProvider; }
    const std::vector<Handle<VenueLevelsChapterTabs>>& ChapterTabs() const { return _venueLevelsChapterTabsList; }
    int LevelNumber() const { return _levelNumber; }
    bool IsClosed() const { return _closed; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    Ref<IGameConfig> GameConfig();
    Ref<IPlayerSaveData> PlayerSaveData();
    void SelectCell(const Handle<VenueLevelCell>& cell);
    Handle<VenueLevelsChapterTabs> TabAt(int position) const;
    Handle<VenueLevelsChapterTabs> TabOfCurrentChapter() const;
    /// Hands each side panel the stream it follows.
    void ConnectPanels();
    /// One tab for each chapter of the season; the others, and those of sealed chapters, are hidden.
    void SetUpTabs();
    /// The mana counter and the appetizer shop, once the first chapter is chosen.
    void StartHandlers();
    /// The chapter's lock keys on their counter.
    void ShowChapterKeys();
    /// Selects the level that the player should play next in the grid of the chosen tab, and scrolls to it.
    void SelectNextLevel();
    void PublishChapterAppetizer(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData);
    void ResolveChestLock(const Handle<VenueLevelContainer>& container, const Click& click);
    Routine ScrollAfterOneFrame(Handle<VenueLevelDataSource> dataSource);
    /// A lock whose rewards hold no chest grants them outright, and its popup shows nothing and reports no
    /// collection; the levels behind the lock come up as soon as that is seen.
    Routine RevealIfNothingIsCollected();
    Routine AnimateOpenRoutine();
    Routine DisableAfterAnimRoutine(float seconds);

    Handle<VenueLevelsAppetizerPanel> _venueLevelsAppetizerPanel;
    Handle<VenueLevelsGoalsPanel> _venueLevelsGoalsPanel;
    Handle<VenueLevelsRewardsPanel> _venueLevelsRewardsPanel;
    Handle<VenueLevelsStarProgressPanel> _venueLevelsStarProgressPanel;
    Handle<VenueLevelsWorkersPanel> _venueLevelsWorkersPanel;
    /// Position i is chapter i + 1.
    std::vector<Handle<VenueLevelsChapterTabs>> _venueLevelsChapterTabsList;
    Handle<CanvasGroup> _frameCanvasGroup;
    Handle<VenueLevelDataSource> _currentDataSource;
    Handle<UpgradeShopSceneLoader> _upgradeSceneLoader;
    Handle<SummonWorkerSceneLoader> _summonSceneLoader;
    Handle<ResourceIndicator> _keyResourceIndicator;
    Handle<ResourceAnimator> _keyResourceAnimator;
    Handle<ResourceAnimator> _infiniteManaResourceAnimator;
    Handle<ResourceAnimator> _manaResourceAnimator;
    Ref<LevelListSceneOptions> _options;
    Ref<LevelListSceneOptions> _tabOptions;
    Ref<IGameConfig> _gameConfig;
    Ref<IPlayerSaveData> _playerSaveData;
    Handle<ChapterLevelListDataProvider> _chapterLevelListDataProvider;
    int _levelNumber = 1;
    int _chapterNumber = 1;
    bool _closed = false;
    /// Set once Play has paid, until the list opens again.
    bool _played = false;
    std::unordered_map<Handle<UIButton>, Subscription> _onClickListeners;
    Subscription _chestUnpackListener;
    Ref<LevelData> _selectedLevel;
    Event<Ref<OnPlayLevelEvent>> _onPlayLevel;
    Event<Ref<OnLevelSelectedEvent>> _onLevelSelected;
    Event<Ref<OnLevelStartUp>> _onLevelStarUp;
    Event<int> _onAppetizerAmountChanged;
    Event<AssetReference> _onChapterAppetizerIconChanged;
    Event<Handle<VenueLevelCell>> _onVenueLevelDataChanged;
    Event<Handle<ChapterLevelListDataProvider>> _onChapterChanged;
    Event<Ref<ISeasonDefinition>, Ref<IChapterDefinition>> _onVenueTabSelected;
    Handle<FeedbackPlayer> _openAnimation;
    Handle<FeedbackPlayer> _closeAnimation;
    Handle<VenueLevelContainer> _selectedLevelContainer;
    Handle<VenueLevelCell> _selectedLevelCell;
    Handle<ManaIndicatorSpawnHandler> _manaIndicatorSpawnHandler;
    Handle<ShopAppetizerHandler> _shopAppetizerHandler;
    Handle<BuyManaPopupHandler> _buyManaPopupHandler;
};

template <class T>
bool VenueLevelsView::TryGetComponentFromNode(const Ref<UIGridCell>& node, Handle<T>& component) {
    component = nullptr;
    if (!node || !node->cell) {
        return false;
    }
    const Handle<Component> container = node->cell->Container().template As<Component>();
    if (!container) {
        return false;
    }
    component = container->GetObject()->template GetComponent<T>();
    return static_cast<bool>(component);
}

} // namespace Quill::FW2
