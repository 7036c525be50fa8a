/*
 * Draws one row of the quest list, for a chapter quest or an epic, and carries out a claim on it.
 * Initialize fills in progress, texts, trophies and rewards from the cell's current tier, then
 * lays the panels of the cell's state over them. Reward icons load asynchronously and are kept by
 * id; _wantedIconId names the one that may be seen, since the row can change its entry during a
 * load. A claim marks the tier's record, publishes an event where one is due and starts a save,
 * after which the data source reloads its cells. A cell must be set before Initialize.
 */
#include "FW2/Core/Profile/Quests/QuestCellContainer.h"

#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Config/Rewards/CollectibleRewardConfigs.h"
#include "FW2/Core/Economy/Packs/ChestConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Profile/Quests/QuestDataSource.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::FW2 {

QUILL_REGISTER(QuestCellContainer, UICellContainer);

using Constants::QuestState;

/// Which parts a state shows.
struct QuestCellContainer::Panels {
    // The tables in PanelsOf fill these flags by position, so adding or moving one means changing
    // all four tables with it.
    bool locked;
    bool progressBar;
    bool availableMiddle;
    bool claimButton;
    bool completedPanel;
    bool bestScore;
    bool lockedMiddle;
    bool lockedBottom;
};

namespace {

// Indices count from 0 and name the tier being worked on, not the last one earned: at index 1
// bronze is already won, at index 2 bronze and silver are.
constexpr int SilverTierIndex = 1;
constexpr int GoldTierIndex = 2;
/// A quest counted in seconds shows its target in seconds until it has a record.
constexpr std::int64_t QuestSecondsPerUnit = 60;

// The tables are static, so the returned pointer stays valid after the call. Null means that the
// state has no look of its own, and the caller must check for it unless it passes a state that has
// a table.
const QuestCellContainer::Panels* PanelsOf(QuestState state) {
    using Panels = QuestCellContainer::Panels;
    static constexpr Panels Claimable{false, false, true, true, false, false, false, false};
    static constexpr Panels Available{false, true, true, false, false, false, false, false};
    static constexpr Panels Locked{true, false, false, false, false, false, true, true};
    static constexpr Panels Completed{false, false, true, false, true, true, false, false};
    switch (state) {
    case QuestState::Claimable:
        return &Claimable;
    case QuestState::Available:
        return &Available;
    case QuestState::Locked:
        return &Locked;
    case QuestState::Completed:
        return &Completed;
    case QuestState::Invalid:
        return nullptr;
    }
    return nullptr;
}

/// The current tier of an entry of either kind, and whether the entry has a tier record.
bool EvaluateEntryTier(const Ref<PlayerTieredQuestData>& entry, Ref<TaskTier>& tier, bool& isClaimed) {
    // The outputs are reset first, so an entry of neither kind comes back with no tier and
    // unclaimed, whatever the caller passed in.
    tier = nullptr;
    isClaimed = false;
    if (const Ref<PlayerEpicData> epic = entry.As<PlayerEpicData>()) {
        return QuestCell::EvaluateEpicTier(epic, tier, isClaimed);
    }
    if (const Ref<PlayerChapterQuestData> quest = entry.As<PlayerChapterQuestData>()) {
        return QuestCell::EvaluateQuestTier(quest, tier, isClaimed);
    }
    return false;
}

/// A cell's entry, with its current tier as `EvaluateEntryTier` finds it.
struct EntryTier {
    // Callers unpack this struct by position. The two flags are both bool, so swapping them would
    // still compile and silently exchange their meanings.
    Ref<PlayerTieredQuestData> entry;
    Ref<TaskTier> tier;
    bool isClaimed = false;
    bool hasRecord = false;
};

EntryTier CurrentTierOf(const Handle<QuestCell>& cell) {
    EntryTier current;
    // Without a cell the entry is null, and the result is an empty tier without a record, so the
    // drawing methods need no check of their own before calling this.
    current.entry = cell ? cell->QuestData() : nullptr;
    current.hasRecord = EvaluateEntryTier(current.entry, current.tier, current.isClaimed);
    return current;
}

std::int64_t TargetOf(const Ref<TaskTier>& tier) {
    // A missing tier or target counts as 0, which Fraction then turns into an empty bar.
    return tier && tier->Target() ? tier->Target()->Value() : 0;
}

/// A fraction for a bar; a target of 0 shows an empty bar rather than 0/0.
float Fraction(std::int64_t progress, std::int64_t target) {
    // The casts keep the division from being an integer one: 30 of 120 gives 0.25, not 0. The
    // result isn't capped, so 150 of 100 gives 1.5.
    return target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0.0f;
}

/// The icon of a reward's content, from its default skin.
bool TryGetRewardIcon(const Ref<IRewardDefinition>& reward, AssetReference& icon) {
    // Each link from reward to content to skin may be missing, and any gap ends in false. An icon
    // counts as found only if the skin has an asset of the right type and that reference is set.
    const Ref<IDataConfig> content = reward ? reward->UntypedContent() : nullptr;
    const Ref<ISkinnableConfig> skinnable = content.As<ISkinnableConfig>();
    const Ref<ISkinConfig> skin = skinnable ? skinnable->GetDefaultSkin() : nullptr;
    if (!skin) {
        return false;
    }
    // Power-ups keep their reward icon under a different asset type from resources, chests and
    // profile items. Content of any other kind has no icon here, even if it has a skin.
    if (content.Is<PowerUpConfig>()) {
        return skin->TryGetAssetForType(Constants::PowerUpAssetType::ChestRewardIcon, icon) && icon.IsSet();
    }
    if (content.Is<ResourceConfig>() || content.Is<ChestConfig>() || content.Is<ProfileItemConfig>()) {
        return skin->TryGetAssetForType(Constants::ResourceAssetType::RewardIcon, icon) && icon.IsSet();
    }
    return false;
}

// Expects a live instance and a non-null reward. LoadAssetReference ensures both, as it gets this
// far only with an icon found for the reward and an instance created from it.
void FitRewardIcon(const Handle<SceneObject>& instance, const Ref<IRewardDefinition>& reward) {
    const Handle<RectTransform> rect = instance->GetTransform().As<RectTransform>();
    if (!rect) {
        return;
    }
    const Ref<IDataConfig> config = reward->UntypedConfig();
    if (config.Is<PlayerBadgeRewardConfig>()) {
        rect->SetSize(Vec2(30.0f, 30.0f));
    } else if (config.Is<GemRewardConfig>() || config.Is<AppetizerRewardConfig>()) {
        rect->SetSize(Vec2(120.0f, 120.0f));
    } else if (config.Is<PlayerAvatarRewardConfig>()) {
        rect->SetLocalScale(Vec3(1.0f));
    } else {
        rect->SetSize(Vec2(250.0f, 250.0f));
    }
    // A stack overrides the size chosen above, whatever the reward's kind. The anchors run from 0
    // to 1 in x, so a width delta of 0 means the parent's full width, while the equal y anchors
    // make 250 the actual height. The delta is relative to the anchors and therefore comes after
    // them.
    if (reward->Quantity() > 1) {
        rect->SetLocalPosition(Vec3(0.0f, 20.0f, 0.0f));
        rect->SetPivot(Vec2(0.5f, 1.0f));
        rect->SetAnchors(Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f));
        rect->SetSizeDelta(Vec2(0.0f, 250.0f));
    }
}

} // namespace

