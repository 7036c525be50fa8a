/*
 * Feeds hand-built login results to the cloud handler and checks the player it makes of their user
 * data, or that it refuses them. Login packs key and JSON pairs into a result, Load awaits the
 * handler's task for the root, and LoadAndListen sends one result down the task path and then the
 * event path. The handler lives in a scene that the fixture loads, and it keeps the last outcome,
 * so the order of loads within a test matters. Expected dates rest on the fixture's fixed clock
 * and its offset of two hours.
 */
#include "FW2/Migration/Readers/LegacyPlayerSaveDataCloudHandler.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/WallClock.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataPlayFabSerializer.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {
namespace {

using Legacy::PlayerSaveData;

// An empty list still gives a payload whose map is present but holds nothing, which is a different
// input from a bare LoginResult without a payload. The account "A1B2C3" and the version 17 set
// here are what the loaded root is expected to carry.
Ref<LoginResult> Login(std::initializer_list<std::pair<std::string, std::string>> userData) {
    GetPlayerCombinedInfoResultPayload payload{.UserData = OrderedMap<std::string, UserDataRecord>(),
                                               .UserDataVersion = 17};
    for (const auto& [key, value] : userData) {
        payload.UserData->Add(key, {value});
    }
    const auto result = New<LoginResult>();
    result->SetPlayFabId("A1B2C3");
    result->SetInfoResultPayload(payload);
    return result;
}

class LegacyPlayerSaveDataCloudHandlerTest : public Testing::EngineTest {
protected:
    LegacyPlayerSaveDataCloudHandlerTest() {
        // Noon UTC with two hours of offset makes the local time 14:00. The metadata test needs
        // both: an unreadable timestamp falls back to that local time, and a UTC timestamp is
        // shifted by the offset.
        Global<WallClock>().Fix(DateTime(2021, 3, 10, 12, 0, 0, DateTimeKind::Utc));
        Global<WallClock>().SetUtcOffset(TimeSpan::FromHours(2));
        LoadScene(R"({"/Migration": {"LegacyPlayerSaveDataCloudHandler": {}}})");
        _handler = Find<LegacyPlayerSaveDataCloudHandler>("Migration");
    }

    /// "loaded" or "failed", as the events said.
    std::string LoadAndListen(const Ref<LoginResult>& result) {
        std::string outcome;
        // Result() waits for the task, so the first load has ended before the second starts. A
        // null root is how the task reports a failure.
        const Ref<PlayerSaveData> root = _handler->LoadLegacyPlayerDataFromPlayFabLoginResultAsync(result).Result();
        // The same result is loaded a second time through the method that scenes bind to, so a
        // refused input logs its warning twice per call of this helper.
        _handler->InvokeLoadLegacyPlayerDataFromPlayFabLoginResultAsync(result);
        outcome += root ? "loaded" : "failed";
        // Read after both loads, so it shows what the second one left. A failure after a success
        // gives "+none": the handler drops the player it kept before.
        outcome += _handler->LegacyPlayerSaveData() ? "+kept" : "+none";
        return outcome;
    }

    // Null when the handler refuses the data, which the tests below check with EXPECT_FALSE.
    Ref<PlayerSaveData> Load(std::initializer_list<std::pair<std::string, std::string>> userData) {
        return _handler->LoadLegacyPlayerDataFromPlayFabLoginResultAsync(Login(userData)).Result();
    }

