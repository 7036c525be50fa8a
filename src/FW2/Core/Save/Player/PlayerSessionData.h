#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "FW2/Core/Save/Bases/BaseVersionedMessagePackMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quill::FW2 {

/// When the player has played, and where last. No setter here makes the save dirty.
class PlayerSessionData final : public BaseVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<PlayerSessionData>& type);

    // Content keys; empty before the first visit.
    std::string LastVisitedSeason() const { return _lastVisitedSeason.value_or(""); }
    void SetLastVisitedSeason(std::string key) { _lastVisitedSeason = std::move(key); }
    std::string LastVisitedChapter() const { return _lastVisitedChapter.value_or(""); }
    void SetLastVisitedChapter(std::string key) { _lastVisitedChapter = std::move(key); }

    DateTime FirstLoginUTC() const { return _firstLoginUTC; }
    void SetFirstLoginUTC(DateTime time) { _firstLoginUTC = time; }
    std::string FirstLoginUTCString() const;
    void SetFirstLoginUTCString(std::string_view text);
    void EraseFirstLogin() { _firstLoginUTC = DateTime::MinValue(); }
    void ResetFirstLogin() { _firstLoginUTC = DateTime::UtcNow(); }

    /// When the save was last read or written.
    DateTime LastLoginUTC() const { return _lastLoginUTC; }
    void SetLastLoginUTC(DateTime time) { _lastLoginUTC = time; }
    std::string LastLoginUTCString() const;
    void SetLastLoginUTCString(std::string_view text);
    void EraseLastLogin() { _lastLoginUTC = DateTime::MinValue(); }
    void ResetLastLogin() { _lastLoginUTC = DateTime::UtcNow(); }

    /// When the game's login tasks last counted a login: its UTC date is the last day that they counted, wherever the
    /// game was played. None in a game that they have not counted yet, and in games saved before it was kept.
    std::optional<DateTime> CountedLoginUTC() const { return _countedLoginUTC; }
    void SetCountedLoginUTC(DateTime time) { _countedLoginUTC = time; }

    // For presets: a "firstLoginOverride" or "lastLoginOverride" replaces that stamp, and is never saved itself.
    void GetFirstLoginOverride() { _firstLoginOverride = FirstLoginUTCString(); }
    void GetLastLoginOverride() { _lastLoginOverride = LastLoginUTCString(); }
    void OnFirstLoginOverrideChanged();
    void OnLastLoginOverrideChanged();

    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

private:
    void ApplyOverrides();

    DateTime _firstLoginUTC = DateTime::UtcNow();
    DateTime _lastLoginUTC = DateTime::UtcNow();
    SavedText _lastVisitedSeason;
    SavedText _lastVisitedChapter;
    std::optional<DateTime> _countedLoginUTC;
    std::string _firstLoginOverride;
    std::string _lastLoginOverride;
};

} // namespace Quill::FW2
