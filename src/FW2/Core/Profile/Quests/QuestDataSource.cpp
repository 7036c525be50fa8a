/*
 * Wraps each quest of a chapter, or each epic, in a cell for a list, and moves fresh entries and
 * claimed rewards through those cells. Entries come from the controller of the list's mode through
 * FetchList; a cell keeps one and has its quest container redraw when the entry or the container
 * changes. The cell in turn reaches the controllers through its data source, so it needs
 * SetDataSource before it can look up save records. On a claim, SpawnRewardPopup grants first and
 * leaves the popup to an event callback, while ReloadQuestDataCells replaces entries without
 * moving cells.
 */
#include "FW2/Core/Profile/Quests/QuestDataSource.h"

#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Text/LocalizedString.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Rewards/RewardConfig.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Profile/Quests/EpicsController.h"
#include "FW2/Core/Profile/Quests/QuestCellContainer.h"
#include "FW2/Core/Profile/Quests/VenueQuestsController.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(QuestDataSource, UIEnumerableCellDataSourceBase);

using Constants::QuestState;

namespace {

/// The tiers of a quest list that a quest climbs: each counts once in the chapter's bar.
constexpr int TiersPerQuest = 3;
/// "Trophies won: 2/9", the count of the tiers claimed, which is what the bar and its percentage count.
constexpr std::string_view CompletedCaptionKey = "venue_quests.completed_caption";
/// What the bar's caption says for a venue that has no quests.
constexpr std::string_view NoQuestsCaptionKey = "venue_quests.none";

/// The tier of the entry's record, or the first without one.
template <class TEntry>
bool EvaluateTier(const Ref<TEntry>& entry, Ref<TaskTier>& tier, bool& isClaimed) {
    tier = nullptr;
    isClaimed = false;
    if (!entry || !entry->Definition() || !entry->Definition()->Config()) {
        return false;
    }
    const auto& config = entry->Definition()->Config();
    if (entry->TierData()) {
        // True reports that a record exists, not that its index names a tier of the config: the
        // lookup's result is dropped, so a caller has to test the tier itself.
        config->TryGetTier(entry->TierData()->Index(), tier);
        isClaimed = entry->TierData()->IsClaimed();
        return true;
    }
    config->TryGetTier(0, tier);
    return false;
}

/// A ranged reward has drawn already when it was claimed: that draw is what it granted.
int ClaimedQuantity(const Ref<IRewardDefinition>& reward) {
    // A draw below 1 counts as none made, and the configured quantity is used. A reward that drew
    // 7 reports 7; one still at 0 reports Quantity().
    return reward->GeneratedQuantity() >= 1 ? reward->GeneratedQuantity() : reward->Quantity();
}

} // namespace

QuestCell::QuestCell(const Ref<PlayerTieredQuestData>& questData) : _data(questData) {
    _reusesContainer = true;
    _reuseIdentifier = ReuseIdentifier;
}

void QuestCell::SetContainerReuseIdentifier(const std::string& reuseIdentifier) {
    Log::Error("QuestCell's ContainerReuseIdentifier can't be set to " + reuseIdentifier + ".");
}

void QuestCell::SetContainer(const Handle<IUICellContainer>& container) {
    UICell::SetContainer(container);
    if (const Handle<QuestCellContainer> quest = container.As<QuestCellContainer>()) {
        quest->Initialize();
    }
}

// The entry is replaced before the redraw, so the container reads the new one. A cell without a
// container just keeps the entry, and SetContainer shows it later.
void QuestCell::SetUpdatedQuestData(const Ref<PlayerTieredQuestData>& questData) {
    _data = questData;
    if (const Handle<QuestCellContainer> quest = Container().As<QuestCellContainer>()) {
        quest->Initialize();
    }
}

QuestState QuestCell::GetQuestState() const {
    if (!_data.Is<PlayerChapterQuestData>() && !_data.Is<PlayerEpicData>()) {
        return QuestState::Invalid;
    }
    return _data->State();
}

