#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Save/Fwd.h"

namespace Quill::FW2::ProgressDataUtility {

/// Brings the save up to date with what the player has earned: levels, ranks, tools, workers and the next level to
/// play. It changes the records in memory, and the caller saves.

/// Levels the player up, then unlocks what is due in each chapter up to the first level without stars, whose record it
/// makes. A sealed chapter ends the pass too.
void Initialize();
/// Buys every level that the player's experience pays for, and grants their rewards.
bool TryLevelUpPlayer();

/// Names the chapter in which the four steps below judge requirements.
void SetEvaluator(const Ref<ISeasonConfig>& seasonConfig, const Ref<IChapterConfig>& chapterConfig);
void InitializeRank(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData);
void InitializeTools(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData);
void InitializeAvailableDecorationCount(const Ref<IChapterDefinition>& chapter,
                                        const Ref<IChapterSaveData>& chapterData);
/// Acquires the chapter's workers that are due, and levels up those that the player has.
void InitializeWorkers(const Ref<IChapterDefinition>& chapter, bool clear);

// Each lists the character as levelled up and, at the highest level, grants its rewards other than resources.
void ClaimMaxedWorkerRewards(const Ref<IWorkerDefinition>& worker, const Ref<IWorkerSaveData>& workerData, bool clear);
void ClaimMaxedPatronRewards(const Ref<IPatronDefinitionBridge>& patron, const Ref<IPatronSaveData>& patronData,
                             bool clear);
/// Takes back every unclaimed rank of a chapter that the chapter's own ranks do not give now, as an old save recorded
/// by another chapter's fame or a rank that the chapter no longer has. A claimed rank stays, since its reward was paid.
void TakeBackRanksNotGiven();
// The same for every character in the inventory, to repair a save that missed them.
void UnlockWorkerAvatars();
void UnlockPatronAvatars();

// What the last pass did, with the rewards that it granted. Read them straight after it.
/// By the level reached.
const OrderedMap<int, RewardList>& PlayerLevelUps();
const std::vector<Ref<IWorkerDefinition>>& UnlockedWorkers();
const OrderedMap<Ref<IWorkerDefinition>, RewardList>& LeveledUpWorkers();
const OrderedMap<Ref<IPatronDefinitionBridge>, RewardList>& LeveledUpPatrons();

} // namespace Quill::FW2::ProgressDataUtility
