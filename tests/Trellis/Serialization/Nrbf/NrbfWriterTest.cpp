/*
 * Writes two shops and an array of 300 elements with NrbfWriter, reads the bytes back with
 * ReadNrbf and compares the graph value by value. Small helpers build the values and member types,
 * and AnyClassBinder lets every class name through, so no name can make the read fail. The ids of
 * the second shop and the array are taken before anything is written, since the first shop refers
 * to the second ahead of its record.
 */
#include "Trellis/Serialization/Nrbf/NrbfWriter.h"
#include "Support/EngineTest.h"
#include "Trellis/Serialization/Nrbf/NrbfReader.h"

namespace Quill::Trellis {
namespace {

/// Takes every class as it comes.
class AnyClassBinder final : public NrbfTypeBinder {
public:
    // Leaves the binding unset, which is enough here: the test looks at the graph and needs no
    // record to be made from it.
    bool TryBindToType(std::string_view, std::string_view, NrbfBinding&) const override { return true; }
};

// Carries the value in unsignedValue; a real or signed number is set on the result afterwards, as
// Real and writeShop do.
NrbfValue Primitive(NrbfPrimitive type, std::uint64_t bits) {
    NrbfValue value;
    value.kind = NrbfValue::Kind::Primitive;
    value.type = type;
    value.unsignedValue = bits;
    return value;
}

NrbfValue Real(NrbfPrimitive type, double real) {
    NrbfValue value = Primitive(type, 0);
    value.realValue = real;
    return value;
}

NrbfMemberType PrimitiveMember(NrbfPrimitive type) {
    return {.binaryType = NrbfBinaryType::Primitive, .primitive = type};
}

} // namespace

class NrbfWriterTest : public Quill::Testing::EngineTest {};

TEST_F(NrbfWriterTest, WhatItWritesTheReaderReadsBackValueByValue) {
    // Names and types pair up by index, and writeShop must write its nine values in this same
    // order.
    const NrbfClassDeclaration shop{
        .name = "Test.Shop",
        .library = "Test-Lib",
        .memberNames = {"flag", "small", "huge", "single", "double", "letter", "stamp", "name", "next"},
        .memberTypes = {PrimitiveMember(NrbfPrimitive::Boolean),
                        PrimitiveMember(NrbfPrimitive::Int16),
                        PrimitiveMember(NrbfPrimitive::UInt64),
                        PrimitiveMember(NrbfPrimitive::Single),
                        PrimitiveMember(NrbfPrimitive::Double),
                        PrimitiveMember(NrbfPrimitive::Char),
                        PrimitiveMember(NrbfPrimitive::DateTime),
                        {.binaryType = NrbfBinaryType::String},
                        {.binaryType = NrbfBinaryType::Class, .className = "Test.Shop", .library = "Test-Lib"}}};
    NrbfWriter writer;
    const std::int32_t next = writer.NextId();
    const std::int32_t shelf = writer.NextId();
    const auto writeShop = [&](std::int32_t id, std::int16_t small, bool last) {
        writer.Instance(id, shop);
        writer.Primitive(Primitive(NrbfPrimitive::Boolean, 1));
        NrbfValue number = Primitive(NrbfPrimitive::Int16, 0);
        number.signedValue = small;
        writer.Primitive(number);
        writer.Primitive(Primitive(NrbfPrimitive::UInt64, 18446744073709551615ULL));
        // The float 0.1f is widened to a double and fits back into four bytes without loss, so the
        // check further down can ask for equality.
        writer.Primitive(Real(NrbfPrimitive::Single, 0.1f));
        writer.Primitive(Real(NrbfPrimitive::Double, -2.5));
        // This character takes three bytes in UTF-8, 0xe2 0x82 0xac, so a writer that put out one
        // byte or two raw ones would fail the comparison.
        writer.Primitive(Primitive(NrbfPrimitive::Char, 0x20ac));
        writer.Primitive(Primitive(NrbfPrimitive::DateTime, 0x48d8decb37dec980ULL));
        writer.String(writer.NextId(), "Peakwood");
        last ? writer.Null() : writer.Reference(next);
    };
    writeShop(NrbfWriter::RootId(), -7, false);
    writeShop(next, 300, true);
    writer.ClassArray(shelf, 300,
                      {.binaryType = NrbfBinaryType::Class, .className = "Test.Shop", .library = "Test-Lib"});
    writer.Reference(next);
    // With a reference on either side, the 298 nulls fill the 300 declared elements; the count is
    // also more than a single byte can hold.
    writer.Null(298);
    writer.Reference(next);

    const NrbfReadResult read = ReadNrbf(writer.Finish(), AnyClassBinder());
    ASSERT_TRUE(read.Succeeded()) << read.message;
    ASSERT_EQ(read.graph.Classes().size(), 1U) << "A class is declared once, by its first instance.";
    EXPECT_EQ(read.graph.Classes()[0].library, "Test-Lib");
    const NrbfObject& root = *read.graph.Root();
    EXPECT_EQ(read.graph.Member(root, "flag")->signedValue, 1);
    EXPECT_EQ(read.graph.Member(root, "small")->signedValue, -7);
    EXPECT_EQ(read.graph.Member(root, "huge")->unsignedValue, 18446744073709551615ULL);
    EXPECT_EQ(read.graph.Member(root, "single")->realValue, 0.1f);
    EXPECT_EQ(read.graph.Member(root, "double")->realValue, -2.5);
    EXPECT_EQ(read.graph.Member(root, "letter")->unsignedValue, 0x20acU) << "A character goes as UTF-8.";
    EXPECT_EQ(read.graph.Member(root, "stamp")->unsignedValue, 0x48d8decb37dec980ULL) << "A date-time keeps its kind.";
    EXPECT_EQ(read.graph.Text(read.graph.Find(read.graph.Member(root, "name")->object)->text), "Peakwood");
    EXPECT_EQ(read.graph.Member(root, "next")->object, next);
    EXPECT_EQ(read.graph.Member(*read.graph.Find(next), "small")->signedValue, 300);
    EXPECT_TRUE(read.graph.Member(*read.graph.Find(next), "next")->IsNull());

    // No member of the shops refers to the array, so it is looked up by the id reserved for it.
    const NrbfObject& array = *read.graph.Find(shelf);
    ASSERT_EQ(array.values.size(), 300U) << "A run of nulls stands for as many elements.";
    EXPECT_EQ(array.values.front().object, next);
    EXPECT_TRUE(array.values[150].IsNull());
    EXPECT_EQ(array.values.back().object, next);
}

} // namespace Quill::Trellis
