/*
 * Takes the legacy save records through the repairs that follow a read and through the limits
 * their accessors keep. Stored builds a record with just the fields a test cares about, and the
 * test then calls OnPostDeserialize or MigrateData itself and looks at the outcome. Other tests
 * construct records directly to check clamping, saturation and lists that grow on use. The fixture
 * fixes the clock and the UTC offset, because repaired dates are reckoned from the current time.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/Settings.h"
#include "FW2/Legacy/PlayerSaveData.h"
#include "Support/EngineTest.h"

#include <cmath>

namespace Quill::FW2::Legacy {
namespace {

/// Each record as the stream reader leaves it: zeros, then the stored fields set by name.
template <class T>
Ref<T> Stored(std::initializer_list<std::pair<std::string_view, Function<void(void*)>>> fields) {
    const RecordType& type = RecordTypeOf<T>();
    const Ref<T> record = type.CreateZeroed().template Cast<T>();
    for (const auto& [name, fill] : fields) {
        // The name is the stream's, so a base's private field needs its prefix, as in
        // GameStats+_liD.
        const FieldInfo* field = type.FindStreamMember(name);
        EXPECT_NE(field, nullptr) << name;
        fill(field->locate(static_cast<Record*>(record.Get())));
    }
    return record;
}

// Writes the value through an untyped slot with no check, so T must be exactly the field's type.
// That is why some callers spell it out, as in Is<std::int32_t>(1), or pass an optional string for
// a date.
template <class T>
Function<void(void*)> Is(T value) {
    return [value](void* slot) { *static_cast<T*>(slot) = value; };
}

// Adds the entries in the order given, which matters where a test compares the order of the keys.
template <class Key, class Value>
DictionaryRef<Key, Value> Dictionary(std::initializer_list<std::pair<Key, Value>> entries) {
    auto dictionary = NewDictionary<Key, Value>();
    for (const auto& [key, value] : entries) {
        dictionary->Items().Add(key, value);
    }
    return dictionary;
}

// Joins the values with single spaces, so that one comparison covers their count, order and
// content.
std::string Text(const std::vector<float>& values) {
    std::string text;
    for (const float value : values) {
        text += (text.empty() ? "" : " ") + Format("{0}", value);
    }
    return text;
}

class LegacyRecordsTest : public Testing::EngineTest {
protected:
    LegacyRecordsTest() {
        // Wednesday 1 May 2019, 15:30 UTC, two hours ahead locally.
        Global<WallClock>().Fix(DateTime(2019, 5, 1, 13, 30, 0, DateTimeKind::Utc));
        // With the clock at 13:30 UTC, local time is 15:30 on the same day.
        Global<WallClock>().SetUtcOffset(TimeSpan::FromHours(2));
    }
};

TEST_F(LegacyRecordsTest, LevelInfoGrowsOnUseAndReadsSaturatedIntegers) {
    GameStats stats;
    EXPECT_EQ(stats.LevelInfoList()->Count(), 31);
    // Reading position 31 lengthens the list from 31 entries to 32, so this getter changes the
    // record.
    EXPECT_EQ(stats.EndlessEmblemsBonuses(), 0);
    EXPECT_EQ(stats.LevelInfoList()->Count(), 32) << "position 31 exists only once it is used";
    stats.SetTotalEarnings(-7);
    EXPECT_EQ(stats.TotalEarnings(), -7);
    stats.SetPayments(1e20f);
    // Position 14 backs TotalPatronsServed and position 13 backs TotalEarnings; writing the floats
    // directly gets past the setters.
    stats.LevelInfoList()->Items()[14] = -3.0f;
    stats.LevelInfoList()->Items()[13] = NAN;
    EXPECT_EQ(stats.TotalPatronsServed(), 0u) << "a stored negative float does not wrap into an unsigned count";
    EXPECT_EQ(stats.TotalEarnings(), 0) << "NaN reads as 0";
    stats.LevelInfoList()->Items()[13] = 3e9f;
    EXPECT_EQ(stats.TotalEarnings(), INT32_MAX) << "a float beyond the type saturates";
    // Both getters give 0 for a missing key, but this one leaves key 1 behind in WrongOrders,
    // while ObstacleFoiledCount leaves its dictionary as it was.
    EXPECT_EQ(stats.OrdersWasted(), 0u);
    EXPECT_TRUE(stats.WrongOrders()->Items().Contains(1)) << "reading adds the key";
    EXPECT_EQ(stats.ObstacleFoiledCount(5), 0u);
    EXPECT_FALSE(stats.ObstacleFoiledDict()->Items().Contains(5));
}

TEST_F(LegacyRecordsTest, OlderKeyedLevelInfoMovesIntoTheList) {
    // The list is stored but empty, so the keyed values fill it. The highest key, 3, makes it four
    // long, and the positions 1 and 2 that have no key become 0.
    const auto daily = Stored<DailyStatsSaveData>(
        {{"_liDL", Is(NewList<float>())}, {"_liD", Is(Dictionary<std::int32_t, float>({{3, 2.5f}, {0, 1}}))}});
    daily->OnPostDeserialize();
    EXPECT_EQ(Text(daily->LevelInfoList()->Items()), "1 0 0 2.5");
    EXPECT_TRUE(daily->WorkersUsed()) << "absent collections are created";

    // The record shares this dictionary, so its count afterwards shows whether the repair touched
    // it.
    const auto kept = Dictionary<std::int32_t, float>({{1, 9}});
    const auto stats = Stored<VenueStatsSaveData>({{"_liDL", Is(NewList<float>(4.0f))}, {"GameStats+_liD", Is(kept)}});
    stats->OnPostDeserialize();
    EXPECT_EQ(kept->Count(), 1) << "a stored list wins and the keyed form stays";
}

TEST_F(LegacyRecordsTest, AKeyedLevelInfoKeyOutsideThePositionsFailsTheRead) {
    // Positions run from 0 to 31, so -1 and 32 lie just outside. INT32_MAX would ask for a huge
    // list if the length were taken from the key before the check.
    for (const std::int32_t key : {-1, 32, INT32_MAX}) {
        const auto daily = Stored<DailyStatsSaveData>({{"_liD", Is(Dictionary<std::int32_t, float>({{key, 1}}))}});
        EXPECT_THROW(daily->OnPostDeserialize(), FormatError) << key;
        EXPECT_EQ(daily->LevelInfoList()->Count(), 0) << "nothing is sized from the key";
    }
}

TEST_F(LegacyRecordsTest, MigrateDataCountsEachStoneOnceAndZeroesRunes) {
    // The keys are sums of flags: 65 is 64 + 1, 96 is 64 + 32 and 17 is 16 + 1.
    const auto stats = Stored<VenueStatsSaveData>(
        {{"_osD", Is(Dictionary<std::int32_t, std::uint32_t>({{17, 3}, {65, 5}, {96, 2}, {129, 4}}))}});
    stats->MigrateData();
    std::string entries;
    for (const auto& [key, count] : stats->OrdersServedDict()->Items()) {
        entries += Format("{0}:{1} ", key, count);
    }
    // Stone 64 gets 5 from key 65 and 2 from key 96, which makes 7; 32 gets the 2 of key 96 and 16
    // the 3 of key 17. Key 129 is set to 0 but stays, and the new keys follow the stored ones.
    EXPECT_EQ(entries, "17:3 65:5 96:2 129:0 64:7 32:2 16:3 ");
    // Adding the combined orders a second time would bring stone 64 to 14.
    stats->MigrateData();
    EXPECT_EQ(stats->OrdersServedDict()->Items().At(64), 7u) << "a second run changes nothing";
}

TEST_F(LegacyRecordsTest, VenueTotalsFollowTheVenuesItemFlags) {
    VenueStatsSaveData potions;
    potions.OrdersServedDict()->Items() =
        Dictionary<std::int32_t, std::uint32_t>({{1, 4}, {256, 3}, {16384, 2}})->Items();
    EXPECT_EQ(potions.TotalSoldLeftItem(), 4u);
    EXPECT_EQ(potions.TotalSoldRightItem(), 3u);
    EXPECT_EQ(potions.TotalSoldMysteryItem(), 2u);

    // Here the left item is flag 1 and the right one flag 16, so the five orders under key 17
    // count for both: 2 + 5 = 7 on the left and 5 + 1 = 6 on the right.
    VenueStatsSaveData enchantments;
    enchantments.SetCurrentVenue(VenueEnum::EnchantmentShop);
    enchantments.OrdersServedDict()->Items() =
        Dictionary<std::int32_t, std::uint32_t>({{1, 2}, {17, 5}, {16, 1}})->Items();
    EXPECT_EQ(enchantments.TotalSoldLeftItem(), 7u);
    EXPECT_EQ(enchantments.TotalSoldRightItem(), 6u);

    VenueStatsSaveData unknown;
    // A venue number outside the known ones has no obstacle flags to look up, so the total is 0 in
    // spite of the nine stored.
    unknown.SetCurrentVenue(static_cast<VenueEnum>(42));
    unknown.ObstacleFoiledDict()->Items().Add(2, 9);
    EXPECT_EQ(unknown.TotalFoiledObstacle1(), 0u);
}

TEST_F(LegacyRecordsTest, CombiningSharesANewInnerDictionaryAndLetsNanGiveWay) {
    auto target = NewDictionary<std::int32_t, CountByKey>();
    auto source = NewDictionary<std::int32_t, CountByKey>();
    source->Items().Add(1, Dictionary<std::int32_t, std::uint32_t>({{5, 1}}));
    // Key 1 is new to the target, which takes over the source's inner dictionary itself and not a
    // copy. Later sums in the target therefore show in the source: 1 + UINT32_MAX wraps to 0 there
    // as well.
    GameStats::AddTwoMasterDict(*target, *source);
    GameStats::AddTwoDicts(*target->Items().At(1), *Dictionary<std::int32_t, std::uint32_t>({{5, UINT32_MAX}}));
    EXPECT_EQ(source->Items().At(1)->Items().At(5), 0u) << "the same inner object, and unsigned sums wrap";

    auto floats = Dictionary<std::int32_t, float>({{1, NAN}, {2, 2.0f}});
    // NaN compares false with every number, so a plain comparison could keep it; the result must
    // be the real number, 5.
    GameStats::MaxTwoDicts(*floats, *Dictionary<std::int32_t, float>({{1, 5.0f}, {2, 5.0f}}));
    EXPECT_EQ(floats->Items().At(1), 5.0f);
    EXPECT_EQ(floats->Items().At(2), 5.0f);
}

TEST_F(LegacyRecordsTest, PlayerStatisticsDropTheOldSeasonAndLookUpVenuesByNumber) {
    const auto stats =
        Stored<PlayerStatsSaveData>({{"_sesl", Is(New<SeasonalEventStatsSaveData>())},
                                     {"_bpgs", Is(NewList<Ref<VenueStatsSaveData>>(New<VenueStatsSaveData>()))}});
    stats->OnPostDeserialize();
    EXPECT_TRUE(stats->SeasonalEventQuests());
    // One entry was stored, yet index 3 answers with the ForgeShop statistics, so the lookup is
    // not bound to positions in the stored list.
    EXPECT_EQ(stats->VenueStatsForVenueIndex(3)->CurrentVenue(), VenueEnum::ForgeShop);
}

TEST_F(LegacyRecordsTest, VenueFiguresAndRepairs) {
    auto stars = Engine::New<ListOf<std::uint8_t>>(std::vector<std::uint8_t>{3, 2, 0, 1});
    const auto venue =
        Stored<VenueSaveData>({{"_vID", Is<std::int32_t>(1)},
                               {"_cLvl", Is(stars)},
                               {"_sItms", Is(Engine::New<ListOf<std::uint8_t>>(std::vector<std::uint8_t>(20, 0)))}});
    venue->ShopItems()->Items()[12] = 2;
    venue->ShopItems()->Items()[15] = 5;
    venue->ShopItems()->Items()[18] = 3;
    venue->OnPostDeserialize();
    // Two levels come before the first zero, and the star after that gap does not raise the
    // result. It does count in the total: 3 + 2 + 0 + 1 = 6.
    EXPECT_EQ(venue->LatestLevelCompleted(), 2);
    EXPECT_EQ(venue->GetTotalStars(), 6);
    // The repair lengthens the four stored levels to 40 in the same list object, and the total of
    // 6 shows that the added ones hold no stars.
    EXPECT_EQ(stars->Count(), 40);
    EXPECT_EQ(venue->ShopItems()->Items()[12], 5);
    EXPECT_EQ(venue->ShopItems()->Items()[15], 0);
    // No collector was stored, so one is supplied with a boost 25 hours back, more than a full day
    // ago. The comparison can be exact because the clock stands still.
    EXPECT_EQ(venue->DataForCollectorType(CollectorType::Mana)->LastBoostDate(), DateTime::Now().AddHours(-25));
    EXPECT_EQ(venue->GetOwnedFurnishingSkins(2)->Count(), 0);
    // Asking for index 2 has grown the outer list to three entries.
    EXPECT_EQ(venue->OwnedFurnishingSkins().size(), 3u);
    // A negative index cannot be met by growing the list, so it is logged and thrown.
    EXPECT_THROW(venue->GetFurnishingLevel(-1), Exception);
    EXPECT_TRUE(TookError("Index must be greater than or equal to 0"));
    venue->SetAppetizerCount(500);
    EXPECT_EQ(venue->AppetizerCount(), 200);
}

TEST_F(LegacyRecordsTest, PlayerInfoRebuildsVersionsAndTakesTheCountryCode) {
    // The country code waits in the settings until a player record is repaired, which takes it
    // over and deletes the key.
    Global<Settings>().SetInt("PlayFabCC", 49);
    const auto info = Stored<PlayerInfoSaveData>({{"_cmsv", Is<std::int32_t>(3)}});
    info->OnPostDeserialize();
    // The single stored version is spread over the first eight venues, and the ninth gets -1, the
    // same answer that an index past the end gives below.
    EXPECT_EQ(info->CurrentMonthlySeasonVersionPerVenue()->Items(),
              (std::vector<std::int32_t>{3, 3, 3, 3, 3, 3, 3, 3, -1}));
    EXPECT_EQ(info->PlayerCountryCode(), 49);
    EXPECT_FALSE(Global<Settings>().HasKey("PlayFabCC"));
    EXPECT_EQ(info->GetCurrentMonthlySeasonVersionForVenue(12), -1);
    EXPECT_FALSE(info->GetNewsStatus(4));
    // Asking for news 4 lengthened the list to five entries, the new ones unread.
    EXPECT_EQ(info->NewsReadStatus()->Count(), 5);
    // The setters clamp: 70000 stops at the 16-bit maximum instead of wrapping to 4464, and the
    // experience stops at 64000000.
    info->SetInAppWeight(70000);
    EXPECT_EQ(info->InAppWeight(), 65535);
    info->SetTotalExperience(UINT64_MAX);
    EXPECT_EQ(info->TotalExperience(), 64000000u);
    info->EarnSpecialAvatar(201);
    info->EarnSpecialAvatar(201);
    EXPECT_EQ(info->SpecialAvatarSet(), (std::set<std::int32_t>{201}));

    PlayerInfoSaveData fresh;
    EXPECT_EQ(fresh.LevelPlayCount(), 5);
    EXPECT_FALSE(fresh.PlayerHasCountryCode());
    EXPECT_EQ(fresh.PromotionalMidDate(), DateTime(9999, 12, 31, 23, 59, 59)) << "the latest date, in whole seconds";
}

TEST_F(LegacyRecordsTest, ResourcesRepairContinentsAndMoveTheOldCoinCounter) {
    const auto resources = Stored<ResourcesSaveData>(
        {{"_coins", Is(NewList<Counter>(New<EncryptedInt>(900)))}, {"_gold", Is(New<EncryptedInt>(250))}});
    resources->OnPostDeserialize();
    // The old counter's 250 takes the place of the stored 900 and is not added to it, and the list
    // is lengthened to two continents.
    EXPECT_EQ(resources->CoinsToList(), (std::vector<std::int32_t>{250, 0}));
    EXPECT_EQ(resources->Coins(), 0);
    EXPECT_EQ(resources->Mana(), 30);
    resources->SetPremium(150000);
    EXPECT_EQ(resources->Premium(), 99999);
    resources->SetMana(-5);
    EXPECT_EQ(resources->Mana(), 0);
    EXPECT_EQ(resources->GetChestCount(ChestType::Silver), 0);
    resources->EarnChest(ChestType::Gold, 65535);
    // Sets the counter one below its maximum, so that earning ten more would overflow a plain
    // 32-bit sum.
    resources->Chests()->Items().At(ChestType::Gold)->SetValue(INT32_MAX - 1);
    resources->EarnChest(ChestType::Gold, 10);
    EXPECT_EQ(resources->Chests()->Items().At(ChestType::Gold)->Value(), INT32_MAX) << "a chest sum stops at the top";
    EXPECT_EQ(resources->GetChestCount(ChestType::Gold), 65535) << "a count beyond 16 bits does not wrap";
    EXPECT_TRUE(DateText::IsReadable(resources->LMD()));
}

TEST_F(LegacyRecordsTest, AScrambledCounterRefusesToGiveANumber) {
    const auto counter = Stored<EncryptedInt>({{"value", Is<std::int32_t>(7)}});
    EXPECT_EQ(counter->Value(), 7);
    // The value 7 is there in both records; the flag alone makes the second one refuse, so a
    // scrambled number is not mistaken for a real one.
    const auto scrambled = Stored<EncryptedInt>({{"value", Is<std::int32_t>(7)}, {"isEncrypted", Is(true)}});
    EXPECT_THROW(scrambled->Value(), NotSupportedError);
}

TEST_F(LegacyRecordsTest, DatesFollowTheWeekAndTheFourOClockBoundary) {
    const DateTime wednesday(2019, 5, 1, 15, 30, 0);
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(wednesday, DayOfWeek::Monday), DateTime(2019, 4, 29));
    // 28 April is a Sunday, the last day of a week that starts on Monday, so it goes back to the
    // 22nd.
    EXPECT_EQ(DateTimeExtensions::StartOfWeek(DateTime(2019, 4, 28, 10, 0, 0), DayOfWeek::Monday),
              DateTime(2019, 4, 22));
    EXPECT_EQ(DateTimeExtensions::NextDayOfTheWeek(wednesday, DayOfWeek::Monday), DateTime(2019, 5, 6));
    // A day that already is the wanted weekday is returned itself, not the one a week later.
    EXPECT_EQ(DateTimeExtensions::NextDayOfTheWeek(wednesday, DayOfWeek::Wednesday), DateTime(2019, 5, 1));
    // The day turns at 04:00, so 03:30 still belongs to the day before. In the same way Monday at
    // 03:59 belongs to the week that began on the 22nd.
    EXPECT_EQ(DateText::DailyBoundary(DateTime(2019, 5, 1, 3, 30, 0)), DateTime(2019, 4, 30, 4, 0, 0));
    EXPECT_EQ(DateText::WeeklyBoundary(DateTime(2019, 4, 29, 3, 59, 0)), DateTime(2019, 4, 22, 4, 0, 0));
    EXPECT_EQ(DateText::WeeklyBoundary(DateTime(2019, 4, 28, 23, 0, 0)), DateTime(2019, 4, 22, 4, 0, 0));
    // The Z comes from the format: the local hour 4 is written as it stands, without conversion to
    // UTC.
    EXPECT_EQ(DateTimeHelper::ToStringInvariant(DateTime(2019, 5, 1, 4, 0, 0, DateTimeKind::Local),
                                                Constants::SAVEFILE_DATETIME_FORMAT),
              "2019-05-01T04:00:00Z");
    // With the bounds reversed, the lower one wins: 5 is below 10, so the result is 10 and the
    // upper bound 3 has no say.
    EXPECT_EQ(QuillMath::Clamp<std::uint16_t>(5, 10, 3), 10);
    EXPECT_EQ(QuillMath::Clamp<std::uint32_t>(12, 2, 9), 9u);

    std::optional<std::string> text = "2019-05-01T04:00:00Z";
    EXPECT_EQ(DateText::Read(text), DateTime(2019, 5, 1, 6, 0, 0)) << "stored in UTC, read in local time";
    std::optional<std::string> monthFirst = "03/04/2021 05:06:07";
    // IsReadable accepts this form and Read throws on it, so a true answer does not promise that
    // Read succeeds.
    EXPECT_TRUE(DateText::IsReadable(monthFirst));
    EXPECT_THROW(DateText::Read(monthFirst), FormatError);
}

TEST_F(LegacyRecordsTest, AFailedAssertionIsLoggedAndThrownWithItsMessage) {
    const std::string empty;
    EXPECT_NO_THROW(Assertion::Assert(true, "never shown"));
    try {
        Assertion::AssertNotEmpty(&empty, "Coins");
        // Reached only if the assertion lets the empty text through.
        ADD_FAILURE() << "an empty text passed";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.what(), "Coins should not be empty");
    }
    EXPECT_TRUE(TookError("Coins should not be empty"));
    // Without a message of its own, the assertion logs the general text AssertionError.
    EXPECT_THROW(Assertion::AssertNotNull(static_cast<const void*>(nullptr)), Exception);
    EXPECT_TRUE(TookError("AssertionError"));
    EXPECT_EQ(Constants::GetDefaultRewardedAdsCount(Constants::RewardedAdsLocation::DoubleEarnings), 10);
    EXPECT_EQ(Constants::GetDefaultRewardedAdsCount(Constants::RewardedAdsLocation::AdventurePathHiddenTrail), 0);
    EXPECT_EQ(Constants::GetDefaultRewardedAdsCount(static_cast<Constants::RewardedAdsLocation>(99)), 0);
}

TEST_F(LegacyRecordsTest, WorkerWeeksAndPatronAbilities) {
    WorkerAbilityInfoSaveData workers;
    workers.RefreshWorkerUpdateTime(DateTime(2024, 1, 10, 15, 0, 0));
    // 10 January 2024 is a Wednesday; the stored date is the Monday of that week at midnight.
    EXPECT_EQ(workers.WorkerRefreshDate(), DateTime(2024, 1, 8));
    PatronAbilityInfoSaveData patrons;
    const auto conjuration = patrons.AbilityValueForAbility(PatronAbility::DailyConjuration);
    EXPECT_EQ(conjuration->UsesRemaining(), 5);
    // The second request returns the same object, so uses spent through one reference show in the
    // other.
    EXPECT_EQ(patrons.AbilityValueForAbility(PatronAbility::DailyConjuration), conjuration);
    // Seven uses out of five stop at 0 and do not go negative.
    conjuration->Use(7);
    EXPECT_EQ(conjuration->UsesRemaining(), 0);
    conjuration->Use();
    EXPECT_FALSE(conjuration->CanUse());
    WorkersInfoSaveData roster;
    EXPECT_EQ(roster.GetWorkerExp(4), 0u);
    // Asking about worker 4 has grown the roster to five entries.
    EXPECT_EQ(roster.Workers()->Count(), 5);
}

TEST_F(LegacyRecordsTest, DailyValuesStartWithYesterdaysAllowances) {
    // The text is no date, so the repair has to supply one.
    const auto values = Stored<DailyValuesSaveData>({{"_llcd", Is<std::optional<std::string>>("never")}});
    values->OnPostDeserialize();
    EXPECT_EQ(values->RewardedAdsPerLocation()->Count(), 13);
    EXPECT_EQ(values->RewardedAdsPerLocation()->Items().At(2), 10);
    // The repaired text is yesterday's 04:00 boundary marked as UTC. Reading it adds the two hours
    // of the offset, which gives 06:00 local time, the value expected below.
    EXPECT_EQ(DateText::Read(std::optional<std::string>("2019-04-30T04:00:00Z")).AddHours(-2),
              DateTime(2019, 4, 30, 4, 0, 0));
    EXPECT_EQ(values->LastLoginClaimDate(), DateTime(2019, 4, 30, 6, 0, 0)) << "repaired without conversion";
    // A quest or weekly chest with no stored entry reads as unfinished or not collected.
    EXPECT_EQ(values->DailyQuest()->GetStatusForQuest(12), QuestStatus::Unfinished);
    EXPECT_FALSE(values->DailyQuest()->WeeklyChestIsCollected(3));
}

} // namespace
} // namespace Quill::FW2::Legacy