// An epic gives -1, since only chapter quests are looked at. The first level requirement decides
// alone: whether it resolves or not, the loop returns there and later ones are not read.
int QuestCell::GetLockedLevelNumberRequirement() const {
    const Ref<PlayerChapterQuestData> quest = _data.As<PlayerChapterQuestData>();
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    if (!quest || !quest->Definition() || !quest->Definition()->Config() || !gameConfig || !gameConfig->Content()) {
        return -1;
    }
    for (const Ref<IRequirementDefinition>& requirement : quest->Definition()->Config()->AvailabilityRequirements()) {
        const Ref<LevelRequirementConfig> level =
            requirement ? requirement->Config().As<LevelRequirementConfig>() : nullptr;
        if (!level) {
            continue;
        }
        // A requirement that names no season or chapter means the one that the list shows.
        const Handle<QuestListDataProvider> list =
            _dataSource && _dataSource->ChapterQuestController()
                ? _dataSource->ChapterQuestController()->GetQuestListDataProvider()
                : nullptr;
        const std::string seasonKey = level->Season() ? level->Season()->Key() : list ? list->SeasonKey() : "";
        const std::string chapterKey = level->Chapter() ? level->Chapter()->Key() : list ? list->ChapterKey() : "";
        Ref<SeasonDefinition> season;
        Ref<ChapterDefinition> chapter;
        Ref<LevelDefinition> found;
        // Season, chapter and level are looked up in turn, each inside the result of the one
        // before, so the order of these tests matters. A miss at any step gives -1 rather than a
        // try at the next requirement.
        if (!level->Content() || !gameConfig->Content()->Seasons() ||
            !gameConfig->Content()->Seasons()->TryGetSeason(seasonKey, season) || !season->Config() ||
            !season->Config()->TryGetChapter(chapterKey, chapter) || !chapter->Config() ||
            !chapter->Config()->Levels() || !chapter->Config()->Levels()->TryGetLevel(level->Content()->Key(), found)) {
            return -1;
        }
        const Ref<ChapterStandardLevelDefinition> standard = found.As<ChapterStandardLevelDefinition>();
        return standard ? standard->LevelNumber() : -1;
    }
    return -1;
}

bool QuestCell::IsQuestSecondBased(const Ref<QuestConfig>& questConfig) const {
    if (!_dataSource || !questConfig) {
        return false;
    }
    for (const Handle<QuestConfigAsset>& asset : _dataSource->SecondsBasedQuests()) {
        if (asset && asset->Data() == questConfig) {
            return true;
        }
    }
    return false;
}

bool QuestCell::EvaluateQuestTier(const Ref<PlayerChapterQuestData>& quest, Ref<TaskTier>& tier, bool& isClaimed) {
    return EvaluateTier(quest, tier, isClaimed);
}

bool QuestCell::EvaluateEpicTier(const Ref<PlayerEpicData>& epic, Ref<TaskTier>& tier, bool& isClaimed) {
    return EvaluateTier(epic, tier, isClaimed);
}

bool QuestCell::TryAcquireQuestData(Ref<IChapterQuestData>& questData, Ref<IQuestTierData>& tierData) const {
    questData = nullptr;
    tierData = nullptr;
    const Handle<VenueQuestsController> controller = _dataSource ? _dataSource->ChapterQuestController() : nullptr;
    if (!controller) {
        Log::Info("both chapter quest is null");
        return false;
    }
    const Ref<PlayerChapterQuestData> quest = _data.As<PlayerChapterQuestData>();
    Ref<TaskTier> tier;
    bool isClaimed = false;
    if (!quest) {
        return false;
    }
    // The result is not needed: false also comes with the first tier, so a quest without a tier
    // record asks for index 0. A null tier is what stops the lookup below.
    EvaluateQuestTier(quest, tier, isClaimed);
    return tier && controller->TryGetChapterQuestTier(quest->Key(), tier->Index(), questData, tierData);
}

bool QuestCell::TryAcquireEpicData(Ref<IEpicSaveData>& epicSaveData, Ref<IEpicTierData>& tierData) const {
    epicSaveData = nullptr;
    tierData = nullptr;
    const Handle<EpicsController> controller = _dataSource ? _dataSource->GetEpicsController() : nullptr;
    if (!controller) {
        Log::Info("epics controller is null");
        return false;
    }
    const Ref<PlayerEpicData> epic = _data.As<PlayerEpicData>();
    Ref<TaskTier> tier;
    bool isClaimed = false;
    if (!epic) {
        return false;
    }
    EvaluateEpicTier(epic, tier, isClaimed);
    return tier && controller->TryGetEpicTier(epic->Key(), tier->Index(), epicSaveData, tierData);
}

