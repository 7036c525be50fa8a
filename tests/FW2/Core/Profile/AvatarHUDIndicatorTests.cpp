/*
 * Runs the avatar indicator in a loaded scene against the game's save and checks the portrait,
 * level and experience it shows. The fixtures boot the sample game, change the save through Equip
 * or SetExperience, then call Show, which loads the indicator from its template and returns a
 * handle to it. Level and experience are set before Show, so the indicator meets them as it
 * starts; an avatar equipped afterwards is given a few steps to reach the portrait. The last test
 * drives AvatarInstantiator alone, without the indicator around it.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Profile/AvatarHUDIndicator.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// The game's avatar indicator on its own, for a new player. The sample level table asks 100 experience for level 2
/// and 200 for each level after it.
class NewPlayerAvatarHUDIndicatorTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
    }

    // Gives the avatar to the player and then puts it on, both through the save. A failed ASSERT
    // leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as
    // well.
    void Equip(const std::string& key) {
        const Ref<PlayerAvatarDefinition> definition = Config()->Content()->Avatars()->GetDefinition(key);
        Ref<IPlayerAvatarData> avatar;
        ASSERT_TRUE(Save()->Inventory()->TryAcquireAvatar(definition, &IAcquisitionChannel::Default, avatar));
        ASSERT_TRUE(Save()->TryEquipAvatar(definition, avatar));
    }

    Handle<AvatarHUDIndicator> Show() {
        LoadGameScene(GameScene::Market, R"({"/Canvas": {"Canvas": {},
            "/Indicator": {"template": "@templates/profile/AvatarIndicator"}}})");
        Step(3);
        return Find<AvatarHUDIndicator>("Indicator");
    }

    // Overwrites the stored amount and leaves the level alone, so a test can set up more
    // experience than the level asks for.
    void SetExperience(int experience) {
        Save()->Inventory()->SetResource(Config()->Progression()->PlayerXP(), experience);
    }

    std::string LevelText() const { return Find<Text>("Indicator/Avatar/Level/Number")->GetText(); }
};

/// The same, for a player who wears the night owl.
class AvatarHUDIndicatorTest : public NewPlayerAvatarHUDIndicatorTest {
protected:
    void SetUp() override {
        NewPlayerAvatarHUDIndicatorTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Equip("night_owl"));
    }
};

TEST_F(NewPlayerAvatarHUDIndicatorTest, APlayerWhoOwnsNoAvatarSeesTheStartingOneThatTheProfileThenGives) {
    ASSERT_TRUE(Save()->Inventory()->Avatars().empty());
    const Handle<AvatarHUDIndicator> indicator = Show();
    EXPECT_EQ(indicator->EquippedAvatar(), "hoodedhero");
    // The handle is kept so that the check after the first Equip can tell the same object from a
    // new one of the same name.
    const Handle<SceneObject> shown = indicator->AvatarIcon();
    EXPECT_TRUE(shown && shown->Name() == "hoodedhero_icon(Clone)");
    EXPECT_TRUE(Save()->Inventory()->Avatars().empty()) << "shown, not given: the profile gives it";

    ASSERT_NO_FATAL_FAILURE(Equip("hoodedhero"));
    Step(3);
    EXPECT_EQ(indicator->AvatarIcon(), shown) << "the profile's gift is the portrait already shown";
    ASSERT_NO_FATAL_FAILURE(Equip("night_owl"));
    Step(3);
    EXPECT_EQ(indicator->EquippedAvatar(), "night_owl");
}

TEST_F(AvatarHUDIndicatorTest, ASaveAtLevelZeroShowsAndStoresLevelOne) {
    Save()->SetLevel(0);
    const Handle<AvatarHUDIndicator> indicator = Show();
    EXPECT_EQ(Save()->Level(), 1);
    EXPECT_EQ(LevelText(), "1");
    EXPECT_EQ(indicator->MaxXP(), 100);
    EXPECT_TRUE(Find("Indicator/Avatar/Icon/night_owl_icon(Clone)"));
}

TEST_F(AvatarHUDIndicatorTest, ARefreshRaisesTwoLevelsAndShowsTheRemainderWithoutTheirRewards) {
    const Ref<IResourceDefinition> gem = Config()->Content()->UniversalGem();
    const int gems = Save()->Inventory()->CountResource(gem);
    // 320 pays 100 for level 2 and 200 for level 3; the 20 left is short of the next 200, so the
    // level stops at 3.
    SetExperience(320);
    const Handle<AvatarHUDIndicator> indicator = Show();
    EXPECT_EQ(Save()->Level(), 3);
    EXPECT_EQ(LevelText(), "3");
    EXPECT_EQ(indicator->CurrentXP(), 20);
    EXPECT_EQ(indicator->MaxXP(), 200);
    EXPECT_EQ(Save()->Inventory()->CountResource(gem), gems);
}

TEST_F(AvatarHUDIndicatorTest, BeforeAnExperienceRewardItShowsTheLevelBeforeAgainstBothLevelsNeeds) {
    Save()->SetLevel(4);
    SetExperience(30);
    const Handle<AvatarHUDIndicator> indicator = Show();
    // 30 less 50 is -20, so the reward crossed into level 4. Seen from before it, the bar stands
    // at 180 of the 200 that level 3 needs; adding the 50 gives 230, which is the 200 to finish
    // that level and the 30 in the save.
    indicator->PrepareTargetAddValue(50);
    int maximum = 0;
    ASSERT_TRUE(Config()->Progression()->TryGetRequiredPlayerXP(3, 4, maximum));
    EXPECT_EQ(indicator->CurrentLevelNumber(), 3);
    EXPECT_EQ(indicator->MaxXP(), maximum);
    EXPECT_EQ(indicator->CurrentXP(), 30 - 50 + maximum);
    EXPECT_EQ(indicator->RemainingXPToAdd(), 50.0f);
}

TEST_F(AvatarHUDIndicatorTest, AFullBarTurnsTheLevelOnAndStopsFollowingTheProfile) {
    const Handle<AvatarHUDIndicator> indicator = Show();
    // Exactly what level 1 asks for, so the bar fills with nothing left over.
    indicator->AddLevelXP(100);
    StepSeconds(1.5f);
    EXPECT_EQ(LevelText(), "2");

    ASSERT_NO_FATAL_FAILURE(Equip("hoodedhero"));
    Step(3);
    EXPECT_EQ(indicator->EquippedAvatar(), "night_owl") << "no longer following";
}

TEST_F(AvatarHUDIndicatorTest, TheSameAvatarAgainLoadsNothing) {
    const Handle<AvatarHUDIndicator> indicator = Show();
    const Handle<SceneObject> shown = indicator->AvatarIcon();
    ASSERT_TRUE(shown);
    indicator->SetEquippedAvatar("night_owl");
    Step(3);
    EXPECT_EQ(indicator->AvatarIcon(), shown);
    // Counted as well as compared, since a second icon beside the first would leave the handle
    // unchanged.
    EXPECT_EQ(Find("Indicator/Avatar/Icon")->ChildCount(), 1);
}

TEST_F(AvatarHUDIndicatorTest, TheInstantiatorShowsAnAvatarOnceHoweverOftenItIsAskedFor) {
    LoadGameScene(GameScene::Market, R"({"/Portrait": {"AvatarInstantiator": {},
        "AssetReferenceGameObjectLoader": {"mode": "Manual", "onAssetLoadedEvent": ".:OnTemplateLoaded"}}})");
    const Handle<AvatarInstantiator> portrait = Find<AvatarInstantiator>("Portrait");
    portrait->LoadAvatar("night_owl");
    // Asked for by key and then by definition with no step between, so the second request comes
    // before a frame has passed for the first.
    portrait->LoadAvatar(Config()->Content()->Avatars()->GetDefinition("night_owl"));
    Step(5);
    EXPECT_EQ(Find("Portrait")->ChildCount(), 1);
    portrait->LoadAvatar("hoodedhero");
    Step(5);
    EXPECT_EQ(Find("Portrait")->ChildCount(), 1) << "in place of the one before";
    EXPECT_TRUE(Find("Portrait/hoodedhero_icon(Clone)"));
}

} // namespace

} // namespace Quill::Testing
