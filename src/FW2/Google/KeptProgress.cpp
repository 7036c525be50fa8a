/*
 * Compares two saves one way: what does the other hold that the copy does not? Swapping the
 * arguments asks a different question, and both answers can be true at once. Stars are matched by
 * season, chapter and level key, while purchases are left to CarriedPurchases.
 */
#include "FW2/Google/KeptProgress.h"

#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Google/CarriedPurchases.h"

namespace Quill::FW2 {

namespace {

// A save with no progress, chapter or level under these keys counts as 0 stars, so callers need no
// null checks of their own.
int StarsIn(const PlayerSaveData& save, const SeasonSaveData& season, const ChapterSaveData& chapter,
            const ChapterStandardLevelData& level) {
    const Ref<IChapterSaveData> kept =
        save.Progress() ? save.Progress()->FindChapter(season.Key(), chapter.Key()) : nullptr;
    const Ref<IChapterStandardLevelData> played = kept ? kept->GetLevel(level.Key()) : nullptr;
    return played ? played->TotalStars() : 0;
}

} // namespace

bool KeptProgress::LacksWonLevelOf(const PlayerSaveData& copy, const PlayerSaveData& other) {
    if (!other.Progress()) {
        return false;
    }
    for (const Ref<SeasonSaveData>& season : other.Progress()->Seasons()) {
        for (const Ref<ChapterSaveData>& chapter : season->Chapters()) {
            for (const Ref<ChapterStandardLevelData>& level : chapter->Levels()) {
                // Levels are judged singly: 3 stars against 2 is a lack, 2 against 2 is not, and a
                // surplus elsewhere makes up for nothing.
                if (level->TotalStars() > StarsIn(copy, *season, *chapter, *level)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool KeptProgress::LacksPurchaseOf(const PlayerSaveData& copy, const PlayerSaveData& other) {
    return !CarriedPurchases::MissingFrom(copy, other).empty();
}

bool KeptProgress::LacksAnyOf(const PlayerSaveData& copy, const PlayerSaveData& other) {
    return LacksPurchaseOf(copy, other) || LacksWonLevelOf(copy, other);
}

} // namespace Quill::FW2
