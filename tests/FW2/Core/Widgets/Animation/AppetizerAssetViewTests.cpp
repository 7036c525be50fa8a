/*
 * Checks that the current chapter's appetizer is spawned as a view and passes its flying icon to a
 * resource animator. The tests differ only in the assets given to the appetizer's default skin.
 */
#include "FW2/Core/Widgets/Animation/AppetizerAssetViewController.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// The sample game, whose first chapter's appetizer is given a look and a flier.
class AppetizerAssetViewTest : public GameTest {
protected:
    // Takes the skin's assets as a JSON object. The templates and the config are added before the
    // game boots and the scene opens.
    void Open(const std::string& assets) {
        AddFile("templates/AppetizerPlate.json", R"({"tag": "plate"})");
        AddFile("templates/AppetizerFlier.json", "{}");
        AddFile("config/resources/appetizer.json", R"({"$type": "AppetizerConfigAsset", "key": "appetizer",
            "fullName": "resource.appetizer", "skins": [{"key": "default", "assets": )" +
                                                       assets + "}]}");
        BootGame();
        LoadGameScene(GameScene::DialogueTester, R"({"/Card": {
            "AppetizerAssetViewController": {"spawnRoot": "Plate", "resourceAnimator": "Flier"},
            "/Plate": {}, "/Flier": {"ResourceAnimator": {"resourceConfigs": [{}]}}}})");
        Step(3);
    }
};

TEST_F(AppetizerAssetViewTest, TheChaptersAppetizerIsShownAndLendsItsFlier) {
    Open(R"({"RewardIcon": "@templates/AppetizerPlate", "Animated": "@templates/AppetizerFlier"})");
    const Handle<SceneObject> plate = Find("Card/Plate");
    ASSERT_EQ(plate->ChildCount(), 1);
    // The tag comes from the plate template, so it proves which asset was spawned. The animator's
    // single blank config has meanwhile taken the appetizer's id, which is looked up without
    // regard to case.
    EXPECT_EQ(plate->ChildAt(0)->Tag(), "plate");
    EXPECT_TRUE(Find<ResourceAnimator>("Card/Flier")->HasConfig("Appetizer"));

    // Applying again replaces the view: one child remains and not two.
    Find<AppetizerAssetViewController>("Card")->ApplyForCurrentChapter();
    Step(3);
    EXPECT_EQ(plate->ChildCount(), 1) << "the earlier view goes";
}

TEST_F(AppetizerAssetViewTest, AnAppetizerWithoutArtShowsNothing) {
    // Without assets nothing is spawned, and the animator's blank config stays unclaimed.
    Open("{}");
    EXPECT_EQ(Find("Card/Plate")->ChildCount(), 0);
    EXPECT_FALSE(Find<ResourceAnimator>("Card/Flier")->HasConfig("appetizer"));
}

} // namespace

} // namespace Quill::Testing
