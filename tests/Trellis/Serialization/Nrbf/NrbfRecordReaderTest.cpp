/*
 * Feeds hand-built binary streams to ReadNrbfRecords and checks the records, error codes, log
 * lines and hook calls that come out. NrbfStreamWriter spells out the bytes, TestBinder decides
 * which class names are accepted, and the fixture's Read joins the two. SaveStream is the
 * well-formed sample of the first two tests; the others build small streams through SaveWithShop
 * or a direct chain of writer calls. The hooks leave their marks in the shared transcript, which
 * must be empty before a read whose marks are compared.
 */
#include "Trellis/Serialization/Nrbf/NrbfRecordReader.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Time/DateTime.h"
#include "Support/EngineTest.h"
#include "Trellis/Serialization/Nrbf/NrbfStreamWriter.h"

namespace Quill::Trellis {
namespace {

using Testing::NrbfMember;
using Testing::NrbfStreamWriter;

// Shared by TestBinder's hooks and the tests, since the create hook takes no argument through
// which a test could pass its own log. The fixture's constructor empties it; a test that compares
// it after several reads must empty it between them.
std::string transcript;

/// A shop of the test streams.
class NrbfTestShop final : public Object {
public:
    // The reader matches these names against the member names in the stream, so they must stay
    // equal to those in ShopMembers and in the streams that declare _next.
    static void Describe(TypeBuilder<NrbfTestShop>& type) {
        type.Field<&NrbfTestShop::_id>("_id")
            .Field<&NrbfTestShop::_name>("_name")
            .Field<&NrbfTestShop::_stars>("_stars")
            .Field<&NrbfTestShop::_open>("_open")
            .Field<&NrbfTestShop::_next>("_next");
    }

    int _id = 0;
    std::optional<std::string> _name;
    std::optional<std::vector<int>> _stars;
    bool _open = false;
    // Left out of ShopMembers, so it stays null in the full sample; the cycle and depth tests
    // declare it to link a shop to the next one or to itself.
    Ref<NrbfTestShop> _next;
};
QUILL_REGISTER(NrbfTestShop, Object);

/// A base whose fields the stream names after it.
class NrbfTestSaveBase : public Object {
public:
    static void Describe(TypeBuilder<NrbfTestSaveBase>& type) {
        type.Field<&NrbfTestSaveBase::_version>("_version").Field<&NrbfTestSaveBase::_stamp>("_stamp");
    }

    std::string _version = "0";
    DateTime _stamp;
};
QUILL_REGISTER(NrbfTestSaveBase, Object);

/// The root of the test streams.
class NrbfTestSave final : public NrbfTestSaveBase {
public:
    static void Describe(TypeBuilder<NrbfTestSave>& type) {
        type.Field<&NrbfTestSave::_shops>("_shops")
            .Field<&NrbfTestSave::_best>("_best")
            .Field<&NrbfTestSave::_counts>("_counts")
            .Field<&NrbfTestSave::_colour>("_colour")
            .Field<&NrbfTestSave::_any>("_any")
            .Field<&NrbfTestSave::_kept>("_kept");
    }

