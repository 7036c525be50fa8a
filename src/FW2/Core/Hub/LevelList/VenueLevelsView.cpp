#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/CanvasGroup.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/AppServices/Screens/ScreenLoaders.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Chapters/ProgressRequirements.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Data/GameSessionUtility.h"
#include "FW2/Core/Economy/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/LevelManaCheck.h"
#include "FW2/Core/Hub/LevelList/LevelVariantChoice.h"
#include "FW2/Core/Hub/LevelList/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/VenueLevelContainer.h"
#include "FW2/Core/Hub/LevelList/VenueLevelDataSource.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsAppetizerPanel.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsChapterTabs.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsGoalsPanel.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsRewardsPanel.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsStarProgressPanel.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsWorkersPanel.h"
#include "FW2/Core/Hub/Panels/ManaIndicatorSpawnHandler.h"
#include "FW2/Core/InLevel/Appetizers/ShopAppetizerHandler.h"
#include "FW2/Core/Quests/Monitors/ChapterQuestMonitor.h"
#include "FW2/Core/Quests/Monitors/EpicMonitor.h"
#include "FW2/Core/Rewards/Animation/ResourceAnimator.h"
#include "FW2/Core/Rewards/BuyMana/BuyManaPopupHandler.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelsView, UICanvasView);

namespace {

/// The component of that class somewhere in the scene of the object.
template <class T>
Handle<T> FindInSceneOf(const Handle<SceneObject>& object) {
    const Handle<Scene> scene = object ? object->GetScene() : nullptr;
    if (!scene) {
        return nullptr;
    }
    for (const Handle<SceneObject>& root : scene->RootObjects()) {
        if (const Handle<T> found = root->GetComponentInChildren<T>()) {
            return found;
        }
    }
    return nullptr;
}

/// The player's record of a chapter of a season, or null.
Ref<IChapterSaveData> ChapterDataOf(const Ref<IPlayerSaveData>& player, const std::string& seasonKey,
                                    const std::string& chapterKey) {
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    if (!player || !player->Progress()->TryGetSeason(seasonKey, seasonData) ||
        !seasonData->TryGetChapter(chapterKey, chapterData)) {
        return nullptr;
    }
    return chapterData;
}

} // namespace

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

Observable<Ref<OnPlayLevelEvent>> VenueLevelsView::OnPlayLevelAsObservable() {
    _onPlayLevelCreated = true;
    return _onPlayLevel;
}

Observable<Ref<OnLevelSelectedEvent>> VenueLevelsView::OnLevelSelectedAsObservable() {
    _onLevelSelectedCreated = true;
    return _onLevelSelected;
}

Observable<Ref<OnLevelStartUp>> VenueLevelsView::OnLevelStarUpAsObservable() {
    _onLevelStarUpCreated = true;
    return _onLevelStarUp;
}

Observable<int> VenueLevelsView::OnAppetizerAmountChangedAsObservable() {
    _onAppetizerAmountChangedCreated = true;
    return _onAppetizerAmountChanged;
}

Observable<AssetReference> VenueLevelsView::OnChapterAppetizerIconChangedAsObservable() {
    _onChapterAppetizerIconChangedCreated = true;
    return _onChapterAppetizerIconChanged;
}

Observable<Handle<VenueLevelCell>> VenueLevelsView::OnVenueLevelDataChangedAsObservable() {
    return _onVenueLevelDataChanged;
}

Observable<Handle<ChapterLevelListDataProvider>> VenueLevelsView::OnChapterChangedAsObservable() {
    return _onChapterChanged;
}

void VenueLevelsView::OnAwake() {
    UICanvasView::OnAwake();
    if (_frameCanvasGroup) {
        _frameCanvasGroup->SetAlpha(0.0f);
    }
}

void VenueLevelsView::OnEnable() {
    if (!_chestUnpackListener.IsActive()) {
        _chestUnpackListener = GameSessionEventBroadcaster::Subscribe(this, &VenueLevelsView::ConsumeKeysAfterUnpack);
    }
}

void VenueLevelsView::OnDisable() {
    _chestUnpackListener.Dispose();
}

Ref<IGameConfig> VenueLevelsView::GameConfig() {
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
    UICanvasView::OnDismiss(sender, completion, options);
    if (const Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(*GetObject())) {
        controller->UnloadScene();
    }
}

