/*
 * Drives the real profile scene in a booted sample game and checks what its header, statistics and
 * titles read, and what opening, using and closing it do to the save. Tests that need a particular
 * save arrange it before Open(), because results such as a raised level are expected as soon as
 * the screen has loaded. Open() then counts saves in _saves, and Close() leaves time for the
 * closing save to land. Labels are found by their path in the scene tree, so moving or renaming an
 * object in the scene breaks these tests.
 */
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Profile/ProfileItemPanels.h"
#include "FW2/Core/Profile/ProfileItemProviders.h"
#include "FW2/Core/Profile/ProfileStats.h"
#include "FW2/Core/Profile/ProfileUIView.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/ProgressGroup.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

/// The profile screen as the game ships it, opened over nothing. The sample level table asks 100 experience for
/// level 2 and 200 for each level after it.
class ProfileScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
    }

    // Loads the scene additively and polls until its controller reports itself initialized; the
    // view can be looked up only after that.
    void Open() {
        _screen =
            GameSceneManager::Instance()->LoadGameScene(GameScene::Profile, GameSceneLoadMode::Additive, {})->Owner();
        ASSERT_TRUE(StepUntil([&] { return _screen->IsInitialized(); })) << "The screen did not load.";
        Step(3);
        _view = Find<ProfileUIView>("Screen");
        // Reset and subscribed only once the screen is up, so a save made while it loads is not
        // counted.
        _saves = 0;
        // Owned by the test: the save that closing asks for lands after the screen has gone.
        _subscriptions += Save()->OnSavedAsObservable().Subscribe(this, [this] { ++_saves; });
    }

    // Dismisses twice on purpose: the second call must not bring a second save, which the title
    // test checks by expecting exactly one.
    void Close() {
        _view->UnloadThroughDismiss();
        _view->UnloadThroughDismiss();
        StepSeconds(1.0f);
    }

    std::string TextAt(const std::string& path) const { return Find<Text>(path)->GetText(); }
    // Reads the label on one statistic's bar: "Stars" becomes
    // "Screen/Frame/Panel/ProfileTab/Stats/Stars/Bar/Label".
    std::string StatText(const std::string& stat) const {
        return TextAt("Screen/Frame/Panel/ProfileTab/Stats/" + stat + "/Bar/Label");
    }

    Handle<GameSceneInstance> _screen;
    Handle<ProfileUIView> _view;
    int _saves = 0;
    Subscriptions _subscriptions;
};

TEST_F(ProfileScreenTest, AFirstVisitGivesTheStartingAvatarAndLevelOneWithoutSaving) {
    // Level 0 and no avatars make the save of a player who has never been here; opening must turn
    // them into level 1 and an equipped avatar.
    Save()->SetLevel(0);
    ASSERT_TRUE(Save()->Inventory()->Avatars().empty());
    Open();

    Ref<IPlayerAvatarData> avatar;
    ASSERT_TRUE(Save()->TryGetEquippedAvatar(avatar));
    EXPECT_EQ(avatar->Key(), "hoodedhero");
    EXPECT_EQ(avatar->AcquisitionChannel(), &IAcquisitionChannel::Default);
    EXPECT_EQ(Save()->Level(), 1);
    EXPECT_EQ(TextAt("Screen/Frame/Panel/ProfileTab/Header/Level/Badge/Number"), "1");
    EXPECT_TRUE(Find("Screen/Frame/Panel/ProfileTab/Header/Avatar/Icon/hoodedhero_icon(Clone)"));
    EXPECT_EQ(TextAt("Screen/Frame/Panel/ProfileTab/Header/Name"), Save()->Profile()->Nickname());

    Close();
    EXPECT_EQ(_saves, 0) << "an idle visit saves nothing";
}

TEST_F(ProfileScreenTest, SavedExperienceRaisesTheLevelAsFarAsItGoesWithoutTheLevelRewards) {
    const Ref<IResourceDefinition> experience = Config()->Progression()->PlayerXP();
    const Ref<IResourceDefinition> gem = Config()->Content()->UniversalGem();
    // From level 1, 350 pays 100 for level 2 and 200 for level 3; the 50 left cannot pay the next
    // 200.
    Save()->Inventory()->SetResource(experience, 350);
    // Taken before opening, so the check compares with whatever gems the save starts with instead
    // of a fixed number.
    const int gems = Save()->Inventory()->CountResource(gem);
    Open();

    EXPECT_EQ(Save()->Level(), 3);
    EXPECT_EQ(Save()->Inventory()->CountResource(experience), 50) << "the remainder is kept";
    EXPECT_EQ(TextAt("Screen/Frame/Panel/ProfileTab/Header/Level/Badge/Number"), "3");
    EXPECT_EQ(TextAt("Screen/Frame/Panel/ProfileTab/Header/Level/Bar/Label"), "<sprite index=6> 50/200");
    EXPECT_EQ(Save()->Inventory()->CountResource(gem), gems) << "level 2's gems are not granted here";

    // 50 + 160 = 210, which pays 200 for level 4 and leaves 10. No Step() follows, so the label
    // must be refreshed within the call.
    _view->IncreaseXPAndInvoke(160);
    EXPECT_EQ(Save()->Level(), 4);
    EXPECT_EQ(TextAt("Screen/Frame/Panel/ProfileTab/Header/Level/Bar/Label"), "<sprite index=6> 10/200");
}