void QuestCellContainer::Describe(TypeBuilder<QuestCellContainer>& type) {
    using Self = QuestCellContainer;
    type.Field<&Self::_questTitle>("questTitle")
        .Field<&Self::_questDescription>("questDescription")
        .Field<&Self::_canvasGroup>("canvasGroup")
        .Field<&Self::_questProgressBar>("questProgressBar")
        .Field<&Self::_questProgressText>("questProgressText")
        .Field<&Self::_bronzeTrophy>("bronzeTrophy")
        .Field<&Self::_silverTrophy>("silverTrophy")
        .Field<&Self::_goldTrophy>("goldTrophy")
        .Field<&Self::_uniqueRewardParent>("uniqueRewardParent")
        .Field<&Self::_uniqueRewardSpawned>("uniqueRewardSpawned")
        .Field<&Self::_uniqueRewardAmount>("uniqueRewardAmount")
        .Field<&Self::_xpReward>("xpReward")
        .Field<&Self::_xpAmount>("xpAmount")
        .Field<&Self::_fameReward>("fameReward")
        .Field<&Self::_fameAmount>("fameAmount")
        .Field<&Self::_claimButton>("claimButton")
        .Field<&Self::_completedQuestPanel>("completedQuestPanel")
        .Field<&Self::_completedBestScore>("completedBestScore")
        .Field<&Self::_lockedDetailsText>("lockedDetailsText")
        .Field<&Self::_lockedMiddlePanel>("lockedMiddlePanel")
        .Field<&Self::_lockedBottonPanel>("lockedBottonPanel")
        .Field<&Self::_availableMiddlePanel>("availableMiddlePanel")
        .Method<&Self::OnClaimClick>("OnClaimClick")
        .Method<&Self::ModifyQuestTierDataProgress>("ModifyQuestTierDataProgress");
}

