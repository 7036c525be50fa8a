/*
 * Fills and searches the progress branch of a save. A caller brings a definition, a record is
 * built from it, and `InitializeData` settles whether that record or one already in the list is
 * handed out. Lookups go down from season to chapter.
 */
#include "FW2/Core/Save/Progress/PlayerProgressData.h"

#include "FW2/Core/Economy/Profile/LeaderboardCatalog.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(LeaderboardSaveData, KeyedVersionedMessagePackMap);
QUILL_REGISTER(PlayerProgressData, BaseVersionedMessagePackMap);

void PlayerProgressData::Describe(TypeBuilder<PlayerProgressData>& type) {
    KeyTable(type)
        .Row<&PlayerProgressData::_seasons>("seasons")
        .Row<&PlayerProgressData::_epics>("epics")
        .Row<&PlayerProgressData::_leaderboards>("leaderboards")
        .Row<&PlayerProgressData::_lastUnlockedSeason>("last_season");
}

bool PlayerProgressData::InitializeSeason(const Ref<ISeasonDefinition>& definition, Ref<ISeasonSaveData>& season) {
    // The new record is built before the list is consulted, so a call for a season that is already
    // there constructs one that is not kept.
    return InitializeData(_seasons, New<SeasonSaveData>(definition), season);
}

Ref<IChapterSaveData> PlayerProgressData::FindChapter(std::string_view seasonKey, std::string_view chapterKey) const {
    const Ref<ISeasonSaveData> season = GetSeason(seasonKey);
    // A missing season ends the search here, so the null `season` is not dereferenced.
    return season ? season->GetChapter(chapterKey) : nullptr;
}

bool PlayerProgressData::InitializeEpic(const Ref<IEpicDefinition>& definition, Ref<IEpicSaveData>& epic) {
    return InitializeData(_epics, New<EpicSaveData>(definition), epic);
}

bool PlayerProgressData::InitializeLeaderboard(const Ref<ILeaderboardDefinition>& definition,
                                               Ref<ILeaderboardSaveData>& leaderboard) {
    return InitializeData(_leaderboards, New<LeaderboardSaveData>(definition), leaderboard);
}

// Visits the three lists that hold records. The last unlocked season is plain text, so it has a
// row in the key table but no visit.
void PlayerProgressData::ForEachChild(const ChildVisitor& visit) const {
    visit(_seasons);
    visit(_epics);
    visit(_leaderboards);
}

} // namespace Quill::FW2
