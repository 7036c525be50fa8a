/*
 * Works out a chapter's star figures from its level records and keeps them, so that readers need
 * not walk the levels. Each update counts afresh and passes its result to the matching setter.
 * None of them calls another, so a change in a level's stars takes all three to bring the figures
 * up to date. The session record stores only the last seen fame.
 */
#include "FW2/Core/Save/Progress/ChapterTrackingData.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"

namespace Quill::FW2 {

namespace {

constexpr int StarsOfCompletedLevel = 3;

} // namespace

QUILL_REGISTER(ChapterTrackingData, BaseVersionedMessagePackMap);
QUILL_REGISTER(ChapterSessionData, BaseVersionedMessagePackMap);

void ChapterTrackingData::Describe(TypeBuilder<ChapterTrackingData>& type) {
    KeyTable(type)
        .Row<&ChapterTrackingData::_totalStars>("stars")
        .Row<&ChapterTrackingData::_levelsPartiallyCompleted>("lvls_partial")
        .Row<&ChapterTrackingData::_levelsCompleted>("lvls_full");
}

void ChapterTrackingData::UpdateTotalStars(const Ref<IChapterSaveData>& chapter) {
    SetTotalStars(Sum(chapter->Levels(), [](const auto& level) { return level->TotalStars(); }));
}

void ChapterTrackingData::UpdateLevelsPartiallyCompleted(const Ref<IChapterSaveData>& chapter) {
    // Completed levels count here as well: levels with 0, 2 and 3 stars give 5 stars in total, 2
    // partially completed and 1 completed.
    SetLevelsPartiallyCompleted(CountIf(chapter->Levels(), [](const auto& level) { return level->TotalStars() > 0; }));
}

void ChapterTrackingData::UpdateLevelsCompleted(const Ref<IChapterSaveData>& chapter) {
    const auto isCompleted = [](const auto& level) { return level->TotalStars() == StarsOfCompletedLevel; };
    SetLevelsCompleted(CountIf(chapter->Levels(), isCompleted));
}

void ChapterSessionData::Describe(TypeBuilder<ChapterSessionData>& type) {
    KeyTable(type).Row<&ChapterSessionData::_lastSeenFame>("last_fame");
}

} // namespace Quill::FW2
