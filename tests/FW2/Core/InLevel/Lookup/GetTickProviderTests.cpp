/*
 * Checks how parts of the shop get the clock they run on. A selector maps each kind of tick
 * provider to a timer of the level's session, and components holding such a kind look up a
 * visitor's level and pass the chosen clock to a timer through their event. The tests compare the
 * clocks handed on with those of the running session.
 */
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/InLevel/Lookup/GetTickProvider.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/Timers/TimerBehaviour.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

/// The sample level running, and beside it a timer whose clock content sets from a visitor.
class GetTickProviderTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        // The level is opened first and stays loaded beside the second scene, since its gameplay
        // controller is looked up after both.
        ASSERT_TRUE(OpenSampleLevel("l02")->IsInitialized());
        // In each object the event points at the timer beside the component, so a clock handed on
        // can be read back from that timer. Fresh names no kind, which leaves the component's
        // default to be tested.
        LoadGameScene(GameScene::DialogueTester, R"({
            "/Patience": {"TimerBehaviour": {},
                          "GetTickProviderFromPatron": {"tickProviderType": "Patience", "onGet": ".:SetTickProvider"}},
            "/Fresh": {"TimerBehaviour": {}, "GetTickProviderFromPatron": {"onGet": ".:SetTickProvider"}},
            "/Pest": {"TimerBehaviour": {}, "GetTickProviderFromPest": {"onGet": ".:SetTickProvider"}}})");
        session = Find<VenueGameplayController>("Gameplay")->LevelDirector()->RootSession();
    }

    Handle<LevelSession> session;
};

TEST_F(GetTickProviderTest, EachKindNamesItsBranchOfTheLevelsClockAndSessionTheSessionItself) {
    // The session is a tick provider too, so it stands in the table as itself, where the other
    // kinds give one of its timers.
    const std::initializer_list<std::pair<LevelTickProviderType, Handle<ITickProvider>>> cases = {
        {LevelTickProviderType::Timeline, session->TimelineTimer()},
        {LevelTickProviderType::Duration, session->DurationTimer()},
        {LevelTickProviderType::Simulation, session->SimulationTimer()},
        {LevelTickProviderType::Session, Handle<ITickProvider>(session)},
        {LevelTickProviderType::Patience, session->PatienceTimer()},
        {LevelTickProviderType::Tool, session->ToolTimer()},
        {LevelTickProviderType::Combo, session->ComboTimer()},
        {LevelTickProviderType::Ability, session->AbilityTimer()},
        {LevelTickProviderType::Movement, session->MovementTimer()},
        {LevelTickProviderType::Action, session->ActionTimer()}};
    for (const auto& [type, provider] : cases) {
        EXPECT_EQ(SelectTickProvider(session, type), provider) << EnumName(type);
    }
    // The table holds ten kinds; the value 10 matches none of them and must throw rather than fall
    // back on some clock.
    EXPECT_THROW(SelectTickProvider(session, static_cast<LevelTickProviderType>(10)), OutOfRangeError);
}

TEST_F(GetTickProviderTest, APatronsPartsFollowTheClockOfItsLevel) {
    const Handle<VisitorSlotBehaviour> left = Find<VisitorSlotBehaviour>("Shop/Left");
    // An empty slot or an occupant that is not a patron does not end the wait, and the limit of
    // 400 keeps it from going on forever.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(left->Occupant().As<IPatron>()); }, 400));
    const Handle<IPatron> patron = left->Occupant().As<IPatron>();
    // The call returns nothing that is used here: the clock arrives through the event, which sets
    // it on the timer.
    Find<GetTickProviderFromPatron>("Patience")->GetTickProvider(patron);
    Find<GetTickProviderFromPatron>("Fresh")->GetTickProvider(patron);
    EXPECT_EQ(Find<TimerBehaviour>("Patience")->TickProvider(), Ref<ITickProvider>(session->PatienceTimer()));
    EXPECT_EQ(Find<TimerBehaviour>("Fresh")->TickProvider(), Ref<ITickProvider>(session->SimulationTimer()))
        << "a new component hands on the simulation clock";

    // The timer's clock is noted first because the check is that it stays the same, whatever it
    // was.
    const Ref<ITickProvider> before = Find<TimerBehaviour>("Pest")->TickProvider();
    Find<GetTickProviderFromPest>("Pest")->GetTickProvider(nullptr);
    EXPECT_EQ(Find<TimerBehaviour>("Pest")->TickProvider(), before) << "no pest, no level, nothing handed on";
}

} // namespace

} // namespace Quill::Testing
