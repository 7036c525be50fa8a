/*
 * Enables one component and looks up a pair in another, both in small scenes written as JSON, and
 * judges them by what they leave: a child's scale, an index and lines in the log. The game has to
 * be booted before a scene loads.
 */
#include "FW2/Core/Level/PatronModifications/PatronAttributes.h"
#include "FW2/Core/Level/PatronModifications/ScaleOnEnable.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

using ScaleAndAttributeTest = GameTest;

TEST_F(ScaleAndAttributeTest, OnlyTheChosenAxesAreSetAndNothingCompounds) {
    BootGame();
    // Root starts inactive so that the scaling runs at a moment the test picks. The second entry
    // has no target object and must not disturb the first.
    LoadGameScene(GameScene::VenueGameplay, R"({"/Root": {"active": false,
        "ScaleOnEnable": {"objectsToScale": [{"targetObject": "Body", "scaleY": true, "targetScale": [2, 3, 4]},
                                             {"scaleX": true, "targetScale": [9, 9, 9]}]},
        "/Body": {"scale": [1, 1, 1]}}})");
    Find("Root")->SetActive(true);
    EXPECT_EQ(Find("Body")->GetTransform()->LocalScale(), Vec3(1, 3, 1));
    // Scaling sets the value rather than multiplying it: a second enabling leaves y at 3, not 9.
    Find("Root")->SetActive(false);
    Find("Root")->SetActive(true);
    EXPECT_EQ(Find("Body")->GetTransform()->LocalScale(), Vec3(1, 3, 1)) << "Enabled again, the same.";
    ObjectScaleSettings untargeted;
    EXPECT_EQ(untargeted.GetFoldoutGroupName(), "Scale Settings");
}

TEST_F(ScaleAndAttributeTest, APairIsFoundByItsTextAndAMissReadsAsTheFirst) {
    BootGame();
    LoadGameScene(GameScene::VenueGameplay, R"({"/Table": {"PatronAttributes": {"classRarityArray": [
        {"patronClass": "ability.bog_whiff", "patronRarity": "Common"},
        {"patronClass": "ability.deep_pockets", "patronRarity": "Rare"}]}}})");
    const Handle<PatronAttributes> table = Find<PatronAttributes>("Table");
    EXPECT_EQ(table->FindIndex(LocalizedString("ability.deep_pockets"), "Rare"), 1);
    EXPECT_EQ(Infos().back(), "Deep Pockets and Rare");
    // A miss gives 0, which is also the index of the first pair, so the result alone does not tell
    // the two apart.
    EXPECT_EQ(table->FindIndex(LocalizedString("ability.deep_pockets"), "Epic"), 0);
    EXPECT_EQ(table->FindIndex(LocalizedString("ability.bog_whiff"), "Common"), 0);
    EXPECT_TRUE(Contains(Infos(), std::string("Input: Bog Whiff and Common")));
}

} // namespace

} // namespace Quill::Testing
