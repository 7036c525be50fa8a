/*
 * Checks the tables that describe the legacy save classes: the names their fields go by in the
 * stream and in JSON, how a zeroed record differs from a constructed one, and which numbers a slot
 * or a dictionary key accepts. The tests ask RecordTypeOf or ValueTypeOf for a table and work
 * through it directly, with no save file involved. Those on records call single steps of a read by
 * hand, such as CreateZeroed and BeforeReading, to show what a step leaves behind.
 */
#include "Engine/Core/Errors.h"
#include "FW2/Legacy/PlayerSaveData.h"
#include "Support/EngineTest.h"

namespace Quill::FW2::Legacy {
namespace {

class LegacyRecordTableTest : public Testing::EngineTest {};

// Keeps the order of Fields(), because the test below compares names by position.
std::vector<std::string> StreamNames(const RecordType& type) {
    std::vector<std::string> names;
    for (const FieldInfo& field : type.Fields()) {
        names.push_back(field.streamName);
    }
    return names;
}

TEST_F(LegacyRecordTableTest, TheRootNamesThePrivateFieldsOfItsBasesAfterThem) {
    const std::vector<std::string> names = StreamNames(RecordTypeOf<PlayerSaveData>());
    // Stops the test on a wrong count, as the lines below index up to position 19.
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names[0], "SaveData+_applicationVersion") << "the outermost base comes first";
    EXPECT_EQ(names[3], "SaveData+_createdDate");
    EXPECT_EQ(names[4], "PlayFabData+_playFabId");
    EXPECT_EQ(names[9], "PlayFabData+_isSynced");
    EXPECT_EQ(names[10], "_venueDataList") << "the class's own fields keep their plain names";
    EXPECT_EQ(names[19], "_tut");
    EXPECT_NE(RecordTypeOf<PlayerSaveData>().FindStreamMember("PlayFabData+_playFabId"), nullptr);
    // A lookup needs the full stream name: without the prefix of the base that declares it, the
    // field is not found.
    EXPECT_EQ(RecordTypeOf<PlayerSaveData>().FindStreamMember("_playFabId"), nullptr);
}

TEST_F(LegacyRecordTableTest, VenueStatisticsInheritOnlyTheProtectedStatisticsForJson) {
    const RecordType& type = RecordTypeOf<VenueStatsSaveData>();
    EXPECT_NE(type.FindStreamMember("GameStats+_currentVenue"), nullptr);
    EXPECT_NE(type.FindStreamMember("GameStats+_liD"), nullptr);
    EXPECT_NE(type.FindStreamMember("_pl"), nullptr) << "a protected field of the base keeps its name";
    EXPECT_NE(type.FindStreamMember("_colC"), nullptr);
    // The stream knows this field under its prefixed name, while JSON has no entry for it at all.
    EXPECT_EQ(type.FindJsonMember("_currentVenue"), nullptr) << "JSON does not reach a base's private field";
    EXPECT_EQ(type.FindJsonMember("_liD"), nullptr);
    EXPECT_NE(type.FindJsonMember("_liDL"), nullptr);
    EXPECT_TRUE(type.IsA(RecordTypeOf<GameStats>()));
}

TEST_F(LegacyRecordTableTest, TheZeroedFormDiffersFromConstructionAndTheHookFillsItsPart) {
    const RecordType& type = RecordTypeOf<LocalSettingsSaveData>();
    const auto made = type.Create().Cast<LocalSettingsSaveData>();
    const auto zeroed = type.CreateZeroed().Cast<LocalSettingsSaveData>();
    EXPECT_TRUE(made->OfferRewardedAds());
    EXPECT_FALSE(zeroed->OfferRewardedAds());
    EXPECT_FALSE(zeroed->UseNotifications());
    // The hook sets defaults between zeroing and reading, so a setting that a file lacks keeps the
    // hook's value, here 100 for BGLevel.
    type.BeforeReading(*zeroed);
    EXPECT_TRUE(zeroed->UseNotifications());
    EXPECT_EQ(zeroed->BGLevel(), 100);
    EXPECT_FALSE(zeroed->OfferRewardedAds()) << "an old file without _ora does not offer rewarded ads";
}

TEST_F(LegacyRecordTableTest, TheRootsAfterReadingHookLeavesTheRepairsForLater) {
    const auto root = RecordTypeOf<PlayerSaveData>().CreateZeroed().Cast<PlayerSaveData>();
    RecordTypeOf<PlayerSaveData>().AfterReading(*root);
    // PlayerInfo stays null after the hook, so SaveDataLoaded has to run before the root's parts
    // are used.
    EXPECT_FALSE(root->PlayerInfo());
    root->SaveDataLoaded();
    EXPECT_TRUE(root->PlayerInfo());
    EXPECT_EQ(root->Resources()->ContinentCoins(1), 0);
}

TEST_F(LegacyRecordTableTest, ANumberIsStoredOnlyWhereItFits) {
    struct Case {
        ValueKind kind;
        double value;
        bool fits;
    };
    // The values sit at or just past a limit: 2147483648 is one above the largest Int32. 1.5 is
    // refused for its fraction, and 1e39 is finite as a double but too large for a float.
    const Case cases[] = {
        {ValueKind::Byte, 255, true},
        {ValueKind::Byte, 256, false},
        {ValueKind::Int16, -32768, true},
        {ValueKind::UInt16, -1, false},
        {ValueKind::UInt16, 65535, true},
        {ValueKind::Int32, 2147483648.0, false},
        {ValueKind::UInt32, 4294967295.0, true},
        {ValueKind::Int32, 1.5, false},
        {ValueKind::Single, 1e39, false},
    };
    for (const Case& testCase : cases) {
        const ValueType type{.kind = testCase.kind};
        // Eight bytes have room for the widest kind in the table.
        std::uint64_t slot = 0;
        bool stored = true;
        try {
            StoreReal(type, &slot, testCase.value);
        } catch (const FormatError&) {
            stored = false;
        }
        EXPECT_EQ(stored, testCase.fits) << EnumName(testCase.kind) << " " << testCase.value;
    }
    // A double holds 53 significant bits and would round UINT64_MAX, so whole numbers have their
    // own store functions.
    const ValueType unsigned64{.kind = ValueKind::UInt64};
    std::uint64_t big = 0;
    StoreUnsigned(unsigned64, &big, UINT64_MAX);
    EXPECT_EQ(big, UINT64_MAX) << "64-bit unsigned values are exact";
    // A negative number is refused instead of wrapping to UINT64_MAX.
    EXPECT_THROW(StoreInteger(unsigned64, &big, -1), FormatError);
}

TEST_F(LegacyRecordTableTest, ADictionaryRefusesARepeatedOrOutOfRangeKey) {
    const ValueType& type = ValueTypeOf<DictionaryRef<std::uint16_t, std::uint16_t>>();
    const Ref<Object> dictionary = type.createEmpty();
    ASSERT_NE(type.add(dictionary.Get(), {.number = 3}), nullptr);
    // The key 3 is already present, and a second add must not hand back or replace its value.
    EXPECT_THROW(type.add(dictionary.Get(), {.number = 3}), FormatError);
    // Cut to 16 bits, 65536 would become key 0 and -1 would become 65535, so the range is checked
    // before the key is narrowed.
    EXPECT_THROW(type.add(dictionary.Get(), {.number = 65536}), FormatError);
    EXPECT_THROW(type.add(dictionary.Get(), {.number = -1}), FormatError);
}

} // namespace
} // namespace Quill::FW2::Legacy
