/*
 * Holds the result of reading a previous version's save as a tree of objects: one root that points
 * to the player, the resources, the inventory and the progress. Values go in through the
 * constructors and come out through const accessors, so everything has to be worked out before an
 * object is made. Patron, worker and avatar entries pair what the save held with its counterpart
 * in this game, and their Migrate and MigrateSkins methods decide from that pair whether something
 * is carried over. A venue likewise carries the season and chapter it continues in.
 */
#pragma once

#include "Engine/Core/Time/DateTime.h"
#include "FW2/Migration/LegacyPlayerSaveDataMapper.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// Who the legacy player was.
class LegacyPlayerInfoSummary final : public virtual Object {
public:
    // The fields are set by name before construction, and a number that is not set stays 0. Once
    // the struct is handed to the constructor, the summary keeps its own copy and later changes to
    // the caller's struct have no effect.
    struct Values {
        std::string playerId;
        std::string playerName;
        std::int32_t avatarId = 0;
        int countryCode = 0;
        DateTime createdUTC;
        DateTime lastSaveUTC;
        // Stored beside avatarId, not derived from it: nothing in this class checks that the two
        // belong together.
        Ref<IPlayerAvatarDefinition> avatarDefinition;
        int inAppWeight = 0;
    };

    explicit LegacyPlayerInfoSummary(Values values) : _values(std::move(values)) {}

    const std::string& PlayerId() const { return _values.playerId; }
    const std::string& PlayerName() const { return _values.playerName; }
    std::int32_t AvatarId() const { return _values.avatarId; }
    const Ref<IPlayerAvatarDefinition>& AvatarDefinition() const { return _values.avatarDefinition; }
    DateTime CreatedUTC() const { return _values.createdUTC; }
    DateTime LastSaveUTC() const { return _values.lastSaveUTC; }
    /// The dates in the invariant UTC text form.
    std::string CreatedUTCString() const;
    std::string LastSaveUTCString() const;
    /// From 1, the player paid in the previous version, and is spared forced ads here.
    int InAppWeight() const { return _values.inAppWeight; }

private:
    Values _values;
};

/// The legacy currencies and possessions, and the gems each is worth.
class LegacyResourcesSummary final : public virtual Object {
public:
    /// One figure for each of the seven things that turn into gems.
    struct Amounts {
        int gems = 0;
        int coins = 0;
        int prestigeMedals = 0;
        int eventTickets = 0;
        int patronTokens = 0;
        int shopItemSkins = 0;
        int furnishingSkins = 0;
    };

    // Both parameters have the same type, so swapping them compiles and silently exchanges
    // quantities and gem values. The quantities held come first, the gems they give second.
    LegacyResourcesSummary(const Amounts& legacy, const Amounts& gems) : _legacy(legacy), _gems(gems) {}

    int LegacyGems() const { return _legacy.gems; }
    int LegacyCoins() const { return _legacy.coins; }
    int LegacyPrestigeMedals() const { return _legacy.prestigeMedals; }
    int LegacyEventTickets() const { return _legacy.eventTickets; }
    int LegacyPatronTokens() const { return _legacy.patronTokens; }
    int LegacyShopItemSkinsOwned() const { return _legacy.shopItemSkins; }
    int LegacyFurnishingSkinsOwned() const { return _legacy.furnishingSkins; }
    // This and the accessors below give the gems for the whole amount held, not a rate per piece:
    // TotalGems adds these figures without multiplying them by the legacy amounts.
    int GemsFromLegacyGems() const { return _gems.gems; }
    int GemsFromLegacyCoins() const { return _gems.coins; }
    int GemsFromLegacyPrestigeMedals() const { return _gems.prestigeMedals; }
    int GemsFromLegacyEventTickets() const { return _gems.eventTickets; }
    int GemsFromLegacyPatronTokens() const { return _gems.patronTokens; }
    int GemsFromLegacyShopItemSkins() const { return _gems.shopItemSkins; }
    int GemsFromLegacyFurnishingSkins() const { return _gems.furnishingSkins; }

    /// The seven gem figures come from a player's file: their sum stops at the largest integer instead of wrapping.
    int TotalGems() const;

private:
    // The same struct serves two units. If 500 coins turn into 5 gems, _legacy.coins is 500 and
    // _gems.coins is 5.
    Amounts _legacy;
    Amounts _gems;
};

/// A legacy patron that the player had met or dressed, and what it becomes.
class LegacyPatronInfo final : public virtual Object {
public:
    using PatronSkinConfig = LegacyPlayerSaveDataMapper::PatronSkinConfig;

