/*
 * Checks the MessagePack form of save records, from single members up to unions of record types.
 * Sampler has a member for each kind of value, and its tests load one entry at a time and compare
 * the whole output with SamplerWith. Unions are written as a pair of case number and map, and
 * Rewritten sends such pairs through a formatter and back. Bytes are compared exactly, so the
 * order of keys and the width of numbers are part of what is held fixed. Malformed input is
 * expected to throw SerializationError.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/Format/GeneratedSerializationResolver.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Format/RecordUnion.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/ProfileItemRecords.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Save/Triggers/ScheduledTriggerData.h"
#include "FW2/Support/Wire.h"
#include "Support/EngineTest.h"
#include "Support/TestBytes.h"
#include "Trellis/Serialization/SerializationError.h"

namespace Quill::FW2 {

namespace {

using Testing::FromHex;

enum class Ripeness { Green, Ripe };

/// One member of every kind.
class Sampler final : public BaseVersionedMessagePackMap {
public:
    // The rows tie each key to its member, and their order is the order of writing. SamplerWith
    // lists the same keys in the same order, so a new row needs an entry there too.
    static void Describe(TypeBuilder<Sampler>& type) {
        KeyTable(type)
            .Row<&Sampler::count>("int")
            .Row<&Sampler::total>("long")
            .Row<&Sampler::flag>("bool")
            .Row<&Sampler::single>("float")
            .Row<&Sampler::wide>("double")
            .Row<&Sampler::text>("text")
            .Row<&Sampler::time>("time")
            .Row<&Sampler::answer>("maybe")
            .Row<&Sampler::ripeness>("enum")
            .Row<&Sampler::texts>("texts")
            .Row<&Sampler::child>("child")
            .Row<&Sampler::resources>("union")
            .Row<&Sampler::values>("values");
    }

    // Not zero, so that a default that was kept can be told from a number that was reset. These
    // defaults are what SamplerWith spells out in bytes.
    int count = 7;
    std::int64_t total = 0;
    bool flag = false;
    float single = 1.0f;
    double wide = 1.0;
    SavedText text;
    DateTime time;
    std::optional<bool> answer;
    Ripeness ripeness = Ripeness::Green;
    SavedTextList texts;
    Ref<Sampler> child;
    // The union given here decides which record types the list can read and write, and under which
    // case numbers.
    KeyedList<CountableResourceData> resources{PlayerResourceUnion()};
    std::optional<PlainValueMap> values;
};

QUILL_REGISTER(Sampler, BaseVersionedMessagePackMap);

class RecordFormatterTest : public Testing::EngineTest {
protected:
    // Runs ahead of each test, so the resolvers are registered before any record is read or
    // written.
    RecordFormatterTest() { RegisterMessagePackResolvers::Initialize(); }

    // Builds a plain map with no type_ver unless the caller adds one, unlike the versioned map
    // that saving produces.
    static Ref<Sampler> Load(const Wire::Entries& entries) {
        return MessagePackSerializer::Deserialize<Sampler>(Wire::Map(entries));
    }

    /// The bytes of a new sampler but for one entry.
    static Bytes SamplerWith(std::string_view key, const Bytes& value) {
        Wire::Entries entries = {
            {"int", FromHex("07")},
            {"long", FromHex("00")},
            {"bool", FromHex("c2")},
            {"float", FromHex("ca 3f800000")},
            {"double", FromHex("cb 3ff0000000000000")},
            {"text", Wire::Nil()},
            {"time", FromHex("c70cff 00000000 fffffff1886e0900")},
            {"maybe", Wire::Nil()},
            {"enum", FromHex("00")},
            {"texts", Wire::Nil()},
            {"child", Wire::Nil()},
            {"union", Wire::Nil()},
            {"values", Wire::Nil()},
        };
        // The key must be one of those above: the result of the search is used without a check,
        // and a miss would write past the end.
        std::ranges::find(entries, key, &Wire::Entries::value_type::first)->second = value;
        return Wire::Versioned(entries);
    }

    // Reads one record, checks its class and returns the bytes it is written back as. The bytes
    // must hold a record and not nil, since its type is asked at once.
    static Bytes Rewritten(const IRecordFormatter& formatter, const Bytes& bytes, const TypeInfo& expectedClass) {
        MessagePackReader reader(bytes);
        const Ref<MessagePackData> record = formatter.Read(reader);
        EXPECT_EQ(record->GetType().Name(), expectedClass.Name());
        MessagePackWriter writer;
        formatter.Write(writer, record.Get());
        return writer.Take();
    }

    // Repeats the opening depth times around one nil. The opening has to start a container of
    // exactly one value, or the result is not well formed.
    static Bytes Nested(std::string_view opening, int depth) {
        Bytes bytes;
        for (int level = 0; level < depth; ++level) {
            Append(bytes, FromHex(opening));
        }
        Append(bytes, Wire::Nil());
        return bytes;
    }
};

TEST_F(RecordFormatterTest, WritesEachKindInItsOwnFormWhateverFormItWasReadFrom) {
    const struct {
        const char* key;
        const char* read;
        // A case with a single string expects the very bytes it was read from; a second string
        // gives the form they turn into.
        const char* written = read;
    } cases[] = {
        {"int", "7f"},
        {"int", "d2 00000080", "cc 80"},
        {"int", "d0 df"},
        {"int", "ce 00011170"},
        {"long", "cf 0000000100000000"},
        {"bool", "c3"},
        {"float", "02", "ca 40000000"},
        {"float", "cb 4000000000000000", "ca 40000000"},
        {"double", "ca 40000000", "cb 4000000000000000"},
        {"text", "a0"},
        {"text", "d9 01 78", "a1 78"},
        {"time", "d6ff 5e0be100"},
        {"time", "d7ff 00000190 5e0be100"},
        {"maybe", "c2"},
        {"enum", "07"},
        {"texts", "90"},
        {"texts", "93 a178 c0 a0"},
        {"union", "90"},
        {"values", "80"},
        {"values", "81 a161 05", "81 a161 cc05"},
        {"values", "81 a161 ff", "81 a161 d0ff"},
        {"values", "81 a161 96 cd0005 d10005 ce00000005 d200000005 cf0000000000000005 d30000000000000005"},
        {"values", "81 a161 81 a162 97 c0 c3 ca3f800000 cb3ff0000000000000 a178 c40109 d6ff5e0be100"},
    };
    // Only the one key is loaded, so the comparison also shows that the other members keep their
    // defaults. An int read as d2 00000080 is written shorter, as cc 80, while inside values a
    // plain 05 grows to cc05. Empty texts, lists and maps stay empty and do not turn into nil.
    for (const auto& [key, read, written] : cases) {
        EXPECT_EQ(MessagePackSerializer::Serialize<Sampler>(Load({{key, FromHex(read)}})),
                  SamplerWith(key, FromHex(written)))
            << key << " " << read;
    }
}

TEST_F(RecordFormatterTest, RefusesValuesThatDoNotFitTheirMember) {
    // The first int is refused here though the same bytes are fine for the long. Nil is no int,
    // float or time, though text takes it. Lengths of ffffffff come with no content behind them.
    // Nesting of 10'000 levels is refused both in a chain of children and in free values. Two
    // resources with the key twice clash even though their cases differ.
    const std::pair<const char*, Bytes> cases[] = {
        {"int", FromHex("cf 0000000100000000")},
        {"int", Wire::Nil()},
        {"int", Wire::Text("1")},
        {"bool", Wire::Int(1)},
        {"float", Wire::Nil()},
        {"text", Wire::Int(1)},
        {"time", Wire::Nil()},
        {"time", FromHex("d6 01 00000000")},
        {"texts", FromHex("dd ffffffff")},
        {"child", FromHex("df ffffffff")},
        {"child", FromHex("81 01 01")},
        {"child", Wire::List({})},
        {"child", Nested("81 a5 6368696c64", 10'000)},
        {"union", Wire::List({Wire::Consumable("gem", 1)})},
        {"union", Wire::List({Wire::Case(1, Wire::Keyed("twice")), Wire::Case(2, Wire::Keyed("twice"))})},
        {"values", Wire::Map({{"a", Nested("91", 10'000)}})},
    };
    for (const auto& [key, value] : cases) {
        EXPECT_THROW(Load({{key, value}}), SerializationError) << key << " " << testing::PrintToString(value);
    }
}

TEST_F(RecordFormatterTest, SkipsUnknownKeysKeepsDefaultsAndTakesTheLastOfARepeatedKey) {
    // Int, in and ints differ from int only by case or length, so a loose match would change count
    // from its 7. The value under in is nested 100 deep and still skipped. Of the two entries for
    // long, 1 and then 3, the later wins.
    const Ref<Sampler> sampler = Load({
        {"long", Wire::Int(1)},
        {"Int", Wire::Int(2)},
        {"in", Nested("91", 100)},
        {"ints", Wire::Keyed("x")},
        {"long", Wire::Int(3)},
    });
    EXPECT_EQ(sampler->count, 7);
    EXPECT_EQ(sampler->total, 3);
    // Skipped keys and a missing type_ver do not make the record dirty. An old type_ver of 0,
    // further down, does.
    EXPECT_FALSE(sampler->IsDirty());

    // An entry whose key is nil is passed over with its value, and the int after it is still read
    // as 9.
    EXPECT_EQ(MessagePackSerializer::Deserialize<Sampler>(FromHex("82 c0 01 a3696e74 09"))->count, 9);
    // Nil and a null record stand for each other in both directions.
    EXPECT_FALSE(MessagePackSerializer::Deserialize<Sampler>(Wire::Nil()));
    EXPECT_EQ(MessagePackSerializer::Serialize<Sampler>(nullptr), Wire::Nil());
    EXPECT_TRUE(Load({{"type_ver", Wire::Int(0)}})->IsDirty());
    // The type asked for must fit the record: a GemData is not written as a Sampler.
    EXPECT_THROW(MessagePackSerializer::SerializeOfType(RecordType::Of<Sampler>(), New<GemData>()), SerializationError);
    // Twice the depth that was skipped without trouble above, so the limit lies between 100 and
    // 200 levels.
    EXPECT_THROW(Load({{"in", Nested("91", 200)}}), SerializationError)
        << "a value skipped is held to the nesting limit as one read is";
}

TEST_F(RecordFormatterTest, UnknownAndUnlistedUnionCasesBecomeNilAndStayInTheList) {
    const Bytes gem = Wire::Consumable("gem", 5);
    // Case 10 is not in the player union, so that entry becomes null, while case 2 is the gem.
    const Ref<Sampler> sampler = Load({{"union", Wire::List({Wire::Case(10, gem), Wire::List({Wire::Int(2), gem})})}});
    // ToVector leaves the null out, which is why only the gem shows although the list holds two
    // entries.
    EXPECT_THAT(sampler->resources.ToVector(), testing::ElementsAre(sampler->resources.GetData("gem")));

    // It derives from a case, which is not enough.
    sampler->resources.Append(New<ChapterManaData>());
    // All three places are written: nil for the unknown case, the gem, and nil for the appended
    // record. Order and length survive, but the content of the unknown entry does not.
    EXPECT_EQ(MessagePackSerializer::Serialize<Sampler>(sampler),
              SamplerWith("union", Wire::List({Wire::Nil(), Wire::Case(2, gem), Wire::Nil()})));

    // A pair that lacks its record is an error, not an unknown case, and the message names the
    // union's interface.
    const auto loadShortUnion = [] { Load({{"union", Wire::List({Wire::List({Wire::Int(2)})})}}); };
    EXPECT_THAT(loadShortUnion,
                testing::ThrowsMessage<SerializationError>(
                    "Invalid Union data was detected. Type:global::Quill.FW2.Core.IPlayerResourceData"));
}

TEST_F(RecordFormatterTest, ResourcesAndAssetsKeepTheirCasesAndKeys) {
    // Shared by the rows of consumable types. Each must write these keys in this same order, or
    // its comparison fails.
    const Bytes consumable =
        FromHex("84 a8636f6e73756d6564 02 a87175616e74697479 05 a36b6579 a178 a8747970655f766572 01");
    const Bytes countable = Wire::Keyed("x", {{"quantity", Wire::Int(5)}});
    const Bytes chest = Wire::Keyed("x", {{"deterministic", Wire::Bool(true)}, {"seed", Wire::Int(-9)}});
    const Bytes tokens = Wire::Keyed("x", {{"random", Wire::Bool(true)},
                                           {"deterministic", Wire::Bool(false)},
                                           {"seed", Wire::Int(3)},
                                           {"quantity", Wire::Int(4)}});
    // The case number is what a save stores in place of the type, so each number has to keep its
    // type: if two were swapped, existing saves would be read as the wrong class.
    const struct {
        const RecordUnion& cases;
        int key;
        const TypeInfo& type;
        Bytes map;
    } rows[] = {
        {PlayerResourceUnion(), 0, TypeOf<PlayerXPData>(), consumable},
        {PlayerResourceUnion(), 1, TypeOf<CoinData>(), consumable},
        {PlayerResourceUnion(), 2, TypeOf<GemData>(), consumable},
        {PlayerResourceUnion(), 3, TypeOf<PrestigeMedalData>(), consumable},
        {PlayerResourceUnion(), 4, TypeOf<PartyVoucherData>(), consumable},
        {PlayerResourceUnion(), 5, TypeOf<BoosterData>(), consumable},
        {PlayerResourceUnion(), 6, TypeOf<EventTicketData>(), consumable},
        {PlayerResourceUnion(), 7, TypeOf<ManaData>(), consumable},
        {PlayerResourceUnion(), 8, TypeOf<AppetizerData>(), consumable},
        {PlayerResourceUnion(), 9, TypeOf<LuckFactorData>(), countable},
        {PlayerResourceUnion(), 100, TypeOf<IncentivizedAdTicketData>(), consumable},
        {ChapterResourceUnion(), 0, TypeOf<ChapterFameData>(), countable},
        {ChapterResourceUnion(), 1, TypeOf<ChapterKeyData>(), consumable},
        {ChapterResourceUnion(), 2, TypeOf<ChapterManaData>(), consumable},
        {ChapterResourceUnion(), 3, TypeOf<ChapterAppetizerData>(), consumable},
        {UnpackableAssetUnion(), 0, TypeOf<ChestData>(), chest},
        {UnpackableAssetUnion(), 1, TypeOf<PowerUpData>(), Wire::Keyed("x")},
        {UnpackableAssetUnion(), 2, TypeOf<TimedPowerUpData>(), Wire::Keyed("x")},
        {UnpackableAssetUnion(), 3, TypeOf<FriendshipTokenData>(), tokens},
        {UnpackableAssetUnion(), 4, TypeOf<InfiniteManaData>(), Wire::Keyed("x")},
    };
    for (const auto& [cases, key, type, map] : rows) {
        // The map goes in and must come out unchanged under the same number, with the class
        // checked on the way.
        EXPECT_EQ(Rewritten(cases, Wire::Case(key, map), type), Wire::Case(key, map)) << type.Name();
    }

    // These go through the formatter of their own type and have no case number around them, so the
    // class comes from the caller and not from the bytes.
    const std::pair<const TypeInfo&, Bytes> bareRecords[] = {
        {TypeOf<GenericConsumableResourceData>(), consumable},
        {TypeOf<GenericCountableResourceData>(), countable},
        {TypeOf<GenericAcquirableResourceData>(), Wire::Acquired("x")},
        {TypeOf<ClaimableResourceData>(),
         Wire::Acquired("x", {{"claimed", Wire::Bool(true)}, {"claimed_ts", Wire::Time(9)}})},
        {TypeOf<UnpackableAssetData>(), Wire::Versioned({{"key", Wire::Nil()}})},
        {TypeOf<IndexedVersionedMessagePackMap>(), Wire::Versioned({{"idx", Wire::Int(3)}})},
        {TypeOf<IdentifiableVersionedMessagePackMap>(), Wire::Versioned({{"id", Wire::Int(3)}})},
    };
    for (const auto& [type, map] : bareRecords) {
        EXPECT_EQ(Rewritten(RecordFormatter::Of(type), map, type), map) << type.Name();
    }
}

TEST_F(RecordFormatterTest, TriggersReadTheirCaseFromAnyIntegerFormAndSkipAnUnknownOneWhole) {
    const Bytes refill = Wire::Keyed("mana_refill", {{"refreshed_ts", Wire::Time(9)}});
    EXPECT_EQ(Rewritten(TriggerUnion(), Wire::Case(9, refill), TypeOf<ManaRefillTriggerData>()), Wire::Case(9, refill));
    // The 100 is read here in the integer form of Wire::Int and written back as Wire::Case has it.
    EXPECT_EQ(
        Rewritten(TriggerUnion(), Wire::List({Wire::Int(100), refill}), TypeOf<IncentivizedAdAllowanceTriggerData>()),
        Wire::Case(100, refill));

    // Puts refreshed_ts after the trigger's own entries, the order in which triggers are written.
    // The entries are taken by value, so adding to them leaves the caller's alone.
    const auto trigger = [](std::string_view key, Wire::Entries own) {
        own.emplace_back("refreshed_ts", Wire::Time(9));
        return Wire::Keyed(key, own);
    };
    // As with the resources, the numbers are fixed by what saves hold. Cases 9 and 100 are covered
    // above.
    const struct {
        int key;
        const TypeInfo& type;
        Bytes map;
    } rows[] = {
        {0, TypeOf<ScheduledTriggerData>(), trigger("t", {})},
        {1, TypeOf<DailyFortuneTriggerData>(), trigger("t", {{"free_uses", Wire::Int(1)}, {"uses", Wire::Int(2)}})},
        {2, TypeOf<DailyLoginTriggerData>(),
         trigger("t", {{"reward_idx", Wire::Int(3)}, {"claimed_idx", Wire::Int(-1)}})},
        {3, TypeOf<DailyOfferTriggerData>(), trigger("t", {{"last_offer", Wire::Text("tonic")}})},
        {4, TypeOf<DailyPartyTriggerData>(), trigger("t", {{"free_potlucks", Wire::Int(1)}})},
        {5, TypeOf<DailyQuestTriggerData>(),
         trigger("t", {{"free_replacements", Wire::Int(1)}, {"replacements", Wire::Int(2)}, {"quests", Wire::Nil()}})},
        {6, TypeOf<WeeklyChestTriggerData>(), trigger("t", {})},
        {7, TypeOf<ReturningPlayerTriggerData>(), trigger("t", {{"last_gift", Wire::Nil()}})},
        {8, TypeOf<InfiniteManaTriggerData>(),
         trigger(
             "t",
             {{"mana_start_time", Wire::Time(5)}, {"mana_end_time", Wire::Time(6)}, {"duration", Wire::Double(1.5)}})},
    };
    for (const auto& [key, type, map] : rows) {
        EXPECT_EQ(Rewritten(TriggerUnion(), Wire::Case(key, map), type), Wire::Case(key, map)) << type.Name();
    }

    // Case 10 is in no row of the trigger union. Its payload is nested on purpose and is followed
    // by a 7 that marks where the next value starts.
    Bytes unknown = Wire::Case(10, Wire::List({refill, Wire::Map({{"deep", Wire::List({refill})}})}));
    Append(unknown, Wire::Int(7));
    MessagePackReader reader(unknown);
    // The unknown case gives null and does not throw, so one strange trigger does not stop the
    // rest from loading. Had the skip ended early, the next read would land inside the payload and
    // not on the 7.
    EXPECT_FALSE(TriggerUnion().Read(reader));
    EXPECT_EQ(reader.ReadInt32(), 7) << "The unknown case is skipped whole.";
}

TEST_F(RecordFormatterTest, EachUnionNamesItselfWhenItsPairIsBroken) {
    // The text after Type is different for each union, so a failed load tells which kind of list
    // was damaged.
    const std::pair<const RecordUnion&, std::string_view> unions[] = {
        {ChapterResourceUnion(), "Invalid Union data was detected. Type:global::Quill.FW2.Core.IChapterResourceData"},
        {PatronResourceUnion(), "Invalid Union data was detected. Type:global::Quill.FW2.Core.IPatronResourceData"},
        {PlayerResourceUnion(), "Invalid Union data was detected. Type:global::Quill.FW2.Core.IPlayerResourceData"},
        {PlayerSaveUnion(), "Invalid Union data was detected. Type:global::Quill.FW2.Core.IPlayerSaveData"},
        {TriggerUnion(), "Invalid Union data was detected. Type:global::Quill.FW2.Core.ITriggerData"},
        {UnpackableAssetUnion(), "Invalid Union data was detected. Type:global::Quill.FW2.Core.IUnpackableAssetData"},
        {WorkerResourceUnion(), "Invalid Union data was detected. Type:global::Quill.FW2.Core.IWorkerResourceData"},
        {TaskTierUnion(), "Invalid Union data was detected. Type:global::Quill.FW2.Core.TaskTierSaveData"},
    };
    for (const auto& [cases, message] : unions) {
        // A pair has exactly two items. One item and three are both refused, each with a fresh
        // reader because a failed read may leave the position anywhere.
        for (const Bytes& broken : {Wire::List({Wire::Int(0)}), Wire::List({Wire::Int(0), Wire::Nil(), Wire::Nil()})}) {
            MessagePackReader reader(broken);
            EXPECT_THAT([&] { cases.Read(reader); }, testing::ThrowsMessage<SerializationError>(std::string(message)));
        }
    }
}

TEST_F(RecordFormatterTest, ATagHolderIsAnEmptyArrayAndReadsFromAnything) {
    // The holder writes nothing of its own, just an empty array. On reading, even a keyed map is
    // accepted and gives a holder; only nil gives null.
    EXPECT_EQ(MessagePackSerializer::Serialize<TaggableMixin>(New<TaggableMixin>()), FromHex("90"));
    EXPECT_TRUE(MessagePackSerializer::Deserialize<TaggableMixin>(Wire::Keyed("x")));
    EXPECT_FALSE(MessagePackSerializer::Deserialize<TaggableMixin>(Wire::Nil()));
}

} // namespace

} // namespace Quill::FW2
