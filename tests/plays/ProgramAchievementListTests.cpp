#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Quill::Testing {

namespace {

/// Where a button that opens the achievement list goes in the title, before its save slots' button.
constexpr const char* SavesMarker = R"("/Saves": {)";
constexpr const char* ListButton = R"("/AchievementList": {
      "template": "@templates/screens/Button", "anchor": "center", "position": [0, -420], "size": [480, 130],
      "AssetReferenceUIViewPresenter": {"assetRef": "@templates/profile/achievements/AchievementsWindow"},
      "UIButton": {"onClick": {"isResolvable": true, "resolvers": ["/Title/AchievementList"],
                               "event": "/Title/AchievementList:LoadAndPresentAsyncOnButtonClick"}},
      "/Label": {"LocalizedText": "achievements.title"}
    },
    )";

/// The game itself, with a button on its title that opens the achievement list the way any screen would: through a
/// presenter of the list's window template. The game's content is copied, with the title given that button.
class ProgramAchievementListTest : public GameTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        BootGame();
        _content = UserFolder() + "/content";
        fs::copy(SourcePath("content"), _content, fs::copy_options::recursive);
        const std::string titlePath = _content + "/scenes/MobileTitle.json";
        std::stringstream read;
        read << std::ifstream(titlePath).rdbuf();
        std::string title = read.str();
        const std::size_t at = title.find(SavesMarker);
        ASSERT_NE(at, std::string::npos) << "The title no longer has its save slots' button.";
        title.insert(at, ListButton);
        std::ofstream(titlePath) << title;
    }

    std::string _content;
};

TEST_F(ProgramAchievementListTest, TheListOpensFromItsTemplateAndCloses) {
    ChildProcess process({ProgramPath(), "--content-dir", _content, "--user-dir", UserFolder(), "--size", "540x960",
                          "--seed", "1", "--play", SourcePath("tests/plays/program/achievement-list.play"),
                          "--headless"},
                         UserFolder() + "/output");
    EXPECT_EQ(process.Wait(), 0) << process.Output();
}

} // namespace

} // namespace Quill::Testing
