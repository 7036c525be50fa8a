/*
 * Judges the levels of one chapter against the player's save: whether a level is open, done or
 * hidden behind a lock, whether a lock's chest can be opened, and which level comes next. The
 * evaluators share the chapter definition and chapter save kept by their base class, so
 * AssignChapter has to run before a judgement and again when the chapter changes. The star limits
 * are instance fields open to reflection, while lock numbers and required levels come from the
 * chapter's config. A missing chapter save is an accepted state, and each evaluator has its own
 * answer for it.
 */
#include "FW2/Core/Hub/LevelList/LevelEvaluators.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LockConfig.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelEvaluator, Object);
QUILL_REGISTER(LevelAvailabilityEvaluator, LevelEvaluator);
QUILL_REGISTER(LevelCompletionEvaluator, LevelEvaluator);
QUILL_REGISTER(LevelLockEvaluator, LevelEvaluator);
QUILL_REGISTER(LevelLockChestEvaluator, LevelEvaluator);
QUILL_REGISTER(NextLevelSelector, LevelEvaluator);

ChapterLevelListData::ChapterLevelListData(Constants::LevelAvailability availability,
                                           const Ref<IChapterStandardLevelDefinition>& levelDefinition,
                                           const Ref<IChapterStandardLevelData>& levelData)
    : _availability(availability), _levelDefinition(levelDefinition), _levelData(levelData) {}

void LevelEvaluator::Describe(TypeBuilder<LevelEvaluator>& /*type*/) {}

// Both references are replaced together, null included, so a definition is not judged against the
// save of the chapter assigned before.
void LevelEvaluator::AssignChapter(const Ref<IChapterDefinition>& chapterDefinition,
                                   const Ref<IChapterSaveData>& chapterSaveData) {
    _chapterDefinition = chapterDefinition;
    _chapterSaveData = chapterSaveData;
}

void LevelAvailabilityEvaluator::Describe(TypeBuilder<LevelAvailabilityEvaluator>& type) {
    type.Base<LevelEvaluator>().Field<&LevelAvailabilityEvaluator::_starsForAvailability>("starsForAvailability");
}

bool LevelAvailabilityEvaluator::Evaluate(const Ref<IChapterStandardLevelDefinition>& level) const {
    // Without a chapter save even level 1 is unavailable, because this test comes before the rule
    // for the first level.
    const Ref<IChapterSaveData>& chapterData = ChapterSaveData();
    if (!chapterData) {
        return false;
    }
    Ref<IChapterStandardLevelData> previous;
    // The level before decides: level 5 looks up the record of level 4 and, with the default limit
    // of 1, opens once that has one star.
    if (level->LevelNumber() > 1 && chapterData->TryGetLevel(level->LevelNumber() - 1, previous)) {
        return previous->TotalStars() >= _starsForAvailability;
    }
    // Reached for level 1, which has no predecessor to look up, and for a later level whose
    // predecessor has no record yet; the latter gets false.
    return level->LevelNumber() == 1;
}

void LevelCompletionEvaluator::Describe(TypeBuilder<LevelCompletionEvaluator>& type) {
    type.Base<LevelEvaluator>().Field<&LevelCompletionEvaluator::_starsForCompletion>("starsForCompletion");
}

bool LevelCompletionEvaluator::Evaluate(const Ref<IChapterStandardLevelDefinition>& level) const {
    Ref<IChapterStandardLevelData> levelData;
    // A level without a record counts as not done, the same as one with too few stars.
    if (!ChapterSaveData() || !ChapterSaveData()->TryGetLevel(level->Key(), levelData)) {
        return false;
    }
    return levelData->TotalStars() >= _starsForCompletion;
}

void LevelLockEvaluator::Describe(TypeBuilder<LevelLockEvaluator>& type) {
    type.Base<LevelEvaluator>();
}

