/*
 * Checks how tag references, holders and the tag database work together. References and holders
 * store keys and resolve them against the database file that the fixture adds, so that file
 * decides what is found. Its entries differ in kind and in the names they carry, and two of them
 * are faulty for the sake of validation.
 */
#include "Engine/Reflection/Serialization.h"
#include "Engine/Text/Localization.h"
#include "FW2/Core/Data/Tags/TagDatabase.h"
#include "FW2/Core/Data/Tags/TagKinds.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {
namespace {

class TagTest : public Testing::EngineTest {
protected:
    TagTest() {
        Global<Localization>().AddEntries("en", LocalizedString::DefaultTable, {{"spicy", "Spicy"}, {"hot", "Hot"}});
        // The order matters, since the validation case picks entries by index: 0 is mage, 1 is
        // null, 2 has no key and 3 is imp.
        AddFile("resources/TagDatabase.json", R"({"$type": "TagDatabase", "tags": [
            {"$type": "CharacterClassTag", "key": "mage"},
            null,
            {"$type": "PriceTag"},
            {"$type": "CharacterRaceTag", "key": "imp", "fullName": "spicy"},
            {"$type": "ToolElementTag", "key": "fire", "fullName": "spicy", "shortName": "hot"},
            {"$type": "GenericTag", "key": "note", "displayName": "A note"}]})");
    }
};

// A label is the key in brackets followed by the translated name if there is one. The short name
// is preferred to the full one, as with fire, and a generic tag shows its display name alone. A
// key that differs in case finds no tag and reads as Unnamed.
TEST_F(TagTest, AReferenceIsLabelledByItsTag) {
    const std::pair<const char*, const char*> cases[] = {
        {"mage", "[mage]"}, {"imp", "[imp] Spicy"}, {"fire", "[fire] Hot"},
        {"note", "A note"}, {"Mage", "Unnamed"},    {"", "Unnamed"},
    };
    for (const auto& [key, label] : cases) {
        EXPECT_EQ(ReadJson<TagRefBase>(key).ListElementLabel(), label);
    }
}

// The key mage exists in the database but belongs to a class tag, so a race reference treats it as
// invalid.
TEST_F(TagTest, ATypedReferenceIgnoresOtherKinds) {
    EXPECT_TRUE(ReadJson<CharacterRaceTagRef>("imp").Tag());
    const auto mismatched = ReadJson<CharacterRaceTagRef>("mage");
    EXPECT_FALSE(mismatched.Tag());
    EXPECT_FALSE(mismatched.IsKeyValid());
}

// The unknown ghost is left out without an error, and mage appears twice because repeats aren't
// merged. TryGetTag picks by the type of the reference passed in, so it passes over mage and finds
// imp.
TEST_F(TagTest, AHolderSkipsUnknownKeysAndKeepsRepeats) {
    const auto holder = ReadJson<TaggableMixin>(Json::Parse(R"({"tags": ["mage", "ghost", "imp", "mage"]})"));
    EXPECT_THAT(Select(holder.Tags(), [](const Ref<ITag>& tag) { return tag->Key(); }),
                testing::ElementsAre("mage", "imp", "mage"));

    Ref<CharacterRaceTag> race;
    ASSERT_TRUE(holder.TryGetTag(race));
    EXPECT_EQ(race->Key(), "imp");
    EXPECT_TRUE(race->ValidateKey("imp"));
    EXPECT_FALSE(race->ValidateKey("mage"));
}

// AddKey extends the list of keys for this kind but creates no tag, so a listed key doesn't
// guarantee that the look-up succeeds.
TEST_F(TagTest, AnAddedTagIsListedButNotFound) {
    const auto reference = ReadJson<CharacterRaceTagRef>("ghost");
    reference.AddKey();
    EXPECT_THAT(TagDatabase::GetKeyList<CharacterRaceTag>(), testing::ElementsAre("imp", "ghost"));
    EXPECT_FALSE(reference.Tag());
}

// Checking stops at the first fault in list order. The full list has its null before the entry
// without a key, and the third case reverses the two, so the messages differ. A valid list leaves
// the message empty.
TEST_F(TagTest, ValidationNamesTheFirstFault) {
    const TagList& tags = TagDatabase::Instance()->Tags();
    const std::pair<TagList, const char*> cases[] = {
        {{tags[0], tags[3]}, ""},
        {tags, "Null reference found."},
        {{tags[2], nullptr}, "Empty key found."},
        {{tags[0], tags[0]}, "Duplicate key found."},
    };
    for (const auto& [list, expected] : cases) {
        std::string message;
        const bool isValid = TagDatabase::ValidateTags(list, message);
        EXPECT_EQ(message, expected);
        EXPECT_EQ(isValid, message.empty());
    }
}

} // namespace
} // namespace Quill::FW2
