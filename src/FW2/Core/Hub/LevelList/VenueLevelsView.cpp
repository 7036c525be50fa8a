/*
 * Drives the level list of a season: it turns the options a scene was opened with into a season
 * and chapter, fills the chapter tabs, and keeps the side panels in step with the chosen tab.
 * Opening goes through OnSceneLoadedWithOptions, which sets the keys on the shared data provider
 * before Initialize connects the panels, sets up the tabs and selects the first one. Each later
 * tab change runs through the same selection method, which updates the provider first and then
 * raises the events that listeners follow. _options keeps what the list was opened with, while
 * _tabOptions follows the chosen tab.
 */
#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Resources/AppetizerIcon.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelDataSource.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsAppetizerPanel.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsChapterTabs.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsGoalsPanel.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsRewardsPanel.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsStarProgressPanel.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsWorkersPanel.h"
#include "FW2/Core/Hub/LevelList/LevelListSceneLoaders.h"
#include "FW2/Core/InLevel/Appetizers/ShopAppetizerHandler.h"
#include "FW2/Core/Quests/Monitors/ChapterQuestMonitor.h"
#include "FW2/Core/Quests/Monitors/EpicMonitor.h"
#include "FW2/Core/Rewards/BuyMana/BuyManaPopupHandler.h"
#include "FW2/Core/Rewards/Panels/ManaIndicatorSpawnHandler.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelsView, UICanvasView);

namespace {

/// The player's record of a chapter of a season, or null.
Ref<IChapterSaveData> ChapterDataOf(const Ref<IPlayerSaveData>& player, const std::string& seasonKey,
                                    const std::string& chapterKey) {
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    // The checks run left to right, so seasonData is touched only after TryGetSeason has filled
    // it. A missing player, season or chapter ends in null, which callers must expect for a
    // chapter without a record.
    if (!player || !player->Progress()->TryGetSeason(seasonKey, seasonData) ||
        !seasonData->TryGetChapter(chapterKey, chapterData)) {
        return nullptr;
    }
    return chapterData;
}

} // namespace

// Fields and methods are bound by string names that the compiler can't check, so a renamed member
// needs its string kept or changed on purpose. OnVenueChapterTabSelected has two overloads; the
// cast picks the one that takes a click, since its bare address would be ambiguous.
void VenueLevelsView::Describe(TypeBuilder<VenueLevelsView>& type) {
    using Self = VenueLevelsView;
    type.Field<&Self::_venueLevelsAppetizerPanel>("venueLevelsAppetizerPanel")
        .Field<&Self::_venueLevelsGoalsPanel>("venueLevelsGoalsPanel")
        .Field<&Self::_venueLevelsRewardsPanel>("venueLevelsRewardsPanel")
        .Field<&Self::_venueLevelsStarProgressPanel>("venueLevelsStarProgressPanel")
        .Field<&Self::_venueLevelsWorkersPanel>("venueLevelsWorkersPanel")
        .Field<&Self::_venueLevelsChapterTabsList>("venueLevelsChapterTabsList")
        .Field<&Self::_frameCanvasGroup>("frameCanvasGroup")
        .Field<&Self::_upgradeSceneLoader>("upgradeSceneLoader")
        .Field<&Self::_summonSceneLoader>("summonSceneLoader")
        .Field<&Self::_keyResourceIndicator>("keyResourceIndicator")
        .Field<&Self::_keyResourceAnimator>("keyResourceAnimator")
        .Field<&Self::_infiniteManaResourceAnimator>("infiniteManaResourceAnimator")
        .Field<&Self::_manaResourceAnimator>("manaResourceAnimator")
        .Field<&Self::_chapterLevelListDataProvider>("chapterLevelListDataProvider")
        .Field<&Self::_onVenueTabSelected>("onVenueTabSelected")
        .Field<&Self::_openAnimation>("openAnimation")
        .Field<&Self::_closeAnimation>("closeAnimation")
        .Field<&Self::_manaIndicatorSpawnHandler>("manaIndicatorSpawnHandler")
        .Field<&Self::_shopAppetizerHandler>("shopAppetizerHandler")
        .Field<&Self::_buyManaPopupHandler>("buyManaPopupHandler")
        .Method<&Self::OnSceneLoadedWithOptions>("OnSceneLoadedWithOptions")
        .Method<&Self::AnimateOpen>("AnimateOpen")
        .Method<static_cast<void (Self::*)(const Click&)>(&Self::OnVenueChapterTabSelected)>(
            "OnVenueChapterTabSelected")
        .Method<&Self::OnFindExtraShiftClick>("OnFindExtraShiftClick")
        .Method<&Self::OnSpawnAndOpenAppetizerShop>("OnSpawnAndOpenAppetizerShop")
        .Method<&Self::ResolveClicks>("ResolveClicks")
        .Method<&Self::OnGridCellShown>("OnGridCellShown")
        .Method<&Self::OnGridCellHidden>("OnGridCellHidden")
        .Method<&Self::HandleOnPlayEvent>("HandleOnPlayEvent")
        .Method<&Self::HandleOnLevelStarUp>("HandleOnLevelStarUp")
        .Method<&Self::UpdateHiddenCellsAfterAnim>("UpdateHiddenCellsAfterAnim")
        .Method<&Self::InvokeAppetizerCount>("InvokeAppetizerCount")
        .Method<&Self::ScrollToIndex>("ScrollToIndex")
        .Method<&Self::UnloadThroughDismiss>("UnloadThroughDismiss");
}

