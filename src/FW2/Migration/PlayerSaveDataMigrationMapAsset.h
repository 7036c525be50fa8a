#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseScriptableObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// Files a list of entries under their legacy keys the first time it is asked, a later entry replacing an earlier one.
/// Edits of the list after that are not seen: the map does not change while the game runs.
template <class Key, class Entry>
class MigrationEntryIndex {
public:
    template <class KeyOf>
    bool TryGet(const std::vector<Entry>& entries, const Key& key, KeyOf keyOf, Entry& entry) const {
        if (!_positions) {
            _positions.emplace();
            for (int position = 0; position < static_cast<int>(entries.size()); ++position) {
                (*_positions)[keyOf(entries[position])] = position;
            }
        }
        const int* found = _positions->Find(key);
        entry = found && *found < static_cast<int>(entries.size()) ? entries[*found] : Entry();
        return found != nullptr && *found < static_cast<int>(entries.size());
    }

private:
    mutable std::optional<OrderedMap<Key, int>> _positions;
};

/// The common base of the map's entries.
class MigrationEntry {};

/// Which avatar of this game a legacy avatar becomes, and whether it is carried over at all.
class AvatarMigrationEntry final : public MigrationEntry {
public:
    static void Describe(TypeBuilder<AvatarMigrationEntry>& type);

    bool Migrate() const { return _migrate; }
    std::int32_t LegacyIndex() const { return _legacyIndex; }
    const std::string& NewKey() const { return _newKey; }

private:
    bool _migrate = false;
    std::int32_t _legacyIndex = 0;
    std::string _newKey;
};

/// Which legacy skin of a character becomes which skin of its new counterpart.
class SkinMigrationEntry final {
public:
    static void Describe(TypeBuilder<SkinMigrationEntry>& type);

    const std::string& LegacyKey() const { return _legacyKey; }
    const std::string& NewKey() const { return _newKey; }

private:
    std::string _legacyKey;
    std::string _newKey;
};

/// Which patron of this game a legacy patron becomes, with its skins.
class PatronMigrationEntry final : public MigrationEntry {
public:
    using SkinMigrationEntry = FW2::SkinMigrationEntry;

    static void Describe(TypeBuilder<PatronMigrationEntry>& type);

    const std::string& LegacyKey() const { return _legacyKey; }
    const std::string& NewKey() const { return _newKey; }
    bool TryGetSkinMigrationEntry(const std::string& skinKey, SkinMigrationEntry& entry) const;

private:
    std::string _legacyKey;
    std::string _newKey;
    std::vector<SkinMigrationEntry> _skinKeys;
    MigrationEntryIndex<std::string, SkinMigrationEntry> _skinMap;
};

/// Which worker of this game a legacy worker becomes, with its skins.
class WorkerMigrationEntry final : public MigrationEntry {
public:
    using SkinMigrationEntry = FW2::SkinMigrationEntry;

    static void Describe(TypeBuilder<WorkerMigrationEntry>& type);

    std::int32_t LegacyIndex() const { return _legacyIndex; }
    const std::string& NewKey() const { return _newKey; }
    bool TryGetSkinMigrationEntry(const std::string& skinKey, SkinMigrationEntry& entry) const;

private:
    std::int32_t _legacyIndex = 0;
    std::string _newKey;
    std::vector<SkinMigrationEntry> _skinKeys;
    MigrationEntryIndex<std::string, SkinMigrationEntry> _skinMap;
};

/// Where a legacy venue continues in this game, and what it offered, against which the player's progress there is
/// measured.
class VenueMigrationEntry final : public MigrationEntry {
public:
    static void Describe(TypeBuilder<VenueMigrationEntry>& type);

    std::int32_t LegacyIndex() const { return _legacyIndex; }
    const std::string& NewSeasonKey() const { return _newSeasonKey; }
    const std::string& NewChapterKey() const { return _newChapterKey; }
    int LegacyTotalStandardLevels() const { return _legacyTotalStandardLevels; }
    int LegacyTotalChallengeLevels() const { return _legacyTotalChallengeLevels; }
    int LegacyTotalStars() const { return _legacyTotalStars; }
    int LegacyTotalShopItemLevels() const { return _legacyTotalShopItemLevels; }
    int LegacyTotalFurnishingLevels() const { return _legacyTotalFurnishingLevels; }
    int LegacyStartingShopItemLevels() const { return _legacyStartingShopItemLevels; }
    int LegacyStartingFurnishingLevels() const { return _legacyStartingFurnishingLevels; }

private:
    std::int32_t _legacyIndex = 0;
    std::string _newSeasonKey;
    std::string _newChapterKey;
    int _legacyTotalStandardLevels = 40;
    int _legacyTotalChallengeLevels = 5;
    int _legacyTotalStars = 125;
    int _legacyTotalShopItemLevels = 0;
    int _legacyTotalFurnishingLevels = 30;
    int _legacyStartingShopItemLevels = 0;
    int _legacyStartingFurnishingLevels = 3;
};

/// How the previous version's avatars, patrons, workers and venues are named in this game. A legacy item without an
/// entry has no counterpart and is left behind. Legacy keys are matched exactly, letter case included.
class PlayerSaveDataMigrationMapAsset final : public BaseScriptableObject {
public:
    static void Describe(TypeBuilder<PlayerSaveDataMigrationMapAsset>& type);

    bool TryGetAvatarMigrationEntry(std::int32_t legacyIndex, AvatarMigrationEntry& entry) const;
    bool TryGetPatronMigrationEntry(const std::string& legacyKey, PatronMigrationEntry& entry) const;
    bool TryGetWorkerMigrationEntry(std::int32_t legacyIndex, WorkerMigrationEntry& entry) const;
    bool TryGetVenueMigrationEntry(std::int32_t legacyIndex, VenueMigrationEntry& entry) const;

private:
    std::vector<AvatarMigrationEntry> _avatars;
    std::vector<PatronMigrationEntry> _patrons;
    std::vector<WorkerMigrationEntry> _workers;
    std::vector<VenueMigrationEntry> _venues;
    MigrationEntryIndex<std::int32_t, AvatarMigrationEntry> _avatarMap;
    MigrationEntryIndex<std::string, PatronMigrationEntry> _patronMap;
    MigrationEntryIndex<std::int32_t, WorkerMigrationEntry> _workerMap;
    MigrationEntryIndex<std::int32_t, VenueMigrationEntry> _venueMap;
};

} // namespace Quill::FW2