bool LevelLockEvaluator::Evaluate(const Ref<IChapterStandardLevelDefinition>& level) const {
    // Zero stands for no lock opened, so without a save a lock numbered 1 or higher still hides
    // its level.
    const int highestOpen = ChapterSaveData() ? ChapterSaveData()->HighestUnlockedLevelLockNumber() : 0;
    const Ref<LockCatalog> locks = ChapterDefinition() ? ChapterDefinition()->Config()->LevelLocks() : nullptr;
    if (!locks) {
        Log::Error("No LevelLock in GameConfig");
        return false;
    }
    // A level that names no lock is never hidden.
    if (level->LockKey().empty()) {
        return false;
    }
    Ref<ILockDefinition> lock;
    // True means hidden. With lock 2 as the highest opened, a level behind lock 3 is hidden (2 <
    // 3) and one behind lock 2 is not. A key that the catalog does not know hides nothing.
    return locks->TryGetLock(level->LockKey(), lock) && highestOpen < lock->LockNumber();
}

void LevelLockChestEvaluator::Describe(TypeBuilder<LevelLockChestEvaluator>& type) {
    type.Base<LevelEvaluator>();
}

bool LevelLockChestEvaluator::Evaluate(int keyQuantity, int priceQuantity) const {
    // Holding exactly the price is enough: 5 keys for a price of 5 pass. A chapter without a save
    // fails whatever the quantities are.
    return keyQuantity >= priceQuantity && ChapterSaveData();
}

bool LevelLockChestEvaluator::Evaluate(const Ref<IChapterStandardLevelDefinition>& /*level*/) const {
    throw NotSupportedError("A lock chest is opened by its keys, not judged as a level.");
}

void NextLevelSelector::Describe(TypeBuilder<NextLevelSelector>& type) {
    type.Base<LevelEvaluator>();
}

Handle<IChapterStandardLevelDefinition>
NextLevelSelector::Select(const std::vector<Handle<IChapterStandardLevelDefinition>>& selection) {
    const Ref<IChapterSaveData>& chapterData = ChapterSaveData();
    // Locks are looked up by consecutive number: after lock 2 the search is for lock 3, and
    // without a save for lock 1.
    const int nextLockNumber = (chapterData ? chapterData->HighestUnlockedLevelLockNumber() : 0) + 1;
    // Stays empty when no next lock or required level is found; the choice below then rests on the
    // stars alone.
    std::string requiredLevelKey;
    const Ref<ChapterConfig> chapter = ChapterDefinition() ? ChapterDefinition()->Config() : nullptr;
    Ref<ILockDefinition> lock;
    if (chapter && chapter->LevelLocks() && chapter->LevelLocks()->TryGetLock(nextLockNumber, lock)) {
        for (const Ref<IRequirementDefinition>& requirement : lock->Config()->Requirements()) {
            const Ref<LevelConfig> levelConfig =
                requirement->Config() ? requirement->Config()->Content().As<LevelConfig>() : nullptr;
            Ref<LevelDefinition> level;
            if (levelConfig && chapter->TryGetLevel(levelConfig->Key(), level)) {
                if (level.Is<IChapterStandardLevelDefinition>()) {
                    requiredLevelKey = level->Key();
                }
                // The first requirement that names a level of this chapter settles the search,
                // even if that level is not a standard one and leaves the key empty.
                break;
            }
        }
    }
    Handle<IChapterStandardLevelDefinition> answer;
    for (const Handle<IChapterStandardLevelDefinition>& candidate : selection) {
        // Set before the test, so a loop that never breaks leaves the last candidate as the
        // answer. An empty selection returns the empty handle.
        answer = candidate;
        Ref<IChapterStandardLevelData> levelData;
        // The order of the selection matters, as the first match wins. With A at 3 stars, B at 2
        // and C at none, C is chosen; if the next lock asks for B, the loop stops at B despite its
        // stars.
        if ((!requiredLevelKey.empty() && candidate->Key() == requiredLevelKey) || !chapterData ||
            !chapterData->TryGetLevel(candidate->Key(), levelData) || levelData->TotalStars() == 0) {
            break;
        }
    }
    return answer;
}

} // namespace Quill::FW2
