/*
 * Builds, describes and repairs the market's daily deals and its daily bundle. A new record starts
 * with a date old enough that a daily boundary has passed since, and a loaded one gets the same
 * start when its date cannot be read. The date setters need a readable old text, so
 * OnPostDeserialize must run on a loaded record before they do.
 */
#include "FW2/Legacy/DailyDealSetSaveData.h"

#include "FW2/Legacy/DateTimeHelper.h"

namespace Quill::FW2::Legacy {

void DailyDealSaveData::Describe(RecordBuilder<DailyDealSaveData>& type) {
    type.Name("FW2DailyDealData")
        .Field<&DailyDealSaveData::_ct>("_ct")
        .Field<&DailyDealSaveData::_dct>("_dct")
        .Field<&DailyDealSaveData::_ra>("_ra")
        .Field<&DailyDealSaveData::_cv>("_cv")
        .Field<&DailyDealSaveData::_pk>("_pk")
        .Field<&DailyDealSaveData::_ic>("_ic");
}

DailyDealSetSaveData::DailyDealSetSaveData() : _ddl(NewList<Engine::Ref<DailyDealSaveData>>()) {
    DateText::StartFreshDailyDate(_ldud);
}

void DailyDealSetSaveData::Describe(RecordBuilder<DailyDealSetSaveData>& type) {
    type.Name("FW2DailyDealSet")
        .Field<&DailyDealSetSaveData::_ddl>("_ddl")
        .Field<&DailyDealSetSaveData::_ldud>("_ldud");
}

// The list is made before the loop, which walks it without a further check. A new list is empty,
// and a readable date is left as it was.
void DailyDealSetSaveData::OnPostDeserialize() {
    if (!_ddl) {
        _ddl = NewList<Engine::Ref<DailyDealSaveData>>();
    }
    for (const Engine::Ref<DailyDealSaveData>& deal : _ddl->Items()) {
        deal->OnPostDeserialize();
    }
    if (!DateText::IsReadable(_ldud)) {
        DateText::StartFreshDailyDate(_ldud);
    }
}

Engine::DateTime DailyDealSetSaveData::LastDailyUpdateDate() const {
    return DateText::Read(_ldud);
}

void DailyDealSetSaveData::SetLastDailyUpdateDate(Engine::DateTime local) {
    DateText::Write(_ldud, local);
}

// Stores the daily boundary at or before the time, not the time itself: Tuesday 03:00 is kept as
// Monday 04:00.
void DailyDealSetSaveData::RefreshDailyUpdateTime(Engine::DateTime time) {
    SetLastDailyUpdateDate(DateText::DailyBoundary(time));
}

DailyBundleSaveData::DailyBundleSaveData() : _dbpi("") {
    DateText::StartFreshDailyDate(_lcd);
}

void DailyBundleSaveData::Describe(RecordBuilder<DailyBundleSaveData>& type) {
    type.Name("FW2DailyBundleData")
        .Field<&DailyBundleSaveData::_dbc>("_dbc")
        .Field<&DailyBundleSaveData::_dbpi>("_dbpi")
        .Field<&DailyBundleSaveData::_lcd>("_lcd");
}

// An absent product id stays absent; only the date is repaired.
void DailyBundleSaveData::OnPostDeserialize() {
    if (!DateText::IsReadable(_lcd)) {
        DateText::StartFreshDailyDate(_lcd);
    }
}

Engine::DateTime DailyBundleSaveData::LastClaimDate() const {
    return DateText::Read(_lcd);
}

void DailyBundleSaveData::SetLastClaimDate(Engine::DateTime local) {
    DateText::Write(_lcd, local);
}

void DailyBundleSaveData::RefreshClaimDate(Engine::DateTime time) {
    SetLastClaimDate(DateText::DailyBoundary(time));
}

} // namespace Quill::FW2::Legacy
