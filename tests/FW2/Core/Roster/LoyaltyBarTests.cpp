/*
 * Checks how a loyalty value is turned into a level, a bar height and an emoticon. Setting the
 * loyalty updates level, texts and height at once, whereas emoticon and venue icon are loaded over
 * later frames. Tests on the loaded objects therefore wait for them. The templates carry tags, by
 * which a test recognizes the emoticon for a level.
 */
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Roster/LoyaltyBar.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// A bar for the sample chapter, whose affinity levels 0, 1 and 2 ask for 0, 20 and 50 loyalty.
class LoyaltyBarTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        // The template files are added before the scene that refers to them is loaded.
        AddFile("templates/Emoticon0.json", R"({"tag": "emoticon-0"})");
        AddFile("templates/Emoticon1.json", R"({"tag": "emoticon-1"})");
        AddFile("templates/Emoticon2.json", R"({"tag": "emoticon-2"})");
        LoadGameScene(GameScene::Market, R"({"/Screen": {"Canvas": {},
          "/Bar": {"anchor": [0, 1, 1, 1], "size": [0, 100],
            "LoyaltyBar": {"barHeightByLoyaltyLevel": [60, 80, 100], "loyaltyEmoticonParent": "Emoticon",
                           "loyaltyEmoticonReferences": ["@templates/Emoticon0", "@templates/Emoticon1", "@templates/Emoticon2"],
                           "loyaltyLevelText": "Level", "loyaltyValueText": "Value", "venueIconRoot": "Icon"},
            "/Level": {"active": false, "Text": {}, "LocalizedText": {}}, "/Value": {"Text": {}}, "/Emoticon": {}, "/Icon": {}}}})");
        bar = Find<LoyaltyBar>("Bar");
        chapter = Chapter();
    }

    Handle<LoyaltyBar> bar;
    Ref<IChapterDefinition> chapter;
};

TEST_F(LoyaltyBarTest, TheLoyaltyReachesTheLastLevelItMeetsAndSetsTheBarsHeight) {
    struct Case {
        int loyalty;
        LoyaltyBar::LoyaltyLevel level;
        int height;
    };
    using Level = LoyaltyBar::LoyaltyLevel;
    // The cases sit on both sides of each threshold: 19 is still the first level and 20 the
    // second, 49 the second and 50 the third. A value far beyond the last threshold, 900, stays at
    // the last level.
    for (const Case& c :
         {Case{0, Level::Visitor, 60}, Case{19, Level::Visitor, 60}, Case{20, Level::Supporter, 80},
          Case{49, Level::Supporter, 80}, Case{50, Level::Regular, 100}, Case{900, Level::Regular, 100}}) {
        SCOPED_TRACE(c.loyalty);
        bar->SetLoyaltyLevel(c.loyalty, chapter);
        EXPECT_EQ(bar->Setting(), c.level);
        EXPECT_EQ(Find<Text>("Bar/Value")->GetText(), std::to_string(c.loyalty));
        EXPECT_TRUE(Find("Bar/Level")->IsActiveSelf());
        // The height shows up as a negative offset, so a bar height of 80 is read as -80.
        EXPECT_FLOAT_EQ(Find<RectTransform>("Bar")->OffsetMax().y, static_cast<float>(-c.height));
    }
}

TEST_F(LoyaltyBarTest, ShowingLoadsTheLevelsEmoticonAndReplacesTheLastOne) {
    // 25 lies between 20 and 50, which selects the second template, tagged "emoticon-1". The
    // returned value is dropped, as the wait below watches the results instead.
    static_cast<void>(bar->SetAndShowEmoticon(25, chapter));
    ASSERT_TRUE(StepUntil([this] { return bar->LoyaltyEmoticonInstance() && bar->VenueIcon(); }))
        << "the level's face and the chapter's affinity icon";
    EXPECT_EQ(bar->LoyaltyEmoticonInstance()->Tag(), "emoticon-1");
    EXPECT_TRUE(bar->GetObject()->IsActiveSelf());
    // This handle is kept to show later that the first emoticon was destroyed and not just hidden
    // behind the new one.
    const Handle<SceneObject> first = bar->LoyaltyEmoticonInstance();
    // Setting the level decides which template the following load picks; 60 is past 50, so it is
    // the third.
    bar->SetLoyaltyLevel(60, chapter);
    static_cast<void>(bar->LoadEmoticonFromReference());
    // The tag is part of the condition because an instance already exists, and its presence alone
    // wouldn't show that the new one has arrived.
    ASSERT_TRUE(StepUntil(
        [this] { return bar->LoyaltyEmoticonInstance() && bar->LoyaltyEmoticonInstance()->Tag() == "emoticon-2"; }));
    EXPECT_FALSE(first);
    bar->ReleaseAssets();
    // A frame passes after the release before the instance is expected to be gone.
    Step();
    EXPECT_FALSE(bar->LoyaltyEmoticonInstance());
}

} // namespace

} // namespace Quill::Testing
