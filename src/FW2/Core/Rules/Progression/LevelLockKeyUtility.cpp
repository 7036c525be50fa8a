/*
 * Works out from a chapter's configuration and the player's records how many keys its levels give,
 * how many its locks take, and how many the player should hold. No result is stored here. The
 * count of held keys starts at the highest opened lock, turns it into a stretch of levels through
 * GetLevelsCountingKeys, and sums the keys for the stars recorded on those levels. The same
 * stretch decides through KeysCount whether a level's key rewards are kept. The lock searches
 * share one list of standard levels and rely on its level numbers rising.
 */
#include "FW2/Core/Rules/Progression/LevelLockKeyUtility.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LockConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Prices/PriceConfig.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

#include <algorithm>

namespace Quill::FW2::LevelLockKeyUtility {

namespace {

// Missing configuration gives an empty list, so callers can loop without null checks of their own.
// Levels of other kinds are dropped and the catalog's order is kept, which the searches below need
// for their early exits.
std::vector<Ref<IChapterStandardLevelDefinition>> StandardLevels(const Ref<IChapterDefinition>& chapter) {
    std::vector<Ref<IChapterStandardLevelDefinition>> levels;
    if (!chapter || !chapter->Config()) {
        return levels;
    }
    const Ref<ChapterLevelCatalog> catalog = chapter->Config()->Levels();
    if (!catalog) {
        return levels;
    }
    for (const Ref<LevelDefinition>& level : catalog->Levels()) {
        if (const Ref<IChapterStandardLevelDefinition> standard = level.As<IChapterStandardLevelDefinition>()) {
            levels.push_back(standard);
        }
    }
    return levels;
}

// The caller must have checked the chapter and its configuration, which are used here unchecked. A
// missing catalog and an unknown number both come back as null, which GetLevelsCountingKeys reads
// as no such lock.
Ref<ILockDefinition> LockNumbered(const Ref<IChapterDefinition>& chapter, int number) {
    const Ref<LockCatalog> locks = chapter->Config()->LevelLocks();
    Ref<ILockDefinition> lock;
    if (!locks || !locks->TryGetLock(number, lock)) {
        return nullptr;
    }
    return lock;
}

int CountOverLevels(const LevelList& levels, const Ref<IChapterSaveData>& chapterData) {
    int count = 0;
    for (const Ref<IChapterStandardLevelDefinition>& level : levels) {
        Ref<IChapterStandardLevelData> levelData;
        // A level without a record adds nothing. The chapter data is used only inside this loop,
        // so it may be null when the list is empty.
        if (chapterData->TryGetLevel(level->Key(), levelData)) {
            count += GetExpectedAcquiredKeyCount(level, levelData);
        }
    }
    return count;
}

} // namespace

int GetAcquirableKeyCount(const Ref<ILevelVariant>& variant) {
    int count = 0;
    if (!variant) {
        return count;
    }
    for (const Ref<IRewardDefinition>& reward : variant->Rewards()) {
        // Quantities are added, not entries: two key rewards of 1 and 2 make 3.
        if (reward->Config().Is<KeyRewardConfig>()) {
            count += reward->Quantity();
        }
    }
    return count;
}

int GetAcquirableKeyCount(const Ref<ILevelDefinition>& level) {
    int count = 0;
    if (!level || !level->Config()) {
        return count;
    }
    // Sums every configured variant, whereas the count of earned keys takes one variant for each
    // star.
    for (const Ref<LevelVariant>& variant : level->Config()->Variants()) {
        count += GetAcquirableKeyCount(variant);
    }
    return count;
}

int GetAcquirableKeyCount(const Ref<IChapterDefinition>& chapter) {
    int count = 0;
    if (!chapter || !chapter->Config() || !chapter->Config()->Levels()) {
        return count;
    }
    // Takes in every level of the catalog, not only the standard ones that the lock searches look
    // at.
    for (const Ref<LevelDefinition>& level : chapter->Config()->Levels()->Levels()) {
        count += GetAcquirableKeyCount(level);
    }
    return count;
}

int GetRequiredKeyCount(const Ref<IGameBalanceConfig>& gameBalance, const Ref<ILockDefinition>& lock) {
    int count = 0;
    PriceList prices;
    if (!lock || !lock->Config() || !lock->Config()->TryGetPriceForGroup(gameBalance, &IPriceGroup::Main, prices)) {
        return count;
    }
    for (const Ref<IPriceDefinition>& price : prices) {
        // A main price of 3 keys and 100 of some other resource gives 3.
        if (price->Config().Is<KeyPriceConfig>()) {
            count += price->Quantity();
        }
    }
    return count;
}

int GetRequiredKeyCount(const Ref<IGameBalanceConfig>& gameBalance, const Ref<IChapterDefinition>& chapter) {
    int count = 0;
    if (!chapter || !chapter->Config() || !chapter->Config()->LevelLocks()) {
        return count;
    }
    for (const Ref<LockDefinition>& lock : chapter->Config()->LevelLocks()->Locks()) {
        count += GetRequiredKeyCount(gameBalance, lock);
    }
    return count;
}

LevelList GetLockedLevels(const Ref<IChapterDefinition>& chapter) {
    LevelList locked;
    for (const Ref<IChapterStandardLevelDefinition>& level : StandardLevels(chapter)) {
        if (!level->LockKey().empty()) {
            locked.push_back(level);
        }
    }
    return locked;
}

std::vector<LevelAndLock> GetLockedLevelsAndLocks(const Ref<IChapterDefinition>& chapter) {
    std::vector<LevelAndLock> pairs;
    if (!chapter || !chapter->Config() || !chapter->Config()->LevelLocks()) {
        return pairs;
    }
    const Ref<LockCatalog> locks = chapter->Config()->LevelLocks();
    for (const Ref<IChapterStandardLevelDefinition>& level : GetLockedLevels(chapter)) {
        Ref<ILockDefinition> lock;
        // Two levels that name the same lock both get a pair here, while TryFindLevelWithLock
        // stops at the first.
        if (locks->TryGetLock(level->LockKey(), lock)) {
            pairs.emplace_back(level, lock);
        }
    }
    return pairs;
}

bool TryFindLevelWithLock(const Ref<IChapterDefinition>& chapter, const Ref<ILockDefinition>& lock,
                          Ref<IChapterStandardLevelDefinition>& level) {
    // Cleared first, so that a failed search leaves null and not the caller's earlier value.
    level = nullptr;
    if (!lock) {
        return false;
    }
    for (const Ref<IChapterStandardLevelDefinition>& candidate : StandardLevels(chapter)) {
        // Without the test for an empty key, a lock whose key is empty would match the first level
        // that names no lock.
        if (!candidate->LockKey().empty() && candidate->LockKey() == lock->Key()) {
            level = candidate;
            return true;
        }
    }
    return false;
}

LevelList GetLevelsBeforeLock(const Ref<IChapterDefinition>& chapter, const Ref<ILockDefinition>& lock) {
    LevelList before;
    Ref<IChapterStandardLevelDefinition> lockLevel;
    if (!TryFindLevelWithLock(chapter, lock, lockLevel)) {
        return before;
    }
    for (const Ref<IChapterStandardLevelDefinition>& level : StandardLevels(chapter)) {
        // The lock's own level is left out. Stopping here is right only while level numbers rise
        // along the catalog: with the lock on level 5 the list holds levels 1 to 4, but a catalog
        // out of order could cut it short.
        if (level->LevelNumber() >= lockLevel->LevelNumber()) {
            break;
        }
        before.push_back(level);
    }
    return before;
}

LevelList GetLevelsBetweenLocks(const Ref<IChapterDefinition>& chapter, const Ref<ILockDefinition>& lockA,
                                const Ref<ILockDefinition>& lockB) {
    Ref<IChapterStandardLevelDefinition> levelA;
    Ref<IChapterStandardLevelDefinition> levelB;
    const bool hasA = TryFindLevelWithLock(chapter, lockA, levelA);
    const bool hasB = TryFindLevelWithLock(chapter, lockB, levelB);
    // A lock that no level names is treated like the start of the chapter, so the result is every
    // level before the other lock.
    if (!hasA && hasB) {
        return GetLevelsBeforeLock(chapter, lockB);
    }
    if (hasA && !hasB) {
        return GetLevelsBeforeLock(chapter, lockA);
    }
    LevelList between;
    // Here either both levels were found or neither was, so one test covers both.
    if (!hasA) {
        return between;
    }
    // The locks may come in either order. With lock levels 10 and 5, the lower is 5 and the result
    // is levels 5 to 9. When both locks share one level number, the bounds meet and the list is
    // empty.
    const bool aIsLower = levelA->LevelNumber() < levelB->LevelNumber();
    const Ref<IChapterStandardLevelDefinition>& lower = aIsLower ? levelA : levelB;
    const Ref<IChapterStandardLevelDefinition>& upper = aIsLower ? levelB : levelA;
    for (const Ref<IChapterStandardLevelDefinition>& level : StandardLevels(chapter)) {
        if (level->LevelNumber() >= upper->LevelNumber()) {
            break;
        }
        if (level->LevelNumber() >= lower->LevelNumber()) {
            between.push_back(level);
        }
    }
    return between;
}

int GetExpectedAcquiredKeyCount(const Ref<ILevelDefinition>& level, const Ref<ILevelSaveData>& levelData) {
    const Ref<IStarLevelSaveData> starData = levelData.As<IStarLevelSaveData>();
    // A record that belongs to another level counts as 0, so a mismatched pair cannot credit keys
    // to the wrong level.
    if (!level || !level->Config() || !starData || starData->Key() != level->Key()) {
        return 0;
    }
    const Ref<LevelConfig> config = level->Config();
    int count = 0;
    // A record of 2 stars whose variants give 1 and 2 keys yields 3. The keys of a third star stay
    // out until it is earned.
    for (int star = 1; star <= starData->TotalStars(); ++star) {
        Ref<ILevelVariant> variant;
        // The second form of the star's variant is looked up only when the first is absent, so one
        // star never counts twice.
        if (!config->TryGetVariant(Constants::LevelVariantType::VariantForStar(star, false), variant)) {
            config->TryGetVariant(Constants::LevelVariantType::VariantForStar(star, true), variant);
        }
        count += GetAcquirableKeyCount(variant);
    }
    return count;
}

LevelList GetLevelsCountingKeys(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData) {
    if (!chapter || !chapter->Config() || !chapterData) {
        return {};
    }
    // With 2 as the highest opened lock, lock 3 is next, and the levels run from lock 2's level to
    // just before lock 3's. With 0, lock 1 is next and every level before it counts.
    const int highest = chapterData->HighestUnlockedLevelLockNumber();
    const Ref<ILockDefinition> nextLock = LockNumbered(chapter, highest + 1);
    if (!nextLock) {
        return {};
    }
    const Ref<ILockDefinition> openLock = highest >= 1 ? LockNumbered(chapter, highest) : nullptr;
    return openLock ? GetLevelsBetweenLocks(chapter, openLock, nextLock) : GetLevelsBeforeLock(chapter, nextLock);
}

bool KeysCount(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData,
               const Ref<ILevelDefinition>& level) {
    if (!level) {
        return false;
    }
    const LevelList levels = GetLevelsCountingKeys(chapter, chapterData);
    // Levels are matched by key, so another object that describes the same level still counts.
    return std::ranges::any_of(
        levels, [&](const Ref<IChapterStandardLevelDefinition>& counted) { return counted->Key() == level->Key(); });
}

RewardList WithoutUncountedKeys(const RewardList& rewards, const Ref<IChapterDefinition>& chapter,
                                const Ref<IChapterSaveData>& chapterData, const Ref<ILevelDefinition>& level) {
    if (KeysCount(chapter, chapterData, level)) {
        return rewards;
    }
    RewardList counted;
    for (const Ref<IRewardDefinition>& reward : rewards) {
        // Null entries pass through, and the order of the remaining rewards is unchanged.
        if (!reward || !reward->Config().Is<KeyRewardConfig>()) {
            counted.push_back(reward);
        }
    }
    return counted;
}

int GetExpectedAcquiredKeyCount(const Ref<IChapterDefinition>& chapter, const Ref<IChapterSaveData>& chapterData) {
    // Null chapter data gives an empty list of levels, so CountOverLevels does not touch it.
    return CountOverLevels(GetLevelsCountingKeys(chapter, chapterData), chapterData);
}

int GetExpectedAcquiredKeyCount(const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter) {
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    // Callers must tell -1, where no count can be made, from 0, which is also the answer for a
    // chapter without a record.
    if (!season || !chapter || !GameSessionUtility::GetAndInitialize(gameConfig, playerData) || !playerData) {
        return -1;
    }
    Ref<ISeasonDefinition> knownSeason;
    Ref<IChapterDefinition> knownChapter;
    // A chapter outside the season is only logged. The count still goes on with what the save
    // holds under these two keys.
    if (!gameConfig->Content()->Seasons()->TryGetSeason(season->Key(), knownSeason) || !season->Config() ||
        !season->Config()->TryGetChapter(chapter->Key(), knownChapter)) {
        Log::Warning("Invalid parameters passed to GetExpectedAcquiredKeys: Season '" + season->Key() +
                     "' and Chapter '" + chapter->Key() + "' are not associated.");
    }
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    if (!playerData->Progress()->TryGetSeason(season->Key(), seasonData) ||
        !seasonData->TryGetChapter(chapter->Key(), chapterData)) {
        return 0;
    }
    return GetExpectedAcquiredKeyCount(chapter, chapterData);
}

int GetExpectedAcquiredKeyCountForLastVisitedChapter() {
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    if (!GameSessionUtility::GetLastVisitedSeasonDefinition(season) ||
        !GameSessionUtility::GetLastVisitedChapterDefinition(chapter)) {
        return -1;
    }
    return GetExpectedAcquiredKeyCount(season, chapter);
}

} // namespace Quill::FW2::LevelLockKeyUtility