    Handle<LegacyPlayerSaveDataCloudHandler> _handler;
};

TEST_F(LegacyPlayerSaveDataCloudHandlerTest, AnEmptyUserDataMapFailsAsAnAccountWithoutAnOldGame) {
    EXPECT_EQ(LoadAndListen(Login({})), "failed+none") << "the account that the login has just created";
}

TEST_F(LegacyPlayerSaveDataCloudHandlerTest, AMapWithOneRecordGivesAPlayerWithTheAccount) {
    // The one record given has nothing to do with the values checked below: the account and the
    // version come from the login result, and the rest are defaults, such as "0" for the
    // application version without any metadata.
    const Ref<PlayerSaveData> root = Load({{"Tutorial", R"({"_onBrd": 3})"}});
    ASSERT_TRUE(root);
    EXPECT_EQ(root->PlayFabId(), "A1B2C3");
    EXPECT_EQ(root->DataVersion(), 17u);
    EXPECT_TRUE(root->IsSynced());
    EXPECT_EQ(root->ApplicationVersion(), "0");
    EXPECT_EQ(root->PlayerInfo()->LevelPlayCount(), 5) << "every record keeps its constructor's values";
}

TEST_F(LegacyPlayerSaveDataCloudHandlerTest, ALoginWithoutUserDataOrWithUnreadableDataFails) {
    const auto noPayload = New<LoginResult>();
    EXPECT_EQ(LoadAndListen(noPayload), "failed+none");
    EXPECT_EQ(LoadAndListen(Login({{"PlayerInfo", R"({"_iaw": 70000})"}})), "failed+none")
        << "a number out of range for its field";
    EXPECT_EQ(LoadAndListen(Login({{"Venues", "[{"}})), "failed+none") << "malformed JSON";
    EXPECT_EQ(LoadAndListen(Login({{"Metadata", "[]"}})), "failed+none") << "metadata that is no object";
    // The same handler has just failed several times, so this also shows that a failure does not
    // block a later load.
    EXPECT_EQ(LoadAndListen(Login({{"Tutorial", R"({"_onBrd": 3})"}})), "loaded+kept");
}

TEST_F(LegacyPlayerSaveDataCloudHandlerTest, UserDataPastItsBoundIsRefusedUnreadWithItsReason) {
    // The key and the record's text around the name take 24 of the bytes.
    const auto named = [](std::size_t length) { return R"({"_pName": ")" + std::string(length, 'a') + R"("})"; };
    // The 24 bytes are 10 for the key "PlayerInfo", 12 for the text before the name and 2 for the
    // text after it. With the bound of 1048576 the longest name that fits is 1048552 letters, and
    // one letter more is refused.
    const std::size_t fits = LegacyPlayerSaveDataCloudHandler::MaxUserDataSize - 24;
    EXPECT_EQ(LoadAndListen(Login({{"PlayerInfo", named(fits)}})), "loaded+kept") << "data as large as the bound";
    EXPECT_TRUE(Warnings().empty());
    EXPECT_EQ(LoadAndListen(Login({{"PlayerInfo", named(fits + 1)}})), "failed+none");

    // Keys that no record reads count as well.
    const Ref<LoginResult> manyKeys = Login({{"Tutorial", R"({"_onBrd": 3})"}});
    // The payload is copied out, filled and set back, since the login result holds its own.
    GetPlayerCombinedInfoResultPayload payload = *manyKeys->InfoResultPayload();
    // A key such as "unknown000042" takes 13 bytes and its value 1, so the loop adds 1400000
    // bytes, past the bound although no single record is large.
    for (int key = 0; key < 100000; ++key) {
        payload.UserData->Add(Format("unknown{0:D6}", key), {"0"});
    }
    manyKeys->SetInfoResultPayload(std::move(payload));
    EXPECT_EQ(LoadAndListen(manyKeys), "failed+none");

    // Two inputs were refused, each loaded twice by LoadAndListen, which makes four. The data that
    // just fits has logged nothing.
    ASSERT_EQ(Warnings().size(), 4u) << "each load, the task's and the bound event's";
    for (const std::string& warning : Warnings()) {
        EXPECT_EQ(warning, "The previous version's user data could not be read: it holds more than 1048576 bytes, far "
                           "more than any player's.");
    }
}

TEST_F(LegacyPlayerSaveDataCloudHandlerTest, MetadataGivesTheVersionsAndTheTimestampButNotTheCreationDate) {
    // Slashed dates are read with the month first, so 03/04 is 4 March. 13 cannot be a month, so
    // 13/04 is read with the day first. The form ending in Z is UTC and moves by the offset from
    // 05:06:07 to 07:06:07. Text that is no date gives the clock's local time, 14:00.
    const struct {
        std::string timestamp;
        DateTime expected;
    } cases[] = {
        {"03/04/2021 05:06:07", DateTime(2021, 3, 4, 5, 6, 7)},
        {"13/04/2021 05:06:07", DateTime(2021, 4, 13, 5, 6, 7)},
        {"2021-03-04T05:06:07Z", DateTime(2021, 3, 4, 7, 6, 7)},
        {"yesterday", DateTime(2021, 3, 10, 14, 0, 0)},
    };
    for (const auto& [timestamp, expected] : cases) {
        const std::string metadata =
            R"({"Timestamp": ")" + timestamp +
            R"(", "AppVersion": 2, "DataModelVersion": null, "Created": "2019-01-01T00:00:00Z"})";
        // The metadata gives the application version as the number 2, which is expected back as
        // text. The creation date stays at the clock's UTC noon, not at its local 14:00.
        const Ref<PlayerSaveData> root = Load({{"Metadata", metadata}});
        ASSERT_TRUE(root);
        EXPECT_EQ(root->DataTimestamp(), expected) << timestamp;
        EXPECT_EQ(root->ApplicationVersion(), "2");
        EXPECT_EQ(root->DataModelVersion(), "");
        EXPECT_EQ(root->CreatedDate(), DateTime(2021, 3, 10, 12, 0, 0)) << "\"Created\" is not read";
    }
}