void QuestDataSource::Describe(TypeBuilder<QuestDataSource>& type) {
    using Self = QuestDataSource;
    type.Field<&Self::_isEpic>("isEpic")
        .Field<&Self::_epicsController>("epicsController")
        .Field<&Self::_chapterQuestController>("chapterQuestController")
        .Field<&Self::_rewardPopUp>("rewardPopUp")
        .Field<&Self::_secondsBasedQuests>("secondsBasedQuests")
        .Field<&Self::_progressBar>("progressBar")
        .Field<&Self::_percantageText>("percantageText")
        .Field<&Self::_percantageTooltipText>("percantageTooltipText")
        .Method<&Self::Initialize>("Initialize")
        .Method<&Self::ReloadQuestDataCells>("ReloadQuestDataCells")
        .Method<&Self::DisposeCells>("DisposeCells");
}

void QuestDataSource::OnAwake() {
    UIEnumerableCellDataSourceBase::OnAwake();
    if (_isEpic || !_rewardPopUp || !_chapterQuestController) {
        return;
    }
    if (const Handle<QuestListDataProvider> list = _chapterQuestController->GetQuestListDataProvider()) {
        _rewardPopUp->SetSeasonAndChapterDefinitions(list->SeasonKey(), list->ChapterKey());
    }
}

void QuestDataSource::OnDestroy() {
    DisposeCells();
    UIEnumerableCellDataSourceBase::OnDestroy();
}

// The flag turns later calls into no-ops. DisposeCells does not clear it, so once the cells are
// disposed of, only a direct call of InitializeCells builds them again.
void QuestDataSource::Initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    InitializeCells();
}

std::vector<Ref<PlayerTieredQuestData>> QuestDataSource::FetchList(bool reload) const {
    std::vector<Ref<PlayerTieredQuestData>> entries;
    if (_isEpic) {
        if (_epicsController) {
            for (const Ref<PlayerEpicData>& epic :
                 _epicsController->GetEpicListData(reload).value_or(EpicListDataProvider::EpicList())) {
                entries.push_back(epic);
            }
        }
        return entries;
    }
    if (_chapterQuestController) {
        for (const Ref<PlayerChapterQuestData>& quest :
             _chapterQuestController->GetChapterQuestListData(reload).value_or(QuestListDataProvider::QuestList())) {
            entries.push_back(quest);
        }
    }
    return entries;
}

void QuestDataSource::InitializeCells() {
    _cells.clear();
    for (const Ref<PlayerTieredQuestData>& entry : FetchList(true)) {
        const Ref<QuestCell> cell = New<QuestCell>(entry);
        cell->Initialize();
        cell->SetDataSource(this);
        _cells.push_back(cell);
    }
    // FetchList(true) has just rebuilt the list and, with it, the tier counts, so the bar can read
    // them without a second reload.
    UpdateQuestProgressBar(false);
}

void QuestDataSource::ReloadQuestDataCells() {
    const std::vector<Ref<PlayerTieredQuestData>> entries = FetchList(true);
    // A claim can only move entries, never add or drop one, so the cells keep their number.
    const std::vector<Ref<QuestCell>> cells = _cells;
    // The loop runs over a copy of the cell list, so a redraw that ends in SetCells or
    // DisposeCells can't invalidate it. The shorter of the two lists sets the end.
    for (std::size_t index = 0; index < entries.size() && index < cells.size(); ++index) {
        const Ref<PlayerTieredQuestData>& shown = cells[index]->QuestData();
        // Entries are matched by definition, since a reload makes new entry objects. If the cells
        // show A, B, C and the fresh list is B, C, A, the first cell finds A at index 2 and stays
        // A.
        const auto same = std::ranges::find_if(entries, [&shown](const Ref<PlayerTieredQuestData>& entry) {
            return shown && entry && entry->Definition() == shown->Definition();
        });
        // An entry that is gone from the fresh list is replaced by the one at the cell's own
        // index. The call must be the last use of shown, which refers to the very field that it
        // overwrites.
        cells[index]->SetUpdatedQuestData(same != entries.end() ? *same : entries[index]);
    }
}

void QuestDataSource::DisposeCells() {
    _cells.clear();
}

UICellList QuestDataSource::Cells() const {
    return UICellList(_cells.begin(), _cells.end());
}

void QuestDataSource::SetCells(const UICellList& cells) {
    std::vector<Ref<QuestCell>> typed;
    for (const Handle<IUICell>& cell : cells) {
        typed.push_back(Ref<QuestCell>(cell.Cast<QuestCell>()));
    }
    _cells = std::move(typed);
}

