/*
 * Tests the profile button of the overworld: name, level, experience, bar and avatar. Experience
 * is kept as a resource in the inventory, so the tests add it there and open the scene. Opening
 * turns enough experience into levels and rewards before the texts are filled. What is gained
 * while the button is shown goes another way: CalculateXPToAdd works out what is owed, AddLevelXP
 * animates it, and the level text follows once the bar is full.
 */
#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/Overworld/OverworldProfileButton.h"
#include "FW2/Core/Rules/Progression/ProgressDataUtility.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// The profile button of the overworld, with its name, level and experience texts and its bar.
class OverworldProfileButtonTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
    }

    // The save must be prepared before this call, because the button reads it as the scene loads.
    Handle<OverworldProfileButton> Open() {
        LoadGameScene(GameScene::Overworld, R"({"/Profile": {
          "OverworldProfileButton": {"playerName": "Name", "currentLevel": "Level", "xpProgressText": "Experience",
                                     "progressBar": "Bar", "avatarIconParent": "Avatar"},
          "/Avatar": {"size": [100, 100]},
          "/Name": {"Text": {}}, "/Level": {"Text": {}}, "/Experience": {"Text": {}},
          "/Bar": {"anchor": "fill", "ProgressBar": {"foreground": "Fill"}, "/Fill": {"anchor": "fill"}}}})");
        return Find<OverworldProfileButton>("Profile");
    }

    std::string TextOf(const std::string& name) const { return Find<Text>("Profile/" + name)->GetText(); }

    static Ref<PlayerXPDefinition> Experience() { return Config()->Progression()->PlayerXP(); }
    static int Gems() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()); }
};

TEST_F(OverworldProfileButtonTest, LevelsThePlayerUpWithTheLevelsRewardsBeforeShowingTheBar) {
    Save()->SetLevel(0);
    Save()->Profile()->SetNickname("Wren");
    // Enough for level 2 (100) and level 3 (200), and 50 over.
    Save()->Inventory()->ModifyResource(Experience(), 350);
    // Counted before the scene opens, since opening it pays out the rewards.
    const int gems = Gems();
    const Handle<OverworldProfileButton> button = Open();

    EXPECT_EQ(Save()->Level(), 3);
    // Both levels paid their rewards, which the display's own level-up would have lost.
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_TRUE(ProgressDataUtility::PlayerLevelUps().Contains(2));
    EXPECT_TRUE(ProgressDataUtility::PlayerLevelUps().Contains(3));
    EXPECT_EQ(TextOf("Name"), "Wren");
    EXPECT_EQ(TextOf("Level"), "3");
    // Of the 350, level 2 takes 100 and level 3 takes 200, which leaves 50 of the 200 for the next
    // level.
    EXPECT_EQ(TextOf("Experience"), "<sprite index=6> 50/200");
    // The target is checked rather than the current fill, because the bar moves there over time:
    // 50 / 200 = 0.25.
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Profile/Bar")->TargetProgress(), 0.25f);
    EXPECT_EQ(button->CurrentLevelNumber(), 3);
}

TEST_F(OverworldProfileButtonTest, ANameThatHoldsTagsIsShownAsItWasTyped) {
    // Mixes a colour with no opacity, a sprite and a closing tag that was never opened. Any of
    // them would change or swallow characters if the text took it for markup.
    const std::string name = "<color=#00000000>Bo<sprite index=3></b>";
    Save()->Profile()->SetNickname(name);
    Open();
    std::string shown;
    // Puts the name together again from the glyphs actually laid out, since the text's own string
    // could hold something other than what is seen.
    for (const PlacedGlyph& glyph : Find<Text>("Profile/Name")->Glyphs()) {
        AppendCodePoint(shown, glyph.style.character);
        EXPECT_FALSE(glyph.style.color || glyph.style.spriteIndex) << "the name's tags neither hide nor draw";
    }
    EXPECT_EQ(shown, name);
}

TEST_F(OverworldProfileButtonTest, AtTheTopOfTheTableItShowsThePlayersLevelWithAnEmptyBar) {
    Save()->SetLevel(Config()->Progression()->MaxPlayerLevel());
    Save()->Inventory()->ModifyResource(Experience(), 500);
    Open();
    EXPECT_EQ(TextOf("Level"), std::to_string(Config()->Progression()->MaxPlayerLevel()));
    // No level follows, so the 500 in the inventory is not shown and the bar counts 0 of 1.
    EXPECT_EQ(TextOf("Experience"), "<sprite index=6> 0/1");
}

TEST_F(OverworldProfileButtonTest, ExperienceGainedSinceItWasShownFillsTheBarAndTurnsTheLevelOn) {
    Save()->SetLevel(1);
    Save()->Inventory()->ModifyResource(Experience(), 40);
    const Handle<OverworldProfileButton> button = Open();
    EXPECT_EQ(TextOf("Experience"), "<sprite index=6> 40/100");

    // A level won meanwhile brought the rest: the bar animates it, and the next level shows once it is full.
    Save()->Inventory()->ModifyResource(Experience(), 60);
    button->CalculateXPToAdd();
    EXPECT_FLOAT_EQ(button->RemainingXPToAdd(), 60.0f);
    button->AddLevelXP(static_cast<int>(button->RemainingXPToAdd()));
    // The number is up to date at once, while the level text waits for the animation that the next
    // step runs.
    EXPECT_EQ(button->CurrentXP(), 100);
    StepSeconds(1.0f);
    EXPECT_EQ(TextOf("Level"), "2");
    // The 100 were all spent on level 2, so the bar starts again from empty.
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Profile/Bar")->Progress(), 0.0f);
    // Nothing more is owed once the display has caught up.
    button->CalculateXPToAdd();
    EXPECT_FLOAT_EQ(button->RemainingXPToAdd(), 0.0f);
}

TEST_F(OverworldProfileButtonTest, ShowsTheEquippedAvatarAndLoadsItAgainOnlyForAnotherOne) {
    Save()->Profile()->SetEquippedAvatar("hoodedhero");
    const Handle<OverworldProfileButton> button = Open();
    // The avatar's picture loads over several frames, so the handle is empty at first.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(button->AvatarIcon()); }));
    const Handle<SceneObject> shown = button->AvatarIcon();
    EXPECT_EQ(shown->Name(), "hoodedhero_icon(Clone)");
    button->SetEquippedAvatar("hoodedhero");
    Step(3);
    // The same object as before: setting the avatar that is already shown must not replace its
    // picture with a new copy.
    EXPECT_EQ(button->AvatarIcon(), shown);
    // An avatar that the catalog lacks leaves the picture as it was.
    Save()->Profile()->SetEquippedAvatar("nobody");
    Step(3);
    EXPECT_EQ(button->AvatarIcon(), shown);
}

} // namespace

} // namespace Quill::Testing