// Callers subscribe through the observable, while the event itself stays private so that raising
// it is left to the view.
Observable<Ref<OnPlayLevelEvent>> VenueLevelsView::OnPlayLevelAsObservable() {
    return _onPlayLevel;
}

Observable<Ref<OnLevelSelectedEvent>> VenueLevelsView::OnLevelSelectedAsObservable() {
    return _onLevelSelected;
}

Observable<Ref<OnLevelStartUp>> VenueLevelsView::OnLevelStarUpAsObservable() {
    return _onLevelStarUp;
}

// Fed from two places: PublishChapterAppetizer when a tab is selected, and InvokeAppetizerCount
// when the count is asked for again.
Observable<int> VenueLevelsView::OnAppetizerAmountChangedAsObservable() {
    return _onAppetizerAmountChanged;
}

Observable<AssetReference> VenueLevelsView::OnChapterAppetizerIconChangedAsObservable() {
    return _onChapterAppetizerIconChanged;
}

Observable<Handle<VenueLevelCell>> VenueLevelsView::OnVenueLevelDataChangedAsObservable() {
    return _onVenueLevelDataChanged;
}

// Carries the provider and not the chapter. Its chapter key is already the new one when the event
// is raised, so listeners can read the chapter from it.
Observable<Handle<ChapterLevelListDataProvider>> VenueLevelsView::OnChapterChangedAsObservable() {
    return _onChapterChanged;
}

void VenueLevelsView::OnAwake() {
    UICanvasView::OnAwake();
    // The frame starts invisible and stays so until AnimateOpenRoutine raises the alpha, so a
    // half-filled list isn't seen while the options are being applied.
    if (_frameCanvasGroup) {
        _frameCanvasGroup->SetAlpha(0.0f);
    }
}

void VenueLevelsView::OnEnable() {
    // The check keeps a second call from replacing a live subscription; OnDisable disposes it, so
    // the next enable subscribes afresh.
    if (!_chestUnpackListener.IsActive()) {
        _chestUnpackListener = GameSessionEventBroadcaster::Subscribe(this, &VenueLevelsView::ConsumeKeysAfterUnpack);
    }
}

void VenueLevelsView::OnDisable() {
    _chestUnpackListener.Dispose();
}

Ref<IGameConfig> VenueLevelsView::GameConfig() {
    // One call fills both the config and the player data, so whichever getter runs first also
    // serves the other. Code that may run before Initialize should use these getters and not the
    // fields.
    if (!_gameConfig) {
        GameSessionUtility::GetAndInitialize(_gameConfig, _playerSaveData);
    }
    return _gameConfig;
}

Ref<IPlayerSaveData> VenueLevelsView::PlayerSaveData() {
    if (!_playerSaveData) {
        GameSessionUtility::GetAndInitialize(_gameConfig, _playerSaveData);
    }
    return _playerSaveData;
}

void VenueLevelsView::OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion,
                                const UIOptions& options) {
    Log::Info("LevelList presented!");
    UICanvasView::OnPresent(sender, completion, options);
}

void VenueLevelsView::OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion,
                                const UIOptions& options) {
    Log::Info("LevelList dismissed!");
    // The base class finishes its dismissal before the scene that owns this view is unloaded,
    // because the unload takes the view's own object with it. Without an owning controller nothing
    // is unloaded.
    UICanvasView::OnDismiss(sender, completion, options);
    if (const Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(*GetObject())) {
        controller->UnloadScene();
    }
}