    std::optional<std::vector<Ref<NrbfTestShop>>> _shops;
    Ref<NrbfTestShop> _best;
    std::optional<OrderedMap<std::string, int>> _counts;
    int _colour = 0;
    Json _any;
    // Has no counterpart in SaveStream, just as the stream's _extra has none here, so both
    // directions of a mismatch are covered.
    int _kept = 0;
};
QUILL_REGISTER(NrbfTestSave, NrbfTestSaveBase);

constexpr std::string_view Library = "Test-Lib, Version=1.0.0.0";
constexpr std::string_view ShopList = "System.Collections.Generic.List`1[[Test.Shop, Test-Lib]]";
constexpr std::string_view CountMap =
    "System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Int32, mscorlib]]";
constexpr std::string_view CountPair =
    "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib],[System.Int32, mscorlib]]";

/// Knows the two test records under "Test-Lib", an enumeration, and the platform's collections.
class TestBinder final : public NrbfTypeBinder {
public:
    bool TryBindToType(std::string_view assemblyName, std::string_view typeName, NrbfBinding& binding) const override {
        // Comes before the library check because SystemClass writes no library id, so a collection
        // cannot be expected to come with a "Test-Lib" name. The binding stays untouched, as for
        // the enumeration below: the name is accepted without a record of its own.
        if (typeName.starts_with("System.Collections.Generic.")) {
            return true;
        }
        if (!assemblyName.starts_with("Test-Lib")) {
            return false;
        }
        if (typeName == "Test.Colour") {
            return true;
        }
        if (typeName == "Test.Save") {
            binding = {.record = &TypeOf<NrbfTestSave>(), .afterReading = [](Object&) { transcript += "save read;"; }};
            return true;
        }
        if (typeName == "Test.Shop") {
            binding = {.record = &TypeOf<NrbfTestShop>(), .create = &MakeShop, .afterReading = &ShopRead};
            return true;
        }
        return false;
    }

private:
    static Ref<Object> MakeShop() {
        const Ref<NrbfTestShop> shop = New<NrbfTestShop>();
        // The stream's _id has to replace this value before ShopRead runs; were that hook called
        // too early, the transcript would say "shop -1 read;".
        shop->_id = -1;
        transcript += "shop made;";
        return shop;
    }

    static void ShopRead(Object& shop) {
        transcript += "shop " + std::to_string(CheckedCast<NrbfTestShop>(&shop)->_id) + " read;";
    }
};

std::vector<NrbfMember> ShopMembers() {
    return {NrbfMember::Primitive("_id", NrbfStreamWriter::Int32), NrbfMember::String("_name"),
            NrbfMember::Object("_stars"), NrbfMember::Primitive("_open", NrbfStreamWriter::Boolean)};
}

/// A save with a base-private text and date, a list of two shops of which the first is also `_best` (both by
/// references that point forward), a dictionary, an enumeration in place, a 64-bit number past the signed range and a
/// member that the record lacks.
NrbfStreamWriter SaveStream() {
    NrbfStreamWriter stream;
    stream.Header(1).Library(2, Library);
    stream.Class(1, "Test.Save", 2,
                 {NrbfMember::String("NrbfTestSaveBase+_version"),
                  NrbfMember::Primitive("NrbfTestSaveBase+_stamp", NrbfStreamWriter::DateTime),
                  NrbfMember::System("_shops", std::string(ShopList)), NrbfMember::Class("_best", "Test.Shop", 2),
                  NrbfMember::System("_counts", std::string(CountMap)), NrbfMember::Class("_colour", "Test.Colour", 2),
                  NrbfMember::Primitive("_any", NrbfStreamWriter::UInt64),
                  NrbfMember::Primitive("_extra", NrbfStreamWriter::Int32)});
    // A date goes as 64 bits, with the ticks in the lower 62 and the kind in the top two. Setting
    // bit 62 makes the top bits 01, which is read back as DateTimeKind::Utc.
    stream.String(3, "1.4").Long(DateTime(2019, 5, 1, 4, 0, 0).Ticks() | (1LL << 62));
    stream.Reference(4).Reference(5).Reference(6);
    // The enumeration is a class record with the single member value__, written right where the
    // save's value is due, so its 2 comes straight after the declaration.
    stream.Class(7, "Test.Colour", 2, {NrbfMember::Primitive("value__", NrbfStreamWriter::Int32)}).Int(2);
    // All 64 bits set give 18446744073709551615 as a UInt64. The 99 belongs to _extra and must be
    // consumed although no field takes it, or the records after it would be read from the wrong
    // place.
    stream.Long(-1).Int(99);

    stream.SystemClass(4, ShopList,
                       {NrbfMember::Object("_items"), NrbfMember::Primitive("_size", NrbfStreamWriter::Int32),
                        NrbfMember::Primitive("_version", NrbfStreamWriter::Int32)});
    // Points to the storage 8, then gives the size 2 and the version 2. The storage has four
    // places, the last two null, so a reader that went by the array would find four shops.
    stream.Reference(8).Int(2).Int(2);
    stream.ClassArray(8, 4, "Test.Shop", 2).Reference(5).Reference(10).NullRun(2);
    stream.Class(5, "Test.Shop", 2, ShopMembers()).Int(1).String(11, "Peakwood").Reference(12).Byte8(1);
    // Reuses the declaration of object 5, so it carries values but no names or types. Its stream
    // id is 10, its _id is 2, and the two nulls stand for _name and _stars.
    stream.ClassWithId(10, 5).Int(2).Null().Null().Byte8(0);
    stream.PrimitiveArray(12, 3, NrbfStreamWriter::Int32).Int(3).Int(2).Int(0);

    stream.SystemClass(6, CountMap,
                       {NrbfMember::Primitive("Version", NrbfStreamWriter::Int32), NrbfMember::Object("Comparer"),
                        NrbfMember::Primitive("HashSize", NrbfStreamWriter::Int32),
                        NrbfMember::Object("KeyValuePairs")});
    stream.Int(2).Null().Int(3).Reference(14);
    // Spelled byte by byte because ClassArray writes the element type 4 with a library id, while
    // these pairs are of a system class, type 3 with a name alone. Before that come the id 14, the
    // one-dimensional kind 0, the rank 1 and the length 2.
    stream.Byte8(7).Int(14).Byte8(0).Int(1).Int(2).Byte8(3).Text(CountPair);
    stream.SystemClass(15, CountPair,
                       {NrbfMember::String("key"), NrbfMember::Primitive("value", NrbfStreamWriter::Int32)});
    stream.String(16, "gold").Int(5);
    stream.ClassWithId(17, 15).String(18, "gems").Int(7);
    return stream.End();
}

class NrbfRecordReaderTest : public Quill::Testing::EngineTest {
protected:
    NrbfRecordReaderTest() { transcript.clear(); }

