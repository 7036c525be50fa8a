#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Support/EngineTest.h"

namespace Quill::Engine {
namespace {

class AssetStoreTest : public Testing::EngineTest {};

// Parsed files are remembered past the run that read them, so each run must still see the text that it has.
TEST_F(AssetStoreTest, ARunSeesTheTextOfItsOwnFilesWhateverAnEarlierRunParsed) {
    Global<AssetStore>().AddFile("config/Shelf.json", R"({"jars": 1})");
    EXPECT_EQ(Global<AssetStore>().ReadJson("config/Shelf").At("jars").AsInt(), 1);

    Restart();
    Global<AssetStore>().AddFile("config/Shelf.json", R"({"jars": 2})");
    EXPECT_EQ(Global<AssetStore>().ReadJson("config/Shelf").At("jars").AsInt(), 2) << "a changed file";

    Restart();
    Global<AssetStore>().AddFile("config/Shelf.json", R"({"jars": 2})");
    const Json& again = Global<AssetStore>().ReadJson("config/Shelf");
    EXPECT_EQ(again.At("jars").AsInt(), 2) << "the same text again";
    EXPECT_EQ(&Global<AssetStore>().ReadJson("config/Shelf"), &again) << "parsed once within a run";

    Restart();
    Global<AssetStore>().AddFile("config/Shelf.json", R"({"jars": )");
    EXPECT_THROW(Global<AssetStore>().ReadJson("config/Shelf"), FormatError) << "a file damaged since";
}

// Until something asks for every id, a prefix inside a folder walks only that folder.
TEST_F(AssetStoreTest, APrefixGivesTheSameIdsBeforeTheWholeContentIsListedAsAfter) {
    for (const char* prefix : {"strings/", "strings/en/", "strings/en/lo", "strings/en/zz", "nowhere/at/", "../"}) {
        Restart();
        Global<AssetStore>().AddFile("strings/en/zz_memory.json", "{}");
        const std::vector<std::string> before = Global<AssetStore>().Ids(prefix);
        EXPECT_FALSE(Global<AssetStore>().Ids().empty());
        EXPECT_EQ(Global<AssetStore>().Ids(prefix), before) << prefix;
    }
    Restart();
    EXPECT_THAT(Global<AssetStore>().Ids("strings/en/"), testing::Contains(testing::StartsWith("strings/en/")));
}

} // namespace
} // namespace Quill::Engine
