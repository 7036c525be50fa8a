#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelTimeline.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Core/Onboarding/GameplayUI/TutorialGameplayUIController.h"
#include "FW2/Core/Onboarding/TutorialQueueTrack.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"

#include <algorithm>

namespace Quill::FW2 {

namespace {

/// One queue of one of the content's lessons, as the runner is handed it.
struct Lesson {
    std::string name;
    std::string key;
    std::vector<Ref<TutorialStep>> steps;
};

/// Every lesson that the content has: each queue of each level's own lesson track, and each contextual lesson.
std::vector<Lesson> ContentLessons() {
    std::vector<Lesson> lessons;
    AssetStore& store = Global<AssetStore>();
    for (const std::string& id : store.Ids("config/")) {
        if (const auto* contextual = dynamic_cast<GameplayContextualTutorialSequenceConfigAsset*>(&store.Require(id))) {
            const auto& steps = contextual->Data()->TutorialSequence();
            lessons.push_back({id, contextual->Key(), {steps.begin(), steps.end()}});
            continue;
        }
        const auto* timeline = dynamic_cast<LevelTimeline*>(&store.Require(id));
        if (!timeline) {
            continue;
        }
        for (const Handle<IPlayableSequence>& child : timeline->Children()) {
            const Handle<TutorialQueueTrack> track = child.As<TutorialQueueTrack>();
            if (!track) {
                continue;
            }
            int index = 0;
            for (const Handle<IPlayableEvent>& event : track->Events()) {
                if (const Handle<TutorialQueueMarker> marker = event.As<TutorialQueueMarker>()) {
                    lessons.push_back(
                        {Format("{0} part {1}", id, ++index), track->TutorialSaveKey(), marker->TutorialSteps()});
                }
            }
        }
    }
    return lessons;
}

/// Each lesson of the content, played step by step in a level that is under way, with patrons at the counter.
class LessonHoldTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        TutorialActiveState::Toggle(false, "");
        // Past every lesson, so that only the one handed over speaks.
        for (const char* key : {"first_shift", "first_elixir", "first_pest", "first_hearts", "first_potions"}) {
            Save()->Onboarding()->TryCompleteTutorial(key);
        }
        ASSERT_TRUE(OpenSampleLevel("l02", "v1")->IsInitialized());
        gameplay = Find<VenueGameplayController>("Gameplay");
        ASSERT_TRUE(StepUntil([&] { return gameplay->State() == GameplayState::Started; }, 400));
        // Past the first patrons' arrival, so that hearts are there to fade.
        StepSeconds(6.0f);
        runner = Find<TutorialGameplayUIController>("Tutorial/Runner");
    }

    /// What of the level moves: the patrons' patience, its clock, its script.
    std::vector<float> Clocks() const {
        const Handle<LevelDirector> director = gameplay->LevelDirector();
        return {director->PatienceTimer()->ElapsedTime(), director->DurationTimer()->ElapsedTime(),
                director->TimelineTimer()->ElapsedTime()};
    }

    void Play(const Lesson& lesson) {
        const Ref<OnTutorialQueueEventData> queue = New<OnTutorialQueueEventData>();
        queue->SetKey(lesson.key);
        queue->isLast = true;
        queue->steps.assign(lesson.steps.begin(), lesson.steps.end());
        GameSessionEventBroadcaster::Publish(Ref<ITutorialQueueEventData>(queue));
    }

    Handle<VenueGameplayController> gameplay;
    Handle<TutorialGameplayUIController> runner;
};

// One after the other in one attempt, as a level's lessons come: the runner hears each, also after a lesson has ended.
TEST_F(LessonHoldTest, EveryStepOfEveryLessonHoldsTheHeartsTheArrivalsAndTheClockAndGivesThemBack) {
    const std::vector<Lesson> lessons = ContentLessons();
    ASSERT_GE(lessons.size(), 3u) << "the first level's two parts and the thief's lesson at least";
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(lesson.name);
        const std::vector<float> before = Clocks();
        Play(lesson);
        ASSERT_TRUE(runner->IsRunning());
        for (std::size_t step = 0; step < lesson.steps.size() && runner->IsRunning(); ++step) {
            SCOPED_TRACE(Format("step {0}", step + 1));
            const std::vector<float> held = Clocks();
            StepSeconds(20.0f);
            EXPECT_EQ(Clocks(), held) << "patience, clock, script";
            runner->OnScreenTap(nullptr);
        }
        ASSERT_FALSE(runner->IsRunning());
        StepSeconds(1.0f);
        const std::vector<float> after = Clocks();
        for (std::size_t clock = 0; clock < after.size(); ++clock) {
            EXPECT_GT(after[clock], before[clock]) << "given back as the lesson ends: clock " << clock;
        }
    }
}

// The line lies over the display's top, where the combo meter stands: a tap on it is the lesson's all the same.
TEST_F(LessonHoldTest, ATapOnTheLinesBoxGoesOnWhereATapOnTheShopWould) {
    const std::vector<Lesson> lessons = ContentLessons();
    const auto thief = std::ranges::find(lessons, std::string("first_pest"), &Lesson::key);
    ASSERT_NE(thief, lessons.end());
    Play(*thief);
    ASSERT_TRUE(StepUntil([this] { return !Find<Text>("Lesson/Box/Panel/Line")->GetText().empty(); }, 120));
    StepSeconds(1.0f);
    ASSERT_TRUE(runner->IsRunning());
    Testing::Hand(*this).Tap("Lesson/Box");
    Step(2);
    EXPECT_FALSE(runner->IsRunning()) << "the tap on the line ended its step, and the lesson";
}

// A line that comes while the player is at work stands until it can have been read: a tap meant for the table in that
// time reaches the table, and only once the line has been read does a tap on the shop end it.
TEST_F(LessonHoldTest, ATapOnTheShopWhileTheLineIsReadReachesTheShopAndTheLineStays) {
    const std::vector<Lesson> lessons = ContentLessons();
    const auto thief = std::ranges::find(lessons, std::string("first_pest"), &Lesson::key);
    ASSERT_NE(thief, lessons.end());
    Play(*thief);
    const Handle<Text> line = Find<Text>("Lesson/Box/Panel/Line");
    ASSERT_TRUE(StepUntil([&] { return !line->GetText().empty(); }, 120));
    const std::string shown = line->GetText();
    StepSeconds(1.0f);
    Testing::Hand hand(*this);
    hand.Tap("Table/Herbs");
    Step(3);
    EXPECT_TRUE(Find("Table/Slot1/herb")) << "the tap reached the herb crate";
    ASSERT_TRUE(runner->IsRunning());
    EXPECT_EQ(line->GetText(), shown) << "the line stays";
    EXPECT_TRUE(line->GetObject()->IsActiveInHierarchy());
    StepSeconds(3.0f);
    hand.Tap("Table/Water");
    Step(3);
    EXPECT_TRUE(Find("Table/Slot1/tonic")) << "read, the line ends on a tap on the shop, which the shop takes too";
    EXPECT_FALSE(runner->IsRunning());
}

} // namespace

} // namespace Quill::FW2