    // The strings, vectors and references are taken by value and moved into the members, so a
    // caller that passes temporaries or moves its own pays for no deep copy.
    LegacyPatronInfo(bool isUnlocked, std::string legacyKey, std::vector<std::string> legacySkinKeys,
                     Ref<IPatronDefinitionBridge> patronDefinition, std::vector<Ref<PatronSkinConfig>> skins)
        : _isUnlocked(isUnlocked),
          _legacyKey(std::move(legacyKey)),
          _legacySkinKeys(std::move(legacySkinKeys)),
          _patronDefinition(std::move(patronDefinition)),
          _skins(std::move(skins)) {}

    bool IsUnlocked() const { return _isUnlocked; }
    const std::string& LegacyKey() const { return _legacyKey; }
    // Can be longer than Skins(), which leaves out keys without a counterpart, so the same
    // position in the two lists need not mean the same skin.
    const std::vector<std::string>& LegacySkinKeys() const { return _legacySkinKeys; }
    const Ref<IPatronDefinitionBridge>& PatronDefinition() const { return _patronDefinition; }
    /// Only the legacy skins that have a counterpart, in legacy order.
    const std::vector<Ref<PatronSkinConfig>>& Skins() const { return _skins; }
    // Needs both halves: a patron that was never unlocked, or one without a definition in this
    // game, is not carried over.
    bool Migrate() const { return _isUnlocked && _patronDefinition; }
    // Does not ask whether the patron is unlocked. A locked patron with a definition and one
    // matching skin gives Migrate() false but MigrateSkins() true, so the two have to be tested
    // separately.
    bool MigrateSkins() const { return _patronDefinition && !_skins.empty(); }

private:
    bool _isUnlocked;
    std::string _legacyKey;
    std::vector<std::string> _legacySkinKeys;
    Ref<IPatronDefinitionBridge> _patronDefinition;
    std::vector<Ref<PatronSkinConfig>> _skins;
};

/// A legacy worker and what it becomes. Only its skins are carried over.
class LegacyWorkerInfo final : public virtual Object {
public:
    using WorkerSkinConfig = LegacyPlayerSaveDataMapper::WorkerSkinConfig;

    LegacyWorkerInfo(std::int32_t legacyIndex, std::vector<std::string> legacySkinKeys,
                     Ref<IWorkerDefinition> workerDefinition, std::vector<Ref<WorkerSkinConfig>> skins)
        : _legacyIndex(legacyIndex),
          _legacySkinKeys(std::move(legacySkinKeys)),
          _workerDefinition(std::move(workerDefinition)),
          _skins(std::move(skins)) {}

    // The worker is identified by its index in the save, where a patron is identified by a string
    // key.
    std::int32_t LegacyIndex() const { return _legacyIndex; }
    const std::vector<std::string>& LegacySkinKeys() const { return _legacySkinKeys; }
    const Ref<IWorkerDefinition>& WorkerDefinition() const { return _workerDefinition; }
    const std::vector<Ref<WorkerSkinConfig>>& Skins() const { return _skins; }
    // There is no unlocked flag to consult for workers: a definition and at least one matched skin
    // are enough, and an empty skin list gives false even when the definition is set.
    bool MigrateSkins() const { return _workerDefinition && !_skins.empty(); }

private:
    std::int32_t _legacyIndex;
    std::vector<std::string> _legacySkinKeys;
    Ref<IWorkerDefinition> _workerDefinition;
    std::vector<Ref<WorkerSkinConfig>> _skins;
};

/// A legacy avatar the player had unlocked, and what it becomes.
class LegacyAvatarInfo final : public virtual Object {
public:
    // The flag is only the caller's wish; Migrate() combines it with the definition, so passing
    // true with a null definition still gives false.
    LegacyAvatarInfo(bool migrate, std::int32_t legacyIndex, Ref<IPlayerAvatarDefinition> avatarDefinition)
        : _migrate(migrate), _legacyIndex(legacyIndex), _avatarDefinition(std::move(avatarDefinition)) {}

    std::int32_t LegacyIndex() const { return _legacyIndex; }
    const Ref<IPlayerAvatarDefinition>& AvatarDefinition() const { return _avatarDefinition; }
    // A true result also guarantees that AvatarDefinition() is set, which lets callers use it
    // without a second check.
    bool Migrate() const { return _migrate && _avatarDefinition; }

private:
    bool _migrate;
    std::int32_t _legacyIndex;
    Ref<IPlayerAvatarDefinition> _avatarDefinition;
};

/// The patrons, workers and avatars of the legacy save.
class LegacyInventorySummary final : public virtual Object {
public:
    LegacyInventorySummary(std::vector<Ref<LegacyPatronInfo>> patrons, std::vector<Ref<LegacyWorkerInfo>> workers,
                           std::vector<Ref<LegacyAvatarInfo>> avatars)
        : _patrons(std::move(patrons)), _workers(std::move(workers)), _avatars(std::move(avatars)) {}

