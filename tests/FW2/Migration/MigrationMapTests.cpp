/*
 * Checks the tables that carry a legacy player over: tiered exchange rates, the JSON-fed migration
 * map, the catalogs of legacy patrons and workers, and the scaling of level counts. Map parses a
 * JSON text into a fresh asset through the reflection reader, so the lookups run on the same
 * fields that a content file would fill. Most tests walk a table of rows whose expected values
 * were worked out by hand. Rounding goes up throughout, and a miss or an empty total yields
 * nothing rather than an error.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Migration/LegacyLevelTransfer.h"
#include "FW2/Migration/LegacyPatronConfigs.h"
#include "FW2/Migration/LegacyWorkerConfigs.h"
#include "FW2/Migration/PlayerSaveDataMigrationMapAsset.h"
#include "FW2/Migration/TieredExchangeRate.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using Tier = TieredExchangeRate::ExchangeRateTier;

class MigrationMapTest : public Testing::EngineTest {
protected:
    // Builds a map from the JSON alone, so a list that the text leaves out stays empty and lookups
    // in it miss.
    static Ref<PlayerSaveDataMigrationMapAsset> Map(const std::string& json) {
        const Ref<PlayerSaveDataMigrationMapAsset> map = New<PlayerSaveDataMigrationMapAsset>();
        ReadFields(Json::Parse(json), *map);
        return map;
    }

    // Flattens a dropdown list into one comma-separated string, so that order, count and content
    // are compared in a single step. Along the way it checks that label and value agree for each
    // item.
    template <class Config>
    static std::string Keys(const DropdownList<std::string>& list) {
        std::string keys;
        for (const DropdownItem<std::string>& item : list) {
            EXPECT_EQ(item.label, item.value) << "An item shows the key it writes.";
            keys += (keys.empty() ? "" : ",") + item.value;
        }
        return keys;
    }
};

TEST_F(MigrationMapTest, EachTierConvertsItsOwnShareRoundedUp) {
    // A tier takes up to its own amount and hands the rest to the next; an amount of 0 takes
    // whatever is left. For 250 that is 100 * 0.5 = 50 plus 150 * 0.25 = 37.5, rounded up to 88.
    const TieredExchangeRate twoTiers({Tier(100, 0.5f), Tier(0, 0.25f)});
    // With no open-ended tier behind it, whatever exceeds the first 100 converts to nothing, so
    // 250 gives 100.
    const TieredExchangeRate capped({Tier(100, 1.0f)});
    // The first 10 are worth nothing, so 15 leaves 5 to convert at full rate and 4 never gets past
    // the free tier.
    const TieredExchangeRate freeFirst({Tier(10, 0.0f), Tier(0, 1.0f)});
    const struct {
        const TieredExchangeRate& rate;
        int amount;
        float gems;
    } cases[] = {
        {twoTiers, 250, 88.0f}, {twoTiers, 3, 2.0f},   {twoTiers, 0, 0.0f},  {twoTiers, -5, 0.0f},
        {capped, 250, 100.0f},  {freeFirst, 15, 5.0f}, {freeFirst, 4, 0.0f},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(row.rate.ExchangeAmount(row.amount), row.gems) << row.amount;
    }
    EXPECT_EQ(TieredExchangeRate().ExchangeAmount(1000), 0.0f) << "No tiers convert nothing.";
}

TEST_F(MigrationMapTest, AProductBeyondTheIntegerRangeSaturates) {
    // 5 * 1.0e10 is far beyond what a 32-bit integer holds. The result must stop at the largest
    // integer, since converting such a float to an int without a bound is undefined in C++.
    const TieredExchangeRate huge({Tier(0, 1.0e10f)});
    EXPECT_EQ(huge.ExchangeAmount(5), 2147483647.0f);
}

TEST_F(MigrationMapTest, TheLaterEntryForAKeyWinsAndKeysKeepTheirCase) {
    // Index 271 appears twice with different keys and flags, which shows that the second entry
    // replaces the first as a whole instead of being merged or ignored.
    const Ref<PlayerSaveDataMigrationMapAsset> map = Map(R"({
        "avatars": [{"migrate": true, "legacyIndex": 271, "newKey": "first"},
                    {"migrate": false, "legacyIndex": 271, "newKey": "second"}],
        "patrons": [{"legacyKey": "aeon", "newKey": "maple",
                     "skinKeys": [{"legacyKey": "jade", "newKey": "harvest"}]}],
        "venues": [{"legacyIndex": 3, "newSeasonKey": "s01", "newChapterKey": "c02"}]
    })");

    AvatarMigrationEntry avatar;
    ASSERT_TRUE(map->TryGetAvatarMigrationEntry(271, avatar));
    EXPECT_EQ(avatar.NewKey(), "second");
    EXPECT_FALSE(avatar.Migrate());

    PatronMigrationEntry patron;
    // This lookup comes before the successful one, so the output it leaves behind cannot be
    // mistaken for a hit.
    EXPECT_FALSE(map->TryGetPatronMigrationEntry("Aeon", patron)) << "Keys are compared with their case.";
    ASSERT_TRUE(map->TryGetPatronMigrationEntry("aeon", patron));
    PatronMigrationEntry::SkinMigrationEntry skin;
    ASSERT_TRUE(patron.TryGetSkinMigrationEntry("jade", skin));
    EXPECT_EQ(skin.NewKey(), "harvest");
    EXPECT_FALSE(patron.TryGetSkinMigrationEntry("snow", skin));
    EXPECT_EQ(skin.NewKey(), "") << "A miss clears the output.";

    VenueMigrationEntry venue;
    ASSERT_TRUE(map->TryGetVenueMigrationEntry(3, venue));
    EXPECT_EQ(venue.LegacyTotalStandardLevels(), 40) << "A new venue entry starts with the legacy venue's totals.";
    EXPECT_EQ(venue.LegacyTotalStars(), 125);
    EXPECT_EQ(venue.LegacyTotalFurnishingLevels(), 30);
    WorkerMigrationEntry worker;
    EXPECT_FALSE(map->TryGetWorkerMigrationEntry(0, worker));
}

TEST_F(MigrationMapTest, TheLegacyCatalogsListEveryCharacterByKey) {
    const std::vector<const LegacyPatronConfig*>& patrons = LegacyPatronConfigs::GetAll();
    ASSERT_EQ(patrons.size(), 48u);
    EXPECT_EQ(patrons.front()->PatronKey(), "aeon");
    EXPECT_EQ(patrons[1]->PatronKey(), "alfr");
    EXPECT_EQ(patrons.back()->PatronKey(), "zuri");
    // The checks on the first and last key rest on this order, and so does the dropdown prefix
    // below: three four-letter keys and two commas make 14 characters.
    EXPECT_TRUE(std::is_sorted(patrons.begin(), patrons.end(),
                               [](auto left, auto right) { return left->PatronKey() < right->PatronKey(); }));
    EXPECT_EQ(LegacyWorkerConfigs::GetAll().size(), 31u);
    EXPECT_EQ(Keys<LegacyPatronConfig>(LegacyPatronConfigs::GetPatronKeysDropdownList()).substr(0, 14),
              "aeon,alfr,ambe");
}

TEST_F(MigrationMapTest, ASkinListBelongsToTheCharacterNamedExactly) {
    // Lists are found by exact key, so "AEON" gets none of the skins of "aeon". A worker's list
    // can be asked for by index or by key with the same result, and an index outside the
    // enumeration gives an empty list instead of failing.
    const struct {
        DropdownList<std::string> list;
        std::string keys;
    } cases[] = {
        {LegacyPatronConfigs::GetPatronSkinKeysDropdownList("aeon"), "jade,snow,warr"},
        {LegacyPatronConfigs::GetPatronSkinKeysDropdownList("AEON"), ""},
        {LegacyPatronConfigs::GetPatronSkinKeysDropdownList("grof"), ""},
        {LegacyPatronConfigs::GetPatronSkinKeysDropdownList("masa"), ""},
        {LegacyPatronConfigs::GetPatronSkinKeysDropdownList("tamm"), "prin"},
        {LegacyPatronConfigs::GetPatronSkinKeysDropdownList("viol"), "flor,prin"},
        {LegacyWorkerConfigs::GetWorkerSkinKeysDropdownList(Legacy::WorkerIndex::SeasonalHelenna),
         "hall,lny,summ,wint"},
        {LegacyWorkerConfigs::GetWorkerSkinKeysDropdownList("hele"), "hall,lny,summ,wint"},
        {LegacyWorkerConfigs::GetWorkerSkinKeysDropdownList(Legacy::WorkerIndex::PeakwoodLizzie), "jing"},
        {LegacyWorkerConfigs::GetWorkerSkinKeysDropdownList(static_cast<Legacy::WorkerIndex>(99)), ""},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Keys<LegacyPatronConfig>(row.list), row.keys);
    }
}

TEST_F(MigrationMapTest, LegacyProgressScalesToTheNewChapterRoundedUp) {
    // The count is completed * newLevels / total, rounded up: 21 * 30 / 40 = 15.75 becomes 16, and
    // 1 of 40 still earns one level. A total of 0 gives 0. In the last row the product is
    // 60000000000, which overflows 32 bits, so it has to be formed in a wider type.
    const struct {
        int completed, newLevels, total, transferred;
    } cases[] = {
        {21, 30, 40, 16},
        {20, 30, 40, 15},
        {0, 30, 40, 0},
        {40, 30, 40, 30},
        {1, 30, 40, 1},
        {5, 30, 0, 0},
        {2000000000, 30, 2000000000, 30},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(LegacyLevelTransfer::TransferredLevelCount(row.completed, row.newLevels, row.total), row.transferred)
            << row.completed << " of " << row.total << " onto " << row.newLevels;
    }
}

} // namespace

} // namespace Quill::FW2