TEST_F(ProfileScreenTest, ChangingTheTitleMakesTheScreenSaveAsItCloses) {
    // Claimed before Open(), so the player owns the title when it is equipped and a save from the
    // claim cannot enter the count.
    ASSERT_TRUE(
        RewardUtility::TryClaim(Config()->Content()->Titles()->GetDefinition("pot_stirrer")->Config().As<IRewardable>(),
                                1, &IAcquisitionChannel::Default));
    Open();
    ASSERT_TRUE(_view->TitleDataProvider()->TryEquipTitle("pot_stirrer"));
    // Equipping goes through the data provider; the header is brought up to date by this separate
    // call on the view.
    _view->UpdateEquipTitle();
    EXPECT_EQ(TextAt("Screen/Frame/Panel/ProfileTab/Header/Title"), "Pot Stirrer");

    Close();
    // Fails only when no save came, so that together with the next line it tells a missing save
    // from a double one.
    EXPECT_GE(_saves, 1);
    EXPECT_EQ(_saves, 1) << "dismissed once, saved once";
}

TEST_F(ProfileScreenTest, StatisticsCountOnlyAcquiredCharactersAgainstTheWholeContent) {
    // A level-0 record, as the migration makes for patrons never acquired, does not count as unlocked.
    ASSERT_TRUE(
        RewardUtility::TryClaim(Config()->Content()->Patrons()->GetDefinition("maple")->Config().As<IRewardable>(), 1,
                                &IAcquisitionChannel::Default));
    const Ref<PatronDefinition> other = Config()->Content()->Patrons()->Definitions()[1];
    // Guards the choice by index: if the catalog's order put "maple" second, setting level 0 would
    // undo the one acquired patron.
    ASSERT_NE(other->Key(), "maple");
    ASSERT_TRUE(RewardUtility::TryClaim(other->Config().As<IRewardable>(), 1, &IAcquisitionChannel::Default));
    Save()->Inventory()->GetPatron(other->Key())->SetLevel(0);
    Open();

    // Taken from the catalog, so adding a patron does not break the test; the other totals below
    // are fixed to the sample content.
    const int patrons = Count(Config()->Content()->Patrons()->Definitions());
    EXPECT_EQ(StatText("Patrons"), "1/" + std::to_string(patrons));
    EXPECT_EQ(StatText("Stars"), "0/21") << "seven levels of three stars, none played";
    EXPECT_EQ(StatText("Venues"), "0/3") << "the three venues of the map; the sealed second season is not counted";
    EXPECT_EQ(StatText("Upgrades"), "0/18") << "two upgrades of each of three tools, in those three venues";
}

TEST_F(ProfileScreenTest, AStatisticWithNothingToCountShowsAnEmptyBar) {
    Open();
    const Handle<ProfileStatItem> stars = Find<ProfileStatItem>("Screen/Frame/Panel/ProfileTab/Stats/Stars");
    // Zero of zero has no share: a plain floating-point division would give NaN, which equals
    // nothing and would fail the check for 0.
    stars->SetProgressData(0, 0);
    EXPECT_EQ(StatText("Stars"), "0/0");
    EXPECT_EQ(Find<ProgressGroup>("Screen/Frame/Panel/ProfileTab/Stats/Stars/Bar")->Progress(), 0.0f);
}

TEST_F(ProfileScreenTest, SwitchingTheLanguageReReadsTheOpenScreensTexts) {
    // A made-up locale with just two entries, so that the title of the venues statistic has none
    // and must fall back.
    Global<Localization>().AddEntries("xx", "localized_strings",
                                      {{"profile.title", "Profil"}, {"profile.stat.stars", "Sterne"}});
    Open();
    Global<Localization>().SelectLocale("xx");
    Step();
    EXPECT_EQ(TextAt("Screen/Frame/Panel/Title"), "Profil");
    EXPECT_EQ(TextAt("Screen/Frame/Panel/ProfileTab/Stats/Stars/Title"), "Sterne");
    EXPECT_EQ(TextAt("Screen/Frame/Panel/ProfileTab/Stats/Venues/Title"), "Venues completed") << "a missing entry";
    // Switching back checks that the open screen follows a second change too.
    Global<Localization>().SelectLocale("en");
    Step();
    EXPECT_EQ(TextAt("Screen/Frame/Panel/Title"), "Profile");
}

} // namespace

} // namespace Quill::Testing
