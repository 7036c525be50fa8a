/*
 * Keeps the dates and lists of market skin and promotion records usable, both in new records and
 * after reading. Dates are stored as optional text and pass through DateText on each read or
 * write, so callers deal in DateTime values only. Constructors write a current date, and the
 * OnPostDeserialize methods replace unreadable dates and absent lists. A promotion set also passes
 * that repair on to its items. Both promotion records share the helpers in the unnamed namespace.
 */
#include "FW2/Legacy/MarketSkinSaveData.h"

#include "FW2/Legacy/DateTimeHelper.h"

namespace Quill::FW2::Legacy {
namespace {

// Takes the handle by reference because it may replace it, which is why the PurchaseDates methods
// are not const.
std::vector<Engine::DateTime> ReadPurchaseDates(ListRef<std::optional<std::string>>& dates) {
    std::vector<Engine::DateTime> times;
    if (!dates || dates->Items().empty()) {
        dates = NewList<std::optional<std::string>>();
        return times;
    }
    // Converts one for one and in order, so the time at index 2 belongs to the stored text at
    // index 2.
    for (const std::optional<std::string>& text : dates->Items()) {
        times.push_back(DateText::Read(text));
    }
    return times;
}

/// Promotion dates start as the local time written as it is, and an unreadable one is repaired through its property.
/// A stream that left the list out reads as one of no purchases.
void RepairPurchaseDates(ListRef<std::optional<std::string>>& dates) {
    // Acts on a null list only; one that is present but empty stays the same object, whereas
    // ReadPurchaseDates would replace it.
    if (!dates) {
        dates = NewList<std::optional<std::string>>();
    }
}

void RepairShownDate(std::optional<std::string>& text) {
    if (!DateText::IsReadable(text)) {
        // The clock is read once so that both writes below carry the same moment.
        const Engine::DateTime now = Engine::DateTime::Now();
        DateText::WriteDirectly(text, now);
        DateText::Write(text, now);
    }
}

} // namespace

MarketSkinSaveData::MarketSkinSaveData() : _mk(""), _sk("") {
    DateText::StartFreshDailyDate(_lud);
}

void MarketSkinSaveData::Describe(RecordBuilder<MarketSkinSaveData>& type) {
    type.Name("FW2MarketSkinData")
        .Field<&MarketSkinSaveData::_st>("_st")
        .Field<&MarketSkinSaveData::_mk>("_mk")
        .Field<&MarketSkinSaveData::_sk>("_sk")
        .Field<&MarketSkinSaveData::_vi>("_vi")
        .Field<&MarketSkinSaveData::_is>("_is")
        .Field<&MarketSkinSaveData::_ai>("_ai")
        .Field<&MarketSkinSaveData::_iu>("_iu")
        .Field<&MarketSkinSaveData::_lud>("_lud");
}

// Only the date is repaired. _mk and _sk can still be without a value after reading, although the
// default constructor gives them one.
void MarketSkinSaveData::OnPostDeserialize() {
    if (!DateText::IsReadable(_lud)) {
        DateText::StartFreshDailyDate(_lud);
    }
}

Engine::DateTime MarketSkinSaveData::LastUpdateDate() const {
    return DateText::Read(_lud);
}

void MarketSkinSaveData::SetLastUpdateDate(Engine::DateTime local) {
    DateText::Write(_lud, local);
}

// Stores the boundary worked out from the given time, not the time itself, so LastUpdateDate need
// not return what was passed in here.
void MarketSkinSaveData::RefreshUpdateTime(Engine::DateTime time) {
    SetLastUpdateDate(DateText::DailyBoundary(time));
}

PromoItemSaveData::PromoItemSaveData() : _pID(""), _pd(NewList<std::optional<std::string>>()) {
    DateText::WriteDirectly(_lsd, Engine::DateTime::Now());
}

void PromoItemSaveData::Describe(RecordBuilder<PromoItemSaveData>& type) {
    type.Name("FWPromoItemData")
        .Field<&PromoItemSaveData::_pID>("_pID")
        .Field<&PromoItemSaveData::_lsd>("_lsd")
        .Field<&PromoItemSaveData::_pd>("_pd");
}

// A list that exists and a date that is readable are left alone, so running this again on a
// repaired item changes nothing. PromoSetSaveData relies on that when it calls this for its items.
void PromoItemSaveData::OnPostDeserialize() {
    RepairPurchaseDates(_pd);
    RepairShownDate(_lsd);
}

Engine::DateTime PromoItemSaveData::LastShownDate() const {
    return DateText::Read(_lsd);
}

void PromoItemSaveData::SetLastShownDate(Engine::DateTime local) {
    DateText::Write(_lsd, local);
}

std::vector<Engine::DateTime> PromoItemSaveData::PurchaseDates() {
    return ReadPurchaseDates(_pd);
}

PromoSetSaveData::PromoSetSaveData()
    : _sID(""), _itms(NewList<Engine::Ref<PromoItemSaveData>>()), _pd(NewList<std::optional<std::string>>()) {
    // One clock reading serves both dates, so a new set has the same first and last shown date.
    const Engine::DateTime now = Engine::DateTime::Now();
    DateText::WriteDirectly(_lsd, now);
    DateText::WriteDirectly(_fsd, now);
}

void PromoSetSaveData::Describe(RecordBuilder<PromoSetSaveData>& type) {
    type.Name("FW2PromoSetData")
        .Field<&PromoSetSaveData::_sID>("_sID")
        .Field<&PromoSetSaveData::_hS>("_hS")
        .Field<&PromoSetSaveData::_lsd>("_lsd")
        .Field<&PromoSetSaveData::_itms>("_itms")
        .Field<&PromoSetSaveData::_fsd>("_fsd")
        .Field<&PromoSetSaveData::_lsii>("_lsii")
        .Field<&PromoSetSaveData::_pd>("_pd");
}

void PromoSetSaveData::OnPostDeserialize() {
    // Has to come before the loop, which dereferences the list.
    if (!_itms) {
        _itms = NewList<Engine::Ref<PromoItemSaveData>>();
    }
    for (const Engine::Ref<PromoItemSaveData>& item : _itms->Items()) {
        item->OnPostDeserialize();
    }
    RepairPurchaseDates(_pd);
    RepairShownDate(_lsd);
    RepairShownDate(_fsd);
}

// A list that holds items is returned as it is. The result refers to the member itself, so a later
// SetItems shows through a reference kept by the caller.
const ListRef<Engine::Ref<PromoItemSaveData>>& PromoSetSaveData::Items() {
    if (!_itms || _itms->Items().empty()) {
        _itms = NewList<Engine::Ref<PromoItemSaveData>>();
    }
    return _itms;
}

Engine::DateTime PromoSetSaveData::LastShownDate() const {
    return DateText::Read(_lsd);
}

void PromoSetSaveData::SetLastShownDate(Engine::DateTime local) {
    DateText::Write(_lsd, local);
}

Engine::DateTime PromoSetSaveData::FirstShownDate() const {
    return DateText::Read(_fsd);
}

void PromoSetSaveData::SetFirstShownDate(Engine::DateTime local) {
    DateText::Write(_fsd, local);
}

std::vector<Engine::DateTime> PromoSetSaveData::PurchaseDates() {
    return ReadPurchaseDates(_pd);
}

} // namespace Quill::FW2::Legacy