TEST_F(LegacyPlayerSaveDataCloudHandlerTest, RecordsReadByTheirStoredNames) {
    // The records mix good values with odd ones on purpose: unknown members, numbers as text and
    // broken pairs must be passed over or converted without failing the load.
    const Ref<PlayerSaveData> root = Load({
        {"Venues", R"([{"_vID": 1, "_iUL": "1", "_exp": 18446744073709551615, "_cLvl": [3, 2, 0, 1],
                        "_unknown": {"ignored": true}}])"},
        {"Patrons", R"({"wizard": {"_key": "wizard", "_lvl": 2, "_ups": ["blue"]}, "imp": {"_key": "imp"}})"},
        {"Stats", R"({"_vsl": [{"_currentVenue": 5, "_liD": {"bad": 1}, "_pl": 4,
                                "_ph": [{"key": 2, "value": 7}, {"key": 3}, 5]}]})"},
        {"DailyValues",
         R"({"_rapl": [{"key": 2, "value": 4}], "_dqs": {"_dqDict": [{"key": 12, "value": {"_status": 2}}]}})"},
        {"Resources",
         R"({"_coins": [900, 5], "_prem": 150000, "_chest": [{"key": 1, "value": 2}, {"key": 4, "value": 1}],
                          "_lej": 3})"},
    });
    ASSERT_TRUE(root);
    const auto& venue = root->VenueDataList()->Items().at(0);
    EXPECT_EQ(venue->VenueIndex(), Legacy::VenueEnum::EnchantmentShop);
    EXPECT_TRUE(venue->IsUnlocked()) << "a number given as text";
    EXPECT_EQ(venue->TotalExperience(), UINT64_MAX) << "an exact 64-bit unsigned value";
    // The stars are the sum of "_cLvl": 3 + 2 + 0 + 1.
    EXPECT_EQ(venue->GetTotalStars(), 6);
    EXPECT_EQ(venue->VenueLevel(), 1) << "a missing member keeps its constructor value";

    // "imp" is stored with a key but no level and does not count as unlocked, so the wizard at
    // level 2 is left alone in the list.
    ASSERT_EQ(root->GetUnlockedPatrons().size(), 1u);
    EXPECT_EQ(root->GetUnlockedPatrons()[0]->SaveKey(), "wizard");

    // The stats are found under index 0, their place in the list, although their JSON names venue
    // 5.
    const auto stats = root->PlayerStats()->VenueStatsForVenueIndex(0);
    EXPECT_EQ(stats->PatronsLeft(), 4);
    EXPECT_EQ(stats->PatronHappiness()->Count(), 1) << "pairs without a value, and elements that are no pair, skipped";
    EXPECT_EQ(stats->PatronHappiness()->Items().At(Legacy::PatronHappiness::Bored), 7u);
    EXPECT_EQ(stats->LevelInfoList()->Count(), 31) << "the base's private keyed form is not read";

    EXPECT_EQ(root->DailyValues()->RewardedAdsPerLocation()->Count(), 1);
    EXPECT_EQ(root->DailyQuest()->GetStatusForQuest(12), Legacy::QuestStatus::Claimed);

    const auto& resources = root->Resources();
    EXPECT_EQ(resources->CoinsToList(), (std::vector<std::int32_t>{900, 5}));
    // 150000 was stored, and the counter cuts it to its upper limit of 99999.
    EXPECT_EQ(resources->Premium(), 99999) << "the wrapper's numbers go through the counters' clamps";
    EXPECT_EQ(resources->GetChestCount(Legacy::ChestType::Wooden), 2);
    EXPECT_EQ(resources->GetChestCount(Legacy::ChestType::Gold), 1);
    EXPECT_EQ(resources->LastEventJoined(), Legacy::SeasonalEventType::Valentines2020);
    EXPECT_TRUE(Legacy::DateText::IsReadable(resources->LMD())) << "a missing date is repaired";
}

