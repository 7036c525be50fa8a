/*
 * Sends values through the MessagePack and JSON serializers and checks the exact output, the
 * errors and what happens to the stream. Brew has a different form for each family: a bare number
 * in MessagePack, a one-element array in mini JSON and an object with a named field in engine
 * JSON, so the text shows which route a value took. The fixture registers the resolvers before a
 * test runs, because the MessagePack serializers find their formatters through them.
 */
#include "Support/EngineTest.h"
#include "Support/TestBytes.h"
#include "Trellis/Serialization/Json/EngineJsonSerializer.h"
#include "Trellis/Serialization/Json/MiniJsonSerializer.h"
#include "Trellis/Serialization/Json/MiniJsonStreamSerializer.h"
#include "Trellis/Serialization/MessagePack/MessagePackBinaryStreamSerializer.h"
#include "Trellis/Serialization/MessagePack/MessagePackJsonSerializer.h"
#include "Trellis/Serialization/SerializationError.h"

namespace Quill::Trellis {
namespace {

using namespace Testing;

// Describe serves the engine JSON form and the two overrides serve the mini JSON form. They must
// agree on strength, or a brew would not survive a round trip in one of them.
struct Brew final : IMiniJsonSerializable {
    static void Describe(TypeBuilder<Brew>& type) { type.Field<&Brew::strength>("strength"); }

    Json ToMiniJsonSerializableObject() const override { return Json::MakeArray({strength}); }
    void FromMiniJsonDeserializedObject(const Json& value) override { strength = value.Items().at(0).AsInt(); }

    int strength = 0;
};
QUILL_REGISTER(Brew, Object);

/// Writes a brew as its bare strength.
struct BrewResolver final : IFormatterResolver, IMessagePackFormatter {
    // Acts as resolver and formatter in one, so it returns itself. Null for other types lets the
    // composite go on to the next resolver.
    const IMessagePackFormatter* GetFormatter(RecordType type) const override {
        return type == RecordType::Of<Brew>() ? this : nullptr;
    }

    void Serialize(MessagePackWriter& writer, const AnyValue& value) const override {
        writer.WriteInt(value.Get<Ref<Brew>>()->strength);
    }

    AnyValue Deserialize(MessagePackReader& reader) const override {
        const Ref<Brew> brew = New<Brew>();
        brew->strength = reader.ReadInt32();
        return brew;
    }
};

class SerializersTest : public EngineTest {
protected:
    SerializersTest() {
        // BrewResolver answers for Brew alone. StandardResolver has to follow it for types such as
        // std::string, which other tests write.
        Global<StaticCompositeResolver>().Register({New<BrewResolver>(), New<StandardResolver>()});
        _brew->strength = 9;
    }

