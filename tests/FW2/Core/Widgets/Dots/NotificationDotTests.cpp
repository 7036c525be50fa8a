/*
 * Checks which notification dots a handler switches on or off as the save data changes. Every test
 * starts from a booted game with nothing new in its avatars, decorations and epic, changes some of
 * that data, and reads whether a dot's object is active. The data must be in place before the
 * scene loads, because the handler has already judged it by the end of the first frame. Later
 * changes show after a Refresh, or after a save to disk, which brings one about.
 */
#include "Engine/Scene/Transform.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Profile/ProfileItems.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Core/Widgets/Dots/NotificationDot.h"
#include "FW2/Core/Widgets/Dots/NotificationDotHandler.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

class NotificationDotTest : public WithGame<WidgetTest> {
protected:
    void SetUp() override {
        BootGame();
        for (const Ref<PlayerAvatarData>& avatar : Save()->Inventory()->Avatars()) {
            avatar->SetIsNew(false);
        }
        // As many seen as available, so no decoration is left to announce.
        ChapterSave()->SetAvailableDecorations(5);
        ChapterSave()->SetSeenDecorations(5);
        // The save may have no record of this epic yet. InitializeEpic then makes one from the
        // configuration and hands it back through _epic, which the tests use without a further
        // check.
        _epic = Save()->Progress()->GetEpic("serve");
        if (!_epic) {
            Save()->Progress()->InitializeEpic(Config()->Content()->Epics()->GetEpic("serve"), _epic);
        }
        // Dots are loaded active, so an unlit one has been switched off by the handler. News has a
        // type that the handler does not check, and Unknown differs from "Player Profile" in case
        // alone. Decorations takes its Dot child from the template.
        LoadGameScene(GameScene::VenueHub, R"json({"/Menu": {
          "NotificationDotHandler": {"notificationDots": ["Profile", "Avatars", "Titles", "Epics", "Decorations", "News",
                                                         "Unknown"]},
          "/Profile": {"NotificationDot": {"notificationType": "Player Profile", "notificationDotObject": "Dot"},
                       "/Dot": {}},
          "/Avatars": {"NotificationDot": {"notificationType": "Player Profile/Avatars", "notificationDotObject": "Dot",
                       "onNotificationEnabled": "/Menu/Avatars:NoteTaker.Note('avatars on')"},
                       "NoteTaker": {}, "/Dot": {}},
          "/Titles": {"NotificationDot": {"notificationType": "Player Profile/Titles", "notificationDotObject": "Dot"},
                      "/Dot": {}},
          "/Epics": {"NotificationDot": {"notificationType": "Epics", "notificationDotObject": "Dot"}, "/Dot": {}},
          "/Decorations": {"template": "@templates/widgets/NotificationDot",
                           "NotificationDot": {"notificationType": "Decorations"}},
          "/News": {"NotificationDot": {"notificationType": "News", "notificationDotObject": "Dot"}, "/Dot": {}},
          "/Unknown": {"NotificationDot": {"notificationType": "player profile", "notificationDotObject": "Dot"},
                       "/Dot": {}}}})json");
        Step();
    }

    bool Lit(const std::string& dot) const { return Find("Menu/" + dot + "/Dot")->IsActiveSelf(); }
    void Refresh() const { Find<NotificationDotHandler>("Menu")->Refresh(); }

    // The save's own record, so progress set through it is what the next refresh reads.
    Ref<IEpicSaveData> _epic;
};

TEST_F(NotificationDotTest, EachDotFollowsWhatItWatchesAndTheOthersKeepTheirState) {
    EXPECT_FALSE(Lit("Profile"));
    EXPECT_FALSE(Lit("Avatars"));
    EXPECT_FALSE(Lit("Decorations")) << "5 of 5 seen";
    // 6 available against 5 seen leaves one unseen.
    ChapterSave()->SetAvailableDecorations(6);
    Refresh();
    // Time for the template's pop animation to end at full scale.
    StepSeconds(0.3f);
    EXPECT_EQ(Find("Menu/Decorations/Dot")->GetTransform()->LocalScale(), Vec3(1.0f, 1.0f, 1.0f)) << "it pops up";
    EXPECT_TRUE(Lit("News")) << "nothing checks the news";
    EXPECT_TRUE(Lit("Unknown")) << "types are matched exactly";

    const Ref<PlayerAvatarDefinition> owl = Config()->Content()->Avatars()->GetDefinition("night_owl");
    ASSERT_TRUE(owl);
    const Ref<IPlayerAvatarData> avatar = Save()->Inventory()->AcquireAvatar(owl, &IAcquisitionChannel::Party);
    ASSERT_TRUE(avatar);
    // Set by hand, so the test does not depend on how an acquired avatar is marked.
    avatar->SetIsNew(true);
    ChapterSave()->SetSeenDecorations(4);
    // Drops what was noted so far, so that exactly the two refreshes below are counted.
    TakeCalls();
    Refresh();
    // The parent type lights up because one of its children does, while Titles, the child with
    // nothing new, stays dark.
    EXPECT_TRUE(Lit("Profile"));
    EXPECT_TRUE(Lit("Avatars"));
    EXPECT_FALSE(Lit("Titles"));
    EXPECT_TRUE(Lit("Decorations"));
    Refresh();
    EXPECT_EQ(TakeCalls(), (Calls{"avatars on", "avatars on"})) << "raised at each refresh, lit or not before";
}

TEST_F(NotificationDotTest, AReachedUnclaimedEpicTierLightsTheProfileButNotItsAvatars) {
    // The first tier's target is 50, so 49 is the last value that leaves it unreached.
    _epic->SetTotalProgress(49);
    Refresh();
    EXPECT_FALSE(Lit("Epics"));

    _epic->SetTotalProgress(50);
    Refresh();
    EXPECT_TRUE(Lit("Epics")) << "a target reached exactly counts";
    // Epics count towards the profile dot too, although their type is not written below "Player
    // Profile".
    EXPECT_TRUE(Lit("Profile"));
    EXPECT_FALSE(Lit("Avatars"));

    // The second tier would be reached too, but it has no record yet, so the walk stops there.
    _epic->SetTotalProgress(250);
    At(_epic->Tiers(), 0)->SetIsClaimed(true);
    Refresh();
    EXPECT_FALSE(Lit("Epics"));
}

TEST_F(NotificationDotTest, ASaveOfThePlayerDataRefreshesEveryDot) {
    _epic->SetTotalProgress(60);
    // Progress alone moves no dot. The save that follows has to bring the refresh, since the test
    // does not call Refresh itself.
    EXPECT_FALSE(Lit("Epics"));
    EXPECT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    EXPECT_TRUE(Lit("Epics"));
}

} // namespace

} // namespace Quill::Testing
