/*
 * Finds what an item of the previous version's save becomes in this game, by its legacy index or
 * key. The Describe methods bind private fields to names, and the lookups search the bound lists
 * through a MigrationEntryIndex. A caller asks the asset for an avatar, patron, worker or venue,
 * then asks the patron or worker entry it received for a skin. A failed lookup returns false and
 * overwrites the caller's entry with a default one, so check the result before reading the entry.
 */
#include "FW2/Migration/PlayerSaveDataMigrationMapAsset.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerSaveDataMigrationMapAsset, BaseScriptableObject);

namespace {

template <class Entry>
auto LegacyKeyOf() {
    // Yields a copy of the key, since the deduced return type drops the reference. It runs once
    // per entry, while the index is built.
    return [](const Entry& entry) { return entry.LegacyKey(); };
}

template <class Entry>
auto LegacyIndexOf() {
    return [](const Entry& entry) { return entry.LegacyIndex(); };
}

} // namespace

void AvatarMigrationEntry::Describe(TypeBuilder<AvatarMigrationEntry>& type) {
    type.Field<&AvatarMigrationEntry::_migrate>("migrate")
        .Field<&AvatarMigrationEntry::_legacyIndex>("legacyIndex")
        .Field<&AvatarMigrationEntry::_newKey>("newKey");
}

void SkinMigrationEntry::Describe(TypeBuilder<SkinMigrationEntry>& type) {
    type.Field<&SkinMigrationEntry::_legacyKey>("legacyKey").Field<&SkinMigrationEntry::_newKey>("newKey");
}

void PatronMigrationEntry::Describe(TypeBuilder<PatronMigrationEntry>& type) {
    // _skinMap is not bound here, because it is derived from _skinKeys at the first skin lookup.
    type.Field<&PatronMigrationEntry::_legacyKey>("legacyKey")
        .Field<&PatronMigrationEntry::_newKey>("newKey")
        .Field<&PatronMigrationEntry::_skinKeys>("skinKeys");
}

// With legacy keys a, b, a at positions 0 to 2, asking for a returns the entry at position 2.
bool PatronMigrationEntry::TryGetSkinMigrationEntry(const std::string& skinKey, SkinMigrationEntry& entry) const {
    return _skinMap.TryGet(_skinKeys, skinKey, LegacyKeyOf<SkinMigrationEntry>(), entry);
}

void WorkerMigrationEntry::Describe(TypeBuilder<WorkerMigrationEntry>& type) {
    type.Field<&WorkerMigrationEntry::_legacyIndex>("legacyIndex")
        .Field<&WorkerMigrationEntry::_newKey>("newKey")
        .Field<&WorkerMigrationEntry::_skinKeys>("skinKeys");
}

bool WorkerMigrationEntry::TryGetSkinMigrationEntry(const std::string& skinKey, SkinMigrationEntry& entry) const {
    return _skinMap.TryGet(_skinKeys, skinKey, LegacyKeyOf<SkinMigrationEntry>(), entry);
}

void VenueMigrationEntry::Describe(TypeBuilder<VenueMigrationEntry>& type) {
    type.Field<&VenueMigrationEntry::_legacyIndex>("legacyIndex")
        .Field<&VenueMigrationEntry::_newSeasonKey>("newSeasonKey")
        .Field<&VenueMigrationEntry::_newChapterKey>("newChapterKey")
        .Field<&VenueMigrationEntry::_legacyTotalStandardLevels>("legacyTotalStandardLevels")
        .Field<&VenueMigrationEntry::_legacyTotalChallengeLevels>("legacyTotalChallengeLevels")
        .Field<&VenueMigrationEntry::_legacyTotalStars>("legacyTotalStars")
        .Field<&VenueMigrationEntry::_legacyTotalShopItemLevels>("legacyTotalShopItemLevels")
        .Field<&VenueMigrationEntry::_legacyTotalFurnishingLevels>("legacyTotalFurnishingLevels")
        .Field<&VenueMigrationEntry::_legacyStartingShopItemLevels>("legacyStartingShopItemLevels")
        .Field<&VenueMigrationEntry::_legacyStartingFurnishingLevels>("legacyStartingFurnishingLevels");
}

void PlayerSaveDataMigrationMapAsset::Describe(TypeBuilder<PlayerSaveDataMigrationMapAsset>& type) {
    type.Field<&PlayerSaveDataMigrationMapAsset::_avatars>("avatars")
        .Field<&PlayerSaveDataMigrationMapAsset::_patrons>("patrons")
        .Field<&PlayerSaveDataMigrationMapAsset::_workers>("workers")
        .Field<&PlayerSaveDataMigrationMapAsset::_venues>("venues");
}

// True means that an entry exists, not that the avatar is carried over: Migrate() tells that, and
// it starts as false.
bool PlayerSaveDataMigrationMapAsset::TryGetAvatarMigrationEntry(std::int32_t legacyIndex,
                                                                 AvatarMigrationEntry& entry) const {
    return _avatarMap.TryGet(_avatars, legacyIndex, LegacyIndexOf<AvatarMigrationEntry>(), entry);
}

// Hands out a copy of the entry, skin list included. The skin index is built inside that copy, so
// reuse one copy when looking up several skins.
bool PlayerSaveDataMigrationMapAsset::TryGetPatronMigrationEntry(const std::string& legacyKey,
                                                                 PatronMigrationEntry& entry) const {
    return _patronMap.TryGet(_patrons, legacyKey, LegacyKeyOf<PatronMigrationEntry>(), entry);
}

bool PlayerSaveDataMigrationMapAsset::TryGetWorkerMigrationEntry(std::int32_t legacyIndex,
                                                                 WorkerMigrationEntry& entry) const {
    return _workerMap.TryGet(_workers, legacyIndex, LegacyIndexOf<WorkerMigrationEntry>(), entry);
}

// The default entry written on a miss looks like a real venue: index 0, 40 standard levels, 125
// stars.
bool PlayerSaveDataMigrationMapAsset::TryGetVenueMigrationEntry(std::int32_t legacyIndex,
                                                                VenueMigrationEntry& entry) const {
    return _venueMap.TryGet(_venues, legacyIndex, LegacyIndexOf<VenueMigrationEntry>(), entry);
}

} // namespace Quill::FW2
