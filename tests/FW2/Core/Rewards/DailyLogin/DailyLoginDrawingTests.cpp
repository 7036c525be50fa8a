/*
 * Draws the daily login calendar on a phone's screen on its fourth day, once before the claim and
 * once after it, and saves both pictures. The triggers are refreshed first, then the record is
 * moved on to the fourth day, and only then is the calendar made, as it shows the state it finds.
 */
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/Rewards/DailyLogin/DailyLoginUIView.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/ScheduledTriggerRefresher.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Support/GameTest.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"

namespace Quill::Testing {

namespace {

class DailyLoginDrawingTest : public WithGame<DrawingTest> {};

TEST_F(DailyLoginDrawingTest, TheFourthDayBeforeAndAfterItsClaim) {
    Screen::SetSize(360, 640);
    BootGame(R"({"/Refresher": {"ScheduledTriggerRefresher": {}}})");
    LoadGameScene(GameScene::Market, R"({"/Events": {"EventSystem": {}},
      "/Camera": {"position": [0, 0, -10], "Camera": {"main": true, "background": "#6b4f7a"}}})");
    Find<ScheduledTriggerRefresher>("Refresher")->RefreshTriggers(false, false);
    // The index counts from zero, so 2 means that the third day is claimed and the fourth is due.
    Save()
        ->Triggers()
        ->GetTrigger("daily_login")
        .Cast<DailyLoginTriggerData>()
        ->SetLastClaimedDailyLoginRewardIndexSinceLastRefresh(2);
    // Nothing here listens to the refresher, so the item that brings up the calendar is made by
    // hand.
    static_cast<void>(AssetReference("templates/rewards/DailyLoginItem").InstantiateAsync());
    Step(2);
    const std::vector<Handle<DailyLoginUIView>> calendars =
        Global<SceneManager>().FindComponents<DailyLoginUIView>(Inactive::Include);
    ASSERT_EQ(calendars.size(), 1u);
    ASSERT_TRUE(StepUntil([&calendars] { return calendars[0]->IsReady(); }));
    StepSeconds(0.5f);
    Frame::Draw().Save("daily-login-day-4");
    Hand(*this).Tap("DailyLoginPopup(Clone)/Holder/Panel/Claim");
    StepSeconds(1.0f);
    Frame::Draw().Save("daily-login-day-4-claimed");
    // Close becomes visible once the day is claimed.
    EXPECT_TRUE(Find("DailyLoginPopup(Clone)/Close")->IsActiveInHierarchy());
}

} // namespace

} // namespace Quill::Testing