void VenueLevelsView::OnSceneLoadedWithOptions(const Ref<LevelListSceneOptions>& options) {
    _options = options;
    // Both start as the same object, so a chapter written into options further down shows in both.
    // They part at the first tab selection, which gives _tabOptions an object of its own.
    _tabOptions = options;
    // A new opening clears the mark of the last one, so that Play can pay again.
    _played = false;
    const Handle<ChapterLevelListDataProvider>& provider = _chapterLevelListDataProvider;
    if (options) {
        Log::Info(Format("LevelList params taken: options set {0}, {1}",
                         options->Season() ? options->Season()->Key() : std::string(),
                         options->Chapter() ? options->Chapter()->Key() : std::string()));
        // The season key must be set before the chapter is looked for, because the lookup of the
        // player's season below reads it back from the provider.
        provider->SetSeasonKey(options->Season() ? options->Season()->Key() : std::string());
        if (options->Chapter()) {
            provider->SetChapterKey(options->Chapter()->Key());
        } else {
            // Opened for a season only: the chapter the player reached last, else the first.
            Ref<ISeasonSaveData> seasonData;
            std::string chapterKey;
            if (PlayerSaveData() && PlayerSaveData()->Progress()->TryGetSeason(provider->SeasonKey(), seasonData)) {
                chapterKey = seasonData->LastUnlockedChapter();
            }
            // A player without a record of this season leaves the key empty, and a key of blanks
            // counts as empty too; both fall back to the first chapter.
            if (Trim(chapterKey).empty()) {
                chapterKey = "c01";
            }
            provider->SetChapterKey(chapterKey);
            Ref<ChapterDefinition> chapter;
            // The chapter found is written back into the caller's options, so that the goals
            // panel, the tabs and the mana indicator, which all receive _options, see the same
            // chapter as the provider.
            if (options->Season() && options->Season()->Config()->TryGetChapter(chapterKey, chapter)) {
                options->SetChapter(chapter);
            } else {
                options->SetChapter(nullptr);
            }
        }
    } else {
        Log::Info("LevelList params taken: null setting defaults");
        // Only the provider gets the default keys here; _options stays null. That is why later
        // code tests _options before asking it for a season.
        provider->SetSeasonKey("s01");
        provider->SetChapterKey("c01");
    }
    // Runs after both keys are set, since the tabs and the first selection are worked out from the
    // provider.
    Initialize();
    _closed = false;
}

void VenueLevelsView::Initialize() {
    _chapterLevelListDataProvider->SetEnabled(true);
    // Must come before SetUpTabs, which reads _gameConfig and _playerSaveData directly and not
    // through the getters that load them on demand.
    GameSessionUtility::GetAndInitialize(_gameConfig, _playerSaveData);
    // The panels are connected before the first tab is selected, so that the appetizer amount and
    // icon published by that selection find them listening.
    ConnectPanels();
    SetUpTabs();
    const Ref<IChapterDefinition> chapter = _chapterLevelListDataProvider->GetChapterDefinition();
    // Chapter numbers start at 1 and tab positions at 0: chapter 3 gives position 2. Without a
    // definition the first tab is used, and if TabAt finds no tab, the selection returns without
    // doing anything.
    _chapterNumber = chapter ? chapter->ChapterNumber() : 1;
    OnVenueChapterTabSelected(TabAt(_chapterNumber - 1));
    StartHandlers();
}

void VenueLevelsView::ConnectPanels() {
    // Each panel is optional, so a layout that leaves one out still works.
    if (_venueLevelsAppetizerPanel) {
        _venueLevelsAppetizerPanel->SetObservables(OnAppetizerAmountChangedAsObservable(),
                                                   OnChapterAppetizerIconChangedAsObservable());
    }
    if (_venueLevelsWorkersPanel) {
        // Worker loadouts come from the provider's stream, unlike those of the other panels, which
        // are raised by this view.
        _venueLevelsWorkersPanel->SetObservables(_chapterLevelListDataProvider->OnWorkerLoadoutChangedAsObservable());
    }
    if (_venueLevelsGoalsPanel) {
        _venueLevelsGoalsPanel->SetObservables(OnVenueLevelDataChangedAsObservable());
        _venueLevelsGoalsPanel->SetLevelListSceneOptions(_options);
    }
    if (_venueLevelsStarProgressPanel) {
        _venueLevelsStarProgressPanel->SetObservables(OnVenueLevelDataChangedAsObservable());
    }
    if (_venueLevelsRewardsPanel) {
        _venueLevelsRewardsPanel->SetObservables(OnVenueLevelDataChangedAsObservable());
    }
}

