/*
 * Builds the list of a chapter's ranks with their claim states from the rank catalog and the save,
 * and pays out a rank's rewards. Initialize comes first: it stores the season and chapter keys
 * that later calls look up again, and points the shared evaluator at that chapter. Building the
 * list also acquires ranks whose requirements are now met, so it changes save data as well as
 * reading it. Each entry keeps the record and popup it was built with, and claiming works on
 * those.
 */
#include "FW2/Core/Hub/Panels/RankListDataProvider.h"
#include "Engine/Core/Global.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(RankListDataProvider, GameSkeletonBehaviour<RankListDataProvider>);

namespace {

// Held globally, so all providers share one evaluator, and the season and chapter set last apply
// to each of them.
struct SharedRankEvaluator {
    Ref<ChapterBasedRequirementEvaluator> evaluator;
};

/// A ranged reward has drawn already when it was claimed: that draw is what it granted.
int ClaimedQuantity(const Ref<IRewardDefinition>& reward) {
    // A reward of 10 that drew 7 counts as 7; with no draw, as 0, it counts as 10.
    return reward->GeneratedQuantity() >= 1 ? reward->GeneratedQuantity() : reward->Quantity();
}

bool IsOwnedPatron(const Ref<IRewardable>& content, std::string& patronKey) {
    const Ref<PatronConfig> patron = content.As<PatronConfig>();
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    if (!patron || !playerData) {
        return false;
    }
    Ref<IPatronSaveData> record;
    if (!playerData->Inventory()->TryGetPatron(patron->Key(), record) || !record) {
        return false;
    }
    // A record alone does not make a patron owned: she also needs a real acquisition channel and
    // at least level 1. The key is written only when the answer is true.
    if (record->AcquisitionChannel() == &IAcquisitionChannel::Unacquired || record->Level() < 1) {
        return false;
    }
    patronKey = patron->Key();
    return true;
}

} // namespace

// The rank's record is empty for a rank not acquired yet, and ClaimRewards then does nothing until
// AcquireRank supplies one.
RankListData::RankListData(const Ref<IChapterSaveData>& chapterData, const Handle<RewardPopup>& rewards,
                           Constants::RewardClaimability claimability, const Ref<IRankDefinition>& rankDefinition,
                           const Ref<IRankSaveData>& rankSave)
    : _chapterSave(chapterData),
      _rewards(rewards),
      _claimability(claimability),
      _rankDefinition(rankDefinition),
      _rankSave(rankSave) {}

// Marks the rank claimed, grants its rewards one by one, starts a save, then hands the amounts to
// the popup if there is one.
void RankListData::ClaimRewards(const Handle<Transform>& rewardIconParent) {
    // A rank that was claimed before the progress bar marked it again must not pay a second time.
    if (!_rankSave || _rankSave->IsClaimed()) {
        return;
    }
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    // Checked before the rank is marked, so a claim without a known season and chapter leaves it
    // unclaimed.
    if (!GameSessionUtility::GetLastVisitedSeasonDefinition(season) ||
        !GameSessionUtility::GetLastVisitedChapterDefinition(chapter) || !season || !chapter) {
        return;
    }
    // Marked before the rewards are granted, so another call on the same record stops at the first
    // test.
    _rankSave->SetIsNew(false);
    _rankSave->SetIsClaimed(true);
    _rankSave->SetClaimedUTC(DateTime::UtcNow());

    std::vector<std::string> duplicatePatrons;
    RewardAmounts granted;
    for (const Ref<IRewardDefinition>& reward : _rankDefinition->Config()->Rewards()) {
        if (!reward) {
            continue;
        }
        const Ref<IRewardConfig> config = reward->UntypedConfig().As<IRewardConfig>();
        const Ref<IRewardable> content = config ? config->Content() : nullptr;
        std::string patronKey;
        // Asked before the claim: once a claim has granted a new patron, she would look like a
        // duplicate.
        const bool isDuplicate = IsOwnedPatron(content, patronKey);
        if (isDuplicate) {
            duplicatePatrons.push_back(patronKey);
        }
        // A patron the player has already comes as the tokens her gauge takes, and the popup shows those.
        const int tokens = isDuplicate ? RewardUtility::PreviewDuplicatePatronTokens(content) : 0;
        // The quantity is read after the claim, when a ranged reward has its draw. A duplicate
        // worth 20 tokens shows as 20; when the preview gives 0, the reward's own quantity is
        // used. Rewards whose claim fails are left out of the popup.
        if (RewardUtility::TryClaim(reward, season, chapter)) {
            AddReward(granted, content, static_cast<float>(tokens > 0 ? tokens : ClaimedQuantity(reward)));
        }
    }
    // The save is started but not awaited, so the popup does not wait for the disk.
    static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    if (_rewards) {
        // The duplicates are handed over before the presentation begins, so the popup has them
        // when it shows the rewards.
        _rewards->PrepareDuplicatePatrons(duplicatePatrons);
        _rewards->InitializePresentRewards(granted, &IAcquisitionChannel::RankReward, rewardIconParent, false);
    }
}

