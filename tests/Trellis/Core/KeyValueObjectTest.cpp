/*
 * Checks the text form in which a pair keeps its value: a type tag between colons, then the value.
 * Values come in from stored JSON, from plain text or from typed setters, and the tests compare
 * the tagged text that is written back. The last test covers the table of property types, which is
 * filled only when a scene loads.
 */
#include "Trellis/Core/KeyValueObject.h"

#include "Engine/Reflection/Serialization.h"
#include "Support/EngineTest.h"
#include "Trellis/Core/PropertyType.h"

namespace Quill::Trellis {

namespace {

// Keeps whatever text it is given unchanged, so a test can see exactly what the pair passes to it.
class Motto final : public IFromStringable {
public:
    void FromString(const std::string& fromString) override { text = fromString; }
    std::string ToString() const override { return text; }

    std::string text = "stir";
};

std::string StoredFormOf(const KeyValueObject& pair) {
    return WriteJson(pair).At("serializedValue").AsString();
}

using KeyValueObjectTest = Testing::EngineTest;

TEST_F(KeyValueObjectTest, ReadsAndWritesTaggedText) {
    // Text that does not fit its tag falls back to that type's zero, so "x" as an integer gives 0
    // and "yes" as a boolean gives False. An untagged value takes its tag from the JSON type,
    // which is why "12" in quotes stays a string.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"serializedValue": ":i:42"})", ":i:42"},
        {R"({"serializedValue": ":i:x"})", ":i:0"},
        {R"({"serializedValue": ":b:yes"})", ":b:False"},
        {R"({"serializedValue": ":s:"})", ":s:"},
        {R"({"serializedValue": ":"})", ""},
        {R"({"value": 42})", ":i:42"},
        {R"({"value": 1.5})", ":f:1.5"},
        {R"({"value": true})", ":b:True"},
        {R"({"value": "12"})", ":s:12"},
        {R"({"value": null})", ""},
    };
    for (const auto& [text, stored] : cases) {
        EXPECT_EQ(StoredFormOf(ReadJson<KeyValueObject>(Json::Parse(text))), stored) << text;
    }
}

TEST_F(KeyValueObjectTest, ParsesAndConvertsThroughText) {
    // Here the tag is guessed from the text itself, so "12" becomes an integer.
    const std::pair<const char*, const char*> cases[] = {
        {"12", ":i:12"}, {"1.5", ":f:1.5"}, {"true", ":b:True"}, {"hello", ":s:hello"}};
    for (const auto& [text, stored] : cases) {
        EXPECT_EQ(StoredFormOf(KeyValueObject::CreateParsed("key", text)), stored);
    }
    KeyValueObject pair;
    EXPECT_EQ(pair.StringValue(), "");
    pair.SetStringValue("2.5");
    EXPECT_EQ(pair.FloatValue(), 2.5f);
    // The text "2.5" is not a whole number, so reading it as one gives 0 and not 2.
    EXPECT_EQ(pair.IntValue(), 0);

    // A refused type logs an error and leaves the earlier value in place.
    pair.SetValue(Vec2(1, 2));
    EXPECT_TRUE(TookError("non-serializable"));
    EXPECT_EQ(pair.StringValue(), "2.5");
}

TEST_F(KeyValueObjectTest, ObjectRestoresItselfFromTheTextWithItsTag) {
    const Ref<Motto> motto = New<Motto>();
    KeyValueObject pair;
    pair.SetValue(motto);
    // Reading into the pair that already holds the motto updates that same object, and FromString
    // receives the text with its ":o:" tag still on.
    ContentReader().Read(WriteJson(pair), pair);
    EXPECT_EQ(motto->text, ":o:stir");
}

TEST_F(KeyValueObjectTest, PropertyTypesAreFoundOnceTheFirstSceneHasLoaded) {
    // Has to be asked before LoadScene, while the table is still empty.
    EXPECT_EQ(PropertyType::FromType(typeid(int)), nullptr);
    LoadScene("{}");
    EXPECT_THAT(PropertyType::ToNames(), testing::ElementsAre("String", "Int", "Float", "Bool", "Object"));
    EXPECT_EQ(PropertyType::FromType(typeid(int)), &PropertyType::Int);
    // A type without an entry is treated as Object, yet HasType still denies it. Names are matched
    // by case, so "int" is not "Int".
    EXPECT_EQ(PropertyType::FromType(typeid(double)), &PropertyType::Object);
    EXPECT_FALSE(PropertyType::HasType(typeid(double)) || PropertyType::HasName("int"));
}

} // namespace

} // namespace Quill::Trellis