void VenueLevelsView::SetUpTabs() {
    const Handle<ChapterLevelListDataProvider>& provider = _chapterLevelListDataProvider;
    // Opened without options the list has no season of its own; its tabs then follow the provider's.
    const Ref<ISeasonDefinition> season =
        _options && _options->Season() ? _options->Season() : provider->GetSeasonDefinition();
    for (std::size_t position = 0; position < _venueLevelsChapterTabsList.size(); ++position) {
        const Handle<VenueLevelsChapterTabs>& tab = _venueLevelsChapterTabsList[position];
        // The position in the list decides the chapter, not the tab's own data: position 0 asks
        // for chapter 1, position 4 for chapter 5. Reordering the list in the scene therefore
        // changes which chapter a tab shows.
        const int chapterNumber = static_cast<int>(position) + 1;
        Ref<ChapterDefinition> chapter;
        if (!tab || !season || !season->Config()->TryGetChapter(chapterNumber, chapter)) {
            // A tab beyond the season's chapters stands for nothing.
            if (tab) {
                tab->GetObject()->SetActive(false);
            }
            continue;
        }
        // The tab gets its data even if its chapter turns out to be sealed; a sealed tab is then
        // hidden and skips the observables and the star progress.
        tab->SetTabData(_playerSaveData, _gameConfig, provider, static_cast<int>(position), _options);
        if (IsSealed(chapter->Config()->AvailabilityRequirements())) {
            tab->GetObject()->SetActive(false);
            continue;
        }
        // The tab is connected before its star progress is calculated, so that a change raised by
        // the calculation can reach it.
        tab->SetObservables(provider->OnChapterProgressChangedAsObservable(), OnChapterChangedAsObservable());
        const Ref<IChapterSaveData> chapterData = ChapterDataOf(_playerSaveData, season->Key(), chapter->Key());
        provider->CalculateStarProgressInChapter(chapter, chapterData);
    }
}

void VenueLevelsView::StartHandlers() {
    if (_manaIndicatorSpawnHandler) {
        // The indicator gets its options, chapter event and resolver before it is spawned, so it
        // has all three when SpawnManaIndicator runs. The result of the call is dropped on
        // purpose.
        _manaIndicatorSpawnHandler->AssignLevelListOptions(_options);
        _manaIndicatorSpawnHandler->AssignChapterChangeListener(_onVenueTabSelected);
        _manaIndicatorSpawnHandler->SetResolver(this);
        static_cast<void>(_manaIndicatorSpawnHandler->SpawnManaIndicator());
    }
    if (_shopAppetizerHandler) {
        _shopAppetizerHandler->LoadAppetizer();
    }
}

void VenueLevelsView::AnimateOpen() {
    StartRoutine(AnimateOpenRoutine());
}

Routine VenueLevelsView::AnimateOpenRoutine() {
    // The short wait lets the list be laid out before the frame appears.
    co_await WaitSeconds(0.01f);
    if (_frameCanvasGroup) {
        // The scale goes to zero before the alpha goes to one; the other way round the frame could
        // show at its former size before the opening animation starts.
        _frameCanvasGroup->GetTransform()->SetLocalScale(Vec3(0.0f));
        _frameCanvasGroup->SetAlpha(1.0f);
    }
    if (_openAnimation) {
        _openAnimation->Play();
    }
}

Handle<VenueLevelsChapterTabs> VenueLevelsView::TabAt(int position) const {
    // Any position outside the list gives null: with four tabs, -1 and 4 both do. The size is cast
    // to int so that a negative position isn't compared as a huge unsigned number.
    if (position < 0 || position >= static_cast<int>(_venueLevelsChapterTabsList.size())) {
        return nullptr;
    }
    return _venueLevelsChapterTabsList[static_cast<std::size_t>(position)];
}

