/*
 * Lists the stored fields of the snapshot records and builds the two that need more than their
 * class initialisers. `SnapshotSaveData` is the root, which refers to separate records for the
 * player, a venue, a venue's level map and the resources. The experience figures are a plain
 * struct nested by value in the player and venue records.
 */
#include "FW2/Legacy/SnapshotSaveData.h"

namespace Quill::FW2::Legacy {

void LevelExpInfoSaveData::Describe(RecordBuilder<LevelExpInfoSaveData>& type) {
    type.Name("LevelExpInfo")
        .Field<&LevelExpInfoSaveData::_currentLevel>("_currentLevel")
        .Field<&LevelExpInfoSaveData::_currentLevelRequirement>("_currentLevelRequirement")
        .Field<&LevelExpInfoSaveData::_nextLevelRequirement>("_nextLevelRequirement")
        .Field<&LevelExpInfoSaveData::_currentExperience>("_currentExperience");
}

void SnapshotPlayerInfoSaveData::Describe(RecordBuilder<SnapshotPlayerInfoSaveData>& type) {
    type.Name("FW2SnapshotPlayerInfo").Field<&SnapshotPlayerInfoSaveData::_lpe>("_lpe");
}

void SnapshotVenueInfoSaveData::Describe(RecordBuilder<SnapshotVenueInfoSaveData>& type) {
    // The stored name has to match the member's own spelling here, without the underscore that the
    // other fields have.
    type.Name("FW2SnapshotVenueInfo")
        .Field<&SnapshotVenueInfoSaveData::lve>("lve")
        .Field<&SnapshotVenueInfoSaveData::_vID>("_vID");
}

// The dictionary starts out empty but present, so a new map has no levels and `LevelForKey` gives
// 0 for every key.
SnapshotVenueMapInfoSaveData::SnapshotVenueMapInfoSaveData(std::uint16_t venueID)
    : _vID(venueID), _levelDict(NewDictionary<std::string, std::uint16_t>()) {}

void SnapshotVenueMapInfoSaveData::Describe(RecordBuilder<SnapshotVenueMapInfoSaveData>& type) {
    type.Name("FW2SnapshotVenueMapInfo")
        .Field<&SnapshotVenueMapInfoSaveData::_vID>("_vID")
        .Field<&SnapshotVenueMapInfoSaveData::_levelDict>("_levelDict");
}

std::uint16_t SnapshotVenueMapInfoSaveData::LevelForKey(const std::string& key) const {
    // Covers an absent dictionary as well as a missing key. A stored level of 0 gives the same
    // answer, so only `ContainsKey` can tell the cases apart.
    return _levelDict ? _levelDict->Items().GetOrDefault(key, 0) : 0;
}

// Takes the counts by name because seven integers in a row would be easy to swap. `gems` goes to
// `_lvp`, which `Premium()` reads back.
SnapshotResourcesInfoSaveData::SnapshotResourcesInfoSaveData(const Counts& counts)
    : _lvc(counts.coins),
      _lvp(counts.gems),
      _lvm(counts.mana),
      _lvtickets(counts.tickets),
      _lvcollect(counts.collectibles),
      _lvpm(counts.prestigeMedals),
      _lvatokens(counts.adventureToken) {}

void SnapshotResourcesInfoSaveData::Describe(RecordBuilder<SnapshotResourcesInfoSaveData>& type) {
    type.Name("FW2SnapshotResourcesInfo")
        .Field<&SnapshotResourcesInfoSaveData::_lvc>("_lvc")
        .Field<&SnapshotResourcesInfoSaveData::_lvp>("_lvp")
        .Field<&SnapshotResourcesInfoSaveData::_lvm>("_lvm")
        .Field<&SnapshotResourcesInfoSaveData::_lvtickets>("_lvtickets")
        .Field<&SnapshotResourcesInfoSaveData::_lvcollect>("_lvcollect")
        .Field<&SnapshotResourcesInfoSaveData::_lvpm>("_lvpm")
        .Field<&SnapshotResourcesInfoSaveData::_lvatokens>("_lvatokens");
}

void SnapshotSaveData::Describe(RecordBuilder<SnapshotSaveData>& type) {
    type.Name("FW2Snapshot")
        .Field<&SnapshotSaveData::_lpi>("_lpi")
        .Field<&SnapshotSaveData::_lvi>("_lvi")
        .Field<&SnapshotSaveData::_lvl>("_lvl")
        .Field<&SnapshotSaveData::_lri>("_lri");
}

} // namespace Quill::FW2::Legacy