void QuestCellContainer::OnAwake() {
    UICellContainer::OnAwake();
    // The row starts fully transparent, so it can't be seen until something raises the group's
    // alpha.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
    }
}

void QuestCellContainer::OnDestroy() {
    // The icons are children of this container: destroying them with it releases their assets.
    _iconReferences = {};
    UICellContainer::OnDestroy();
}

Handle<IUICell> QuestCellContainer::Cell() const {
    return _cell;
}

void QuestCellContainer::SetCell(const Handle<IUICell>& cell) {
    // A cell of another type becomes null in this cast, and SetQuestCell ignores null, so the row
    // keeps the quest cell it had.
    SetQuestCell(cell.As<QuestCell>());
}

void QuestCellContainer::SetQuestCell(const Handle<QuestCell>& cell) {
    if (cell) {
        _cell = cell;
    }
}

std::string QuestCellContainer::ReuseIdentifier() const {
    return QuestCell::ReuseIdentifier;
}

Vec2 QuestCellContainer::GetTargetSize(const Handle<IUICell>& /*cell*/, const Handle<IUIStyle>& /*style*/) const {
    // The cell and style play no part: every entry takes the container's own size.
    return Size();
}

void QuestCellContainer::Initialize() {
    if (!_cell) {
        return;
    }
    // The details come first because they show and hide some of the same parts as the state's
    // panels. For a locked entry they turn the progress bar on, and ShowPanels then turns it off
    // again.
    UpdateQuestDetails();
    const QuestState state = _cell->GetQuestState();
    const Panels* panels = PanelsOf(state);
    if (!panels) {
        return;
    }
    ShowPanels(*panels);
    // ShowPanels has just hidden the claim button and shown the bar. Running the progress step
    // again swaps the two if the total has already reached the target.
    if (state == QuestState::Available) {
        SetQuestCurrentProgress();
    } else if (state == QuestState::Locked) {
        ShowLockedLevel();
    }
}

void QuestCellContainer::ShowPanels(const Panels& panels) {
    // The flag follows the panels, so it is also cleared when a finished entry takes on the
    // completed look.
    _locked = panels.locked;
    SetShown(_questProgressBar, panels.progressBar);
    SetShown(_availableMiddlePanel, panels.availableMiddle);
    SetShown(_claimButton, panels.claimButton);
    SetShown(_completedQuestPanel, panels.completedPanel);
    SetShown(_completedBestScore, panels.bestScore);
    SetShown(_lockedMiddlePanel, panels.lockedMiddle);
    SetShown(_lockedBottonPanel, panels.lockedBottom);
}

void QuestCellContainer::ShowLockedLevel() {
    if (_lockedDetailsText && _cell) {
        _lockedDetailsText->StringReference().TrySetVariable("LEVEL_NUMBER", _cell->GetLockedLevelNumberRequirement());
    }
}