    static NrbfRecordsResult Read(const Bytes& bytes) {
        return ReadNrbfRecords(bytes, TestBinder(), typeid(NrbfTestSave));
    }

    /// A save whose only member is `_best`, a shop that `shop` writes.
    template <class WriteShop>
    static Bytes SaveWithShop(WriteShop shop) {
        // The save's only value is due directly after its declaration, so shop must first write
        // one value for _best and may then add the records that it refers to.
        NrbfStreamWriter stream;
        stream.Header(1).Library(2, Library).Class(1, "Test.Save", 2, {NrbfMember::Class("_best", "Test.Shop", 2)});
        shop(stream);
        return stream.End().Bytes();
    }
};

TEST_F(NrbfRecordReaderTest, MembersFillTheFieldsOfTheirNames) {
    const NrbfRecordsResult result = Read(SaveStream().Bytes());
    ASSERT_TRUE(result.Succeeded()) << result.message;
    const Ref<NrbfTestSave> save = result.root.Cast<NrbfTestSave>();

    EXPECT_EQ(save->_version, "1.4") << "A base's private member comes as \"Base+field\".";
    EXPECT_EQ(save->_stamp, DateTime(2019, 5, 1, 4, 0, 0));
    EXPECT_EQ(save->_stamp.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(save->_colour, 2) << "An enumeration is its number.";
    EXPECT_EQ(save->_any, Json("18446744073709551615")) << "Past the signed range, a 64-bit number is exact text.";
    EXPECT_EQ(save->_kept, 0) << "A member missing from the stream keeps what creation left.";
    ASSERT_TRUE(save->_counts);
    std::string counts;
    for (const auto& [key, count] : *save->_counts) {
        counts += key + "=" + std::to_string(count) + ";";
    }
    EXPECT_EQ(counts, "gold=5;gems=7;") << "A dictionary keeps the stored order.";

    ASSERT_TRUE(save->_shops);
    ASSERT_EQ(save->_shops->size(), 2U) << "A list holds its size, not its storage.";
    const Ref<NrbfTestShop>& first = save->_shops->at(0);
    EXPECT_EQ(first, save->_best) << "An object that the stream shares stays one object.";
    EXPECT_EQ(first->_id, 1);
    EXPECT_EQ(first->_name, "Peakwood");
    EXPECT_EQ(first->_stars, std::vector<int>({3, 2, 0}));
    EXPECT_TRUE(first->_open);
    const Ref<NrbfTestShop>& second = save->_shops->at(1);
    EXPECT_EQ(second->_id, 2) << "A class declared once serves the later objects of its kind.";
    EXPECT_EQ(second->_name, std::nullopt) << "A null stays absent.";
    EXPECT_EQ(second->_stars, std::nullopt);

    EXPECT_EQ(transcript, "shop made;shop made;save read;shop 1 read;shop 2 read;")
        << "Each shop is made once, by its binding; the after-reading hooks wait for the whole graph.";
}

// A cut must fail at every length, even when just the last byte, the end record, is missing. A
// flipped bit may still leave a readable stream, for example with another letter in "Peakwood", so
// there the test asks for success or a message.
TEST_F(NrbfRecordReaderTest, EveryTruncationAndEveryFlippedBitFailsPlainly) {
    const Bytes whole = SaveStream().Bytes();
    for (size_t length = 0; length < whole.size(); ++length) {
        const NrbfRecordsResult result = Read(Bytes(whole.begin(), whole.begin() + static_cast<long>(length)));
        ASSERT_FALSE(result.Succeeded()) << "cut at " << length;
        ASSERT_FALSE(result.message.empty());
        ASSERT_EQ(result.root, nullptr) << "No part of a failed read is handed on.";
    }
    for (size_t index = 0; index < whole.size(); ++index) {
        for (int bit = 0; bit < 8; ++bit) {
            Bytes flipped = whole;
            flipped[index] ^= static_cast<std::uint8_t>(1 << bit);
            const NrbfRecordsResult result = Read(flipped);
            ASSERT_TRUE(result.Succeeded() || !result.message.empty()) << "byte " << index << " bit " << bit;
        }
    }
}

// Each case must yield its error code, a message that begins with the expected text, and one new
// warning that contains it. The sizes of 2^31-1 stand in short streams, so a reader that reserved
// memory by the declared number would ask for gigabytes before it noticed that the data ends.
TEST_F(NrbfRecordReaderTest, BadStreamsGiveTheirCodeAndALogLine) {
    const int huge = 0x7fffffff;
    const NrbfMember shopLink = NrbfMember::Class("_next", "Test.Shop", 2);
    std::string nested = "Test.Ghost";
    // Each round adds 24 characters around the 10 of "Test.Ghost", which makes 24 * 3000 + 10 =
    // 72010 bytes. The expected message holds the first 80 and this size, which keeps the log line
    // short.
    for (int depth = 0; depth < 3000; ++depth) {
        nested = "Test.Box`1[[" + nested + ", Test-Lib]]";
    }
    struct Case {
        std::string name;
        Bytes bytes;
        NrbfError error;
        std::string message;
    };
    // In the second case the byte '{' is 123 and is taken for a record type. The class record with
    // the huge member count is spelled byte by byte, because Class takes the count from the list
    // it is given.
    const std::vector<Case> cases = {
        {"empty", {}, NrbfError::Truncated, "the stream ends too soon"},
        {"not a stream", {'{', '}'}, NrbfError::Malformed, "no record has the type 123"},
        {"unknown class", SaveWithShop([](NrbfStreamWriter& stream) { stream.Class(3, "Test.Ghost", 2, {}); }),
         NrbfError::UnknownType, "Type not found: Test.Ghost (Test-Lib, Version=1.0.0.0)"},
        {"nested generic name", SaveWithShop([&](NrbfStreamWriter& stream) { stream.Class(3, nested, 2, {}); }),
         NrbfError::UnknownType,
         "Type not found: " + nested.substr(0, 80) + "... (" + std::to_string(nested.size()) +
             " bytes) (Test-Lib, Version=1.0.0.0)"},
        {"known name in another library",
         NrbfStreamWriter().Header(1).Library(2, "Other").Class(1, "Test.Save", 2, {}).End().Bytes(),
         NrbfError::UnknownType, "Type not found: Test.Save (Other)"},
        {"reference that never comes", SaveWithShop([](NrbfStreamWriter& stream) { stream.Reference(99); }),
         NrbfError::MissingObject, "the object 99 is referred to but never comes"},
        {"root that never comes", NrbfStreamWriter().Header(5).String(1, "x").End().Bytes(), NrbfError::MissingObject,
         "the root object 5 never comes"},
        {"record that contains itself",
         SaveWithShop([&](NrbfStreamWriter& stream) { stream.Class(3, "Test.Shop", 2, {shopLink}).Reference(3); }),
         NrbfError::Cycle, "the object 3 contains itself"},
        {"array that contains itself",
         NrbfStreamWriter()
             .Header(1)
             .Library(2, Library)
             .Class(1, "Test.Save", 2, {NrbfMember::Object("_any")})
             .ObjectArray(3, 1)
             .Reference(3)
             .End()
             .Bytes(),
         NrbfError::Cycle, "the object 3 contains itself"},
        {"primitive array of 2^31-1",
         SaveWithShop([](NrbfStreamWriter& stream) { stream.PrimitiveArray(3, huge, NrbfStreamWriter::Int32); }),
         NrbfError::TooLarge, "an array of 2147483647 exceeds the stream"},
        {"object array of 2^31-1 nulls",
         SaveWithShop([&](NrbfStreamWriter& stream) { stream.ObjectArray(3, huge).NullRun(huge); }),
         NrbfError::TooLarge, "the stream declares more elements than it could hold"},
        {"member count of 2^31-1",
         SaveWithShop([&](NrbfStreamWriter& stream) { stream.Byte8(5).Int(3).Text("Test.Shop").Int(huge); }),
         NrbfError::TooLarge, "a member count of 2147483647 exceeds the stream"},
        {"text of 2^31-1", SaveWithShop([](NrbfStreamWriter& stream) {
             // The length goes seven bits to a byte, lowest first: four bytes of 0xff give 28 set
             // bits and 0x07 adds three more above them, together 0x7fffffff. Text could write
             // this only for a text of that size.
             stream.Byte8(6).Int(3).Byte8(0xff).Byte8(0xff).Byte8(0xff).Byte8(0xff).Byte8(0x07);
         }),
         NrbfError::Truncated, "the stream ends too soon"},
        {"list size of 2^31-1",
         NrbfStreamWriter()
             .Header(1)
             .Library(2, Library)
             .Class(1, "Test.Save", 2, {NrbfMember::System("_shops", std::string(ShopList))})
             .SystemClass(3, ShopList,
                          {NrbfMember::Object("_items"), NrbfMember::Primitive("_size", NrbfStreamWriter::Int32)})
             .ObjectArray(4, 0)
             .Int(huge)
             .End()
             .Bytes(),
         NrbfError::Malformed, "a list's size 2147483647 does not fit its storage of 0"},
    };
    for (const Case& test : cases) {
        transcript.clear();
        // Taken before the read, so that the count shows one new warning; that check is an ASSERT
        // because back() needs a warning to look at.
        const size_t warnings = Warnings().size();
        const NrbfRecordsResult result = Read(test.bytes);
        EXPECT_EQ(result.error, test.error) << test.name << ": " << result.message;
        EXPECT_TRUE(result.message.starts_with(test.message)) << test.name << ": " << result.message;
        ASSERT_EQ(Warnings().size(), warnings + 1) << test.name;
        EXPECT_NE(Warnings().back().find(test.message), std::string::npos) << Warnings().back();
        EXPECT_LT(Warnings().back().size(), 300u) << test.name << ": a warning is a line";
        if (test.error == NrbfError::UnknownType) {
            EXPECT_EQ(transcript, "") << test.name << ": a class outside the binder's list is never made.";
        }
    }
}

TEST_F(NrbfRecordReaderTest, NestingTenThousandDeepStopsAtTheLimit) {
    // In the stream: each shop holds the next in place.
    const Bytes nestedInPlace = SaveWithShop([](NrbfStreamWriter& stream) {
        stream.Class(3, "Test.Shop", 2, {NrbfMember::Class("_next", "Test.Shop", 2)});
        // Object 3 is the first shop, and the loop adds 9999 more with the ids 4 to 10002, each as
        // the _next value of the one before. The null after the loop closes the innermost.
        for (int depth = 1; depth < 10'000; ++depth) {
            stream.ClassWithId(3 + depth, 3);
        }
        stream.Null();
    });
    EXPECT_EQ(Read(nestedInPlace).error, NrbfError::TooDeep);

    // In the graph: each shop refers to the next, written after it.
    const Bytes chained = SaveWithShop([](NrbfStreamWriter& stream) {
        // The shops are top-level records here, so the records themselves are not nested; the
        // depth appears when the references are followed from _best.
        stream.Reference(3);
        stream.Class(3, "Test.Shop", 2, {NrbfMember::Class("_next", "Test.Shop", 2)}).Reference(4);
        for (int depth = 1; depth < 10'000; ++depth) {
            stream.ClassWithId(3 + depth, 3);
            // The shop written in this round has the id 3 + depth and points to 4 + depth. The
            // last, at depth 9999 with the id 10002, has no successor and gets a null.
            depth + 1 < 10'000 ? stream.Reference(4 + depth) : stream.Null();
        }
    });
    const NrbfRecordsResult result = Read(chained);
    EXPECT_EQ(result.error, NrbfError::TooDeep) << result.message;
    EXPECT_EQ(result.root, nullptr);
}

TEST_F(NrbfRecordReaderTest, ABaseFieldWrittenUnderBothItsNamesIsOneFieldButAPlainRepeatIsRefused) {
    // Writes a save whose members are all texts; members and versions pair up by index. The texts
    // take the ids from 3 on, as 1 and 2 belong to the save and the library.
    const auto save = [](std::vector<NrbfMember> members, std::vector<std::string> versions) {
        NrbfStreamWriter stream;
        stream.Header(1).Library(2, Library).Class(1, "Test.Save", 2, members);
        for (size_t index = 0; index < versions.size(); ++index) {
            stream.String(static_cast<std::int32_t>(3 + index), versions[index]);
        }
        return stream.End().Bytes();
    };
    const NrbfMember plain = NrbfMember::String("_version");
    const NrbfMember prefixed = NrbfMember::String("NrbfTestSaveBase+_version");

    const NrbfRecordsResult doubled = Read(save({plain, prefixed}, {"2.0", "2.0"}));
    ASSERT_TRUE(doubled.Succeeded()) << "A formatter writes a protected field so: " << doubled.message;
    EXPECT_EQ(doubled.root.Cast<NrbfTestSave>()->_version, "2.0");
    EXPECT_EQ(Read(save({prefixed, plain}, {"2.1", "2.1"})).root.Cast<NrbfTestSave>()->_version, "2.1");

    const NrbfRecordsResult repeated = Read(save({plain, plain}, {"2.0", "3.0"}));
    EXPECT_EQ(repeated.error, NrbfError::Malformed);
    EXPECT_EQ(repeated.message, "the class Test.Save has the member _version twice");
}

// The binder knows the shop and the stream is well formed, so the refusal comes from the root's
// type alone. The shop is made before that type is checked, but its after-reading hook does not
// run.
TEST_F(NrbfRecordReaderTest, ARootOfAnotherTypeIsRefused) {
    const Bytes shopRoot = NrbfStreamWriter().Header(1).Library(2, Library).Class(1, "Test.Shop", 2, {}).End().Bytes();
    const NrbfRecordsResult result = Read(shopRoot);
    EXPECT_EQ(result.error, NrbfError::WrongType);
    EXPECT_EQ(result.message, "the stream's root is a NrbfTestShop, not a NrbfTestSave");
    EXPECT_EQ(transcript, "shop made;") << "Nothing is read after it.";
}

} // namespace
} // namespace Quill::Trellis
