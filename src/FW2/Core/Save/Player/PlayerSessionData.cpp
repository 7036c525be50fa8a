/*
 * Tracks login times and the last place visited. The last login is stamped anew on each write and
 * after each read, so it never keeps the loaded value. Presets can replace either login stamp
 * through text overrides, which are applied after loading.
 */
#include "FW2/Core/Save/Player/PlayerSessionData.h"

#include "FW2/Core/Save/Format/KeyTable.h"
#include "Trellis/Utilities/DateTimeExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerSessionData, BaseVersionedMessagePackMap);

void PlayerSessionData::Describe(TypeBuilder<PlayerSessionData>& type) {
    KeyTable(type)
        .Row<&PlayerSessionData::_firstLoginUTC>("first_login_ts")
        .Row<&PlayerSessionData::_lastLoginUTC>("last_login_ts")
        .Row<&PlayerSessionData::_lastVisitedSeason>("last_season")
        .Row<&PlayerSessionData::_lastVisitedChapter>("last_chapter")
        .Row<&PlayerSessionData::_countedLoginUTC>("counted_login_ts");
    // Declared as plain fields outside the key table, with ApplyOverrides hooked in to turn their
    // text into stamps once loaded.
    type.Field<&PlayerSessionData::_firstLoginOverride>("firstLoginOverride")
        .Field<&PlayerSessionData::_lastLoginOverride>("lastLoginOverride")
        .AfterLoad<&PlayerSessionData::ApplyOverrides>();
}

std::string PlayerSessionData::FirstLoginUTCString() const {
    return DateTimeExtensions::ToStringInvariantUTC(_firstLoginUTC);
}

void PlayerSessionData::SetFirstLoginUTCString(std::string_view text) {
    _firstLoginUTC = DateTimeExtensions::ToDateTimeInvariantUTC(text);
}

std::string PlayerSessionData::LastLoginUTCString() const {
    return DateTimeExtensions::ToStringInvariantUTC(_lastLoginUTC);
}

void PlayerSessionData::SetLastLoginUTCString(std::string_view text) {
    _lastLoginUTC = DateTimeExtensions::ToDateTimeInvariantUTC(text);
}

void PlayerSessionData::OnFirstLoginOverrideChanged() {
    // An empty override means none was given, and the current stamp stays.
    if (!_firstLoginOverride.empty()) {
        SetFirstLoginUTCString(_firstLoginOverride);
    }
}

void PlayerSessionData::OnLastLoginOverrideChanged() {
    if (!_lastLoginOverride.empty()) {
        SetLastLoginUTCString(_lastLoginOverride);
    }
}

void PlayerSessionData::OnBeforeSerialize() {
    // Must come before the base call, so that the stamp is fresh when the fields are written.
    ResetLastLogin();
    BaseVersionedMessagePackMap::OnBeforeSerialize();
}

void PlayerSessionData::OnAfterDeserialize() {
    BaseVersionedMessagePackMap::OnAfterDeserialize();
    // Replaces what was just read: a save written at 10:00 and loaded at 12:00 reports 12:00. Code
    // that needs the earlier time cannot get it from LastLoginUTC.
    ResetLastLogin();
    // Resetting the stamp does not set the flag itself, so it is set here; every loaded session
    // thus starts out dirty.
    SetDirty(true);
}

void PlayerSessionData::ApplyOverrides() {
    OnFirstLoginOverrideChanged();
    OnLastLoginOverrideChanged();
}

} // namespace Quill::FW2