    const Ref<Brew> _brew = New<Brew>();
    const Ref<MessagePackBinaryStreamSerializer> _binary = New<MessagePackBinaryStreamSerializer>();
};

TEST_F(SerializersTest, TheBinaryFormIsCompressedFrom64BytesOnAndLeavesItsStreamOpen) {
    // The two-byte header counts towards the limit: 61 characters make 63 bytes and stay plain,
    // while 62 make 64 and are compressed.
    for (const auto& [length, start] : {std::pair{61, "d93d"}, {62, "92d46240c6"}}) {
        const std::string text(length, 'x');
        MemoryStream stream;
        _binary->Serialize<std::string>(stream, text);
        EXPECT_TRUE(AsText(stream.Contents()).starts_with(AsText(FromHex(start)))) << length;
        // Writing leaves the position at the end, so the stream must be rewound before it is read.
        // This works only because the serializer left it open.
        stream.SetPosition(0);
        EXPECT_EQ(_binary->Deserialize<std::string>(stream), text);
    }
}

TEST_F(SerializersTest, TheBinaryFormFindsItsFormatterByTypeOrFailsNamingIt) {
    const Ref<MemoryStream> stream = New<MemoryStream>();
    Await(_binary->SerializeAsync(stream, AnyValue(_brew)));
    // Not rewound yet, so the read starts at the end of the data and fails. The same read succeeds
    // after SetPosition(0).
    EXPECT_THROW(_binary->Deserialize<Brew>(*stream), SerializationError);
    stream->SetPosition(0);
    EXPECT_EQ(Await(_binary->DeserializeAsync<Brew>(stream))->strength, 9);

    // Neither registered resolver has a formatter for this type. The error has to carry the full
    // type name so that a missing registration can be traced.
    EXPECT_THAT([&] { _binary->Serialize<MemoryStream>(*stream, stream); },
                testing::ThrowsMessage<SerializationError>(testing::HasSubstr("Quill.Engine.MemoryStream")));
}

TEST_F(SerializersTest, EachStringSerializerReadsItsOwnTextAndRefusesBadText) {
    const std::pair<Ref<IStringSerializer>, const char*> cases[] = {{New<MessagePackJsonSerializer>(), "9"},
                                                                    {New<MiniJsonSerializer>(), "[9]"},
                                                                    {New<EngineJsonSerializer>(), R"({"strength":9})"}};
    const CancellationSource canceled;
    canceled.Cancel();
    for (const auto& [serializer, text] : cases) {
        EXPECT_EQ(Await(serializer->SerializeAsync<Brew>(_brew)), text);
        EXPECT_EQ(Await(serializer->DeserializeAsync<Brew>(text))->strength, 9);
        // An opening brace alone is incomplete for all three formats, and each reports it as the
        // same error type.
        EXPECT_THROW(serializer->Deserialize<Brew>("{"), SerializationError);
        // A token canceled beforehand gives a canceled task, not an exception at the call.
        EXPECT_TRUE(serializer->SerializeAsync<Brew>(_brew, canceled.Token()).IsCanceled());
    }
}

TEST_F(SerializersTest, MiniJsonTellsWholeNumbersFromOthers) {
    MiniJsonSerializer serializer;
    EXPECT_EQ(serializer.Deserialize<int64_t>("3"), 3);
    EXPECT_EQ(serializer.Deserialize<double>("3.0"), 3.0);
    // The number's spelling decides its type: "3" is an integer and is not converted to double, so
    // a double has to be written with its fraction, as "3.0".
    EXPECT_THROW(serializer.Deserialize<double>("3"), InvalidCastError);
    EXPECT_EQ(serializer.Serialize<std::string>("a\"b"), R"("a\"b")");
    // A type with no JSON form of its own is written as its ToString text in quotes.
    EXPECT_EQ(serializer.Serialize<MessagePackBinaryStreamSerializer>(_binary), '"' + _binary->ToString() + '"');
}

TEST_F(SerializersTest, TheJsonStreamFormWritesNoMarkAndAlwaysClosesItsStream) {
    MiniJsonStreamSerializer serializer;
    MemoryStream written;
    serializer.Serialize<Brew>(written, _brew);
    EXPECT_EQ(AsText(written.Contents()), "[9]");

    // A byte order mark in front of the text is skipped on reading, though none is written.
    MemoryStream marked(ToBytes(AsBytes("\xEF\xBB\xBF[4]")));
    EXPECT_EQ(serializer.Deserialize<Brew>(marked)->strength, 4);
    // An empty stream reads as a null value, while text that breaks off is an error.
    MemoryStream empty;
    EXPECT_TRUE(serializer.Deserialize<Json>(empty).IsNull());
    MemoryStream damaged(ToBytes(AsBytes("[4")));
    EXPECT_THROW(serializer.Deserialize<Brew>(damaged), SerializationError);

    // Includes the damaged stream, so closing must also happen when the read throws. The binary
    // serializer, in contrast, leaves its stream open.
    for (const MemoryStream* stream : {&written, &marked, &empty, &damaged}) {
        EXPECT_FALSE(stream->CanRead());
    }
}

} // namespace
} // namespace Quill::Trellis
