/*
 * Tests how queue tracks read from JSON choose their player and their catalogs, and how a marker's
 * order keys are laid out. The fixture stores a catalog asset file and loads an empty scene, then
 * each track test turns a JSON text into a track and asks it for what it resolved. The key layout
 * test needs neither file nor track and calls the free function directly.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Level/Queues/QueuePatronMarker.h"
#include "FW2/Core/Level/Queues/VisitorQueueTracks.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {

namespace {

using namespace FW2;

class VisitorQueueTrackTest : public EngineTest {
protected:
    void SetUp() override {
        // The second test refers to this file as "@config/test/patrons", so path and name must
        // stay in step.
        AddFile("config/test/patrons.json", R"({"$type": "PatronCatalogAsset", "definitions": []})");
        LoadScene("{}");
    }

    // The "$type" in the text picks the class that is built, while T is only the type of the
    // reference handed back.
    template <class T>
    static Ref<T> Read(const std::string& json) {
        return ReadJson<Ref<T>>(Json::Parse(json));
    }
};

TEST_F(VisitorQueueTrackTest, ATrackMakesAPlayerOfItsOwnUnlessContentGivesOne) {
    const Ref<PatronQueueTrack> plain = Read<PatronQueueTrack>(R"({"$type": "PatronQueueTrack"})");
    // Without a custom player, two calls give two different objects, so a caller that needs one
    // player must keep the reference.
    EXPECT_NE(plain->Player(), plain->Player());
    EXPECT_TRUE(plain->Player().Is<PatronQueueTrackPlayer>());

    const std::string player = R"("player": {"$type": "PestQueueTrackPlayer"})";
    EXPECT_TRUE(Read<PatronQueueTrack>(R"({"$type": "PatronQueueTrack", )" + player + "}")
                    ->Player()
                    .Is<PatronQueueTrackPlayer>())
        << "A patron track takes its own player only when told to.";
    // The switch "customPlayer" makes the track return the player from its content, the same
    // object on each call.
    const Ref<PatronQueueTrack> custom =
        Read<PatronQueueTrack>(R"({"$type": "PatronQueueTrack", "customPlayer": true, )" + player + "}");
    EXPECT_EQ(custom->Player(), custom->Player());
    EXPECT_TRUE(Read<PestQueueTrack>(R"({"$type": "PestQueueTrack", "player": {"$type": "PatronQueueTrackPlayer"}})")
                    ->Player()
                    .Is<PatronQueueTrackPlayer>())
        << "A pest track takes it whenever it is there.";
    EXPECT_EQ(Read<VisitorQueueTrack>(R"({"$type": "VisitorQueueTrack"})")->Player(), nullptr);
}

TEST_F(VisitorQueueTrackTest, OneSwitchChoosesAssetsOrCatalogsInPlaceForBoth) {
    const std::string inPlace =
        R"("patronCatalog": {"definitions": []}, "itemCatalog": {"definitions": [{"key": "a"}]})";
    const Ref<PatronQueueTrack> written = Read<PatronQueueTrack>(R"({"$type": "PatronQueueTrack", )" + inPlace + "}");
    EXPECT_TRUE(written->PatronCatalog() && written->ItemCatalog());

    const Ref<PatronQueueTrack> assets =
        Read<PatronQueueTrack>(R"({"$type": "PatronQueueTrack", "useAssets": true, )" + inPlace + "}");
    // With "useAssets" on, the catalogs written in place are ignored, and as no asset is named
    // both getters come back empty.
    EXPECT_FALSE(assets->PatronCatalog() || assets->ItemCatalog());
    EXPECT_TRUE(Read<PatronQueueTrack>(
                    R"({"$type": "PatronQueueTrack", "useAssets": true, "patronCatalogAsset": "@config/test/patrons"})")
                    ->PatronCatalog());
}

TEST_F(VisitorQueueTrackTest, EveryStyleLaysAMarkersKeysInTheirOrder) {
    // "tonic" stands twice on purpose: duplicates must survive, and nothing may be sorted.
    const std::vector<std::string> keys = {"tonic", "ale", "tonic"};
    for (const ItemOverrideStyle style :
         {ItemOverrideStyle::Replace, ItemOverrideStyle::Append, ItemOverrideStyle::Insert}) {
        EXPECT_EQ(LayOrderKeys(keys, style), keys);
    }
    EXPECT_THROW(LayOrderKeys(keys, static_cast<ItemOverrideStyle>(3)), OutOfRangeError);
    // With no keys to lay, the unknown style that throws above gives an empty list instead.
    EXPECT_TRUE(LayOrderKeys({}, static_cast<ItemOverrideStyle>(3)).empty());
}

} // namespace

} // namespace Quill::Testing
