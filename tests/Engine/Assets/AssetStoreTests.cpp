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

} // namespace
} // namespace Quill::Engine