// Matches by chapter key and not by position, and gives null when no tab has the provider's key;
// the selection accepts that and does nothing.
Handle<VenueLevelsChapterTabs> VenueLevelsView::TabOfCurrentChapter() const {
    for (const Handle<VenueLevelsChapterTabs>& tab : _venueLevelsChapterTabsList) {
        if (tab && tab->ChapterKey() == _chapterLevelListDataProvider->ChapterKey()) {
            return tab;
        }
    }
    return nullptr;
}

void VenueLevelsView::OnVenueChapterTabSelected(const Click& click) {
    // A click without a button leaves this null, so no tab matches, but the click is still
    // resolved at the end.
    const Handle<SceneObject> button = click && click->Button() ? click->Button()->GetObject() : nullptr;
    for (const Handle<VenueLevelsChapterTabs>& tab : _venueLevelsChapterTabsList) {
        // The pressed button may be the tab's own object or one nested below it.
        if (!tab || !button || (button != tab->GetObject() && !button->IsChildOf(tab->GetObject()))) {
            continue;
        }
        // Pressing the tab that is already open doesn't select it again, which would move the
        // player's chosen level and scroll position.
        if (tab->ChapterKey() != _chapterLevelListDataProvider->ChapterKey()) {
            OnVenueChapterTabSelected(tab);
        }
        break;
    }
    // Reached on each path, whether or not the tab changed, so that the click doesn't stay
    // pending.
    ResolveClicks(click);
}

void VenueLevelsView::OnVenueChapterTabSelected(const Handle<VenueLevelsChapterTabs>& tab) {
    // Covers a position without a tab as well as a tab without a chapter. Returning before
    // anything is changed keeps the provider, the data source and _tabOptions on the previous
    // chapter.
    if (!tab || !tab->TryGetChapter()) {
        return;
    }
    const Handle<ChapterLevelListDataProvider>& provider = _chapterLevelListDataProvider;
    _currentDataSource = tab->ChapterDataSource();
    // The provider moves to the new chapter before the definition and record are read from it and
    // before the events are raised; otherwise listeners would work with the previous chapter.
    provider->SetChapterKey(tab->ChapterKey());
    const Ref<IChapterDefinition> chapter = provider->GetChapterDefinition();
    const Ref<IChapterSaveData> chapterData = provider->TryGetChapter(provider->ChapterKey());

    _onChapterChanged.Raise(provider);
    _onVenueTabSelected.Raise(provider->GetSeasonDefinition(), chapter);

    PublishChapterAppetizer(chapter, chapterData);

    // A new object is made because _tabOptions may still be the one held by _options; changing it
    // in place would alter what the list was opened with.
    _tabOptions = New<LevelListSceneOptions>(provider->GetSeasonDefinition(), chapter);
    if (_summonSceneLoader) {
        _summonSceneLoader->OnSceneLoaded(_tabOptions);
    }
    if (_upgradeSceneLoader) {
        _upgradeSceneLoader->OnSceneLoaded(_tabOptions);
    }
    ShowChapterKeys();
    // A tab without a grid still updates the panels and the keys, but there is no level to select.
    if (_currentDataSource) {
        SelectNextLevel();
    }
}

void VenueLevelsView::ShowChapterKeys() {
    const Handle<ChapterLevelListDataProvider>& provider = _chapterLevelListDataProvider;
    // The season the list was opened with takes precedence, and the provider's key stands in when
    // there were no options or they had no season.
    const std::string seasonKey = _options && _options->Season() ? _options->Season()->Key() : provider->SeasonKey();
    const Ref<IChapterSaveData> keyData = ChapterDataOf(PlayerSaveData(), seasonKey, provider->ChapterKey());
    if (_keyResourceIndicator) {
        // The record may be null here, and the provider turns it into a quantity, so the counter
        // is written on each selection and doesn't keep the number of the previous chapter.
        _keyResourceIndicator->SetValue(provider->TryAcquireChapterKeyQuantity(keyData));
    }
}