    // The lists are returned by reference to the members, so they are valid only as long as this
    // summary lives. They may hold entries that do not migrate; readers filter them through the
    // entry's own methods.
    const std::vector<Ref<LegacyPatronInfo>>& Patrons() const { return _patrons; }
    const std::vector<Ref<LegacyWorkerInfo>>& Workers() const { return _workers; }
    const std::vector<Ref<LegacyAvatarInfo>>& Avatars() const { return _avatars; }

private:
    std::vector<Ref<LegacyPatronInfo>> _patrons;
    std::vector<Ref<LegacyWorkerInfo>> _workers;
    std::vector<Ref<LegacyAvatarInfo>> _avatars;
};

/// How far the player got in one legacy venue, and where it continues.
class LegacyVenueInfo final : public virtual Object {
public:
    struct Values {
        std::int32_t legacyIndex = 0;
        int highestLevelCompleted = 0;
        int totalLevels = 0;
        int stars = 0;
        int totalStars = 0;
        int shopItemLevels = 0;
        int totalShopItemLevels = 0;
        int furnishingLevels = 0;
        int totalFurnishingLevels = 0;
        int questsCompleted = 0;
        int totalQuests = 0;
        // A fraction, not a percentage: TotalProgressPercent() multiplies it by 100. It is stored
        // as given and is not computed from the counts above.
        float totalProgress = 0.0f;
        // The venue has a place in this game only if both this and chapterDefinition are set; the
        // rows that show venues treat either one missing as an unknown venue.
        Ref<ISeasonDefinition> seasonDefinition;
        Ref<IChapterDefinition> chapterDefinition;
    };

    explicit LegacyVenueInfo(Values values) : _values(std::move(values)) {}

    std::int32_t LegacyIndex() const { return _values.legacyIndex; }
    int HighestLevelCompleted() const { return _values.highestLevelCompleted; }
    int TotalLevels() const { return _values.totalLevels; }
    int Stars() const { return _values.stars; }
    int TotalStars() const { return _values.totalStars; }
    int ShopItemLevels() const { return _values.shopItemLevels; }
    int TotalShopItemLevels() const { return _values.totalShopItemLevels; }
    int FurnishingLevels() const { return _values.furnishingLevels; }
    int TotalFurnishingLevels() const { return _values.totalFurnishingLevels; }
    int QuestsCompleted() const { return _values.questsCompleted; }
    int TotalQuests() const { return _values.totalQuests; }
    float TotalProgress() const { return _values.totalProgress; }
    // A stored progress of 0.25 gives 25. The value is neither rounded nor limited here, so
    // rounding is left to whoever displays it.
    float TotalProgressPercent() const { return _values.totalProgress * 100.0f; }
    const Ref<ISeasonDefinition>& SeasonDefinition() const { return _values.seasonDefinition; }
    const Ref<IChapterDefinition>& ChapterDefinition() const { return _values.chapterDefinition; }

private:
    Values _values;
};

/// The legacy venues, in the save's order.
class LegacyProgressSummary final : public virtual Object {
public:
    explicit LegacyProgressSummary(std::vector<Ref<LegacyVenueInfo>> venues) : _venues(std::move(venues)) {}

    const std::vector<Ref<LegacyVenueInfo>>& Venues() const { return _venues; }

private:
    std::vector<Ref<LegacyVenueInfo>> _venues;
};

/// What a previous version's save holds, told in this game's terms: shown to the player before carrying it over, and
/// the only thing the conversion reads. It never changes once made.
class LegacyPlayerSaveDataSummary final : public virtual Object {
public:
    // The parts are stored without a null check, so a part passed as null comes back as null from
    // its accessor.
    LegacyPlayerSaveDataSummary(Ref<LegacyPlayerInfoSummary> playerInfo, Ref<LegacyResourcesSummary> resources,
                                Ref<LegacyInventorySummary> inventory, Ref<LegacyProgressSummary> progress)
        : _playerInfo(std::move(playerInfo)),
          _resources(std::move(resources)),
          _inventory(std::move(inventory)),
          _progress(std::move(progress)) {}

    const Ref<LegacyPlayerInfoSummary>& PlayerInfo() const { return _playerInfo; }
    const Ref<LegacyResourcesSummary>& Resources() const { return _resources; }
    const Ref<LegacyInventorySummary>& Inventory() const { return _inventory; }
    const Ref<LegacyProgressSummary>& Progress() const { return _progress; }

private:
    Ref<LegacyPlayerInfoSummary> _playerInfo;
    Ref<LegacyResourcesSummary> _resources;
    Ref<LegacyInventorySummary> _inventory;
    Ref<LegacyProgressSummary> _progress;
};

} // namespace Quill::FW2