void RankListData::AcquireRank() {
    if (_chapterSave && _rankDefinition) {
        _rankSave = _chapterSave->AcquireRank(_rankDefinition);
    }
}

void RankListDataProvider::Describe(TypeBuilder<RankListDataProvider>& type) {
    type.Base<GameSkeletonBehaviour<RankListDataProvider>>()
        .Field<&RankListDataProvider::_rewardPopup>("rewardPopup")
        .Method<&RankListDataProvider::Reload>("Reload")
        .Method<&RankListDataProvider::PrintRanks>("PrintRanks")
        .Method<&RankListDataProvider::ResetData>("ResetData");
}

// Created on first use. The reference leads to the global slot itself, so assigning through it
// would replace the evaluator for all providers.
Ref<ChapterBasedRequirementEvaluator>& RankListDataProvider::Evaluator() {
    Ref<ChapterBasedRequirementEvaluator>& evaluator = Global<SharedRankEvaluator>().evaluator;
    if (!evaluator) {
        evaluator = New<ChapterBasedRequirementEvaluator>();
    }
    return evaluator;
}

// The order matters: BuildList reads the stored keys and tests ranks with the evaluator, so both
// must be set before it. The provider counts as initialized only once the list is built.
void RankListDataProvider::Initialize(const std::string& seasonKey, const std::string& chapterKey) {
    _seasonKey = seasonKey;
    _chapterKey = chapterKey;
    SetEvaluator(seasonKey, chapterKey);
    BuildList();
    SetInitialized();
    if (_rewardPopup) {
        _rewardPopup->SetSeasonAndChapterDefinitions(seasonKey, chapterKey);
    }
}

void RankListDataProvider::SetEvaluator(const std::string& seasonKey, const std::string& chapterKey) {
    const auto [season, seasonData, chapter, chapterData] =
        GameSessionUtility::GetAndInitializeSeasonAndChapter(seasonKey, chapterKey);
    const Ref<ChapterBasedRequirementEvaluator>& evaluator = Evaluator();
    // A season or chapter that was not found is set as null, so the evaluator does not keep the
    // previous one.
    evaluator->SetSeason(season ? season->Config() : nullptr);
    evaluator->SetChapter(chapter ? chapter->Config() : nullptr);
}

void RankListDataProvider::BuildList() {
    // Cleared before the early returns, so a failed lookup gives an empty list instead of the old
    // one.
    _rankListData.clear();
    const auto [season, seasonData, chapter, chapterData] =
        GameSessionUtility::GetAndInitializeSeasonAndChapter(_seasonKey, _chapterKey);
    if (!season || !chapter) {
        return;
    }
    // Kept for SetFame and the seen fame methods, which have no record to work on until a build
    // has found the chapter.
    _chapterSaveData = chapterData;
    if (!chapterData || !chapter->Config()->Ranks()) {
        return;
    }
    if (!chapter->IsInitialized()) {
        chapter->Initialize();
    }
    const Ref<RankCatalog> ranks = chapter->Config()->Ranks();
    if (!ranks->IsInitialized()) {
        ranks->Initialize();
    }
    for (const Ref<FW2::RankDefinition>& rank : ranks->Ranks()) {
        Ref<IRankSaveData> record;
        Constants::RewardClaimability claimability = Constants::RewardClaimability::Unclaimable;
        // A rank with a record is claimed or claimable by that record. One without is acquired
        // here and becomes claimable if its requirements are met, and otherwise stays unclaimable
        // with an empty record.
        if (chapterData->TryGetRank(rank->Key(), record) && record) {
            claimability =
                record->IsClaimed() ? Constants::RewardClaimability::Claimed : Constants::RewardClaimability::Claimable;
        } else {
            record = nullptr;
            if (Evaluator()->Evaluate(rank->Config()->Requirements())) {
                // Supplies the record that the new entry needs, as ClaimRewards refuses to pay
                // without one.
                chapterData->TryAcquireRank(rank, record);
                claimability = Constants::RewardClaimability::Claimable;
            }
        }
        _rankListData.push_back(New<RankListData>(chapterData, _rewardPopup, claimability, rank, record));
    }
}

