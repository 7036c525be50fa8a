/*
 * Sets up, repairs and updates one player's stored profile. The default constructor gives a new
 * record its starting values, Describe registers the fields with the record system, and
 * OnPostDeserialize fills in what a loaded record lacks. The other methods depend on that, since
 * they dereference the lists without a check. Dates are kept as text and go through DateText both
 * when they are started and when they are repaired. Two lists of versions, indexed by venue, are
 * derived from single values when they are absent. A country code found in the device's settings
 * is moved into the record and deleted there.
 */
#include "FW2/Legacy/PlayerInfoSaveData.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/IO/Settings.h"

#include <algorithm>

namespace Quill::FW2::Legacy {
namespace {

constexpr std::string_view IndexMessage = "Index must be greater than or equal to 0";

/// A date text starts, and is repaired, as the value formatted as it is and then set through its property.
void StartDate(std::optional<std::string>& text, Engine::DateTime value) {
    DateText::WriteDirectly(text, value);
    DateText::Write(text, value);
}

// A readable text stays exactly as loaded. The value is a fallback for text that DateText cannot
// read, not a limit on the dates that are accepted.
void RepairDate(std::optional<std::string>& text, Engine::DateTime value) {
    if (!DateText::IsReadable(text)) {
        StartDate(text, value);
    }
}

} // namespace

// The ones given to _pua and _icon here differ from the zeros in the class definition, which apply
// when the record is built with ZeroedTag instead.
PlayerInfoSaveData::PlayerInfoSaveData()
    : _pua(1),
      _sal(NewList<std::uint16_t>()),
      _pal(NewList<std::uint16_t>()),
      _icon(1),
      _qbv(NewList<Engine::Ref<BoostVisualSaveData>>()) {
    StartDate(_lot, Engine::DateTime::Now());
    StartDate(_lpd, Engine::DateTime::Now());
    _wif = Engine::New<WorkersInfoSaveData>();
    _prq = NewList<std::optional<std::string>>();
    _lvr = "";
    _cmsv = -1;
    _cmv = -1;
    _crq = NewList<Engine::Ref<ChestRewardQueueItemSaveData>>();
    _peg = NewList<std::uint16_t>();
    _afor = NewList<std::uint16_t>();
    _aa = NewList<std::uint16_t>();
    _pai = Engine::New<PatronAbilityInfoSaveData>();
    _csvv = VersionsFromSingle(-1);
    _cmvv = VersionsFromSingle(-1);
    // A start at the latest date and an end at the earliest describe an empty span, so no moment
    // lies inside the event until real dates are set.
    StartDate(_esd, Engine::DateTime::MaxValue());
    StartDate(_eed, Engine::DateTime::MinValue());
    // A new record counts from 5, while ResetLevelPlayCount goes back to 0, so a fresh count and a
    // reset one are different states.
    _lPc = 5;
    StartDate(_los, Engine::DateTime::MinValue());
    _wai = Engine::New<WorkerAbilityInfoSaveData>();
    _pcc = -1;
    _rcd = NewList<std::optional<std::string>>();
    StartDate(_psd, Engine::DateTime::MaxValue());
    StartDate(_pmd, Engine::DateTime::MaxValue());
    StartDate(_ped, Engine::DateTime::MinValue());
    StartDate(_pld, Engine::DateTime::MinValue());
    _etv = "";
    _nrs = NewList<bool>();
    StartDate(_elsd, Engine::DateTime::MaxValue());
    StartDate(_eled, Engine::DateTime::MinValue());
    _eltv = "";
}

// The quoted names identify the fields in stored data. When a member is renamed, its string has to
// stay as it is for existing saves to load, and the same goes for the type name, which already
// differs from the class name.
void PlayerInfoSaveData::Describe(RecordBuilder<PlayerInfoSaveData>& type) {
    type.Name("FW2PlayerInfo")
        .Field<&PlayerInfoSaveData::_wif>("_wif")
        .Field<&PlayerInfoSaveData::_iaw>("_iaw")
        .Field<&PlayerInfoSaveData::_peg>("_peg")
        .Field<&PlayerInfoSaveData::_prq>("_prq")
        .Field<&PlayerInfoSaveData::_crq>("_crq")
        .Field<&PlayerInfoSaveData::_afor>("_afor")
        .Field<&PlayerInfoSaveData::_atc>("_atc")
        .Field<&PlayerInfoSaveData::_exp>("_exp")
        .Field<&PlayerInfoSaveData::_pua>("_pua")
        .Field<&PlayerInfoSaveData::_sal>("_sal")
        .Field<&PlayerInfoSaveData::_pal>("_pal")
        .Field<&PlayerInfoSaveData::_pName>("_pName")
        .Field<&PlayerInfoSaveData::_pAge>("_pAge")
        .Field<&PlayerInfoSaveData::_pai>("_pai")
        .Field<&PlayerInfoSaveData::_icon>("_icon")
        .Field<&PlayerInfoSaveData::_qbv>("_qbv")
        .Field<&PlayerInfoSaveData::_tPl>("_tPl")
        .Field<&PlayerInfoSaveData::_iTP>("_iTP")
        .Field<&PlayerInfoSaveData::_lPc>("_lPc")
        .Field<&PlayerInfoSaveData::_promoToShow>("_promoToShow")
        .Field<&PlayerInfoSaveData::_los>("_los")
        .Field<&PlayerInfoSaveData::_lot>("_lot")
        .Field<&PlayerInfoSaveData::_lpd>("_lpd")
        .Field<&PlayerInfoSaveData::_lom>("_lom")
        .Field<&PlayerInfoSaveData::_ome>("_ome")
        .Field<&PlayerInfoSaveData::_lvr>("_lvr")
        .Field<&PlayerInfoSaveData::_lrc>("_lrc")
        .Field<&PlayerInfoSaveData::_luc>("_luc")
        .Field<&PlayerInfoSaveData::_cmsv>("_cmsv")
        .Field<&PlayerInfoSaveData::_cmv>("_cmv")
        .Field<&PlayerInfoSaveData::_csvv>("_csvv")
        .Field<&PlayerInfoSaveData::_cmvv>("_cmvv")
        .Field<&PlayerInfoSaveData::_aa>("_aa")
        .Field<&PlayerInfoSaveData::_isn>("_isn")
        .Field<&PlayerInfoSaveData::_esd>("_esd")
        .Field<&PlayerInfoSaveData::_eed>("_eed")
        .Field<&PlayerInfoSaveData::_pss>("_pss")
        .Field<&PlayerInfoSaveData::_wai>("_wai")
        .Field<&PlayerInfoSaveData::_pcc>("_pcc")
        .Field<&PlayerInfoSaveData::_ode>("_ode")
        .Field<&PlayerInfoSaveData::_rcd>("_rcd")
        .Field<&PlayerInfoSaveData::_iuf>("_iuf")
        .Field<&PlayerInfoSaveData::_psd>("_psd")
        .Field<&PlayerInfoSaveData::_pmd>("_pmd")
        .Field<&PlayerInfoSaveData::_ped>("_ped")
        .Field<&PlayerInfoSaveData::_pld>("_pld")
        .Field<&PlayerInfoSaveData::_etv>("_etv")
        .Field<&PlayerInfoSaveData::_nrs>("_nrs")
        .Field<&PlayerInfoSaveData::_elsd>("_elsd")
        .Field<&PlayerInfoSaveData::_eled>("_eled")
        .Field<&PlayerInfoSaveData::_eltv>("_eltv");
}

// Makes a loaded record usable by the rest of the class. Values that are present are kept, so
// running it again does not reset lists or readable dates.
void PlayerInfoSaveData::OnPostDeserialize() {
    CreateWhenAbsent(_pal);
    CreateWhenAbsent(_sal);
    CreateWhenAbsent(_qbv);
    RepairDate(_lot, Engine::DateTime::Now());
    RepairDate(_lpd, Engine::DateTime::Now());
    // The child has to exist before its own repair is called on the next line. The same pairing is
    // used for _pai and _wai below.
    CreateWhenAbsent(_wif);
    _wif->OnPostDeserialize();
    CreateWhenAbsent(_prq);
    CreateWhenAbsent(_crq);
    CreateWhenAbsent(_peg);
    CreateWhenAbsent(_afor);
    CreateWhenAbsent(_aa);
    CreateWhenAbsent(_pai);
    _pai->OnPostDeserialize();
    // A loaded list wins over the single value, even when it is shorter than VenueCount;
    // VersionFor answers -1 for the venues it lacks.
    if (!_csvv) {
        _csvv = VersionsFromSingle(_cmsv);
    }
    if (!_cmvv) {
        _cmvv = VersionsFromSingle(_cmv);
    }
    RepairDate(_esd, Engine::DateTime::MaxValue());
    RepairDate(_eed, Engine::DateTime::MinValue());
    RepairDate(_los, Engine::DateTime::MinValue());
    CreateWhenAbsent(_wai);
    _wai->OnPostDeserialize();
    // A code still waiting in the settings replaces the one just loaded from the save.
    CheckPlayerCountryCode();
    CreateWhenAbsent(_rcd);
    RepairDate(_psd, Engine::DateTime::MaxValue());
    // Starts at the latest date but is repaired to the earliest, as the previous version did.
    RepairDate(_pmd, Engine::DateTime::MinValue());
    RepairDate(_ped, Engine::DateTime::MinValue());
    RepairDate(_pld, Engine::DateTime::MinValue());
    RepairDate(_elsd, Engine::DateTime::MaxValue());
    RepairDate(_eled, Engine::DateTime::MinValue());
    CreateWhenAbsent(_nrs);
}

// Copies one version to the venues except the last. Were VenueCount 4, a version of 7 would give
// 7, 7, 7, -1. VenueCount must be at least 1, because back() needs an element.
ListRef<std::int32_t> PlayerInfoSaveData::VersionsFromSingle(std::int32_t version) {
    // The last venue came after the single version was split per venue.
    std::vector<std::int32_t> versions(VenueCount, version);
    versions.back() = -1;
    return Engine::New<ListOf<std::int32_t>>(std::move(versions));
}

// The clamp has to come before the cast: 70000 becomes 65535 and -5 becomes 0, whereas a bare cast
// would wrap 70000 round to 4464.
void PlayerInfoSaveData::SetInAppWeight(std::int32_t value) {
    _iaw = static_cast<std::uint16_t>(std::clamp(value, 0, 65535));
}

// The value is unsigned, so an upper bound is enough.
void PlayerInfoSaveData::SetTotalExperience(std::uint64_t value) {
    _exp = std::min(value, Constants::MAX_PLAYER_EXPERIENCE);
}

// The list holds avatar numbers with the marker taken off, and this puts it back: with a marker of
// 200, a stored 3 comes out as 203. The sum is made in int, so it cannot wrap at 16 bits. The set
// sorts the numbers and drops duplicates.
std::set<std::int32_t> PlayerInfoSaveData::SpecialAvatarSet() const {
    std::set<std::int32_t> avatars;
    for (const std::uint16_t stored : _sal->Items()) {
        avatars.insert(stored + Constants::AVATAR_SPECIAL_MARKER);
    }
    return avatars;
}

// Works like SpecialAvatarSet but with the patrons' marker, so with a marker of 500 a stored 7
// comes out as 507.
std::set<std::int32_t> PlayerInfoSaveData::PatronAvatarSet() const {
    std::set<std::int32_t> avatars;
    for (const std::uint16_t stored : _pal->Items()) {
        avatars.insert(stored + Constants::AVATAR_PATRON_MARKER);
    }
    return avatars;
}

// Expects the number with its marker already removed and within 0 to 65535. The search uses the
// narrowed value, which is the form the list holds, so an avatar earned twice is stored once and
// the order of earning is kept.
void PlayerInfoSaveData::Earn(ListOf<std::uint16_t>& avatars, std::int32_t stored) {
    const auto value = static_cast<std::uint16_t>(stored);
    if (std::find(avatars.Items().begin(), avatars.Items().end(), value) == avatars.Items().end()) {
        avatars.Items().push_back(value);
    }
}

// A key that is already waiting is not queued twice. After ClearPatronQueue the same key can be
// added again.
void PlayerInfoSaveData::AddPatronReward(const std::string& patronSaveKey) {
    if (std::find(_prq->Items().begin(), _prq->Items().end(), patronSaveKey) == _prq->Items().end()) {
        _prq->Items().push_back(patronSaveKey);
    }
}

// Unlike patron rewards, equal entries are not merged, so the same id and type can be queued
// several times.
void PlayerInfoSaveData::AddQueuedBoostVisual(std::uint16_t id, CollectorType type) {
    _qbv->Items().push_back(Engine::New<BoostVisualSaveData>(id, type));
}

// Fractions of a second count: a duration of 1500 milliseconds adds 1.5.
void PlayerInfoSaveData::AddTimePlayed(Engine::TimeSpan duration) {
    _tPl += static_cast<float>(duration.TotalSeconds());
}

void PlayerInfoSaveData::AddInterstitialTimePlayed(Engine::TimeSpan duration) {
    _iTP += static_cast<float>(duration.TotalSeconds());
}

// Goes through SaturatingSum because plain signed addition is undefined when it overflows.
void PlayerInfoSaveData::AddLevelPlayCount(std::int32_t count) {
    _lPc = SaturatingSum(_lPc, count);
}

// Reading does not grow the list. With the versions 7, 7, -1, venue 1 gives 7 and venue 5 gives
// -1, while a negative venue throws.
std::int32_t PlayerInfoSaveData::VersionFor(const ListRef<std::int32_t>& versions, std::int32_t venue) {
    if (venue < 0) {
        throw Engine::OutOfRangeError("A venue is never negative.");
    }
    return venue < versions->Count() ? versions->Items()[static_cast<std::size_t>(venue)] : -1;
}

void PlayerInfoSaveData::SetVersionFor(ListOf<std::int32_t>& versions, std::int32_t venue, std::int32_t version) {
    if (venue < 0) {
        throw Engine::OutOfRangeError("A venue is never negative.");
    }
    // Skipped venues are filled with -1, the answer VersionFor gave for them before. Setting venue
    // 5 in a list of three resizes it to six and leaves venues 3 and 4 at -1.
    if (venue >= versions.Count()) {
        versions.Items().resize(static_cast<std::size_t>(venue) + 1, -1);
    }
    versions.Items()[static_cast<std::size_t>(venue)] = version;
}

std::int32_t PlayerInfoSaveData::GetCurrentMonthlySeasonVersionForVenue(std::int32_t venue) const {
    return VersionFor(_csvv, venue);
}

void PlayerInfoSaveData::SetCurrentMonthlySeasonalVersionForVenue(std::int32_t venue, std::int32_t version) {
    SetVersionFor(*_csvv, venue, version);
}

std::int32_t PlayerInfoSaveData::GetCurrentMysteryVersionForVenue(std::int32_t venue) const {
    return VersionFor(_cmvv, venue);
}

void PlayerInfoSaveData::SetCurrentMysteryVersionForVenue(std::int32_t venue, std::int32_t version) {
    SetVersionFor(*_cmvv, venue, version);
}

bool PlayerInfoSaveData::GetNewsStatus(std::int32_t index) {
    // The getter throws OutOfRangeError itself, while the setter hands its check to
    // Assertion::Assert.
    if (index < 0) {
        throw Engine::OutOfRangeError(std::string(IndexMessage));
    }
    // Growing first keeps the access below in range: index 4 on an empty list makes five false
    // entries and returns false. This is why the getter is not const.
    ValidateNewsStatus(index + 1);
    return _nrs->Items()[static_cast<std::size_t>(index)];
}

void PlayerInfoSaveData::SetNewsStatus(std::int32_t index, bool status) {
    Assertion::Assert(index >= 0, IndexMessage);
    ValidateNewsStatus(index + 1);
    _nrs->Items()[static_cast<std::size_t>(index)] = status;
}

// Takes a length, not an index, so callers pass index + 1. It grows the list but does not shrink
// it, and a length of 0 changes nothing.
void PlayerInfoSaveData::ValidateNewsStatus(std::int32_t length) {
    Assertion::Assert(length >= 0, IndexMessage);
    if (_nrs->Count() < length) {
        _nrs->Items().resize(static_cast<std::size_t>(length), false);
    }
}

std::int32_t PlayerInfoSaveData::PlayerCountryCode() {
    CheckPlayerCountryCode();
    return _pcc;
}

bool PlayerInfoSaveData::PlayerHasCountryCode() {
    CheckPlayerCountryCode();
    // Zero counts as a code. The -1 set by the constructor means there is none.
    return _pcc >= 0;
}

// Moves the code at most once per stored key: after the key is deleted, later calls return early
// and _pcc stays as it is.
void PlayerInfoSaveData::CheckPlayerCountryCode() {
    Engine::Settings& settings = Engine::Global<Engine::Settings>();
    if (!settings.HasKey(Constants::PLAYERPREFS_PLAYER_COUNTRY_CODE)) {
        return;
    }
    // The value must be read before the key is deleted. The current code is passed as the
    // fallback.
    _pcc = settings.GetInt(Constants::PLAYERPREFS_PLAYER_COUNTRY_CODE, _pcc);
    settings.DeleteKey(Constants::PLAYERPREFS_PLAYER_COUNTRY_CODE);
    // Writes the deletion out at once, so that an old code does not come back at the next start
    // and replace a newer one.
    settings.Flush();
}

} // namespace Quill::FW2::Legacy
