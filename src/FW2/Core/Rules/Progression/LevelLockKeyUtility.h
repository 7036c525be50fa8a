#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Save/Fwd.h"

#include "Engine/Core/Ref.h"

#include <utility>
#include <vector>

namespace Quill::FW2 {

/// Counts the keys that open a chapter's level locks: those that levels give, those that locks take, and those the
/// player should hold now. A lock's level is the first standard level that carries its key.
namespace LevelLockKeyUtility {

using LevelList = std::vector<Ref<IChapterStandardLevelDefinition>>;
using LevelAndLock = std::pair<Ref<IChapterStandardLevelDefinition>, Ref<ILockDefinition>>;

int GetAcquirableKeyCount(const Ref<ILevelVariant>& variant);
int GetAcquirableKeyCount(const Ref<ILevelDefinition>& level);
int GetAcquirableKeyCount(const Ref<IChapterDefinition>& chapter);

/// 0 when the lock has no main price.
int GetRequiredKeyCount(const Ref<IGameBalanceConfig>& gameBalance, const Ref<ILockDefinition>& lock);
int GetRequiredKeyCount(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IChapterDefinition>& chapter);

/// The standard levels that name a lock, in catalog order.
LevelList GetLockedLevels(const Ref<IChapterDefinition>& chapter);
/// Leaves out the levels whose lock is not in the chapter's lock catalog.
std::vector<LevelAndLock> GetLockedLevelsAndLocks(const Ref<IChapterDefinition>& chapter);
bool TryFindLevelWithLock(const Ref<IChapterDefinition>& chapter, const Ref<ILockDefinition>& lock,
                          Ref<IChapterStandardLevelDefinition>& level);
LevelList GetLevelsBeforeLock(const Ref<IChapterDefinition>& chapter, const Ref<ILockDefinition>& lock);
/// From the lower lock's level up to, but without, the upper one's.
LevelList GetLevelsBetweenLocks(const Ref<IChapterDefinition>& chapter, const Ref<ILockDefinition>& lockA,
                                const Ref<ILockDefinition>& lockB);

/// The levels whose keys count now: those towards the next lock, from the open lock's level on. None when no lock is
/// left.
LevelList GetLevelsCountingKeys(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData);
/// Whether a key that `level` gives counts now. The keys of a level before the open lock would only be taken back
/// (they were spent on opening it), and with no lock left a key opens nothing, so such a level gives and shows none.
bool KeysCount(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData,
               const Ref<ILevelDefinition>& level);
/// `rewards` of `level`, less its key rewards when they would not count.
RewardList WithoutUncountedKeys(const RewardList& rewards, const Ref<IChapterDefinition>& chapter,
                                const Ref<IChapterSaveData>& chapterData, const Ref<ILevelDefinition>& level);

/// Keys earned on one level, one variant for each star of the record.
int GetExpectedAcquiredKeyCount(const Ref<ILevelDefinition>& level, const Ref<ILevelSaveData>& levelData);
/// Keys earned since the open lock, towards the next one; 0 when no lock is left.
int GetExpectedAcquiredKeyCount(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData);
/// -1 without configuration or save data.
int GetExpectedAcquiredKeyCount(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter);
int GetExpectedAcquiredKeyCountForLastVisitedChapter();

} // namespace LevelLockKeyUtility

} // namespace Quill::FW2