TEST_F(LegacyPlayerSaveDataCloudHandlerTest, ValuesThatDoNotFitTheirFieldFailTheRead) {
    // Each text stands in for the daily stats, nested inside the "DailyValues" record by the loop
    // below. One bad value that deep fails the whole load, not just its own record.
    const std::string failing[] = {
        R"({"_ph": [{"key": 1, "value": 1}, {"key": 1, "value": 2}]})", // a repeated key
        R"({"_ph": {"1": 5}})",                                         // only text keys come as an object
        R"({"_osD": [{"key": "one", "value": 1}]})",                    // a key that is no number
        R"({"_drt": 1})",                                               // a number for a flag
        R"({"_cl": [-1]})",                                             // below an unsigned range
        R"({"_cl": [1.5]})",                                            // a fraction for a whole number
        R"({"_liDL": "many"})",                                         // text for a list
    };
    for (const std::string& stats : failing) {
        const std::string daily = R"({"_dqs": {"_cds": )" + stats + "}}";
        EXPECT_FALSE(Load({{"DailyValues", daily}})) << stats;
    }
    EXPECT_FALSE(Load({{"PlayerInfo", R"({"_wif": {"_wd": [{"_exp": -5}]}})"}}));
    EXPECT_FALSE(Load({{"Resources", R"({"_lej": "Winter2019"})"}})) << "an enumeration is stored as its number only";
    // The same member with a number loads, so the refusal above comes from the text and not from
    // the member.
    EXPECT_TRUE(Load({{"Resources", R"({"_lej": 1})"}}));
}

TEST_F(LegacyPlayerSaveDataCloudHandlerTest, AKeyedLevelInfoKeyOutsideThePositionsFailsTheLoad) {
    // A key is a position in the list of level infos. The first one here would ask for a list of
    // 2147483648 numbers, and the second names no position at all.
    EXPECT_FALSE(Load({{"DailyValues", R"({"_dqs": {"_cds": {"_liD": [{"key": 2147483647, "value": 1}]}}})"}}));
    EXPECT_FALSE(Load({{"DailyValues", R"({"_dqs": {"_cds": {"_liD": [{"key": -1, "value": 1}]}}})"}}));
    // Keys 3 and "0" give a list of four, sized by the highest key, with zeros at positions 1 and
    // 2. The order of the pairs does not matter, and a key written as numeric text is accepted.
    const Ref<PlayerSaveData> root = Load(
        {{"DailyValues", R"({"_dqs": {"_cds": {"_liD": [{"key": 3, "value": 2.5}, {"key": "0", "value": 1}]}}})"}});
    ASSERT_TRUE(root);
    const auto& list = root->DailyQuest()->DailyStats()->LevelInfoList()->Items();
    EXPECT_EQ(list, (std::vector<float>{1, 0, 0, 2.5f}));
}