void VenueLevelsView::OnSceneLoadedWithOptions(const Ref<LevelListSceneOptions>& options) {
    _options = options;
    _tabOptions = options;
    _played = false;
    const Handle<ChapterLevelListDataProvider>& provider = _chapterLevelListDataProvider;
    if (options) {
        Log::Info(Format("LevelList params taken: options set {0}, {1}",
                         options->Season() ? options->Season()->Key() : std::string(),
                         options->Chapter() ? options->Chapter()->Key() : std::string()));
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
            if (Trim(chapterKey).empty()) {
                chapterKey = "c01";
            }
            provider->SetChapterKey(chapterKey);
            Ref<ChapterDefinition> chapter;
            if (options->Season() && options->Season()->Config()->TryGetChapter(chapterKey, chapter)) {
                options->SetChapter(chapter);
            } else {
                options->SetChapter(nullptr);
            }
        }
    } else {
        Log::Info("LevelList params taken: null setting defaults");
        provider->SetSeasonKey("s01");
        provider->SetChapterKey("c01");
    }
    Initialize();
    _closed = false;
}

void VenueLevelsView::Initialize() {
    const Handle<ChapterLevelListDataProvider>& provider = _chapterLevelListDataProvider;
    provider->SetEnabled(true);
    GameSessionUtility::GetAndInitialize(_gameConfig, _playerSaveData);

    if (_venueLevelsAppetizerPanel) {
        _venueLevelsAppetizerPanel->SetObservables(OnAppetizerAmountChangedAsObservable(),
                                                   OnChapterAppetizerIconChangedAsObservable());
    }
    if (_venueLevelsWorkersPanel) {
        _venueLevelsWorkersPanel->SetObservables(provider->OnWorkerLoadoutChangedAsObservable());
    }

    // Opened without options the list has no season of its own; its tabs then follow the provider's.
    const Ref<ISeasonDefinition> season =
        _options && _options->Season() ? _options->Season() : provider->GetSeasonDefinition();
    for (std::size_t position = 0; position < _venueLevelsChapterTabsList.size(); ++position) {
        const Handle<VenueLevelsChapterTabs>& tab = _venueLevelsChapterTabsList[position];
        const int chapterNumber = static_cast<int>(position) + 1;
        Ref<ChapterDefinition> chapter;
        if (!tab || !season || !season->Config()->TryGetChapter(chapterNumber, chapter)) {
            // A tab beyond the season's chapters stands for nothing.
            if (tab) {
                tab->GetObject()->SetActive(false);
            }
            continue;
        }
        tab->SetTabData(_playerSaveData, _gameConfig, provider, static_cast<int>(position), _options);
        if (IsSealed(chapter->Config()->AvailabilityRequirements())) {
            tab->GetObject()->SetActive(false);
            continue;
        }
        tab->SetObservables(provider->OnChapterProgressChangedAsObservable(), OnChapterChangedAsObservable());
        const Ref<IChapterSaveData> chapterData = ChapterDataOf(_playerSaveData, season->Key(), chapter->Key());
        provider->CalculateStarProgressInChapter(chapter, chapterData);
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

    const Ref<IChapterDefinition> chapter = provider->GetChapterDefinition();
    _chapterNumber = chapter ? chapter->ChapterNumber() : 1;
    OnVenueChapterTabSelected(TabAt(_chapterNumber - 1));

    if (_manaIndicatorSpawnHandler) {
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
    co_await WaitSeconds(0.01f);
    if (_frameCanvasGroup) {
        _frameCanvasGroup->GetTransform()->SetLocalScale(Vec3(0.0f));
        _frameCanvasGroup->SetAlpha(1.0f);
    }
    if (_openAnimation) {
        _openAnimation->Play();
    }
}

Handle<VenueLevelsChapterTabs> VenueLevelsView::TabAt(int position) const {
    if (position < 0 || position >= static_cast<int>(_venueLevelsChapterTabsList.size())) {
        return nullptr;
    }
    return _venueLevelsChapterTabsList[static_cast<std::size_t>(position)];
}

Handle<VenueLevelsChapterTabs> VenueLevelsView::TabOfCurrentChapter() const {
    for (const Handle<VenueLevelsChapterTabs>& tab : _venueLevelsChapterTabsList) {
        if (tab && tab->ChapterKey() == _chapterLevelListDataProvider->ChapterKey()) {
            return tab;
        }
    }
    return nullptr;
}

void VenueLevelsView::OnVenueChapterTabSelected(const Click& click) {
    const Handle<SceneObject> button = click && click->Button() ? click->Button()->GetObject() : nullptr;
    for (const Handle<VenueLevelsChapterTabs>& tab : _venueLevelsChapterTabsList) {
        if (!tab || !button || (button != tab->GetObject() && !button->IsChildOf(tab->GetObject()))) {
            continue;
        }
        if (tab->ChapterKey() != _chapterLevelListDataProvider->ChapterKey()) {
            OnVenueChapterTabSelected(tab);
        }
        break;
    }
    ResolveClicks(click);
}

void VenueLevelsView::OnVenueChapterTabSelected(const Handle<VenueLevelsChapterTabs>& tab) {
    if (!tab || !tab->TryGetChapter()) {
        return;
    }
    const Handle<ChapterLevelListDataProvider>& provider = _chapterLevelListDataProvider;
    _currentDataSource = tab->ChapterDataSource();
    provider->SetChapterKey(tab->ChapterKey());
    const Ref<IChapterDefinition> chapter = provider->GetChapterDefinition();
    const Ref<IChapterSaveData> chapterData = provider->TryGetChapter(provider->ChapterKey());

    _onChapterChanged.Raise(provider);
    _onVenueTabSelected.Raise(provider->GetSeasonDefinition(), chapter);

    PublishChapterAppetizer(chapter, chapterData);

    _tabOptions = New<LevelListSceneOptions>(provider->GetSeasonDefinition(), chapter);
    if (_summonSceneLoader) {
        _summonSceneLoader->OnSceneLoaded(_tabOptions);
    }
    if (_upgradeSceneLoader) {
        _upgradeSceneLoader->OnSceneLoaded(_tabOptions);
    }

    const std::string seasonKey = _options && _options->Season() ? _options->Season()->Key() : provider->SeasonKey();
    const Ref<IChapterSaveData> keyData = ChapterDataOf(PlayerSaveData(), seasonKey, provider->ChapterKey());
    if (_keyResourceIndicator) {
        _keyResourceIndicator->SetValue(provider->TryAcquireChapterKeyQuantity(keyData));
    }

    if (!_currentDataSource) {
        return;
    }
    if (const Ref<IChapterStandardLevelDefinition> next = provider->GetNextLevel(true)) {
        _currentDataSource->SetSelectedCellIndex(next->LevelNumber() - 1);
    } else {
        Log::Info("next level is null");
        _currentDataSource->SetSelectedCellIndex(0);
    }
    const std::vector<Ref<IUICell>> cells = _currentDataSource->OwnedCells();
    for (const Ref<IUICell>& entry : cells) {
        const Handle<VenueLevelCell> cell = Handle<IUICell>(entry).As<VenueLevelCell>();
        const Handle<VenueLevelContainer> container = cell ? cell->Container().As<VenueLevelContainer>() : nullptr;
        const Constants::LevelAvailability availability =
            cell ? cell->VenueLevelData().Availability() : Constants::LevelAvailability::Invalid;
        if (container && (availability == Constants::LevelAvailability::Available ||
                          availability == Constants::LevelAvailability::Completed)) {
            container->UnlockLevel();
        }
    }
    for (const Ref<IUICell>& entry : cells) {
        const Handle<VenueLevelCell> cell = Handle<IUICell>(entry).As<VenueLevelCell>();
        if (cell && cell->LevelNumber() == _currentDataSource->SelectedCellIndex() + 1) {
            SelectCell(cell);
            break;
        }
    }
    StartRoutine(ScrollAfterOneFrame(_currentDataSource));
}

Routine VenueLevelsView::ScrollAfterOneFrame(Handle<VenueLevelDataSource> dataSource) {
    co_await NextFrame();
    if (dataSource) {
        dataSource->UpdateContentOffset(dataSource->SelectedCellIndex());
    }
}

void VenueLevelsView::SelectCell(const Handle<VenueLevelCell>& cell) {
    if (const Handle<VenueLevelContainer> container = cell->Container().As<VenueLevelContainer>()) {
        container->SetAsSelectedLevel();
    }
    _onVenueLevelDataChanged.Raise(cell);
    HandleOnLevelSelectedEvent(cell);
}

void VenueLevelsView::PublishChapterAppetizer(const Ref<IChapterDefinition>& chapter,
                                              const Ref<IChapterSaveData>& chapterData) {
    const Ref<ChapterAppetizerData> appetizer =
        _chapterLevelListDataProvider->TryAcquireChapterAppetizerData(chapterData);
    if (!appetizer) {
        return;
    }
    if (_onAppetizerAmountChangedCreated) {
        _onAppetizerAmountChanged.Raise(appetizer->Quantity());
    }
    Ref<IResourceDefinition> resource;
    if (!chapter || !chapter->Config()->Resources() ||
        !chapter->Config()->Resources()->TryGetResource(appetizer->Key(), resource)) {
        return;
    }
    const Ref<ResourceConfig> config = resource->Config().As<ResourceConfig>();
    if (!config) {
        return;
    }
    Ref<ISkinConfig> skin = config->GetDefaultSkin();
    if (!skin) {
        const SkinList skins = config->Skins();
        if (skins.empty()) {
            Log::Error("appetizer first skin ref is null");
            return;
        }
        skin = skins.front();
    }
    AssetReference icon;
    if (_onChapterAppetizerIconChangedCreated &&
        skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon)) {
        _onChapterAppetizerIconChanged.Raise(icon);
    }
}

void VenueLevelsView::OnFindExtraShiftClick(const Click& click) {
    OnVenueChapterTabSelected(TabOfCurrentChapter());
    ResolveClicks(click);
}

void VenueLevelsView::OnSpawnAndOpenAppetizerShop(const Click& click) {
    if (_shopAppetizerHandler) {
        _shopAppetizerHandler->SpawnAndOpenAppetizerShop(_tabOptions);
    }
    ResolveClicks(click);
}

void VenueLevelsView::ResolveClicks(const Click& click) {
    if (click) {
        StartRoutine(ResolveAfterOneFrame(click));
    }
}

Routine VenueLevelsView::ResolveAfterOneFrame(Click click) {
    co_await NextFrame();
    Resolve(click);
}

void VenueLevelsView::OnGridCellShown(const UIGridLayoutEvent& event) {
    Handle<UIButton> button;
    if (TryGetComponentFromNode(event.node, button) && !_onClickListeners.contains(button)) {
        if (!button->OnClick().IsRegisteredResolver(this)) {
            button->OnClick().AddResolver(this);
        }
        _onClickListeners[button] =
            button->OnClickAsObservable().Subscribe(this, &VenueLevelsView::OnVenueLevelCellSelected);
    }
    Handle<VenueLevelContainer> container;
    if (!TryGetComponentFromNode(event.node, container) || !container->LevelCell()) {
        return;
    }
    const Handle<VenueLevelCell> cell = container->LevelCell();
    cell->SetLevelDataProvider(_chapterLevelListDataProvider);
    cell->SetLevelGoalDetails(_venueLevelsGoalsPanel);
    cell->SetLevelStarProgressPanel(_venueLevelsStarProgressPanel);
    cell->SetLevelRewardsPanel(_venueLevelsRewardsPanel);
    container->SetLevelNumber(cell->LevelNumber());
    if (cell->VenueLevelData().LevelData()) {
        _chapterLevelListDataProvider->EvaluateChapterUnlockProgress();
    }
    const Handle<VenueLevelDataSource>& dataSource = cell->LevelDataSource();
    if (dataSource && cell->LevelNumber() == dataSource->SelectedCellIndex() + 1) {
        SelectCell(cell);
    }
}

void VenueLevelsView::OnGridCellHidden(const UIGridLayoutEvent& event) {
    Handle<UIButton> button;
    if (!TryGetComponentFromNode(event.node, button)) {
        return;
    }
    button->OnClick().RemoveResolver(this);
    const auto found = _onClickListeners.find(button);
    if (found != _onClickListeners.end()) {
        found->second.Dispose();
        _onClickListeners.erase(found);
    }
}

void VenueLevelsView::OnVenueLevelCellSelected(const Click& click) {
    const Handle<UIButton> button = click ? click->Button() : nullptr;
    const Handle<VenueLevelContainer> container =
        button ? button->GetObject()->GetComponent<VenueLevelContainer>() : nullptr;
    const Handle<VenueLevelCell> cell = container ? container->LevelCell() : nullptr;
    if (!cell) {
        ResolveClicks(click);
        return;
    }
    _levelNumber = cell->LevelNumber();
    const Constants::LevelAvailability availability = cell->LevelAvailability();
    if (availability != Constants::LevelAvailability::Hidden &&
        availability != Constants::LevelAvailability::Unavailable) {
        SelectCell(cell);
    }
    if (cell->IsChest() && _chapterLevelListDataProvider->EvaluateLevelLockChestProgress()) {
        static_cast<void>(container->UnlockChest());
        container->OnChestUnlockComplete().Subscribe(this,
                                                     [this, container, click] { ResolveChestLock(container, click); });
        _selectedLevelCell = cell;
        _selectedLevelContainer = container;
        return;
    }
    ResolveClicks(click);
}

void VenueLevelsView::ResolveChestLock(const Handle<VenueLevelContainer>& container, const Click& click) {
    if (container) {
        container->OnChestUnlockComplete().RemoveSubscribers();
    }
    if (click && click->IsResolvable()) {
        ResolveClicks(click);
    }
}

void VenueLevelsView::HandleOnLevelSelectedEvent(const Handle<VenueLevelCell>& cell) {
    const Handle<ChapterLevelListDataProvider>& provider = _chapterLevelListDataProvider;
    const Ref<ISeasonDefinition> season = provider->GetSeasonDefinition();
    const Ref<IChapterDefinition> chapter = provider->GetChapterDefinition();
    const Ref<ILevelDefinition> level = cell->VenueLevelData().LevelDefinition();
    const Ref<ILevelVariant> variant = LevelVariantChoice::ForLevel(level, cell->VenueLevelData().LevelData());
    _selectedLevel = New<LevelData>(season, chapter, level, variant);
    if (const Handle<VenueLevelContainer> container = cell->Container().As<VenueLevelContainer>()) {
        _selectedLevel->SetLevelContainer(container);
    }
    if (_onLevelSelectedCreated) {
        _onLevelSelected.Raise(New<OnLevelSelectedEvent>(*_selectedLevel));
    }
    Log::Info(Format("Print Selected Level: {0}, {1}, {2}, {3}", season ? season->Key() : std::string(),
                     chapter ? chapter->Key() : std::string(), level ? level->Key() : std::string(),
                     variant ? variant->Key() : std::string()));
}

void VenueLevelsView::HandleOnPlayEvent(const Click& click) {
    // The list stays up a moment after Play has paid; a second tap then must not pay again.
    if (_played || !_selectedLevel) {
        ResolveClicks(click);
        return;
    }
    const Ref<OnPlayLevelEvent> signal = New<OnPlayLevelEvent>(*_selectedLevel);
    const int cost = _venueLevelsWorkersPanel ? _venueLevelsWorkersPanel->TotalWorkerManaCost() : 0;
    if (CheckManaCost(signal->Chapter(), signal->Season(), cost)) {
        _played = true;
        if (_onPlayLevelCreated) {
            _onPlayLevel.Raise(signal);
        }
        GameSessionEventBroadcaster::Publish(signal->ToSignal());
        if (_closeAnimation) {
            _closeAnimation->Play();
        }
        DisableAfterAnim(0.3f);
        ResolveClicks(click);
        return;
    }
    const Handle<LevelListSceneController> controller =
        GameSceneUtility::GetOwningGameSceneController(*GetObject()).As<LevelListSceneController>();
    if (controller && _buyManaPopupHandler) {
        _buyManaPopupHandler->GetManaPopup(
            true, controller->NavigationStack(), _chapterLevelListDataProvider->ChapterKey(),
            WhileAlive(this,
                       [this] {
                           _chapterLevelListDataProvider->UpdateEquippedWorkers();
                           // Continuing without workers makes the level free: it starts at once.
                           if (_venueLevelsWorkersPanel && _venueLevelsWorkersPanel->TotalWorkerManaCost() == 0) {
                               HandleOnPlayEvent(nullptr);
                           }
                       }),
            _manaResourceAnimator,
            _manaIndicatorSpawnHandler ? _manaIndicatorSpawnHandler->GetInstantiatedManaIndicator() : nullptr);
    }
    ResolveClicks(click);
}

bool VenueLevelsView::CheckManaCost(const Ref<IChapterDefinition>& chapter, const Ref<ISeasonDefinition>& season,
                                    int cost) {
    return LevelManaCheck::CheckManaCost(chapter, season, cost);
}

void VenueLevelsView::DisableAfterAnim(float seconds) {
    if (_manaIndicatorSpawnHandler) {
        _manaIndicatorSpawnHandler->UnloadIndicators();
    }
    StartRoutine(DisableAfterAnimRoutine(seconds));
}

Routine VenueLevelsView::DisableAfterAnimRoutine(float seconds) {
    co_await WaitSeconds(seconds);
    UnloadThroughDismiss();
    GetObject()->SetActive(false);
}

void VenueLevelsView::UnloadThroughDismiss() {
    if (_closed) {
        return;
    }
    _closed = true;
    if (IsPresented()) {
        PresentingView()->Dismiss(this, {}, {});
    } else {
        Dismiss(this, {}, {});
    }
}

void VenueLevelsView::HandleOnLevelStarUp(const Click& click) {
    const Handle<VenueLevelContainer> container = _selectedLevel ? _selectedLevel->LevelContainer() : nullptr;
    if (_onLevelStarUpCreated) {
        _onLevelStarUp.Raise(New<OnLevelStartUp>(container));
    }
    if (container) {
        container->StarUp();
    }
    OnVenueChapterTabSelected(TabAt(_chapterNumber - 1));
    if (const Handle<EpicMonitor> epics = FindInSceneOf<EpicMonitor>(GetObject())) {
        epics->RefreshTrackers();
    }
    if (const Handle<ChapterQuestMonitor> quests = FindInSceneOf<ChapterQuestMonitor>(GetObject())) {
        quests->RefreshTrackers();
    }
    Ref<PlayerDataController> playerData;
    if (PlayerDataController::TryGetInstance(playerData)) {
        static_cast<void>(playerData->SaveToDiskAsync());
    }
    if (_selectedLevel) {
        Log::Info(Format("StarUp Level: {0}, {1}, {2}, {3}",
                         _selectedLevel->Season() ? _selectedLevel->Season()->Key() : std::string(),
                         _selectedLevel->Chapter() ? _selectedLevel->Chapter()->Key() : std::string(),
                         _selectedLevel->Level() ? _selectedLevel->Level()->Key() : std::string(),
                         _selectedLevel->LevelVariant() ? _selectedLevel->LevelVariant()->Key() : std::string()));
    }
    ResolveClicks(click);
}

void VenueLevelsView::ConsumeKeysAfterUnpack(const IOnChestRewardsUnpacked& /*signal*/) {
    // Every chest announces its unpacking, and the keys of this list's chest were paid, and its lock opened, in the
    // same step as its rewards: spending or opening here again would open the next lock for free. Only the opening
    // that this list started is let go, once; the cells follow when the chest's effect ends.
    if (_selectedLevelContainer) {
        _chapterLevelListDataProvider->TakePendingChestOpening();
    }
}

void VenueLevelsView::UpdateHiddenCellsAfterAnim() {
    if (!_selectedLevelCell && !_selectedLevelContainer) {
        return;
    }
    const Handle<VenueLevelsChapterTabs> tab = TabAt(_chapterNumber - 1);
    const Handle<VenueLevelDataSource> dataSource = tab ? tab->ChapterDataSource() : nullptr;
    if (dataSource) {
        int chestLevel = 0;
        for (const Ref<IUICell>& entry : dataSource->OwnedCells()) {
            const Handle<VenueLevelCell> cell = Handle<IUICell>(entry).As<VenueLevelCell>();
            const Handle<VenueLevelContainer> container = cell ? cell->Container().As<VenueLevelContainer>() : nullptr;
            if (!container) {
                continue;
            }
            const int number = cell->LevelNumber();
            if (cell->IsChest()) {
                container->SetCellGraphicScale(Vec3(0.0f));
                container->SetFeedbackDelay(static_cast<float>(number), static_cast<float>(number));
                chestLevel = number;
            } else if (cell->LevelAvailability() == Constants::LevelAvailability::Hidden) {
                // The levels behind the chest come up one after another.
                container->SetCellGraphicScale(Vec3(0.0f));
                container->SetFeedbackDelay(static_cast<float>(number), static_cast<float>(chestLevel));
                container->SetLevelIconBG(true);
            }
        }
    }
    if (_selectedLevelContainer) {
        _selectedLevelContainer->ReloadHiddenCellsAfterAnim();
        _selectedLevelContainer->SetAsSelectedLevel();
    }
    if (_selectedLevelCell) {
        _onVenueLevelDataChanged.Raise(_selectedLevelCell);
        HandleOnLevelSelectedEvent(_selectedLevelCell);
    }
}

void VenueLevelsView::InvokeAppetizerCount() {
    const Ref<IAppetizerDefinition> appetizer = _chapterLevelListDataProvider->GetAppetizerDefinition();
    const Ref<CountableResourceData> held =
        appetizer && PlayerSaveData() ? PlayerSaveData()->Inventory()->GetResource(appetizer) : nullptr;
    _onAppetizerAmountChanged.Raise(held ? held->Quantity() : 0);
}

void VenueLevelsView::ScrollToIndex(int index) {
    if (_currentDataSource) {
        _currentDataSource->UpdateContentOffset(index);
    }
}

} // namespace Quill::FW2
