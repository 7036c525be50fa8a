/*
 * Checks the MessagePack writer and reader against exact bytes, then the way through JSON text and
 * back, and last the LZ4 envelopes around such data. WrittenBy hands a writer to a callable and
 * takes its bytes; ReadFromHex runs one reader method over bytes given as hex. With both, a table
 * of values and hex tests each direction. Malformed input, deep nesting and false lengths have to
 * end in SerializationError.
 */
#include "Support/EngineTest.h"
#include "Support/TestBytes.h"
#include "Trellis/Serialization/MessagePack/Lz4Envelope.h"
#include "Trellis/Serialization/MessagePack/MessagePackJson.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"
#include "Trellis/Serialization/SerializationError.h"

namespace Quill::Trellis {
namespace {

using namespace Testing;

template <class Write>
Bytes WrittenBy(Write write) {
    MessagePackWriter writer;
    write(writer);
    return writer.Take();
}

template <class Read>
auto ReadFromHex(std::string_view hex, Read read) {
    const Bytes bytes = FromHex(hex);
    MessagePackReader reader(bytes);
    // The bytes and the reader end with this call, so a result that pointed into them could not be
    // used afterwards.
    return std::invoke(read, reader);
}

TEST(MessagePackTest, IntegersTakeTheirSmallestForm) {
    // The cases lie at the edges of the forms: -32 still fits into one byte and -33 needs two;
    // 70000 is too large for two bytes of number and takes four.
    const std::pair<int64_t, const char*> cases[] = {
        {127, "7f"},
        {128, "cc80"},
        {65535, "cdffff"},
        {70000, "ce00011170"},
        {-32, "e0"},
        {-33, "d0df"},
        {-129, "d1ff7f"},
        {-32769, "d2ffff7fff"},
        {4294967296, "cf0000000100000000"},
    };
    for (const auto& [value, hex] : cases) {
        EXPECT_EQ(WrittenBy([&](MessagePackWriter& writer) { writer.WriteInt(value); }), FromHex(hex));
        EXPECT_EQ(ReadFromHex(hex, &MessagePackReader::ReadInt64), value);
    }
}

TEST(MessagePackTest, FloatsAndFixedIntegersKeepTheirForm) {
    const Bytes bytes = WrittenBy([](MessagePackWriter& writer) {
        writer.WriteFloat(1.0f);
        writer.WriteDouble(0.0);
        // WriteFixed keeps the width of its argument's type: 100 takes five bytes here, where
        // WriteInt would need one.
        writer.WriteFixed(int32_t{100});
        writer.WriteFixed(uint8_t{5});
        writer.WriteFixed(int16_t{-1});
    });
    EXPECT_EQ(bytes, FromHex("ca3f800000 cb0000000000000000 d200000064 cc05 d1ffff"));

    using enum MessagePackType;
    MessagePackReader reader(bytes);
    for (const auto& [type, value] : {std::pair{Float, 1}, {Double, 0}, {Int32, 100}, {UInt8, 5}, {Int16, -1}}) {
        EXPECT_EQ(reader.NextType(), type);
        // ReadFloat takes every one of these forms, integers included, and moves on to the next
        // value.
        EXPECT_EQ(reader.ReadFloat(), value);
    }
    EXPECT_TRUE(reader.IsAtEnd());
}

TEST(MessagePackTest, TimestampsTakeTheSmallestOfThreeForms) {
    const DateTime newYear(2020, 1, 1);
    // Whole seconds that fit take 4 bytes. One tick is 100 nanoseconds, kept above 34 bits of
    // seconds: 100 * 4 = 0x190. Times before 1970, or with more seconds than 34 bits hold, take 12
    // bytes. A tick before 1970 is second -1 plus 999,999,900 nanoseconds.
    const std::pair<DateTime, const char*> cases[] = {
        {newYear, "d6ff 5e0be100"},
        {newYear + TimeSpan(1), "d7ff 00000190 5e0be100"},
        {DateTime::MinValue(), "c70cff 00000000 fffffff1886e0900"},
        {DateTime::UnixEpoch() - TimeSpan(1), "c70cff 3b9ac99c ffffffffffffffff"},
        {DateTime::MaxValue(), "c70cff 3b9ac99c 0000003afff4417f"},
    };
    for (const auto& [time, hex] : cases) {
        EXPECT_EQ(WrittenBy([&](MessagePackWriter& writer) { writer.WriteTimestamp(time); }), FromHex(hex));
        const DateTime read = ReadFromHex(hex, &MessagePackReader::ReadTimestamp);
        EXPECT_EQ(read, time);
        EXPECT_EQ(read.Kind(), DateTimeKind::Utc);
    }
}

TEST(MessagePackTest, AValueOfTheWrongKindOrSizeFails) {
    // Nothing at all, nil, an unused code, a string, an array, a float, 2147483648, which is one
    // too many for 32 bits, and a number cut short.
    for (const char* hex : {"", "c0", "c1", "a161", "90", "ca3f800000", "ce80000000", "cd01"}) {
        EXPECT_THROW(ReadFromHex(hex, &MessagePackReader::ReadInt32), SerializationError) << hex;
    }
    // A wrong extension type, a wrong length, seconds beyond the range of DateTime, and
    // 1,073,741,823 nanoseconds, more than a second holds.
    for (const char* hex :
         {"d601 5e0be100", "d5ff 0000", "c70cff 00000000 7fffffffffffffff", "d7ff fffffffc00000000"}) {
        EXPECT_THROW(ReadFromHex(hex, &MessagePackReader::ReadTimestamp), SerializationError) << hex;
    }
    // Each header promises more than follows, some of them four billion items, so the count must
    // not be believed before the data is there.
    for (const char* hex : {"ddffffffff 00", "dfffffffff 0000", "81 00", "dc00", "dbffffffff 61", "c9ffffffff 62"}) {
        EXPECT_THROW(ReadFromHex(hex, &MessagePackReader::Skip), SerializationError) << hex;
    }
    EXPECT_THROW(ReadFromHex("01", &MessagePackReader::ReadKey), SerializationError);
    EXPECT_TRUE(ReadFromHex("c0", &MessagePackReader::ReadKey).empty());
}

TEST(MessagePackTest, NestingBeyondTheLimitIsRefusedWhetherItIsReadOrSkipped) {
    // Levels of arrays, the innermost holding a map, then a value after them all.
    const auto nested = [](std::size_t levels) {
        // One byte 0x91 opens an array of one item. The map is the last level, hence levels - 1
        // arrays; the 7 stands outside them all.
        Bytes bytes(levels - 1, 0x91);
        Append(bytes, FromHex("81 a161 c0 07"));
        return bytes;
    };
    const Bytes atTheLimit = nested(MessagePackReader::MaxDepth);
    MessagePackReader skippingAtTheLimit(atTheLimit);
    skippingAtTheLimit.Skip();
    // Reading the 7 proves that Skip stopped right behind the nested value.
    EXPECT_EQ(skippingAtTheLimit.ReadInt32(), 7);
    for (const std::size_t levels : {std::size_t{MessagePackReader::MaxDepth + 1}, std::size_t{100'000}}) {
        const Bytes bytes = nested(levels);
        MessagePackReader skipping(bytes);
        EXPECT_THROW(skipping.Skip(), SerializationError) << levels << " levels are passed over as deep as read";
        MessagePackReader reading(bytes);
        EXPECT_THROW(ReadAsJson(reading), SerializationError) << levels;
    }

    // Held levels count: a value skipped inside a record is as deep as the record and its own levels together.
    MessagePackReader inRecord(atTheLimit);
    // The step holds its level until the end of the scope, so it needs a name. With it, the nested
    // value lies one level too deep.
    const MessagePackReader::DepthStep record(inRecord);
    EXPECT_THROW(inRecord.Skip(), SerializationError);
}

TEST(MessagePackTest, WhatJsonCannotHoldSurvivesTheText) {
    // Six items: a timestamp, binary data, a NaN, the largest 64-bit number, a map with a number
    // as key, and a map whose own key is "$msgpack".
    const Bytes bytes = FromHex("96 d6ff5e0be100 c40201ff ca7fc00000 cfffffffffffffffff 810102 81a8246d73677061636b01");
    MessagePackReader reader(bytes);
    // Dump and Parse force the values through real text, so nothing can survive merely inside the
    // Json object.
    const Json json = Json::Parse(ReadAsJson(reader).Dump());
    EXPECT_EQ(WrittenBy([&](MessagePackWriter& writer) { WriteFromJson(writer, json); }), bytes);
}

TEST(Lz4EnvelopeTest, BothFormsAreWrittenAsDocumentedAndComeBack) {
    const Bytes plain = CountingBytes(3, 'a');
    // The array holds an extension with the plain length, 3, and then the block. In the block, 30
    // announces three literal bytes, which follow as they are.
    EXPECT_EQ(Lz4Envelope::WrapBlockArray(plain), FromHex("92 d46203 c600000004 30616263"));
    EXPECT_EQ(Lz4Envelope::WrapSingleBlock(plain), FromHex("c70963 d200000003 30616263"));

    const Bytes large(2'500'000, 0);
    // An array of four: the lengths and three blocks, as large data is split.
    EXPECT_EQ(Lz4Envelope::WrapBlockArray(large).front(), 0x94);
    EXPECT_TRUE(Lz4Envelope::Unwrap(Lz4Envelope::WrapBlockArray(large)) == large);
    EXPECT_TRUE(Lz4Envelope::Unwrap(Lz4Envelope::WrapSingleBlock(large)) == large);
}

TEST(Lz4EnvelopeTest, OtherValuesAreLeftAloneAndFalseLengthsFail) {
    // Ordinary arrays, a map and a timestamp, alone or as a first item, are no envelope, so the
    // result is empty rather than an error.
    for (const char* hex : {"90", "9101", "91 d6ff5e0be100", "d6ff5e0be100", "80"}) {
        EXPECT_FALSE(Lz4Envelope::Unwrap(FromHex(hex))) << hex;
    }
    // The block holds three bytes, but the lengths claim 4, 2, -1 and 2147483647; then one length
    // stands before two blocks, and a single block claims 67,108,863.
    for (const char* hex :
         {"92 d46204 c404 30616263", "92 d46202 c404 30616263", "92 d462ff c404 30616263",
          "92 c70562ce7fffffff c404 30616263", "93 d46203 c404 30616263 c404 30616263", "c70963 d203ffffff 30616263"}) {
        EXPECT_THROW(Lz4Envelope::Unwrap(FromHex(hex)), SerializationError) << hex;
    }
}

} // namespace
} // namespace Quill::Trellis
