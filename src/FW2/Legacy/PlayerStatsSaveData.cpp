/*
 * Ties the fields of the statistics records to the names they are stored under, and repairs those
 * records once they have been read. Each repair first creates the lists and child records that
 * stored data left absent, then passes on to the children or converts an older form. Lookups by
 * venue index go through one shared helper, which lengthens the list on demand. They dereference
 * that list, so on a record made zeroed they need the repair to have run first.
 */
#include "FW2/Legacy/PlayerStatsSaveData.h"

namespace Quill::FW2::Legacy {
// The strings are the names in stored data, so they must stay as they are even if a member is
// renamed.
void OverallStatsSaveData::Describe(RecordBuilder<OverallStatsSaveData>& type) {
    type.Name("OverallStats")
        .Field<&OverallStatsSaveData::_ptH>("_ptH")
        .Field<&OverallStatsSaveData::_chO>("_chO")
        .Field<&OverallStatsSaveData::_tPl>("_tPl");
}

void SeasonalEventStatsSaveData::Describe(RecordBuilder<SeasonalEventStatsSaveData>& type) {
    type.Name("SeasonalEventStats")
        .Field<&SeasonalEventStatsSaveData::_drt>("_drt")
        .Field<&SeasonalEventStatsSaveData::_liDL>("_liDL")
        .Field<&SeasonalEventStatsSaveData::_cl>("_cl")
        .Field<&SeasonalEventStatsSaveData::_smD>("_smD")
        .Field<&SeasonalEventStatsSaveData::_ptH>("_ptH")
        .Field<&SeasonalEventStatsSaveData::_sqDict>("_sqDict")
        .Field<&SeasonalEventStatsSaveData::_upp>("_upp");
}

// The links not set here stay null for a new player, so code that uses them has to allow for that.
PlayerStatsSaveData::PlayerStatsSaveData()
    : _vsl(NewList<Engine::Ref<VenueStatsSaveData>>()),
      _seq(Engine::New<SeasonalEventQuestsSaveData>()),
      _seb(Engine::New<SeasonalEventBoardSaveData>()) {}

void PlayerStatsSaveData::Describe(RecordBuilder<PlayerStatsSaveData>& type) {
    type.Name("FW2Stats")
        .Field<&PlayerStatsSaveData::_vsl>("_vsl")
        .Field<&PlayerStatsSaveData::_bpgs>("_bpgs")
        .Field<&PlayerStatsSaveData::_sesl>("_sesl")
        .Field<&PlayerStatsSaveData::_seq>("_seq")
        .Field<&PlayerStatsSaveData::_seb>("_seb")
        .Field<&PlayerStatsSaveData::_oas>("_oas");
}

// Running this again leaves the dropped data dropped, but calls the children's repairs and the
// second venue's migration once more.
void PlayerStatsSaveData::OnPostDeserialize() {
    CreateWhenAbsent(_vsl);
    std::vector<Engine::Ref<VenueStatsSaveData>>& venues = _vsl->Items();
    for (std::size_t index = 0; index < venues.size(); ++index) {
        venues[index]->OnPostDeserialize();
        // Only the second entry is migrated, after its own repairs; with fewer than two entries
        // nothing is.
        if (index == 1) {
            venues[index]->MigrateData();
        }
    }
    // Empties the list in place, so another owner of the same list sees it empty too; an absent
    // list stays absent.
    if (_bpgs) {
        _bpgs->Items().clear();
    }
    _sesl = nullptr;
    CreateWhenAbsent(_seq);
    _seq->OnPostDeserialize();
    CreateWhenAbsent(_seb);
    _seb->OnPostDeserialize();
}

Engine::Ref<VenueStatsSaveData> PlayerStatsSaveData::VenueStatsForVenueIndex(std::uint16_t venueIndex) {
    return ForVenue(*_vsl, venueIndex);
}

// With one entry stored and index 3 asked for, the loop appends entries marked 1, 2 and 3, and the
// last is returned. An entry that already exists is marked again, whatever venue it held before.
Engine::Ref<VenueStatsSaveData> PlayerStatsSaveData::ForVenue(ListOf<Engine::Ref<VenueStatsSaveData>>& list,
                                                              std::uint16_t venueIndex) {
    std::vector<Engine::Ref<VenueStatsSaveData>>& venues = list.Items();
    while (venueIndex >= venues.size()) {
        auto venue = Engine::New<VenueStatsSaveData>();
        venue->SetCurrentVenue(static_cast<VenueEnum>(venues.size()));
        venues.push_back(venue);
    }
    const Engine::Ref<VenueStatsSaveData>& venue = venues[venueIndex];
    venue->SetCurrentVenue(static_cast<VenueEnum>(venueIndex));
    return venue;
}

PlayerBestStatsSaveData::PlayerBestStatsSaveData() : _bpgs(NewList<Engine::Ref<VenueStatsSaveData>>()) {}

void PlayerBestStatsSaveData::Describe(RecordBuilder<PlayerBestStatsSaveData>& type) {
    type.Name("FW2BestStats").Field<&PlayerBestStatsSaveData::_bpgs>("_bpgs");
}

// Unlike the player statistics, this keeps the stored entries and migrates none of them.
void PlayerBestStatsSaveData::OnPostDeserialize() {
    CreateWhenAbsent(_bpgs);
    for (const Engine::Ref<VenueStatsSaveData>& venue : _bpgs->Items()) {
        venue->OnPostDeserialize();
    }
}

Engine::Ref<VenueStatsSaveData> PlayerBestStatsSaveData::BestPerGameStatsForVenueIndex(std::uint16_t venueIndex) {
    return PlayerStatsSaveData::ForVenue(*_bpgs, venueIndex);
}

// The keyed level info is left null, as a new player has no older form to convert.
DailyStatsSaveData::DailyStatsSaveData()
    : _liDL(NewList<float>()),
      _wu(NewDictionary<std::int32_t, std::uint32_t>()),
      _ph(NewDictionary<Legacy::PatronHappiness, std::uint32_t>()),
      _cl(NewList<std::uint32_t>()),
      _osD(NewDictionary<std::int32_t, std::uint32_t>()),
      _tvD(NewDictionary<std::int32_t, float>()),
      _smD(NewDictionary<std::int32_t, CountByKey>()),
      _ptH(NewDictionary<std::int32_t, std::uint32_t>()) {}

void DailyStatsSaveData::Describe(RecordBuilder<DailyStatsSaveData>& type) {
    type.Name("DailyStats")
        .Field<&DailyStatsSaveData::_drt>("_drt")
        .Field<&DailyStatsSaveData::_liD>("_liD")
        .Field<&DailyStatsSaveData::_liDL>("_liDL")
        .Field<&DailyStatsSaveData::_wu>("_wu")
        .Field<&DailyStatsSaveData::_ph>("_ph")
        .Field<&DailyStatsSaveData::_cl>("_cl")
        .Field<&DailyStatsSaveData::_osD>("_osD")
        .Field<&DailyStatsSaveData::_tvD>("_tvD")
        .Field<&DailyStatsSaveData::_smD>("_smD")
        .Field<&DailyStatsSaveData::_ptH>("_ptH");
}

void DailyStatsSaveData::OnPostDeserialize() {
    CreateWhenAbsent(_liDL);
    // The list wins when it holds anything; the keyed form is used only for an empty one. The list
    // must exist by now, because it is dereferenced here.
    if (_liDL->Items().empty() && _liD) {
        GameStats::MoveKeyedLevelInfo(*_liDL, *_liD);
    }
    CreateWhenAbsent(_wu);
    CreateWhenAbsent(_ph);
    CreateWhenAbsent(_cl);
    CreateWhenAbsent(_tvD);
    CreateWhenAbsent(_osD);
    CreateWhenAbsent(_smD);
    CreateWhenAbsent(_ptH);
}

} // namespace Quill::FW2::Legacy