void QuestCellContainer::OnShow() {
    GetObject()->SetActive(true);
}

void QuestCellContainer::OnHide() {
    GetObject()->SetActive(false);
    // With no wanted id, an icon whose load ends while the row is hidden stays hidden too. The
    // instances remain in the map, so showing the same reward later needs no new load.
    _wantedIconId.clear();
    for (const auto& [reference, icon] : _iconReferences) {
        SetShown(icon, false);
    }
}

void QuestCellContainer::UpdateQuestDetails() {
    // Progress must come before text and tier: it shows the bar and hides the completed parts,
    // which the second step reverses for a claimed gold tier.
    SetQuestCurrentProgress();
    SetQuestCurrentTextAndTier();
    SetQuestRewards();
}

void QuestCellContainer::ShowProgressText(std::int64_t progress, std::int64_t target) {
    if (_questProgressText) {
        _questProgressText->SetText(AmountText::Ratio(progress, target));
    }
}

void QuestCellContainer::SetQuestCurrentProgress() {
    SetShown(_questProgressBar, true);
    // The row is reused, so what a completed entry left showing has to be cleared before this one
    // is drawn.
    SetShown(_completedQuestPanel, false);
    SetShown(_completedBestScore, false);
    const auto [entry, tier, isClaimed, hasRecord] = CurrentTierOf(_cell);
    const bool isQuest = entry.Is<PlayerChapterQuestData>() || entry.Is<PlayerEpicData>();
    const std::int64_t target = TargetOf(tier);
    if (hasRecord) {
        const std::int64_t total = entry->Data() ? entry->Data()->TotalProgress() : 0;
        ShowProgressText(total, target);
        if (_questProgressBar) {
            _questProgressBar->SetProgress(Fraction(total, target));
        }
        // At 45 of 60 the bar stays, at 0.75. At 60 of 60 or beyond, the claim button takes its
        // place.
        if (total >= target) {
            SetShown(_claimButton, true);
            SetShown(_questProgressBar, false);
        }
        return;
    }
    // The flag is true for epics as well, but their `quest` is null here, so only chapter quests
    // can be counted in seconds. Such a quest with a target of 5 shows 0 of 300.
    if (isQuest) {
        const Ref<PlayerChapterQuestData> quest = entry.As<PlayerChapterQuestData>();
        const bool inSeconds = quest && quest->Definition() && _cell->IsQuestSecondBased(quest->Definition()->Config());
        ShowProgressText(0, inSeconds ? target * QuestSecondsPerUnit : target);
    }
    // Neither kind of entry has a fraction to show: the bar stays empty.
    if (_questProgressBar) {
        _questProgressBar->SetProgress(0.0f);
    }
}

void QuestCellContainer::SetQuestCurrentTextAndTier() {
    // Trophies are hidden before any early return, so a row without an entry or tier can't keep
    // those of the entry it showed before.
    SetShown(_bronzeTrophy, false);
    SetShown(_silverTrophy, false);
    SetShown(_goldTrophy, false);
    const auto [entry, tier, isClaimed, hasRecord] = CurrentTierOf(_cell);
    if (!entry || !entry->Definition()) {
        return;
    }
    const Ref<IHasLocalizedNames> names = entry->Definition()->UntypedConfig().As<IHasLocalizedNames>();
    if (_questTitle && names) {
        _questTitle->SetStringReference(names->FullName());
    }
    _bestScore = entry->Data() ? entry->Data()->TotalProgress() : 0;
    if (_questDescription && tier && tier->Target()) {
        _questDescription->SetStringReference(tier->Target()->Description());
    }
    // Index 0 has no trophy yet. Index 1 shows bronze, index 2 bronze and silver, and index 2 once
    // claimed adds gold and the completed look.
    if (!tier || tier->Index() < SilverTierIndex || tier->Index() > GoldTierIndex) {
        return;
    }
    SetShown(_bronzeTrophy, true);
    if (tier->Index() == SilverTierIndex) {
        return;
    }
    SetShown(_silverTrophy, true);
    if (!isClaimed) {
        return;
    }
    // Completed has a table, so the pointer can't be null here. The best score written below is
    // the total progress read earlier in this method.
    ShowPanels(*PanelsOf(QuestState::Completed));
    SetShown(_goldTrophy, true);
    SetShown(_questProgressBar, false);
    if (_completedBestScore) {
        _completedBestScore->SetText(std::to_string(_bestScore));
    }
}