TEST_F(LegacyPlayerSaveDataCloudHandlerTest, ANullRecordIsReplacedByADefaultOne) {
    // The text "null" is valid JSON, so unlike malformed text it does not fail the load, and
    // callers still get a record they can use.
    const Ref<PlayerSaveData> root = Load({{"PlayerInfo", "null"}, {"Resources", "null"}});
    ASSERT_TRUE(root);
    EXPECT_EQ(root->PlayerInfo()->LevelPlayCount(), 5);
    EXPECT_EQ(root->Resources()->Mana(), 30);
}

TEST_F(LegacyPlayerSaveDataCloudHandlerTest, WrittenRecordsReadBackTheSame) {
    const Ref<PlayerSaveData> root = Load({
        {"Patrons", R"({"wizard": {"_key": "wizard", "_lvl": 2}})"},
        {"Stats", R"({"_vsl": [{"_pl": 4, "_ph": [{"key": 2, "value": 7}]}]})"},
    });
    ASSERT_TRUE(root);
    const Legacy::UserData exported = root->GetFullUserData(false);
    EXPECT_EQ(exported.Count(), 9);
    EXPECT_FALSE(root->GetUserData(false).Contains("BestStats"));
    // The exported texts go back in as user data, so the writer must use the stored names and
    // shapes that the reader knows.
    const Ref<PlayerSaveData> again = Load({{"Patrons", exported.At("Patrons")}, {"Stats", exported.At("Stats")}});
    ASSERT_TRUE(again);
    // Comparing the written JSON of both roots covers the members of a record at once, including
    // those without a check of their own.
    EXPECT_EQ(again->GetPatronDataJSON(), root->GetPatronDataJSON());
    EXPECT_EQ(again->GetStatsJSON(), root->GetStatsJSON());
}

TEST_F(LegacyPlayerSaveDataCloudHandlerTest, TheOutcomeReachesTheScenesBindings) {
    // The raw string needs its own delimiter because the bindings contain a closing bracket
    // followed by a quote, which would end a plain one.
    LoadScene(R"json({"/Wired": {"LegacyPlayerSaveDataCloudHandler": {
                     "onLegacyPlayerSaveDataLoaded": "Loaded:SetActive(true)",
                     "onLegacyPlayerSaveDataLoadFailed": "Failed:SetActive(true)"},
                   "/Loaded": {"active": false}, "/Failed": {"active": false}}})json");
    // The handler is looked up anew, since the fixture's own one has no bindings.
    const auto handler = Find<LegacyPlayerSaveDataCloudHandler>("Wired");
    // A result without a payload takes the failing path, which must switch on one object and leave
    // the other alone.
    handler->InvokeLoadLegacyPlayerDataFromPlayFabLoginResultAsync(New<LoginResult>());
    EXPECT_TRUE(Find<SceneObject>("Wired/Failed")->IsActiveSelf());
    EXPECT_FALSE(Find<SceneObject>("Wired/Loaded")->IsActiveSelf());
    handler->InvokeLoadLegacyPlayerDataFromPlayFabLoginResultAsync(Login({{"Tutorial", R"({"_onBrd": 3})"}}));
    EXPECT_TRUE(Find<SceneObject>("Wired/Loaded")->IsActiveSelf());
    EXPECT_TRUE(handler->LegacyPlayerSaveData());
}

TEST_F(LegacyPlayerSaveDataCloudHandlerTest, ARootWithoutSerializerRefusesJson) {
    // A root made directly has no serializer, while one from the handler can write its records.
    // Asking the bare one for JSON throws instead of returning an empty text.
    const auto root = New<PlayerSaveData>();
    EXPECT_THROW(root->GetPlayerInfoJSON(), InvalidOperationError);
}

} // namespace
} // namespace Quill::FW2
