/*
 * Checks the reader of the previous version's binary player file, the binder that maps its type
 * names, and the loader component on top. Input comes from stored fixture files and from streams
 * that the helpers write record by record. Read turns bytes into a player, Failure turns a refused
 * read into its message, and TryCutsAndFlips uses both to show that damaged bytes end in one kind
 * of error. Clock and offset are fixed by the fixture, so expected dates do not depend on the
 * machine.
 */
#include "FW2/Migration/Readers/LegacyPlayerSaveDataLoader.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Time/WallClock.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"
#include "FW2/Legacy/LocalSettingsSaveData.h"
#include "FW2/Legacy/PlayerInfoSaveData.h"
#include "FW2/Legacy/PlayerSaveData.h"
#include "FW2/Legacy/PlayerStatsSaveData.h"
#include "FW2/Legacy/ResourcesSaveData.h"
#include "FW2/Legacy/VenueSaveData.h"
#include "FW2/Legacy/WorkersInfoSaveData.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataSerializationBinder.h"
#include "FW2/Migration/Readers/LegacyPlayerSaveDataStreamSerializer.h"
#include "FW2/Support/HostileLegacyFiles.h"
#include "Support/EngineTest.h"
#include "Support/SourceTree.h"
#include "Trellis/Serialization/SerializationError.h"

