#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelDataSource.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsChapterTabs.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsWorkersPanel.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"
#include "FW2/Core/Rules/Spending/LevelManaCheck.h"

#include "Engine/Async/Wait.h"
#include "FW2/Core/InLevel/Appetizers/ShopAppetizerHandler.h"
#include "FW2/Core/Quests/Monitors/ChapterQuestMonitor.h"
#include "FW2/Core/Quests/Monitors/EpicMonitor.h"
#include "FW2/Core/Rewards/BuyMana/BuyManaPopupHandler.h"
#include "FW2/Core/Rewards/Panels/ManaIndicatorSpawnHandler.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::FW2 {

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

} // namespace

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
        _onPlayLevel.Raise(signal);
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
    _onLevelStarUp.Raise(New<OnLevelStartUp>(container));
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
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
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

Routine VenueLevelsView::RevealIfNothingIsCollected() {
    // The chest's rewards are presented right after its opening ends.
    co_await NextFrame();
    const Handle<ChapterLevelListDataProvider>& provider = _chapterLevelListDataProvider;
    if (!provider || !provider->HasPendingChestOpening()) {
        co_return;
    }
    const Handle<RewardPopup> popup = provider->RewardPopUp();
    if (popup && popup->GetObject()->IsActiveSelf()) {
        // It shows a chest or a list, whose collection reveals the levels. A chest of one resource shows it coming
        // out and closes by itself with nothing to collect: the levels come up as it goes.
        co_await WaitUntil(
            [this, popup] { return !_selectedLevelContainer || !popup || !popup->GetObject()->IsActiveSelf(); });
        UpdateHiddenCellsAfterAnim();
        co_return;
    }
    provider->TakePendingChestOpening();
    UpdateHiddenCellsAfterAnim();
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
    }
    // The chest's level is selected as a tap selects it: only when it can be played. A chest opened before the level
    // in front of it is won leaves the selection there.
    if (_selectedLevelCell && _selectedLevelCell->IsPlayable()) {
        if (_selectedLevelContainer) {
            _selectedLevelContainer->SetAsSelectedLevel();
        }
        _onVenueLevelDataChanged.Raise(_selectedLevelCell);
        HandleOnLevelSelectedEvent(_selectedLevelCell);
    } else if (_selectedLevel && _selectedLevel->LevelContainer()) {
        // The cells were drawn again from their entries: the level that Play starts keeps its highlight.
        _selectedLevel->LevelContainer()->SetAsSelectedLevel();
    }
    // The opening is over; another popup's collection later must not raise its levels again.
    _selectedLevelCell = nullptr;
    _selectedLevelContainer = nullptr;
}

} // namespace Quill::FW2