void QuestCellContainer::SetQuestRewards() {
    // Everything is cleared first because a tier may lack any of these rewards, and an icon still
    // loading for the previous entry must not appear on this one.
    _wantedIconId.clear();
    SetShown(_xpReward, false);
    SetShown(_fameReward, false);
    SetShown(_uniqueRewardParent, false);
    SetShown(_uniqueRewardAmount, false);
    const Ref<TaskTier> tier = CurrentTierOf(_cell).tier;
    if (!tier) {
        return;
    }
    for (const Ref<IRewardDefinition>& reward : tier->Rewards()) {
        if (!reward) {
            continue;
        }
        const Ref<IDataConfig> content = reward->UntypedContent();
        const std::string quantity = AmountText::Figure(reward->Quantity());
        if (content.Is<PlayerXPConfig>()) {
            SetShown(_xpReward, true);
            if (_xpAmount) {
                _xpAmount->SetText(quantity);
            }
        } else if (content.Is<FameConfig>()) {
            SetShown(_fameReward, true);
            if (_fameAmount) {
                _fameAmount->SetText(quantity);
            }
        } else {
            // Experience and fame have fixed places, and any other reward shares the single unique
            // place. If a tier has several of those, each call hides the icon before it and the
            // last one decides what is seen.
            LoadAssetReference(reward);
            // This has to follow the call above, which hides the amount as it starts. A quantity
            // of 1 stays unlabelled.
            SetShown(_uniqueRewardAmount, reward->Quantity() > 1);
            if (_uniqueRewardAmount) {
                _uniqueRewardAmount->SetText(quantity);
            }
        }
    }
}

// The reward is taken by value because the coroutine still needs it after the wait, when the
// caller's reference may be gone.
Task<> QuestCellContainer::LoadAssetReference(Ref<IRewardDefinition> reward) {
    SetShown(_uniqueRewardParent, true);
    SetShown(_uniqueRewardAmount, false);
    for (const auto& [reference, spawned] : _iconReferences) {
        SetShown(spawned, false);
    }
    AssetReference icon;
    if (!TryGetRewardIcon(reward, icon)) {
        // Without an icon nothing is wanted, so an earlier load that ends later stays hidden as
        // well.
        _wantedIconId.clear();
        co_return;
    }
    _wantedIconId = icon.Id();
    if (_iconReferences.Contains(icon.Id())) {
        // An icon still on its way is shown as it comes.
        SetShown(_iconReferences.At(icon.Id()), true);
        co_return;
    }
    // The empty entry marks the load as under way. A second request for the same id finds it in
    // the check above and doesn't start another.
    _iconReferences[icon.Id()] = nullptr;
    const Handle<SceneObject> instance = co_await icon.InstantiateAsync(
        {.parent = _uniqueRewardParent ? _uniqueRewardParent->GetObject() : GetObject()});
    // The row may have been destroyed during the wait. OnDestroy has then emptied the map, so the
    // late icon has no owner and is destroyed here.
    if (!IsAlive()) {
        Destroy(instance);
        co_return;
    }
    if (!instance) {
        co_return;
    }
    _iconReferences[icon.Id()] = instance;
    FitRewardIcon(instance, reward);
    // The container may show another entry or tier by now, or the same one refreshed: what it wants now decides.
    SetShown(instance, _wantedIconId == icon.Id());
}

