/*
 * Lists the stored fields of the seasonal event's records, gives new records their starting
 * contents, and repairs records after reading. Each `Describe` pairs members with the names they
 * are stored under. The constructors and the `OnPostDeserialize` hooks work towards the same state
 * from two sides: the first for a record made in the game, the second for one whose data lacked a
 * list or held too short a one. A quest dictionary holds quest values, and each of those holds a
 * list of conditions.
 */
#include "FW2/Legacy/SeasonalEventQuestsSaveData.h"

namespace Quill::FW2::Legacy {

void QuestConditionFormatSaveData::Describe(RecordBuilder<QuestConditionFormatSaveData>& type) {
    type.Name("QuestConditionFormat")
        .Field<&QuestConditionFormatSaveData::_loc>("_loc")
        .Field<&QuestConditionFormatSaveData::_tvID>("_tvID")
        .Field<&QuestConditionFormatSaveData::_pInt>("_pInt")
        .Field<&QuestConditionFormatSaveData::_sInt>("_sInt");
}

// Starts with an empty condition list rather than an absent one; the numbers keep their zero
// initialisers from the class.
SeasonalQuestValueSaveData::SeasonalQuestValueSaveData()
    : _cond(NewList<Engine::Ref<QuestConditionFormatSaveData>>()) {}

void SeasonalQuestValueSaveData::Describe(RecordBuilder<SeasonalQuestValueSaveData>& type) {
    type.Name("SQValue")
        .Field<&SeasonalQuestValueSaveData::_app>("_app")
        .Field<&SeasonalQuestValueSaveData::_cond>("_cond")
        .Field<&SeasonalQuestValueSaveData::_status>("_status")
        .Field<&SeasonalQuestValueSaveData::_value>("_value");
}

// The puzzle list begins at its full length, sixteen zeros, so `OnPostDeserialize` would find
// nothing to add to a new record.
SeasonalEventQuestsSaveData::SeasonalEventQuestsSaveData()
    : _sqDict(NewDictionary<std::uint16_t, Engine::Ref<SeasonalQuestValueSaveData>>()),
      _upp(Engine::New<ListOf<std::int32_t>>(std::vector<std::int32_t>(PuzzlePieceCount, 0))) {}

void SeasonalEventQuestsSaveData::Describe(RecordBuilder<SeasonalEventQuestsSaveData>& type) {
    type.Name("SeasonalEventQuests")
        .Field<&SeasonalEventQuestsSaveData::_drt>("_drt")
        .Field<&SeasonalEventQuestsSaveData::_sqDict>("_sqDict")
        .Field<&SeasonalEventQuestsSaveData::_upp>("_upp");
}

// Safe to run more than once, because a list or dictionary that is present is kept with its
// contents.
void SeasonalEventQuestsSaveData::OnPostDeserialize() {
    if (!_sqDict) {
        _sqDict = NewDictionary<std::uint16_t, Engine::Ref<SeasonalQuestValueSaveData>>();
    }
    // This must come before the length check, which dereferences `_upp`.
    if (!_upp) {
        _upp = NewList<std::int32_t>();
    }
    // Only missing places are added: a stored list of 10 keeps its 10 values and gains six zeros,
    // while one of 16 or more is left as it is.
    if (_upp->Count() < PuzzlePieceCount) {
        _upp->Items().resize(PuzzlePieceCount, 0);
    }
}

SeasonalEventBoardSaveData::SeasonalEventBoardSaveData()
    : _stList(NewList<std::optional<std::string>>()),
      _utList(NewList<std::optional<std::string>>()),
      _sbList(NewList<std::int32_t>()),
      _pct(1),
      _tkey(""),
      _prd(NewDictionary<std::int32_t, std::int32_t>()) {}

void SeasonalEventBoardSaveData::Describe(RecordBuilder<SeasonalEventBoardSaveData>& type) {
    type.Name("SeasonalEventBoard")
        .Field<&SeasonalEventBoardSaveData::_stList>("_stList")
        .Field<&SeasonalEventBoardSaveData::_utList>("_utList")
        .Field<&SeasonalEventBoardSaveData::_sbList>("_sbList")
        .Field<&SeasonalEventBoardSaveData::_pct>("_pct")
        .Field<&SeasonalEventBoardSaveData::_plc>("_plc")
        .Field<&SeasonalEventBoardSaveData::_hlc>("_hlc")
        .Field<&SeasonalEventBoardSaveData::_pbs>("_pbs")
        .Field<&SeasonalEventBoardSaveData::_pcr>("_pcr")
        .Field<&SeasonalEventBoardSaveData::_pra>("_pra")
        .Field<&SeasonalEventBoardSaveData::_prt>("_prt")
        .Field<&SeasonalEventBoardSaveData::_pmt>("_pmt")
        .Field<&SeasonalEventBoardSaveData::_tkey>("_tkey")
        .Field<&SeasonalEventBoardSaveData::_prd>("_prd");
}

void SeasonalEventBoardSaveData::OnPostDeserialize() {
    // The loop goes over pointers to the members, so that the assignment replaces the record's own
    // reference and not a copy of it.
    for (ListRef<std::optional<std::string>>* list : {&_stList, &_utList}) {
        if (!*list) {
            *list = NewList<std::optional<std::string>>();
        }
    }
    if (!_sbList) {
        _sbList = NewList<std::int32_t>();
    }
    // Gives a stored 0 the constructor's starting value of 1. Other values, negative ones
    // included, pass unchanged.
    if (_pct == 0) {
        _pct = 1;
    }
}

} // namespace Quill::FW2::Legacy