// Without a reload this is the list as last built, and fame gained since then does not show in it.
// The reference is to the member, so the next build changes what the caller sees.
const std::vector<Ref<RankListData>>& RankListDataProvider::GetRankListData(bool reload) {
    if (reload) {
        BuildList();
    }
    return _rankListData;
}

void RankListDataProvider::Reload() {
    BuildList();
}

void RankListDataProvider::PrintRanks() {
    BuildList();
}

int RankListDataProvider::CountFame() const {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    // Called for its initializing; neither output is read here, and the lookup below decides the
    // result.
    GameSessionUtility::GetAndInitialize(gameConfig, playerData);
    const auto [season, seasonData, chapter, chapterData] =
        GameSessionUtility::GetAndInitializeSeasonAndChapter(_seasonKey, _chapterKey);
    if (!season || !chapter || !chapterData) {
        return 0;
    }
    const Ref<FameDefinition> fame = chapter->Config()->Fame();
    return fame ? chapterData->CountResource(fame) : 0;
}

// Takes the fame definition from the stored keys but writes to the record kept by the last build.
// It neither saves nor rebuilds, so a rank reached by the new value appears with the next build.
void RankListDataProvider::SetFame(int value) {
    Ref<IChapterDefinition> chapter;
    Ref<IChapterSaveData> chapterData;
    GameSessionUtility::GetAndInitializeChapter(_seasonKey, _chapterKey, chapter, chapterData);
    if (!chapter || !_chapterSaveData) {
        return;
    }
    if (const Ref<FameDefinition> fame = chapter->Config()->Fame()) {
        _chapterSaveData->SetResource(fame, value);
    }
}

// Gives an empty string when the chapter cannot be found.
std::string RankListDataProvider::GetChapterName() const {
    Ref<IChapterDefinition> chapter;
    Ref<IChapterSaveData> chapterData;
    GameSessionUtility::GetAndInitializeChapter(_seasonKey, _chapterKey, chapter, chapterData);
    return chapter ? chapter->Config()->FullName().GetLocalizedString() : std::string();
}

// The last seen amount lives in the chapter's session data, apart from the fame that CountFame
// reads. It is 0 while no chapter record is held.
int RankListDataProvider::GetSeenFame() const {
    return _chapterSaveData ? _chapterSaveData->Session()->LastSeenFame() : 0;
}

void RankListDataProvider::SetSeenFame(int exp) {
    if (_chapterSaveData) {
        _chapterSaveData->Session()->SetLastSeenFame(exp);
    }
}

// Rebuilds the list after the save. Without a player data controller it does neither.
Task<> RankListDataProvider::SaveData() {
    Ref<PlayerDataController> controller;
    if (!PlayerDataController::TryGetInstance(controller)) {
        co_return;
    }
    co_await controller->SaveToDiskAsync();
    // The provider may have been destroyed during the save, and its members must not be used then.
    if (!IsAlive()) {
        co_return;
    }
    BuildList();
}

void RankListDataProvider::ResetData() {
    const auto [season, seasonData, chapter, chapterData] =
        GameSessionUtility::GetAndInitializeSeasonAndChapter(_seasonKey, _chapterKey);
    if (seasonData && chapterData) {
        // Fame, last seen fame and rank records are reset together. With 300 fame last seen and a
        // count of 0, the two would no longer agree.
        if (const Ref<FameDefinition> fame = chapter->Config()->Fame()) {
            chapterData->SetResource(fame, 0);
        }
        chapterData->Session()->SetLastSeenFame(0);
        chapterData->ResetRankData();
    }
    // Runs even when nothing was reset. It is not awaited; the rebuild at its end replaces entries
    // that still show the old ranks.
    static_cast<void>(SaveData());
}

void RankListDataProvider::OnDisable() {
    GameSkeletonBehaviour<RankListDataProvider>::OnDisable();
    // Takes back what Initialize set, so a disabled provider does not count as ready with the list
    // of an earlier chapter.
    _initializationState = GameSkeletonInitializationState::NotInitialized;
}

} // namespace Quill::FW2