namespace Quill::FW2 {
namespace {

using Testing::NrbfMember;
using Testing::NrbfStreamWriter;

// The path is taken from the source tree, not from the working directory.
Bytes Fixture(const std::string& name) {
    return Files::ReadBytes(Testing::SourcePath("tests/data/legacy/" + name));
}

/// A player whose tutorial record lists `size` completed lessons, of which the first is `first` and the rest what
/// `writeRest` writes.
template <class WriteRest>
Bytes PlayerWithLessons(std::int32_t size, const std::string& first, WriteRest writeRest) {
    // The opening comes from the shared helper, and the tutorial record must follow it directly as
    // object 3. Its list and the list's storage are written in place, as objects 4 and 5, inside
    // the member that holds them.
    NrbfStreamWriter stream = Testing::LegacyPlayerWith("_tut");
    stream.Class(3, "Fizzwick2.FW2Tutorial", 2, {NrbfMember::Object("_cmptut")})
        .SystemClass(4,
                     "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
                     "PublicKeyToken=b77a5c561934e089]]",
                     {NrbfMember::Object("_items"), NrbfMember::Primitive("_size", NrbfStreamWriter::Int32)})
        .ObjectArray(5, size)
        .String(6, first);
    // The storage has `size` places and the first is already taken, so the callback must fill
    // exactly size - 1 of them. The first text has the number 6, by which the callback can name it
    // again.
    writeRest(stream);
    // This number is the list's "_size" member. It comes last because the storage before it was
    // written in place, so the reader meets it after the elements.
    return stream.Int(size).End().Bytes();
}

/// A player small enough for every cut of it and every flipped byte to be read, which holds each kind of record that
/// the stream reader reads and fills records of each kind of field: texts, numbers, flags and a date in place; a list
/// of records whose second shares the first's class and whose storage ends in absent ones; a dictionary holding one
/// record under two keys; a text named again; counters; a library declared where a value stands; and, under a member
/// that this version does not keep, a boxed number and two runs of nulls.
Bytes SmallPlayer() {
    const std::string legacy = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    const std::string counter = "Quillbrook.Util.EncryptedInt";
    // Wraps one element type, given with its library, in the double brackets that the platform
    // puts around a generic argument.
    const auto list = [&](const std::string& element) {
        return "System.Collections.Generic.List`1[[" + element + "]]";
    };
    // The dictionary and its pair class take the same two arguments, so both names below are built
    // from this text.
    const std::string pairTypes = "[[System.String, mscorlib],[Fizzwick2.FW2PatronSaveData, " + legacy + "]]";
    // Every list below has these three members, so its values are a reference to the storage, the
    // count and a version, in this order.
    const std::vector<NrbfMember> listMembers = {NrbfMember::Object("_items"),
                                                 NrbfMember::Primitive("_size", NrbfStreamWriter::Int32),
                                                 NrbfMember::Primitive("_version", NrbfStreamWriter::Int32)};
    // The venue's levels are an array of plain bytes. The first venue fills this member with 3, 2
    // and 0, and the second leaves it null.
    const NrbfMember bytes{"_cLvl", 7, NrbfStreamWriter::Byte};
    // A stored date keeps its kind in the top two bits of the 64, above the ticks, and this bit
    // marks UTC. The ticks of a date in 2024 stay below it, so the two can be joined with a
    // bitwise or. The cast comes first because a plain int cannot be shifted by 62.
    const std::int64_t utc = std::int64_t{1} << 62;
    NrbfStreamWriter stream;
    // Values follow in the order of the class's members, and a value out of order would be read as
    // another member. The list, the dictionary and the resources are given as references 10, 20
    // and 30 to objects that come later, so the reader must fill them in afterwards. The retired
    // member holds 302 places: one boxed number, 300 nulls in a run and one text.
    stream.Header(1)
        .Library(2, legacy)
        .Class(1, "Fizzwick2.PlayerData", 2,
               {NrbfMember::String("SaveData+_applicationVersion"),
                NrbfMember::Primitive("SaveData+_dataTimestamp", NrbfStreamWriter::DateTime),
                NrbfMember::Primitive("PlayFabData+_isSynced", NrbfStreamWriter::Boolean),
                NrbfMember::System("_venueDataList", list("Fizzwick2.FW2VenueSaveData, " + legacy)),
                NrbfMember::System("_patronSaveDict", "System.Collections.Generic.Dictionary`2" + pairTypes),
                NrbfMember::Class("_resources", "Fizzwick2.FW2Resources", 2), NrbfMember::Object("_playerInfo"),
                NrbfMember::Object("_retired")})
        .String(3, "3.2.1")
        .Long(DateTime(2024, 1, 10, 10, 0, 0, DateTimeKind::Utc).Ticks() | utc)
        .Byte8(1)
        .Reference(10)
        .Reference(20)
        .Reference(30)
        .Null()
        .ObjectArray(4, 302)
        .Boxed(NrbfStreamWriter::Int32)
        .Int(7)
        .NullRun(300)
        .String(5, "kept nowhere");
    // The list counts 3 of its 4 storage places: two venues and the first of the two nulls at the
    // end. A reader must keep that null as a position and drop the last one. Venue 14 names object
    // 12 for its layout and so writes only its values: 1, 0, 1 and no levels.
    stream.SystemClass(10, list("Fizzwick2.FW2VenueSaveData, " + legacy), listMembers)
        .Reference(11)
        .Int(3)
        .Int(3)
        .ClassArray(11, 4, "Fizzwick2.FW2VenueSaveData", 2)
        .Class(12, "Fizzwick2.FW2VenueSaveData", 2,
               {NrbfMember::Primitive("_vID", NrbfStreamWriter::Int32),
                NrbfMember::Primitive("_iUL", NrbfStreamWriter::Byte),
                NrbfMember::Primitive("_vLvl", NrbfStreamWriter::UInt16), bytes})
        .Int(0)
        .Byte8(1)
        .Short(4)
        .PrimitiveArray(13, 3, NrbfStreamWriter::Byte)
        .Byte8(3)
        .Byte8(2)
        .Byte8(0)
        .ClassWithId(14, 12)
        .Int(1)
        .Byte8(0)
        .Short(1)
        .Null()
        .NullRun(2);
    // Array 22 holds two pairs, "patron_brom" and "patron_tam", and both values refer to record
    // 25, which is written after them. That record's key and its second skin refer back to text
    // 24, the first pair's key. The list of skins counts 2 of its 3 places, so the null at the end
    // does not belong to it.
    stream
        .SystemClass(20, "System.Collections.Generic.Dictionary`2" + pairTypes,
                     {NrbfMember::Primitive("Version", NrbfStreamWriter::Int32), NrbfMember::Object("Comparer"),
                      NrbfMember::Primitive("HashSize", NrbfStreamWriter::Int32), NrbfMember::Object("KeyValuePairs")})
        .Int(2)
        .Reference(21)
        .Int(3)
        .Reference(22)
        .SystemClass(21, "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib]]", {})
        // An array of the pairs' class, which the platform names.
        .Byte8(7)
        .Int(22)
        .Byte8(0)
        .Int(1)
        .Int(2)
        .Byte8(3)
        .Text("System.Collections.Generic.KeyValuePair`2" + pairTypes)
        .SystemClass(23, "System.Collections.Generic.KeyValuePair`2" + pairTypes,
                     {NrbfMember::String("key"), NrbfMember::Class("value", "Fizzwick2.FW2PatronSaveData", 2)})
        .String(24, "patron_brom")
        .Reference(25)
        .ClassWithId(26, 23)
        .String(27, "patron_tam")
        .Reference(25)
        .Class(25, "Fizzwick2.FW2PatronSaveData", 2,
               {NrbfMember::String("_key"), NrbfMember::Primitive("_lvl", NrbfStreamWriter::UInt16),
                NrbfMember::System("_ups", list("System.String, mscorlib"))})
        .Reference(24)
        .Short(3)
        .Reference(28)
        .SystemClass(28, list("System.String, mscorlib"), listMembers)
        .Reference(29)
        .Int(2)
        .Int(2)
        // An array of texts.
        .Byte8(17)
        .Int(29)
        .Int(3)
        .String(31, "brom_winter")
        .Reference(24)
        .Null();
    // Library 3 is declared between the class's header and its first value, so a reader that
    // expects a value must accept the declaration and read on. Its number does not clash with text
    // 3 above, as libraries are counted apart from objects. Counter 32 holds 1500 and sets the
    // layout for counter 35, the single coin entry, which holds 900.
    stream
        .Class(30, "Fizzwick2.FW2Resources", 2,
               {NrbfMember::Class("_prem", counter, 3), NrbfMember::System("_coins", list(counter + ", " + legacy))})
        .Library(3, "Assembly-CSharp-firstpass, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
        .Class(32, counter, 3,
               {NrbfMember::Primitive("value", NrbfStreamWriter::Int32),
                NrbfMember::Primitive("isEncrypted", NrbfStreamWriter::Boolean)})
        .Int(1500)
        .Byte8(0)
        .Reference(33)
        .SystemClass(33, list(counter + ", " + legacy), listMembers)
        .Reference(34)
        .Int(1)
        .Int(1)
        .ClassArray(34, 1, counter, 3)
        .ClassWithId(35, 32)
        .Int(900)
        .Byte8(0);
    // End closes the stream before its bytes are taken. The first test of damaged files reads them
    // whole before it cuts them.
    return stream.End().Bytes();
}

/// A stored field, found by its stream name in the record's own table.
template <class T>
const T& FieldOf(const Legacy::Record& record, std::string_view streamName) {
    // The look-up goes by the name in the file, so a test can see a value as it was stored, before
    // an accessor changes or hides it.
    const Legacy::FieldInfo* field = record.GetRecordType().FindStreamMember(streamName);
    // A value type is described by one object per C++ type, so comparing addresses is enough.
    // Without this check the cast below would read the field's storage as a different type.
    if (!field || field->type != &Legacy::ValueTypeOf<T>()) {
        throw std::runtime_error("no field " + std::string(streamName) + " of that type");
    }
    // The const is cast away because locate takes a mutable record, and nothing is written through
    // it. The reference points into the record, so it is valid only as long as the record lives.
    return *static_cast<const T*>(field->locate(const_cast<Legacy::Record*>(&record)));
}

// An absent list and an empty one both come out as an empty vector. Where the difference counts,
// the tests compare the list itself with nullptr. The items are copied, so the result outlives the
// list.
template <class T>
std::vector<T> ItemsOf(const Legacy::ListRef<T>& list) {
    return list ? list->Items() : std::vector<T>();
}

// List elements are optional because a stored text may be null. The pointers given here must not
// be null, as each is turned into a string.
std::vector<std::optional<std::string>> Texts(std::initializer_list<const char*> texts) {
    return {texts.begin(), texts.end()};
}

class LegacyPlayerSaveDataLoaderTest : public Testing::EngineTest {
protected:
    // The offset is five and a half hours, so a mix-up between UTC and local time shows in the
    // minutes too: 10:00 UTC is 15:30 local, the time expected of the full player.
    LegacyPlayerSaveDataLoaderTest() {
        Global<WallClock>().Fix(DateTime(2024, 1, 10, 12, 0, 0, DateTimeKind::Utc));
        Global<WallClock>().SetUtcOffset(TimeSpan::FromMinutes(330));
    }

    // Every read gets a new serializer and a new stream, so one failed read cannot affect the
    // next. A refused file leaves here as a SerializationError.
    static Ref<Legacy::PlayerSaveData> Read(const Bytes& bytes) {
        MemoryStream stream(bytes);
        return New<LegacyPlayerSaveDataStreamSerializer>()->Deserialize<Legacy::PlayerSaveData>(stream);
    }

    /// Every `cutStep`-th cut of the file fails the read, and every `flipStep`-th flipped byte either fails it or
    /// reads.
    static void TryCutsAndFlips(const Bytes& whole, size_t cutStep, size_t flipStep) {
        // Lengths run from 0 to one byte short of the whole, so the undamaged file is never among
        // them. An assertion in this helper ends the helper but not the test that called it.
        for (size_t length = 0; length < whole.size(); length += cutStep) {
            ASSERT_NE(Failure(Bytes(whole.begin(), whole.begin() + static_cast<long>(length))), "read") << length;
        }
        for (size_t index = 0; index < whole.size(); index += flipStep) {
            // A fresh copy for each index keeps the damage to a single byte.
            Bytes flipped = whole;
            // Inverts all eight bits, so the byte always changes, whatever it was.
            flipped[index] ^= 0xff;
            try {
                // The result is dropped, because a changed letter or number can still make a
                // readable player. An exception of another kind is not caught and fails the test.
                Read(flipped);
            } catch (const Trellis::SerializationError&) {
                // Damage may fail the read, and in no other way.
            }
        }
    }

    /// The message of the failed read.
    static std::string Failure(const Bytes& bytes) {
        // A successful read gives the word "read", which lets the cut loop tell success from
        // failure by comparing texts. Other exceptions pass through to the test.
        try {
            Read(bytes);
        } catch (const Trellis::SerializationError& error) {
            return error.what();
        }
        return "read";
    }
};

TEST_F(LegacyPlayerSaveDataLoaderTest, TheFullPlayerReadsFieldByField) {
    const Ref<Legacy::PlayerSaveData> player = Read(Fixture("full.dat"));
    EXPECT_EQ(player->ApplicationVersion(), "3.2.1") << "A base's private field comes as \"SaveData+_field\".";
    EXPECT_EQ(player->DataModelVersion(), "12");
    // The ticks and the kind are checked apart, since the equality above the kind check says
    // nothing about a wrong kind.
    EXPECT_EQ(player->DataTimestamp(), DateTime(2024, 1, 10, 15, 30, 0));
    EXPECT_EQ(player->DataTimestamp().Kind(), DateTimeKind::Local) << "A date-time keeps its kind.";
    EXPECT_EQ(player->CreatedDate(), DateTime(2021, 3, 4, 5, 6, 7));
    EXPECT_EQ(player->CreatedDate().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(player->PlayFabId(), "A1B2C3D4E5");
    EXPECT_EQ(player->FacebookId(), "10001");
    // An absent text is nullopt and must not turn into an empty one.
    EXPECT_EQ(player->AppleId(), std::nullopt);
    EXPECT_EQ(player->GoogleId(), "g-778");
    EXPECT_EQ(player->DataVersion(), 42U);
    EXPECT_TRUE(player->IsSynced());

    const Ref<Legacy::PlayerInfoSaveData>& info = player->PlayerInfo();
    EXPECT_EQ(info->PlayerName(), "Mirabel Quince");
    EXPECT_EQ(info->InAppWeight(), 250);
    EXPECT_EQ(info->TotalExperience(), 640000U);
    EXPECT_EQ(info->TimePlayed(), 98765.5f);
    EXPECT_EQ(FieldOf<std::optional<std::string>>(*info, "_pmd"), "not a date") << "Read as stored, repaired later.";
    EXPECT_EQ(FieldOf<std::uint16_t>(*info, "_icon"), 501);
    EXPECT_EQ(ItemsOf(info->CurrentMonthlySeasonVersionPerVenue()),
              std::vector<std::int32_t>({3, 3, 3, 3, 3, 3, 3, 3, -1}));
    // The list is read with a hole at position 1, so the third worker stays at index 2.
    const std::vector<Ref<Legacy::WorkerSaveData>> workers = ItemsOf(info->WorkersInfo()->Workers());
    ASSERT_EQ(workers.size(), 3U);
    EXPECT_EQ(workers[0]->Experience(), 300U);
    EXPECT_EQ(workers[1], nullptr) << "A list keeps a position that holds nothing.";
    EXPECT_EQ(workers[2]->UnlockedSkins(), nullptr) << "An absent list stays absent until the repairs.";
    const std::vector<Ref<Legacy::ChestRewardQueueItemSaveData>> chests = ItemsOf(info->ChestRewardQueue());
    ASSERT_EQ(chests.size(), 2U);
    EXPECT_EQ(chests[0]->ChestType(), Legacy::ChestType::Silver);
    EXPECT_EQ(static_cast<int>(chests[1]->ChestType()), 7) << "An enumeration keeps a number it does not name.";
    EXPECT_EQ(static_cast<int>(chests[1]->ChestRewardType()), -3);

    const std::vector<Ref<Legacy::VenueSaveData>> venues = ItemsOf(player->VenueDataList());
    ASSERT_EQ(venues.size(), 2U);
    EXPECT_EQ(venues[0]->VenueLevel(), 4);
    EXPECT_EQ(venues[0]->TotalExperience(), 52000U);
    // This is the largest 64-bit unsigned number. A detour through a double would round it, as a
    // double holds only 53 bits exactly.
    EXPECT_EQ(venues[0]->CurrentMysteryCoins(), 18446744073709551615ULL) << "64-bit unsigned numbers stay exact.";
    EXPECT_EQ(ItemsOf(FieldOf<Legacy::ByteList>(*venues[0], "_cLvl")), std::vector<std::uint8_t>({3, 2, 0, 1}));
    // A list of lists: the inner lists are records of their own, and the second one is absent
    // without shortening the outer list.
    const std::vector<Legacy::TextList> shopSkins =
        ItemsOf(FieldOf<Legacy::ListRef<Legacy::TextList>>(*venues[0], "_oss"));
    ASSERT_EQ(shopSkins.size(), 2U);
    EXPECT_EQ(ItemsOf(shopSkins[0]), Texts({"cauldron_gold", "cauldron_frost"}));
    EXPECT_EQ(shopSkins[1], nullptr);
    EXPECT_EQ(venues[1]->VenueIndex(), Legacy::VenueEnum::EnchantmentShop);

    const auto& patrons = player->PatronSaveList()->Items();
    // The keys are compared in order, so the dictionary has to keep the order in which the file
    // lists them.
    EXPECT_EQ(patrons.Keys(), std::vector<std::string>({"patron_brom", "patron_ysolde", "patron_tam"}));
    EXPECT_EQ(patrons.At("patron_brom")->Level(), 3);
    EXPECT_EQ(ItemsOf(patrons.At("patron_brom")->UnlockedSkins()), Texts({"brom_winter"}));
    EXPECT_EQ(patrons.At("patron_ysolde")->EquippedSkin(), std::nullopt);

    const Ref<Legacy::ResourcesSaveData>& resources = player->Resources();
    EXPECT_EQ(resources->Premium(), 1500);
    // The continent coins are a list of counters, and the plain coins below are a separate value.
    EXPECT_EQ(resources->ContinentCoins(0), 900);
    EXPECT_EQ(resources->ContinentCoins(1), 35);
    EXPECT_EQ(resources->Coins(), 250);
    EXPECT_EQ(resources->Chests()->Items().Keys(),
              std::vector<Legacy::ChestType>({Legacy::ChestType::Wooden, Legacy::ChestType::Gold}))
        << "Dictionaries with enumeration keys read by number.";
    EXPECT_EQ(resources->LastEventJoined(), Legacy::SeasonalEventType::Halloween2025);
    EXPECT_EQ(static_cast<int>(resources->LastEventLoginJoined()), 99);
    // A counter that the file leaves null stays null after the read, and no zero is put in its
    // place.
    EXPECT_EQ(FieldOf<Legacy::Counter>(*resources, "_edc"), nullptr);

    const Ref<Legacy::VenueStatsSaveData> stats =
        ItemsOf(FieldOf<Legacy::VenueStatsList>(*player->PlayerStats(), "_vsl")).at(1);
    EXPECT_EQ(stats->CurrentVenue(), Legacy::VenueEnum::EnchantmentShop) << "\"GameStats+_currentVenue\", private.";
    EXPECT_EQ(FieldOf<std::int32_t>(*stats, "_pl"), 0) << "\"GameStats+_pl\", protected, as this formatter names it.";
    EXPECT_EQ(ItemsOf(FieldOf<Legacy::ListRef<float>>(*stats, "_liDL")), std::vector<float>({120.5f, 33, 0, 4}));
}

TEST_F(LegacyPlayerSaveDataLoaderTest, OlderFilesSharedObjectsAndLongStorage) {
    // An older file has fewer members than the current records. Those it lacks are null for
    // records and lists, while plain values keep what the hook before reading has set.
    const Ref<Legacy::PlayerSaveData> old = Read(Fixture("old.dat"));
    EXPECT_EQ(old->PlayerInfo()->CurrentMonthlySeasonVersionPerVenue(), nullptr)
        << "A member the file lacks stays absent.";
    EXPECT_FALSE(old->LocalSettings()->OfferRewardedAds()) << "Zeroed, as the before-reading hook leaves it.";
    EXPECT_FALSE(old->LocalSettings()->UseNotifications()) << "Stored 0, over the hook's 1.";
    EXPECT_EQ(FieldOf<Legacy::ListRef<Legacy::Counter>>(*old->Resources(), "_coins"), nullptr);
    EXPECT_EQ(FieldOf<Legacy::ListRef<float>>(
                  *ItemsOf(FieldOf<Legacy::VenueStatsList>(*old->PlayerStats(), "_vsl")).at(0), "_liDL"),
              nullptr);

    const Ref<Legacy::PlayerSaveData> shared = Read(Fixture("shared.dat"));
    const auto& patrons = shared->PatronSaveList()->Items();
    // This compares the references and not their contents, so two equal copies would fail it. A
    // change made under one key must show under the other.
    EXPECT_EQ(patrons.At("patron_brom"), patrons.At("patron_brom_again")) << "One record under two keys.";
    EXPECT_EQ(patrons.At("patron_ysolde")->UnlockedSkins(), patrons.At("patron_tam")->UnlockedSkins())
        << "One list in two records.";

    const Ref<Legacy::PlayerSaveData> lists = Read(Fixture("lists.dat"));
    EXPECT_EQ(lists->VenueDataList()->Count(), 3) << "A list holds its size, not its storage of 16.";
    // An assertion and not an expectation, because the next line dereferences the dictionary.
    ASSERT_NE(lists->PatronSaveList(), nullptr);
    EXPECT_EQ(lists->PatronSaveList()->Count(), 0) << "An emptied dictionary is empty, not absent.";

    const Ref<Legacy::PlayerSaveData> absent = Read(Fixture("absent.dat"));
    // The counterpart of the emptied dictionary above: here the members are null in the file and
    // must not come back as empty collections.
    EXPECT_EQ(absent->VenueDataList(), nullptr);
    EXPECT_EQ(absent->PatronSaveList(), nullptr);

    EXPECT_EQ(Read(Fixture("unmarked-dates.dat"))->DataTimestamp().Kind(), DateTimeKind::Unmarked);
    // The largest date leaves no room above it for the fixture's 330 minutes, so an offset added
    // without care would run past the range.
    EXPECT_EQ(Read(Fixture("extreme-dates.dat"))->DataTimestamp(), DateTime::MaxValue());
}

TEST_F(LegacyPlayerSaveDataLoaderTest, TheBinderKnowsOnlyItsTableThePlatformAndCollectionsOverThem) {
    const LegacyPlayerSaveDataSerializationBinder binder;
    const std::string platform = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    const std::string legacy = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    struct Case {
        std::string library;
        std::string type;
        std::string bound;
    };
    // Each generic argument names its own library, which may differ from the one around it: the
    // platform's list holds a type of the game. The rows cover a plain name, a nested enumeration,
    // a list, a list of lists, a dictionary whose first argument is padded with blanks, and two
    // comparers.
    const std::vector<Case> cases = {
        {legacy, "Fizzwick2.PlayerData", "Quill.FW2.Legacy.PlayerSaveData"},
        {"Assembly-CSharp-firstpass", "EventConstants+SeasonalEventType", "Quill.FW2.Legacy.SeasonalEventType"},
        {platform, "System.Collections.Generic.List`1[[Fizzwick2.FW2VenueSaveData, " + legacy + "]]",
         "System.Collections.Generic.List`1[Quill.FW2.Legacy.VenueSaveData]"},
        {platform,
         "System.Collections.Generic.List`1[[System.Collections.Generic.List`1[[System.String, " + platform + "]], " +
             platform + "]]",
         "System.Collections.Generic.List`1[System.Collections.Generic.List`1[System.String]]"},
        {platform,
         "System.Collections.Generic.Dictionary`2[[ System.String , " + platform + "],[Fizzwick2.FW2PatronSaveData, " +
             legacy + "]]",
         "System.Collections.Generic.Dictionary`2[System.String,Quill.FW2.Legacy.PatronSaveData]"},
        {platform, "System.Collections.Generic.EnumEqualityComparer`1[[Fizzwick2.Chests.ChestType, " + legacy + "]]",
         "System.Collections.Generic.EnumEqualityComparer`1[Quill.FW2.Legacy.ChestType]"},
        {platform, "System.Collections.Generic.GenericEqualityComparer`1[[System.UInt16, " + platform + "]]",
         "System.Collections.Generic.GenericEqualityComparer`1[System.UInt16]"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(binder.BindToType(test.library, test.type).name, test.bound) << test.type;
    }

    // A name is quoted a line long, with its length, as a name that nests without end would be too.
    const auto cut = [](const std::string& name) {
        // The first 80 bytes are kept and the full length is added, so that a huge name cannot
        // flood the log. The short names among the refused ones are quoted whole.
        return name.substr(0, 80) + "... (" + std::to_string(name.size()) + " bytes)";
    };
    std::string nested = "Fizzwick2.Unknown";
    // Each turn adds 109 bytes around the name, so it ends at 327017 bytes. The binder has to
    // refuse it with the usual error instead of running out of stack on 3000 levels.
    for (int depth = 0; depth < 3000; ++depth) {
        nested = "System.Collections.Generic.List`1[[" + nested + ", " + legacy + "]]";
    }
    // A known collection does not make an unknown element acceptable, and the sorted set below
    // shows the reverse, a known element in a collection that is not supported.
    const std::string unknownList = "System.Collections.Generic.List`1[[Fizzwick2.Unknown, " + legacy + "]]";
    const std::string sortedSet = "System.Collections.Generic.SortedSet`1[[System.String, " + platform + "]]";
    // The first three rows fail on plain names: a known type under a foreign library, an unknown
    // type under the game's library, and a platform type that claims to come from the game's
    // library. The library is therefore part of the look-up and not just the name.
    const struct {
        std::string library;
        std::string type;
        std::string quoted;
    } refused[] = {
        {"Other-Lib", "Fizzwick2.PlayerData", "Fizzwick2.PlayerData"},
        {legacy, "Fizzwick2.Unknown", "Fizzwick2.Unknown"},
        {legacy, "System.Diagnostics.Process", "System.Diagnostics.Process"},
        {platform, unknownList, cut(unknownList)},
        {platform, sortedSet, cut(sortedSet)},
        {platform, nested, cut(nested)},
    };
    for (const auto& [library, type, quoted] : refused) {
        try {
            binder.BindToType(library, type);
            // Reached only if the binder returned, since a refusal throws past it.
            ADD_FAILURE() << quoted << " was bound";
        } catch (const Trellis::SerializationError& error) {
            EXPECT_EQ(std::string(error.what()), "Type not found: " + quoted + " (" + library + ")");
        }
    }
    // Pins the size of the table, so a row added or removed by accident is noticed. A deliberate
    // change has to update this number.
    EXPECT_EQ(LegacyPlayerSaveDataSerializationBinder::LEGACY_TYPE_MAP().Count(), 68);
}

TEST_F(LegacyPlayerSaveDataLoaderTest, TheListRuleTakesItsArgumentAsItStandsWhereTheOtherRulesTrimIt) {
    using Binder = LegacyPlayerSaveDataSerializationBinder;
    const std::string generic = "System.Collections.Generic.";
    const std::string chest = "[[Fizzwick2.Chests.ChestType, Assembly-CSharp]]";
    const std::string padded = "[[ Fizzwick2.Chests.ChestType , Assembly-CSharp]]";
    const std::string bound = "Quill.FW2.Legacy.ChestType";
    LegacyBoundType type;
    // This rule is given the full name and the expected start of it, and puts its answer into the
    // last argument.
    ASSERT_TRUE(Binder::TryGetGenericSingleType(generic + "List`1" + chest, generic + "List`1", type));
    EXPECT_EQ(type.name, generic + "List`1[" + bound + "]");
    EXPECT_FALSE(Binder::TryGetGenericSingleType(generic + "List`1" + padded, generic + "List`1", type))
        << "A list's argument padded with blanks names no row of the table.";
    // The variable still held the name bound by the first call, so an empty name here proves that
    // the failed call cleared it.
    EXPECT_EQ(type.name, "") << "A rule that yields nothing leaves nothing behind.";
    // The same padded argument that the list rule has just refused is accepted by this one, which
    // trims it before the look-up.
    ASSERT_TRUE(Binder::TryRewriteGenericSingleType("mscorlib", generic + "EnumEqualityComparer`1" + padded, type));
    EXPECT_EQ(type.name, generic + "EnumEqualityComparer`1[" + bound + "]");
    // Both arguments are padded here, one from the game's library and one from the platform's, and
    // the bound name carries neither blanks nor libraries.
    const std::string pair = "[[ Fizzwick2.Chests.ChestType , Assembly-CSharp],[ System.String , mscorlib]]";
    ASSERT_TRUE(
        Binder::TryGetGenericDoubleType("mscorlib", generic + "Dictionary`2" + pair, generic + "Dictionary`2", type));
    EXPECT_EQ(type.name, generic + "Dictionary`2[" + bound + ",System.String]");

    EXPECT_EQ(Binder().BindToType("mscorlib", generic + "List`1" + padded).name, generic + "List`1[" + bound + "]")
        << "The padded list still binds, by name, where the library's own look-up trims each name.";
}

TEST_F(LegacyPlayerSaveDataLoaderTest, BadFilesFailTheReadAndHandOnNothing) {
    // No byte has been read, so the position in the message is 0.
    EXPECT_EQ(Failure({}), "The previous version's player file cannot be read: the stream ends too soon (at byte 0).");
    // The text is JSON, whose opening brace has the code 123. It is taken for a record type, and
    // the position is 1 because that byte has been consumed.
    EXPECT_EQ(Failure(Bytes{'{', '"', 'a', '"', '}'}),
              "The previous version's player file cannot be read: no record has the type 123 (at byte 1).");
    // Every cut and every flipped byte of a whole player take four minutes here, so they are tried on a small one, and
    // on the whole one at steps of a prime, which meet a different byte of its repeated records each time.
    const Bytes small = SmallPlayer();
    // Reading the undamaged bytes first gives the damage below its meaning: if the whole player
    // failed, each of its cuts would fail too and prove nothing.
    const Ref<Legacy::PlayerSaveData> player = Read(small);
    ASSERT_TRUE(player) << "The small player reads whole, so that each of its bytes counts.";
    EXPECT_EQ(player->ApplicationVersion(), "3.2.1");
    EXPECT_TRUE(player->IsSynced());
    const std::vector<Ref<Legacy::VenueSaveData>> venues = ItemsOf(player->VenueDataList());
    // Three of the four storage places count, and the third is the null that is checked below.
    ASSERT_EQ(venues.size(), 3U);
    EXPECT_EQ(ItemsOf(FieldOf<Legacy::ByteList>(*venues[0], "_cLvl")), std::vector<std::uint8_t>({3, 2, 0}));
    EXPECT_EQ(venues[1]->VenueIndex(), Legacy::VenueEnum::EnchantmentShop);
    EXPECT_EQ(venues[2], nullptr);
    const auto& patrons = player->PatronSaveList()->Items();
    EXPECT_EQ(patrons.At("patron_brom"), patrons.At("patron_tam"));
    // The second skin is the text that was first written as a dictionary key, so this checks that
    // a text named again is resolved.
    EXPECT_EQ(ItemsOf(patrons.At("patron_brom")->UnlockedSkins()), Texts({"brom_winter", "patron_brom"}));
    EXPECT_EQ(player->Resources()->Premium(), 1500);
    EXPECT_EQ(player->Resources()->ContinentCoins(0), 900);
    // Steps of 1 try every length and every index.
    TryCutsAndFlips(small, 1, 1);

    TryCutsAndFlips(Fixture("full.dat"), 97, 13);
}

TEST_F(LegacyPlayerSaveDataLoaderTest, AFileThatWouldCostMoreThanAPlayersIsRefusedWithItsReasonLogged) {
    std::vector<Testing::HostileLegacyFile> cases = Testing::HostileLegacyFiles();
    // The first text fills one place, and a single run of 99999 nulls fills the others. A few
    // bytes thus claim a list of a hundred thousand places, each of which costs memory once it is
    // read.
    cases.push_back({"a list of a hundred thousand absent texts in two bytes",
                     PlayerWithLessons(100'000, std::string(100'000, 'x'),
                                       [](NrbfStreamWriter& stream) { stream.NullRun(100'000 - 1); }),
                     "its records would take more memory than a player's file of its size ever needs"});
    cases.push_back({"one text of a thousand letters in a list ten thousand times",
                     PlayerWithLessons(10'000, std::string(1000, 'x'),
                                       [](NrbfStreamWriter& stream) {
                                           // Starts at 1 because the first text is already in
                                           // place. A reference takes five bytes in the file, but
                                           // a reader that copies the text into every place would
                                           // hold ten million letters, so the limit has to count
                                           // what the records cost in memory and not what they
                                           // take in the file.
                                           for (int index = 1; index < 10'000; ++index) {
                                               stream.Reference(6);
                                           }
                                       }),
                     "its records would take more memory than a player's file of its size ever needs"});
    for (const Testing::HostileLegacyFile& test : cases) {
        // Warnings pile up over the loop, so the count is taken before each read and compared
        // after it.
        const size_t warnings = Warnings().size();
        EXPECT_EQ(Failure(test.bytes), "The previous version's player file cannot be read: " + test.reason + ".")
            << test.name;
        // An assertion, so that the line below does not ask for the last warning of an empty list.
        ASSERT_EQ(Warnings().size(), warnings + 1) << test.name << ": the refusal is logged once, with its reason";
        EXPECT_NE(Warnings().back().find(test.reason), std::string::npos) << Warnings().back();
    }
}

TEST_F(LegacyPlayerSaveDataLoaderTest, TheLoaderLoadsTheLegacyRootAlone) {
    // The loader and the serializer it works with are both components of one scene object, unlike
    // the other tests here, which call the serializer directly.
    LoadScene(R"({"/Migration": {"LegacyPlayerSaveDataStreamSerializerBehaviour": {},
                                 "LegacyPlayerSaveDataLoader": {"deserializer": "."}}})");
    const Handle<LegacyPlayerSaveDataLoader> loader = Find<LegacyPlayerSaveDataLoader>("Migration");
    try {
        // The type asked for is a base of the root, close enough to pass a loose check. The error
        // names the type and says nothing of the path, so the type alone decides the refusal.
        loader->LoadFileOfType(RecordType::Of<Legacy::PlayFabData>(), "PlayerData1/PlayerData1.dat");
        ADD_FAILURE() << "a base of the root was loaded";
    } catch (const NotSupportedError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Type " + RecordType::Of<Legacy::PlayFabData>().FullName() + " is not supported.");
    }
}

} // namespace
} // namespace Quill::FW2