void QuestDataSource::UpdateQuestProgressBar(bool reload) {
    if (_isEpic || !_chapterQuestController) {
        return;
    }
    // The list is asked for before the count below: a reload recounts the claimed tiers while it
    // rebuilds the entries, and a count read earlier would be out of date.
    const int count = static_cast<int>(
        _chapterQuestController->GetChapterQuestListData(reload).value_or(QuestListDataProvider::QuestList()).size());
    // Three quests give a maximum of 9; with 2 tiers claimed the fraction is 0.222, shown as 22%
    // and as a bar at 0.222.
    const int max = TiersPerQuest * count;
    const int completion = _chapterQuestController->GetChapterQuestCompletionCount();
    // A chapter without quests shows an empty bar and says that it has none, rather than 0/0 at 0%.
    const float fraction = max > 0 ? static_cast<float>(completion) / static_cast<float>(max) : 0.0f;
    if (_progressBar) {
        _progressBar->SetIncreaseDuration(1.0f);
    }
    // Rounding down keeps 100% for a finished chapter: 8 of 9 is 88.9, shown as 88%.
    if (_percantageText) {
        _percantageText->SetText(max > 0 ? std::to_string(FloorToInt(fraction * 100.0f)) + "%" : std::string());
    }
    if (_percantageTooltipText) {
        // One count beside the bar, of what the bar counts, in the player's language like the rest of the screen.
        _percantageTooltipText->SetText(
            max > 0 ? LocalizedString(std::string(CompletedCaptionKey))
                          .GetLocalizedString({{"TROPHIES_WON", completion}, {"TROPHIES_ALL", max}})
                    : LocalizedString(std::string(NoQuestsCaptionKey)).GetLocalizedString());
    }
    if (_progressBar) {
        _progressBar->MoveTo(Clamp01(fraction));
    }
}

bool QuestDataSource::SpawnRewardPopup(const RewardList& rewards) {
    if (_rewardPopUp) {
        if (const Handle<Canvas> canvas = _rewardPopUp->GetCanvas()) {
            canvas->SetEnabled(true);
        }
    }
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    // Rewards are granted in the season and chapter last visited, not in those that the list's
    // keys name. This test comes before any claim, so a false here has granted nothing.
    if (!GameSessionUtility::GetLastVisitedSeasonDefinition(season) ||
        !GameSessionUtility::GetLastVisitedChapterDefinition(chapter) || !season || !chapter) {
        return false;
    }
    RewardAmounts granted;
    bool isAnyGranted = false;
    for (const Ref<IRewardDefinition>& reward : rewards) {
        // A reward that can't be granted is skipped and the rest still go ahead, so one success
        // out of three is enough for the call to succeed, and only that one is shown.
        if (!reward || !RewardUtility::TryClaim(reward, season, chapter)) {
            continue;
        }
        isAnyGranted = true;
        const Ref<IRewardConfig> config = reward->UntypedConfig().As<IRewardConfig>();
        // The quantity is read after TryClaim, because a ranged reward has its draw only once it
        // is claimed.
        AddReward(granted, config ? config->Content() : nullptr, static_cast<float>(ClaimedQuantity(reward)));
    }
    // A tier whose rewards all failed stays to be claimed: marking it would take them from the player for good.
    if (!isAnyGranted && !rewards.empty()) {
        // A tier with no rewards at all does not end here: it has nothing to fail, and the call
        // goes on to return true.
        Log::Info("None of the " + std::to_string(rewards.size()) +
                  " rewards of the tier could be granted; the tier stays to be claimed.");
        return false;
    }
    const IAcquisitionChannel* channel = _isEpic ? &IAcquisitionChannel::EpicReward : &IAcquisitionChannel::QuestReward;
    // The callback may run after this call has ended, so it captures copies of the popup handle
    // and the amounts instead of this, and tests the popup when it runs. The channel pointer
    // refers to a static object and stays valid.
    const Handle<RewardPopup> popup = _rewardPopUp;
    PlayerDataEventBroadcaster::Publish(OnPlayerExpEventData{.onEndCallback = [popup, granted, channel] {
        if (popup) {
            popup->InitializePresentRewards(granted, channel, nullptr, false);
        }
    }});
    // True means granted, whether or not there is a popup to show it. The caller must then mark
    // the tier claimed, or the same rewards could be granted again.
    return true;
}

} // namespace Quill::FW2
