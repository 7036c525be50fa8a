#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "FW2/Support/GameTest.h"
#include "Host/ContentCheck.h"

#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

/// The whole content folder as the game ships it, read by the game's own services.
class ContentTest : public GameTest {};

bool IsReadByItsOwnService(const std::string& id) {
    return id.starts_with("strings/") || id.starts_with("store/") || id.starts_with("legacy/") || id == "project";
}

// A mistake in any file is logged as it loads, and a text that names no entry of the string tables is warned of: so
// loading every asset, template and scene of the folder shows both. The string tables and the project settings are
// read by their own services at boot, which would have failed; the store's products by the store, and the previous
// version's files by the readers that carry a player over.
TEST_F(ContentTest, EveryFileLoadsWithoutAnErrorAndEveryTextItNamesExists) {
    BootGame();
    AssetStore& store = Global<AssetStore>();
    std::vector<std::string> mistakes;
    int loaded = 0;
    for (const std::string& id : store.Ids()) {
        if (IsReadByItsOwnService(id)) {
            continue;
        }
        try {
            store.Require(id);
            ++loaded;
        } catch (const std::exception& error) {
            mistakes.push_back(id + ": " + error.what());
        }
    }
    EXPECT_GT(loaded, 100);
    for (const std::string& error : TakeErrors()) {
        // A template that is only ever placed inside another may link above its own root, as a pile of coins links
        // the visitor slot it stands on; such links are checked where it is placed, in the scenes loaded here too.
        if (error.find("\"..\" leads out of the file") == std::string::npos) {
            mistakes.push_back(error);
        }
    }
    EXPECT_THAT(mistakes, testing::IsEmpty());
    std::vector<std::string> unknownTexts;
    for (const std::string& warning : Warnings()) {
        if (warning.find("unknown text") != std::string::npos) {
            unknownTexts.push_back(warning);
        }
    }
    EXPECT_THAT(unknownTexts, testing::IsEmpty());
}

// The program makes the same check before it starts, and stops on the first file that fails it.
TEST_F(ContentTest, EveryListedSceneAndEveryNamedConfigurationFileIsThereAndParses) {
    BootGame();
    EXPECT_NO_THROW(Host::ContentCheck::Run("content"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace

} // namespace Quill::Testing
