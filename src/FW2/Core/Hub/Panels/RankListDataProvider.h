#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class ChapterBasedRequirementEvaluator;
class RewardPopup;

/// One fame rank of a venue as the progress screen lists it, and the claim of its rewards.
class RankListData final : public virtual Object {
public:
    RankListData(const Ref<IChapterSaveData>& chapterData, const Handle<RewardPopup>& rewards,
                 Constants::RewardClaimability claimability, const Ref<IRankDefinition>& rankDefinition,
                 const Ref<IRankSaveData>& rankSave);

    Constants::RewardClaimability Claimability() const { return _claimability; }
    void SetClaimability(Constants::RewardClaimability claimability) { _claimability = claimability; }
    const Ref<IRankDefinition>& RankDefinition() const { return _rankDefinition; }
    /// Empty until the rank's requirements have been met.
    const Ref<IRankSaveData>& RankSave() const { return _rankSave; }
    void SetRankSave(const Ref<IRankSaveData>& rankSave) { _rankSave = rankSave; }

    /// Grants the rank's rewards in the last visited chapter and presents them, flying from `rewardIconParent`.
    /// Nothing happens without a rank record, or once it has been claimed. The list's claimability stays as it is.
    void ClaimRewards(const Handle<Transform>& rewardIconParent);
    void AcquireRank();

private:
    Ref<IChapterSaveData> _chapterSave;
    Handle<RewardPopup> _rewards;
    Constants::RewardClaimability _claimability = Constants::RewardClaimability::Unclaimable;
    Ref<IRankDefinition> _rankDefinition;
    Ref<IRankSaveData> _rankSave;
};

/// Lists a venue's fame ranks with what each can be claimed for, and keeps the venue's fame and the fame that the
/// player saw last, so that the progress bar can fill from there.
class RankListDataProvider : public GameSkeletonBehaviour<RankListDataProvider> {
public:
    static void Describe(TypeBuilder<RankListDataProvider>& type);

    /// Builds the list, making the record of each rank that has just been reached.
    void Initialize(const std::string& seasonKey, const std::string& chapterKey);
    /// One evaluator serves every provider: the one initialised last decides its chapter.
    static void SetEvaluator(const std::string& seasonKey, const std::string& chapterKey);

    /// Empty for keys that the configuration does not know.
    const std::vector<Ref<RankListData>>& GetRankListData(bool reload);
    void Reload();
    void PrintRanks();

    int CountFame() const;
    /// Neither of the fame setters saves.
    void SetFame(int value);
    std::string GetChapterName() const;
    int GetSeenFame() const;
    void SetSeenFame(int exp);

    Task<> SaveData();
    /// For testing by hand: takes the venue back to no fame and no rank, and saves.
    void ResetData();

    const std::string& SeasonKey() const { return _seasonKey; }
    const std::string& ChapterKey() const { return _chapterKey; }

protected:
    void OnDisable() override;

private:
    static Ref<ChapterBasedRequirementEvaluator>& Evaluator();
    void BuildList();

    Handle<RewardPopup> _rewardPopup;
    std::vector<Ref<RankListData>> _rankListData;
    Ref<IChapterSaveData> _chapterSaveData;
    std::string _seasonKey;
    std::string _chapterKey;
};

} // namespace Quill::FW2
