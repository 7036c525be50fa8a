/*
 * Turns a legacy save into a single summary with four parts: player info, resources, inventory and
 * progress. `SummarizeLegacyPlayerSaveData` is the entry that keeps state: it stores the save,
 * builds the summary through `GetSummary` and raises the event. The static functions beneath it
 * work from their arguments alone, reading equivalents through `LegacyPlayerSaveDataMapper` and
 * gem values through the balance's exchange tables. Things with no equivalent stay in the summary
 * under their legacy index or key with an empty definition, while unmatched skins are missing only
 * from the resolved skin lists. Counts are added up in 64 bits and clamped when they become `int`.
 */
#include "FW2/Migration/LegacyPlayerSaveDataSummarizer.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Text/LocalizedString.h"
#include "Engine/UI/Controls/TextField.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace Quill::FW2 {

QUILL_REGISTER(LegacyPlayerSaveDataSummarizer, BaseBehaviour);

namespace {

// Clamps before narrowing, so a sum too large for `int` stops at the limit instead of wrapping:
// with a 32-bit `int`, 3,000,000,000 becomes 2,147,483,647.
int SaturatedInt(std::int64_t value) {
    return static_cast<int>(
        Clamp(value, std::int64_t{std::numeric_limits<int>::min()}, std::int64_t{std::numeric_limits<int>::max()}));
}

/// A tier's exchange is a float that a large amount can push past the integer range: it stops at the ends.
int Exchange(const TieredExchangeRate& table, int amount) {
    // A double holds every float exactly, so the widening does not alter the amount before it is
    // truncated.
    return TruncateToInt(static_cast<double>(table.ExchangeAmount(amount)));
}

// An absent key, an empty one and one of whitespace alone are all blank; `all_of` is true for an
// empty range. The `unsigned char` parameter matters because `isspace` is undefined for negative
// character values.
bool IsBlank(const std::optional<std::string>& key) {
    return !key || std::all_of(key->begin(), key->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

/// The backend's player id as the file holds it, if it reads as one: up to `PlayerIdLength` letters, digits, dashes and
/// underscores. It is shown on the summary's card and becomes the new save's player id, which every later save and
/// cloud copy carries, so what does not read as an id is left behind with a warning.
std::string PlayerIdOf(const Legacy::PlayerSaveData& save) {
    // An absent id becomes an empty string, which passes both tests below and is returned without
    // a warning.
    const std::string id = save.PlayFabId().value_or(std::string());
    const bool readsAsId =
        id.size() <= LegacyPlayerSaveDataSummarizer::PlayerIdLength &&
        std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
    if (readsAsId) {
        return id;
    }
    // The log gives only the length, so the rejected text itself does not reach it.
    Log::Warning("The previous version's player id is left behind: " + std::to_string(id.size()) +
                 " bytes that are not the backend's letters and digits.");
    return {};
}

/// The legacy name as the story's name window would take it typed.
std::string PlayerNameOf(const Legacy::PlayerInfoSaveData& info) {
    std::string name =
        TextField::AsTyped(info.PlayerName().value_or(std::string()), LegacyPlayerSaveDataSummarizer::PlayerNameLength);
    // The test comes after `AsTyped`, so a name that is blank only once it has been cut to typed
    // form gets the default as well. The `Engine::` qualifier is needed: a plain `IsBlank` would
    // find the helper above, which accepts a string through its optional parameter.
    if (Engine::IsBlank(name)) {
        return LocalizedString(std::string(LegacyPlayerSaveDataSummarizer::DefaultPlayerNameKey)).GetLocalizedString();
    }
    return name;
}

// A missing list gives no keys, but a missing key inside a list stays as an empty string, so the
// result has the length and order of the list.
std::vector<std::string> KeysOf(const Legacy::TextList& list) {
    std::vector<std::string> keys;
    if (list) {
        for (const std::optional<std::string>& key : list->Items()) {
            keys.push_back(key.value_or(std::string()));
        }
    }
    return keys;
}

/// A part of a whole; a venue whose whole is unknown (no map entry) has none of it.
float Ratio(int part, int whole) {
    // The test keeps a zero whole from being divided by, and the casts keep the fraction: 3 of 12
    // gives 0.25, where integer division would give 0.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

// Avatar 271 with country code 241 becomes 325; any other pair returns the avatar unchanged.
// Callers apply this before asking the map, so the entry that counts is the one for the swapped
// index.
std::int32_t LunarNewYearAvatar(std::int32_t avatar, int countryCode) {
    return avatar == LegacyPlayerSaveDataSummarizer::LunarNewYearRabbit &&
                   countryCode == LegacyPlayerSaveDataSummarizer::VietnamCountryCode
               ? LegacyPlayerSaveDataSummarizer::LunarNewYearCat
               : avatar;
}

} // namespace

// Only the two assets, the event and the entry method are described here. The active save and its
// summary are not; they are filled by each run.
void LegacyPlayerSaveDataSummarizer::Describe(TypeBuilder<LegacyPlayerSaveDataSummarizer>& type) {
    using Self = LegacyPlayerSaveDataSummarizer;
    type.Field<&Self::_migrationMap>("migrationMap")
        .Field<&Self::_conversionBalance>("conversionBalance")
        .Field<&Self::_onSummaryUpdated>("onSummaryUpdated")
        .Method<&Self::SummarizeLegacyPlayerSaveData>("SummarizeLegacyPlayerSaveData");
}

// Replacing the assets does not rebuild the active summary, which stays as it was until the next
// call to `SummarizeLegacyPlayerSaveData`. Empty references are accepted here and refused later by
// `GetSummary`.
void LegacyPlayerSaveDataSummarizer::SetAssets(Ref<PlayerSaveDataMigrationMapAsset> migrationMap,
                                               Ref<PlayerSaveDataConversionBalanceAsset> conversionBalance) {
    _migrationMap = std::move(migrationMap);
    _conversionBalance = std::move(conversionBalance);
}

void LegacyPlayerSaveDataSummarizer::SummarizeLegacyPlayerSaveData(Ref<Legacy::PlayerSaveData> activeSaveData) {
    _activeSaveData = activeSaveData;
    _activeSaveDataSummary = GetSummary(activeSaveData);
    // Raised last, so a listener that reads `ActiveSaveData` or `ActiveSaveDataSummary` finds the
    // pair that belongs to the summary it receives.
    _onSummaryUpdated.Raise(_activeSaveDataSummary);
}

Ref<LegacyPlayerSaveDataSummary>
LegacyPlayerSaveDataSummarizer::GetSummary(const Ref<Legacy::PlayerSaveData>& activeSaveData) const {
    // An empty save is refused in the same way as a missing asset. The three references are
    // dereferenced right after this, so the test must come first.
    if (!activeSaveData || !_migrationMap || !_conversionBalance) {
        throw InvalidOperationError("A summary needs a legacy save, a migration map and a conversion balance.");
    }
    return Summarize(*activeSaveData, *_migrationMap, *_conversionBalance);
}

// The four parts do not depend on one another's results. They dereference the save's player info,
// resources and venue list directly, so a caller must pass a save that holds them.
Ref<LegacyPlayerSaveDataSummary>
LegacyPlayerSaveDataSummarizer::Summarize(Legacy::PlayerSaveData& save, const PlayerSaveDataMigrationMapAsset& map,
                                          const PlayerSaveDataConversionBalanceAsset& balance) {
    Ref<LegacyPlayerInfoSummary> playerInfo = SummarizePlayerInfo(save, map);
    Ref<LegacyResourcesSummary> resources = SummarizeResources(save, balance);
    Ref<LegacyInventorySummary> inventory = SummarizeInventory(save, map);
    Ref<LegacyProgressSummary> progress = SummarizeProgress(save, map);
    return New<LegacyPlayerSaveDataSummary>(std::move(playerInfo), std::move(resources), std::move(inventory),
                                            std::move(progress));
}

Ref<LegacyPlayerInfoSummary>
LegacyPlayerSaveDataSummarizer::SummarizePlayerInfo(Legacy::PlayerSaveData& save,
                                                    const PlayerSaveDataMigrationMapAsset& map) {
    Legacy::PlayerInfoSaveData& info = *save.PlayerInfo();
    LegacyPlayerInfoSummary::Values values;
    values.playerId = PlayerIdOf(save);
    values.playerName = PlayerNameOf(info);
    values.countryCode = info.PlayerCountryCode();
    values.createdUTC = save.CreatedDate();
    values.lastSaveUTC = save.DataTimestamp().ToUniversalTime();
    values.inAppWeight = info.InAppWeight();
    // Reads `values.countryCode`, so the country must be set before this line.
    values.avatarId = LunarNewYearAvatar(info.CurrentIcon(), values.countryCode);
    // The answer is ignored on purpose of the result's shape: without an equivalent the definition
    // stays empty and `avatarId` still names the legacy avatar.
    LegacyPlayerSaveDataMapper::TryGetAvatarEquivalent(map, values.avatarId, values.avatarDefinition);
    return New<LegacyPlayerInfoSummary>(std::move(values));
}

Ref<LegacyResourcesSummary>
LegacyPlayerSaveDataSummarizer::SummarizeResources(const Legacy::PlayerSaveData& save,
                                                   const PlayerSaveDataConversionBalanceAsset& balance) {
    const Legacy::ResourcesSaveData& resources = *save.Resources();
    const std::vector<Ref<Legacy::VenueSaveData>>& venues = save.VenueDataList()->Items();
    LegacyResourcesSummary::Amounts legacy;
    legacy.gems = resources.Premium();
    // Only the coins at index 0 enter the summary.
    legacy.coins = resources.ContinentCoins(0);
    legacy.prestigeMedals = resources.PrestigeMedals();
    legacy.eventTickets = resources.EventTickets();
    // Tokens are counted for unlocked patrons only, whereas the inventory also lists patrons that
    // merely have skins.
    legacy.patronTokens = CountPatronTokens(save.GetUnlockedPatrons(), balance.LegacyPatronTokensPerLevel());
    legacy.shopItemSkins = CountOwnedShopItemSkins(venues);
    legacy.furnishingSkins = CountOwnedFurnishingSkins(venues, balance.LegacyUniversalFurnishingSkinKeys());

    // The same fields again, now holding what each legacy amount is worth in gems. Each kind is
    // exchanged once on its whole total, so a tier is chosen by the sum over all patrons or venues
    // and not by each one's share. Legacy gems go through a table of their own too and are not
    // copied across.
    LegacyResourcesSummary::Amounts gems;
    gems.gems = Exchange(balance.LegacyGemsToGems(), legacy.gems);
    gems.coins = Exchange(balance.LegacyCoinsToGems(), legacy.coins);
    gems.prestigeMedals = Exchange(balance.LegacyPrestigeMedalsToGems(), legacy.prestigeMedals);
    gems.eventTickets = Exchange(balance.LegacyEventTicketsToGems(), legacy.eventTickets);
    gems.patronTokens = Exchange(balance.LegacyPatronTokensToGems(), legacy.patronTokens);
    gems.shopItemSkins = Exchange(balance.LegacyShopItemSkinsToGems(), legacy.shopItemSkins);
    gems.furnishingSkins = Exchange(balance.LegacyFurnishingSkinsToGems(), legacy.furnishingSkins);
    return New<LegacyResourcesSummary>(legacy, gems);
}

Ref<LegacyInventorySummary>
LegacyPlayerSaveDataSummarizer::SummarizeInventory(Legacy::PlayerSaveData& save,
                                                   const PlayerSaveDataMigrationMapAsset& map) {
    std::vector<Ref<LegacyPatronInfo>> patrons;
    // The list can include patrons that are still locked but have skins, which is why
    // `SummarizePatron` carries the unlocked flag along.
    for (const Ref<Legacy::PatronSaveData>& patron : save.GetUnlockedPatronsAndPatronsWithSkins()) {
        patrons.push_back(SummarizePatron(*patron, map));
    }

    std::vector<Ref<LegacyAvatarInfo>> avatars;
    const int countryCode = save.PlayerInfo()->PlayerCountryCode();
    for (const std::int32_t avatar : save.GetUnlockedSpecialAvatars()) {
        // Special avatars get the same lunar new year swap as the player's current icon, so the
        // two agree on the index. Patron avatars below are passed on as they are.
        avatars.push_back(SummarizeAvatar(LunarNewYearAvatar(avatar, countryCode), map));
    }
    for (const std::int32_t avatar : save.GetUnlockedPatronAvatars()) {
        avatars.push_back(SummarizeAvatar(avatar, map));
    }

    std::vector<Ref<LegacyWorkerInfo>> workers;
    const Ref<Legacy::WorkersInfoSaveData>& workersInfo = save.PlayerInfo()->WorkersInfo();
    if (workersInfo && workersInfo->Workers()) {
        const std::vector<Ref<Legacy::WorkerSaveData>>& list = workersInfo->Workers()->Items();
        // A worker's position in the list is its legacy index, so entries past `WorkerIndexCount`
        // have no valid index and are left out.
        const int count = std::min(static_cast<int>(list.size()), Legacy::WorkerIndexCount);
        for (int index = 0; index < count; ++index) {
            // An empty slot is skipped without renumbering: with slot 1 empty, the workers in
            // slots 0 and 2 keep the indexes 0 and 2.
            if (list[index]) {
                workers.push_back(SummarizeWorker(index, *list[index], map));
            }
        }
    }
    return New<LegacyInventorySummary>(std::move(patrons), std::move(workers), std::move(avatars));
}

Ref<LegacyProgressSummary>
LegacyPlayerSaveDataSummarizer::SummarizeProgress(const Legacy::PlayerSaveData& save,
                                                  const PlayerSaveDataMigrationMapAsset& map) {
    std::vector<Ref<LegacyVenueInfo>> venues;
    for (const Ref<Legacy::VenueSaveData>& venue : save.VenueDataList()->Items()) {
        // Empty slots can be dropped here without losing track, since each venue carries its own
        // index.
        if (venue) {
            venues.push_back(SummarizeVenue(*venue, map));
        }
    }
    return New<LegacyProgressSummary>(std::move(venues));
}

Ref<LegacyPatronInfo> LegacyPlayerSaveDataSummarizer::SummarizePatron(const Legacy::PatronSaveData& patron,
                                                                      const PlayerSaveDataMigrationMapAsset& map) {
    const std::string key = patron.SaveKey().value_or(std::string());
    Ref<IPatronDefinitionBridge> definition;
    // A patron with no equivalent is still summarized, with an empty definition. Its skins then
    // all fail to resolve, because the skin look-up needs the patron's definition.
    LegacyPlayerSaveDataMapper::TryGetPatronEquivalent(map, key, definition);
    std::vector<std::string> legacySkins = KeysOf(patron.UnlockedSkins());
    std::vector<Ref<LegacyPatronInfo::PatronSkinConfig>> skins;
    for (const std::string& skinKey : legacySkins) {
        Ref<LegacyPatronInfo::PatronSkinConfig> skin;
        // Only matched skins are added, so `skins` and `legacySkins` do not line up by position:
        // three legacy keys with one unmatched give lists of three and two.
        if (LegacyPlayerSaveDataMapper::TryGetPatronSkinEquivalent(map, key, skinKey, skin)) {
            skins.push_back(skin);
        }
    }
    return New<LegacyPatronInfo>(patron.IsUnlocked(), key, std::move(legacySkins), std::move(definition),
                                 std::move(skins));
}

Ref<LegacyWorkerInfo> LegacyPlayerSaveDataSummarizer::SummarizeWorker(std::int32_t workerIndex,
                                                                      const Legacy::WorkerSaveData& worker,
                                                                      const PlayerSaveDataMigrationMapAsset& map) {
    Ref<IWorkerDefinition> definition;
    // Works as for patrons, except that the legacy index identifies the worker, both here and in
    // the skin look-up.
    LegacyPlayerSaveDataMapper::TryGetWorkerEquivalent(map, workerIndex, definition);
    std::vector<std::string> legacySkins = KeysOf(worker.UnlockedSkins());
    std::vector<Ref<LegacyWorkerInfo::WorkerSkinConfig>> skins;
    for (const std::string& skinKey : legacySkins) {
        Ref<LegacyWorkerInfo::WorkerSkinConfig> skin;
        if (LegacyPlayerSaveDataMapper::TryGetWorkerSkinEquivalent(map, workerIndex, skinKey, skin)) {
            skins.push_back(skin);
        }
    }
    return New<LegacyWorkerInfo>(workerIndex, std::move(legacySkins), std::move(definition), std::move(skins));
}

Ref<LegacyAvatarInfo> LegacyPlayerSaveDataSummarizer::SummarizeAvatar(std::int32_t avatarIndex,
                                                                      const PlayerSaveDataMigrationMapAsset& map) {
    AvatarMigrationEntry entry;
    // False both when the map has no entry and when the entry says not to migrate. The definition
    // is looked up separately, so an avatar that is not migrated can still have one to show.
    const bool migrate = map.TryGetAvatarMigrationEntry(avatarIndex, entry) && entry.Migrate();
    Ref<IPlayerAvatarDefinition> definition;
    LegacyPlayerSaveDataMapper::TryGetAvatarEquivalent(map, avatarIndex, definition);
    return New<LegacyAvatarInfo>(migrate, avatarIndex, std::move(definition));
}

Ref<LegacyVenueInfo> LegacyPlayerSaveDataSummarizer::SummarizeVenue(const Legacy::VenueSaveData& venue,
                                                                    const PlayerSaveDataMigrationMapAsset& map) {
    LegacyVenueInfo::Values values;
    values.legacyIndex = static_cast<std::int32_t>(venue.VenueIndex());
    values.highestLevelCompleted = venue.LatestLevelCompleted();
    // Completed challenges count as stars, so the sum is what gets held to the entry's total of
    // stars below.
    values.stars = venue.GetTotalStars() + venue.GetTotalChallengesCompleted();
    values.shopItemLevels = venue.GetTotalShopItemLevels();
    values.furnishingLevels = venue.GetTotalFurnishingLevels();
    values.totalQuests = static_cast<int>(venue.VenueQuests().size());
    // Quests are measured against the venue's own quest list, not the map, so they are capped here
    // whether or not an entry exists.
    values.questsCompleted = std::min(venue.GetTotalQuestsCompleted(), values.totalQuests);

    VenueMigrationEntry entry;
    if (map.TryGetVenueMigrationEntry(values.legacyIndex, entry)) {
        values.totalLevels = entry.LegacyTotalStandardLevels();
        values.totalStars = entry.LegacyTotalStars();
        values.totalShopItemLevels = entry.LegacyTotalShopItemLevels();
        values.totalFurnishingLevels = entry.LegacyTotalFurnishingLevels();
        // The saved values are held to the map's totals, so no ratio below can pass 1: 130 stars
        // against a total of 120 are kept as 120. Without an entry there is nothing to hold them
        // to, and they stay as saved.
        values.highestLevelCompleted = std::min(values.highestLevelCompleted, values.totalLevels);
        values.stars = std::min(values.stars, values.totalStars);
        values.shopItemLevels = std::min(values.shopItemLevels, values.totalShopItemLevels);
        values.furnishingLevels = std::min(values.furnishingLevels, values.totalFurnishingLevels);
    }
    // The answer is ignored because a partial result is useful: the season may be set while the
    // chapter is empty.
    LegacyPlayerSaveDataMapper::TryGetChapterEquivalent(map, values.legacyIndex, values.seasonDefinition,
                                                        values.chapterDefinition);

    // Quests weigh a quarter of what the other parts do: 4 of 8 completed add 0.125, and all 8 add
    // 0.25.
    const float quests = values.totalQuests < 1 ? 0.0f : 0.25f * Ratio(values.questsCompleted, values.totalQuests);
    // The parts are added, not averaged, and the sum is clamped to 1. With 30 of 120 stars, 10 of
    // 40 shop item levels, no furnishing levels and 4 of 8 quests, it is 0.25 + 0.25 + 0 + 0.125 =
    // 0.625.
    values.totalProgress =
        Clamp(Ratio(values.stars, values.totalStars) + Ratio(values.shopItemLevels, values.totalShopItemLevels) +
                  Ratio(values.furnishingLevels, values.totalFurnishingLevels) + quests,
              0.0f, 1.0f);
    return New<LegacyVenueInfo>(std::move(values));
}

int LegacyPlayerSaveDataSummarizer::CountPatronTokens(const std::vector<Ref<Legacy::PatronSaveData>>& patrons,
                                                      const std::vector<int>& patronTokensPerLevel) {
    std::int64_t tokens = 0;
    for (const Ref<Legacy::PatronSaveData>& patron : patrons) {
        // A patron at level 0 adds nothing, not even the tokens it holds.
        if (!patron || patron->Level() == 0) {
            continue;
        }
        tokens += patron->TokenCount();
        // Level 1 reads the table's first element. With a table of 5, 10 and 20, a patron at level
        // 3 holding 7 tokens adds 27, and one at level 4 adds only its 7. The cast makes a
        // negative level huge, so it fails this test and does not index the table.
        if (static_cast<std::size_t>(patron->Level()) <= patronTokensPerLevel.size()) {
            tokens += patronTokensPerLevel[patron->Level() - 1];
        }
    }
    return SaturatedInt(tokens);
}

int LegacyPlayerSaveDataSummarizer::CountOwnedShopItemSkins(const std::vector<Ref<Legacy::VenueSaveData>>& venues) {
    std::int64_t count = 0;
    for (const Ref<Legacy::VenueSaveData>& venue : venues) {
        if (venue) {
            // Passing no universal list turns off the sharing between venues, so the same key
            // owned in two venues counts twice.
            count += CountNonEmpty(venue->OwnedShopItemSkins(), nullptr, nullptr);
        }
    }
    return SaturatedInt(count);
}

int LegacyPlayerSaveDataSummarizer::CountOwnedFurnishingSkins(const std::vector<Ref<Legacy::VenueSaveData>>& venues,
                                                              const std::vector<std::string>& universals) {
    // Declared outside the loop so that it outlives each venue; a set made per venue would count a
    // universal skin again in every one. A universal key at position 0 in two venues counts once,
    // at positions 0 and 1 it counts twice, and an ordinary key in two venues counts twice.
    std::vector<std::set<std::string>> uniqueUniversals;
    std::int64_t count = 0;
    for (const Ref<Legacy::VenueSaveData>& venue : venues) {
        if (venue) {
            count += CountNonEmpty(venue->OwnedFurnishingSkins(), &universals, &uniqueUniversals);
        }
    }
    return SaturatedInt(count);
}

int LegacyPlayerSaveDataSummarizer::CountNonEmpty(const std::vector<Legacy::TextList>& outerItems,
                                                  const std::vector<std::string>* universalItems,
                                                  std::vector<std::set<std::string>>* uniqueUniversals) {
    const bool deduplicates = universalItems && uniqueUniversals;
    std::int64_t count = 0;
    for (std::size_t position = 0; position < outerItems.size(); ++position) {
        std::set<std::string>* shared = nullptr;
        if (deduplicates) {
            if (uniqueUniversals->size() <= position) {
                // The resize can move the sets, so `shared` is taken only afterwards and anew for
                // each position. Growing on demand lets venues have different numbers of
                // positions.
                uniqueUniversals->resize(position + 1);
            }
            shared = &(*uniqueUniversals)[position];
        }
        if (!outerItems[position]) {
            continue;
        }
        // Fresh for each inner list, so an ordinary key repeated within a list counts once but
        // counts again at another position.
        std::set<std::string> local;
        for (const std::optional<std::string>& key : outerItems[position]->Items()) {
            if (IsBlank(key)) {
                continue;
            }
            const bool universal =
                shared && std::find(universalItems->begin(), universalItems->end(), *key) != universalItems->end();
            if (universal) {
                // `insert` reports true only for a key new to this position's shared set. A
                // universal key seen there before, in this venue or an earlier one, is passed over
                // and does not fall through to the ordinary count.
                if (shared->insert(*key).second) {
                    local.insert(*key);
                    ++count;
                }
            } else if (local.insert(*key).second) {
                ++count;
            }
        }
    }
    // Clamped for each call; the callers add these results in 64 bits and clamp their own sum
    // again.
    return SaturatedInt(count);
}

} // namespace Quill::FW2
