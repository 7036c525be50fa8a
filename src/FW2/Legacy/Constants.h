/*
 * Gathers the numbers and small checks that the previous version's records share: enumerations
 * with fixed 32-bit numbers, a table of limits and refresh times, assertions and three comparison
 * helpers. Records keep an enumeration as a plain integer and cast it back on reading, so a number
 * here must keep its meaning. The table also steers other code of the namespace: the date format
 * and the refresh hour feed the date helpers, and the count of ad locations bounds the loop that
 * hands out allowances.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "FW2/Fwd.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quill::FW2::Legacy {

// The previous version's enumerations are stored as their numbers, and keep numbers that name no member.

enum class VenueEnum : std::int32_t {
    PotionShop = 0,
    EnchantmentShop = 1,
    MushroomShop = 2,
    ForgeShop = 3,
    PopsicleShop = 4,
    CharmShop = 5,
    DeliShop = 6,
    RefreshmentShop = 7,
    GolemiteShop = 8,
};
// One past the highest venue number, since the numbers run from 0 to 8 without a gap. It has to
// grow together with the enumeration.
inline constexpr int VenueCount = 9;

enum class LevelType : std::int32_t { Normal = 0, Challenge = 1, Endless = 2, Classic = 3, Seasonal = 4, Mystery = 5 };
// DailyQuestValueSaveData keeps this in one byte, so a new member must stay within 0 to 255.
enum class QuestStatus : std::int32_t { Unfinished = 0, Completed = 1, Claimed = 2 };
enum class CollectorType : std::int32_t { None = 0, Coins = 1, Mana = 2, Appetizers = 3 };

enum class StatForVenue : std::int32_t {
    AllVenue = 0,
    Peakwood = 1,
    Eversand = 2,
    Shroudland = 3,
    Fortshire = 4,
    Tropicvale = 5,
    Crimsonpass = 6,
    Drywind = 7,
    Radiantlush = 8,
};

enum class ChestType : std::int32_t { Wooden = 1, Bronze = 2, Silver = 3, Gold = 4 };

/// The previous version's seasonal events by number.
enum class SeasonalEventType : std::int32_t {
    // Only this member has a written number. Each later one is one more than the line before,
    // giving Winter2019 = 1, LNY2020 = 2 and so on to Winter2025 = 38. New events therefore go at
    // the end: a member put in the middle would shift the number of each one after it, and stored
    // numbers would then name other events.
    None = 0,
    Winter2019,
    LNY2020,
    Valentines2020,
    Summer2020,
    RegularSkin,
    PrestigeSkin,
    SEA2020,
    Halloween2020,
    Anniv2020,
    Winter2020,
    LNY2021,
    Valentines2021,
    HariRaya2021,
    Halloween2021,
    Anniv2021,
    Winter2021,
    LNY2022,
    Summer2022,
    Halloween2022,
    Anniv2022,
    Winter2022,
    LNY2023,
    Valentines2023,
    Spring2023,
    Summer2023,
    Halloween2023,
    Anniv2023,
    Summer2024,
    SEA2024,
    Winter2024,
    LNY2025,
    Valentines2025,
    Spring2025,
    Campfire2025,
    Rainbow2025,
    Summer2025,
    Halloween2025,
    Winter2025,
};

// The patron attributes of the previous version, whose members no stored data names.
enum class PatronRarity : std::int32_t {};
// The fixed underlying type lets an enumeration without members hold any 32-bit number, while the
// separate types keep a gender from being passed as a class.
enum class PatronGender : std::int32_t {};
enum class PatronClass : std::int32_t {};
enum class PatronRace : std::int32_t {};

/// The previous version's constant table, apart from the current game's.
struct Constants {
    // The backslashes make T and Z literal letters. The Z thus carries no zone for the parser,
    // which is why DateText::Read marks the result as UTC itself. Fractions of a second are not
    // kept.
    static constexpr std::string_view SAVEFILE_DATETIME_FORMAT = "yyyy-MM-dd\\THH:mm:ss\\Z";
    static constexpr std::string_view PLAYERPREFS_PLAYER_COUNTRY_CODE = "PlayFabCC";

    static constexpr std::uint16_t MAX_VENUE_LEVEL = 10;
    static constexpr std::uint16_t MIN_VENUE_LEVEL = 1;
    static constexpr std::uint16_t MAX_APPETIZER_COUNT = 200;
    static constexpr std::uint16_t LEVEL_COUNT_PER_VENUE = 40;
    static constexpr std::uint16_t CHALLENGE_COUNT_PER_VENUE = 5;
    static constexpr std::uint16_t MAX_CONTINENTS_AVAILABLE = 2;
    static constexpr std::uint64_t MAX_VENUE_EXPERIENCE = 6400000;
    static constexpr std::uint32_t VENUE_LEVELCAP_EXPERIENCE = 100000;
    static constexpr std::uint64_t MAX_PLAYER_EXPERIENCE = 64000000;
    static constexpr std::int32_t MAX_PATRON_ABILITY_USES_PER_DAY = 100;
    static constexpr std::int32_t MAX_DAILY_CONJURATION_USES_PER_DAY = 5;
    static constexpr std::int32_t ADVENTURERS_BLESSING_USES_PER_WEEK = 1000;
    static constexpr std::uint32_t MAX_COIN_COUNT = 999999;
    static constexpr std::uint32_t MAX_COIN_DOUBLER_COUNT = 2147483647;
    static constexpr std::int32_t MAX_PREMIUM_COUNT = 99999;
    static constexpr std::int32_t MAX_LUCK_FACTOR = 1000;
    static constexpr std::int32_t MAX_MANA = 9999;
    static constexpr std::int32_t MAX_PRESTIGE_MEDALS_COUNT = 999999;
    static constexpr std::int32_t MAX_ADVENTURETOKEN_COUNT = 99999;
    static constexpr std::int32_t MAX_EVENTCOLLECTIBLE_COUNT = 99999;
    static constexpr std::int32_t MAX_DICE_COUNT = 5;
    static constexpr std::int32_t MAX_MAGICDICE_COUNT = 9999;
    static constexpr std::int32_t MAX_EVENTTICKETS_COUNT = 999;
    static constexpr std::uint8_t TRUE_BYTE = 1;
    static constexpr std::uint8_t FALSE_BYTE = 0;
    static constexpr std::int32_t AVATAR_SPECIAL_MARKER = 200;
    static constexpr std::int32_t AVATAR_PATRON_MARKER = 500;
    static constexpr std::int32_t AVATAR_WORKER_MARKER = 800;

    /// Sunday is 0.
    static constexpr int DAY_OF_WEEK_TO_RESET = 1;
    static constexpr std::int32_t EVENTS_TIME_REFRESH_HOUR = 0;
    static constexpr std::int32_t EVENTS_TIME_REFRESH_MINUTE = 0;
    // DateText::DailyBoundary works from the DAILIES pair below, for the ad reset date as well, so
    // changing this pair alone does not move that date.
    static constexpr std::int32_t ADS_TIME_REFRESH_HOUR = 4;
    static constexpr std::int32_t ADS_TIME_REFRESH_MINUTE = 0;
    // DateText adds this pair to midnight for both the daily and the weekly boundary, so a change
    // here moves the two together.
    static constexpr std::int32_t DAILIES_TIME_REFRESH_HOUR = 4;
    static constexpr std::int32_t DAILIES_TIME_REFRESH_MINUTE = 0;
    static constexpr std::int32_t DAILY_HOURS_GAP = 24;
    static constexpr std::int32_t THREE_DAYS_HOURS_GAP = 72;
    static constexpr std::int32_t WEEKLY_HOURS_GAP = 168;

    // The obstacle numbers leave out 13, so a loop from 1 to 22 meets one number without an
    // obstacle.
    static constexpr std::int32_t OBSTACLE_THIEF = 1;
    static constexpr std::int32_t OBSTACLE_LOITERER = 2;
    static constexpr std::int32_t OBSTACLE_ILLUSION = 3;
    static constexpr std::int32_t OBSTACLE_SHAPESHIFTER = 4;
    static constexpr std::int32_t OBSTACLE_HEATWAVE = 5;
    static constexpr std::int32_t OBSTACLE_EVILEYE = 6;
    static constexpr std::int32_t OBSTACLE_SHADOWFIEND = 7;
    static constexpr std::int32_t OBSTACLE_DRIFTER = 8;
    static constexpr std::int32_t OBSTACLE_TRICKSTER = 9;
    static constexpr std::int32_t OBSTACLE_FIREFIEND = 10;
    static constexpr std::int32_t OBSTACLE_TAXCOLLECTOR = 11;
    static constexpr std::int32_t OBSTACLE_EVILWISP = 12;
    static constexpr std::int32_t OBSTACLE_WICKEDHAG = 14;
    static constexpr std::int32_t OBSTACLE_VULTURE = 15;
    static constexpr std::int32_t OBSTACLE_WINDFIEND = 16;
    static constexpr std::int32_t OBSTACLE_SCARECROW = 17;
    static constexpr std::int32_t OBSTACLE_ICEFIEND = 18;
    static constexpr std::int32_t OBSTACLE_HYPNOBLOOM = 19;
    static constexpr std::int32_t OBSTACLE_POOFBANDIT = 20;
    static constexpr std::int32_t OBSTACLE_MAGICGOBBLER = 21;
    static constexpr std::int32_t OBSTACLE_CRYSTALCONJURER = 22;

    // ANY is bit 14 and APPETIZER bit 15. Both lie above the highest venue flag below, 2048 or bit
    // 11, so they can share one integer with the item flags.
    static constexpr std::int32_t ANY = 16384;
    static constexpr std::int32_t APPETIZER = 32768;

    enum class BoostType : std::int32_t { Free = 0, Premium = 1 };

    enum class RewardedAdsLocation : std::int32_t {
        PotluckParty = 0,
        DoubleLoginGiftReward = 1,
        DoubleEarnings = 2,
        BonusCoinsTooltip = 3,
        BonusGemsTooltip = 4,
        BoostCollector = 5,
        RefillMana = 6,
        BonusCoinsMarket = 7,
        DailyQuestAdReset = 8,
        DoubleSeasonalLoginGiftReward = 9,
        DoubleSeasonalResultsEarnings = 10,
        DailyFortuneAttempt = 11,
        AdventurePathHiddenTrail = 12,
    };
    // One more than the highest location. DailyValuesSaveData::ResetRewardedAdValues counts from 0
    // up to this number, so a location added without raising it would get no allowance.
    static constexpr int RewardedAdsLocationCount = 13;

    /// The positions of the level-info values of the statistics.
    enum class LevelInfoIndices : std::int32_t {
        Payments = 0,
        Tips = 1,
        ComboBonuses = 3,
        Bonuses = 4,
        LevelType = 5,
        Duration = 6,
        EndlessModeDuration = 7,
        EndlessModeServed = 8,
        EndlessModePlayed = 9,
        PatronHearts = 10,
        ClassicModeEmblems = 11,
        ClassicModeCompleted = 12,
        TotalEarnings = 13,
        TotalPatronsServed = 14,
        TotalOrdersServed = 15,
        TotalWorkersUsed = 16,
        TotalOrdersWasted = 17,
        GamesPlayed = 18,
        TotalPatronsEntered = 19,
        CoinsReward = 20,
        DiscardCost = 21,
        AppetizersUsed = 22,
        TotalItemsOrdered = 23,
        MysteryEmblemsCollected = 24,
        MysteryEmblemsBonuses = 25,
        PatronGoldHearts = 26,
        TotalPatronHearts = 27,
        TotalRefilledContainers = 28,
        TotalObstacleFoiled = 29,
        ClassicEmblemsBonuses = 30,
        EndlessEmblemsBonuses = 31,
    };
    // Position 2 is unnamed, so the 31 members end at position 31, not 30. An array indexed by
    // these positions needs HighestLevelInfoIndex + 1 = 32 places; sizing it by the count would
    // leave out the last one.
    static constexpr int LevelInfoIndicesCount = 31;
    static constexpr int HighestLevelInfoIndex = 31;

    enum class WrongOrdersIndices : std::int32_t { Wasted = 1, Overdone = 2 };
    enum class PatronInfoIndices : std::int32_t { Gender = 1, Rarity = 2, Class = 3, Race = 4 };

    enum class AnalyticsTrackerIndex : std::int32_t {
        // Each member is a single bit, so several can be joined in one number and still be told
        // apart: Quests with LevelStars gives 1 + 4 = 5. The highest, 256, no longer fits in a
        // byte.
        Quests = 1,
        Levels = 2,
        LevelStars = 4,
        Challenges = 8,
        Stars = 16,
        ShopItems = 32,
        Furnishings = 64,
        MaxedLevel = 128,
        CompletedVenue = 256,
    };

    // The item flags of each venue that the statistics' totals read; an order-item key combines such bits.
    struct Peakwood {
        // The same bit means different things in different venues: 256 is FISH here and BISCUIT in
        // Radiantlush. A flag can therefore be read only when its venue is known.
        static constexpr std::int32_t FISH = 256;
    };
    struct Eversand {
        static constexpr std::int32_t SCROLL = 1;
        static constexpr std::int32_t FIRE_STONE = 16;
        static constexpr std::int32_t ICE_STONE = 32;
        static constexpr std::int32_t EARTH_STONE = 64;
        // The mask of the three stones above, 16 + 32 + 64 = 112, so one test against it finds any
        // of them: a key with ICE_STONE gives 32 & 112 = 32, which is not zero. RUNES covers the
        // next three bits, 128 + 256 + 512.
        static constexpr std::int32_t STONES = 112;
        static constexpr std::int32_t RUNES = 896;
    };
    struct Shroudland {
        static constexpr std::int32_t MUSHROOM = 7;
        static constexpr std::int32_t LIGHTBUG = 224;
    };
    struct Fortshire {
        static constexpr std::int32_t ORE = 7;
        static constexpr std::int32_t BLADE = 224;
    };
    struct Tropicvale {
        static constexpr std::int32_t ICE_CREAM = 7;
        static constexpr std::int32_t FONDUE_TREAT = 2016;
    };
    struct Crimsonpass {
        static constexpr std::int32_t AMULET = 7;
        static constexpr std::int32_t FLEECE = 896;
    };
    struct Drywinds {
        static constexpr std::int32_t STEAK = 3;
        static constexpr std::int32_t CHEESE_BOARD = 60;
    };
    struct Radiantlush {
        static constexpr std::int32_t TEA = 7;
        static constexpr std::int32_t BISCUIT = 256;
    };
    struct Goldridge {
        static constexpr std::int32_t GOLEMITE = 1;
        static constexpr std::int32_t TORCH = 2048;
    };

    /// The rewarded ads a day allows at a location; 0 for a number it does not list.
    static std::int32_t GetDefaultRewardedAdsCount(RewardedAdsLocation adsLocation);
};

/// Checks that the previous version's records make of their own state. A failure is logged and then thrown.
struct Assertion {
    static constexpr std::string_view DEFAULT_MESSAGE = "AssertionError";

    static void Assert(bool expression, std::string_view assertErrorMessage = DEFAULT_MESSAGE);
    // A pointer to a class derived from Engine::Object picks the other overload, since C++ prefers
    // a conversion to a base class over one to void. A pointer already held as void lands here,
    // where a destroyed object cannot be recognised.
    static void AssertNotNull(const void* pointer, std::string_view name = {});
    /// An engine object that has been destroyed counts as absent too.
    static void AssertNotNull(const Engine::Object* object, std::string_view name = {});
    static void AssertNotEmpty(const std::string* text, std::string_view name = {});
};

/// Unsigned comparisons of the previous version; `Clamp` answers `a` when `a` is greater than `b`.
struct QuillMath {
    // Limits x to b first and raises it to a second, so the lower bound wins when the two cross:
    // Clamp(5, 10, 3) cuts 5 to 3 and then gives 10. The comparison is that of T, so it is
    // unsigned only when T is.
    template <class T>
    static constexpr T Clamp(T x, T a, T b) {
        const T limited = b < x ? b : x;
        return limited < a ? a : limited;
    }
    template <class T>
    static constexpr T Max(T x, T y) {
        return y < x ? x : y;
    }
    // As in Max and Clamp, the arguments must share one type. Mixing a 16-bit and a 32-bit number
    // does not compile unless T is named.
    template <class T>
    static constexpr T Min(T x, T y) {
        return x < y ? x : y;
    }
};

} // namespace Quill::FW2::Legacy