void VenueLevelsView::SelectNextLevel() {
    if (const Ref<IChapterStandardLevelDefinition> next = _chapterLevelListDataProvider->GetNextLevel(true)) {
        // Cell indices start at 0 and level numbers at 1: level 5 is stored as index 4, and the
        // loop below adds the 1 again to find the cell of level 5. Without a next level, index 0
        // selects level 1.
        _currentDataSource->SetSelectedCellIndex(next->LevelNumber() - 1);
    } else {
        Log::Info("next level is null");
        _currentDataSource->SetSelectedCellIndex(0);
    }
    // A copy: unlocking and selecting redraw the grid's cells.
    const std::vector<Ref<IUICell>> cells = _currentDataSource->OwnedCells();
    for (const Ref<IUICell>& entry : cells) {
        const Handle<VenueLevelCell> cell = Handle<IUICell>(entry).As<VenueLevelCell>();
        const Handle<VenueLevelContainer> container = cell ? cell->Container().As<VenueLevelContainer>() : nullptr;
        // An entry that isn't a level cell counts as Invalid and so is never unlocked.
        const Constants::LevelAvailability availability =
            cell ? cell->VenueLevelData().Availability() : Constants::LevelAvailability::Invalid;
        // Completed levels are unlocked as well as available ones, since they can be chosen again.
        if (container && (availability == Constants::LevelAvailability::Available ||
                          availability == Constants::LevelAvailability::Completed)) {
            container->UnlockLevel();
        }
    }
    // Selection waits for its own pass, so that the containers are unlocked before the chosen cell
    // is selected. If no cell has the number, none is selected, but the scroll below still
    // happens.
    for (const Ref<IUICell>& entry : cells) {
        const Handle<VenueLevelCell> cell = Handle<IUICell>(entry).As<VenueLevelCell>();
        if (cell && cell->LevelNumber() == _currentDataSource->SelectedCellIndex() + 1) {
            SelectCell(cell);
            break;
        }
    }
    StartRoutine(ScrollAfterOneFrame(_currentDataSource));
}

// Receives the data source as a parameter, so that a tab change during the wait doesn't send the
// scroll to another grid. The handle is tested after the wait because the grid may have gone by
// then.
Routine VenueLevelsView::ScrollAfterOneFrame(Handle<VenueLevelDataSource> dataSource) {
    // Scrolling waits a frame so that the grid can settle after its cells were redrawn.
    co_await NextFrame();
    if (dataSource) {
        dataSource->UpdateContentOffset(dataSource->SelectedCellIndex());
    }
}

void VenueLevelsView::PublishChapterAppetizer(const Ref<IChapterDefinition>& chapter,
                                              const Ref<IChapterSaveData>& chapterData) {
    const Ref<ChapterAppetizerData> appetizer =
        _chapterLevelListDataProvider->TryAcquireChapterAppetizerData(chapterData);
    // Without appetizer data neither event is raised, whereas InvokeAppetizerCount reports 0 in a
    // similar case.
    if (!appetizer) {
        return;
    }
    _onAppetizerAmountChanged.Raise(appetizer->Quantity());
    AssetReference icon;
    // The amount is published even if the config has no icon for the key; the icon event is then
    // left out, so that listeners don't receive an empty reference.
    if (chapter && TryGetAppetizerIcon(chapter->Config(), appetizer->Key(), icon)) {
        _onChapterAppetizerIconChanged.Raise(icon);
    }
}

void VenueLevelsView::OnFindExtraShiftClick(const Click& click) {
    // Calls the tab overload directly and so passes by the test for the current chapter in the
    // click overload. The same tab is selected anew, which moves the list to the next level to
    // play.
    OnVenueChapterTabSelected(TabOfCurrentChapter());
    ResolveClicks(click);
}

void VenueLevelsView::OnSpawnAndOpenAppetizerShop(const Click& click) {
    if (_shopAppetizerHandler) {
        // Uses _tabOptions so that the shop opens for the chapter on display, which may differ
        // from the one the list was opened with.
        _shopAppetizerHandler->SpawnAndOpenAppetizerShop(_tabOptions);
    }
    ResolveClicks(click);
}

void VenueLevelsView::InvokeAppetizerCount() {
    const Ref<IAppetizerDefinition> appetizer = _chapterLevelListDataProvider->GetAppetizerDefinition();
    // Reads the count from the inventory, not from the chapter record. No appetizer, no player
    // data and no such resource all end in a count of 0.
    const Ref<CountableResourceData> held =
        appetizer && PlayerSaveData() ? PlayerSaveData()->Inventory()->GetResource(appetizer) : nullptr;
    _onAppetizerAmountChanged.Raise(held ? held->Quantity() : 0);
}

// The index counts from 0, like the selected cell index: level 7 is index 6. Before a tab has been
// selected there is no grid, and the call does nothing.
void VenueLevelsView::ScrollToIndex(int index) {
    if (_currentDataSource) {
        _currentDataSource->UpdateContentOffset(index);
    }
}

} // namespace Quill::FW2