void QuestCellContainer::OnClaimClick(const Ref<UIButtonClickEvent>& click) {
    // Cell and data source are read before the claim, so the reload below still reaches the source
    // the click began with. It runs whether or not anything was claimed, which brings an outdated
    // row up to date.
    const Handle<QuestCell> cell = _cell;
    const Handle<QuestDataSource> dataSource = cell ? cell->DataSource() : nullptr;
    // A tier is claimed once, and only once its target is reached: the entry says so until the list is rebuilt.
    if (cell && cell->GetQuestState() == QuestState::Claimable) {
        Claim();
    }
    if (dataSource) {
        dataSource->ReloadQuestDataCells();
        dataSource->UpdateQuestProgressBar(false);
    }
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

// Needs a cell, which both callers make sure of. The results of the acquiring calls aren't checked
// here: a failure shows as null fields, as does an entry of neither kind, and the callers test for
// those.
QuestCellContainer::TierRecords QuestCellContainer::AcquireRecords() const {
    TierRecords records;
    bool isClaimed = false;
    const Ref<PlayerTieredQuestData> entry = _cell->QuestData();
    if (const Ref<PlayerEpicData> epic = entry.As<PlayerEpicData>()) {
        Ref<IEpicSaveData> epicData;
        Ref<IEpicTierData> epicTier;
        _cell->TryAcquireEpicData(epicData, epicTier);
        QuestCell::EvaluateEpicTier(epic, records.tier, isClaimed);
        records.record = epicData;
        records.tierData = epicTier;
    } else if (const Ref<PlayerChapterQuestData> quest = entry.As<PlayerChapterQuestData>()) {
        Ref<IChapterQuestData> questData;
        Ref<IQuestTierData> questTier;
        _cell->TryAcquireQuestData(questData, questTier);
        QuestCell::EvaluateQuestTier(quest, records.tier, isClaimed);
        records.record = questData;
        records.tierData = questTier;
    }
    return records;
}

bool QuestCellContainer::Claim() {
    // The reload after a claim replaces the cell's entry, so what the claim needs is held here.
    const Ref<PlayerTieredQuestData> entry = _cell->QuestData();
    const Handle<QuestDataSource> dataSource = _cell->DataSource();
    const auto [record, tierData, tier] = AcquireRecords();
    // The popup comes last in the chain, so it opens only when every other condition holds. If it
    // can't be opened the tier stays unclaimed and can be tried again.
    if (!record || !tierData || !tier || tierData->IsClaimed() || !dataSource ||
        !dataSource->SpawnRewardPopup(tier->Rewards())) {
        return false;
    }
    tierData->SetIsClaimed(true);
    tierData->SetClaimedUTC(DateTime::UtcNow());
    // An epic announces each claimed tier, a chapter quest only its gold one. The cast below can't
    // give null: AcquireRecords finds a tier only for these two kinds, and epics have been dealt
    // with.
    if (entry.Is<PlayerEpicData>()) {
        GameSessionEventBroadcaster::Publish(OnEpicClaimedEventData{});
    } else if (tier->Index() == GoldTierIndex) {
        OnVenueQuestCompleted completed;
        completed.questDefinition = entry.As<PlayerChapterQuestData>()->Definition();
        completed.tier = tier;
        GameSessionEventBroadcaster::Publish(completed);
    }
    // The rewards are in the player's hands now: waiting for the screen to close would lose them, or let them be
    // claimed again, if the game ended before that.
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    return true;
}

void QuestCellContainer::ModifyQuestTierDataProgress(std::int64_t amount) {
    if (!_cell) {
        return;
    }
    const Handle<QuestDataSource> dataSource = _cell->DataSource();
    const TierRecords records = AcquireRecords();
    const Ref<ITaskSaveData>& record = records.record;
    if (!record) {
        return;
    }
    // The amount is added as it is, without limits. With 40 done and a target of 60, adding 25
    // gives 65 and brings up the claim button, while adding 10 gives 50 and leaves the bar.
    record->SetTotalProgress(record->TotalProgress() + amount);
    if (record->TotalProgress() >= TargetOf(records.tier)) {
        SetShown(_claimButton, true);
        SetShown(_questProgressBar, false);
    }
    // The source was read before the change, and the reload comes last so that the rebuilt cells
    // see the new total.
    if (dataSource) {
        dataSource->ReloadQuestDataCells();
    }
}

} // namespace Quill::FW2
