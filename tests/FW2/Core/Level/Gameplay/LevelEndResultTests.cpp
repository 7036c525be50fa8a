#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelEarnings.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/IPatience.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Mechanics/Timers/ITimer.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/Items/ItemSignals.h"

namespace Quill::Testing {

namespace {

using Constants::FailFlags;
using Constants::PatronPhase;

/// When the fail condition comes against the goal, on the last frames of an attempt.
enum class Order { SameFrame, NextFrame, SecondLater, FailFirst, AfterTheEnd, AsTheTimeRunsOut, AfterTheTimeRanOut };

struct EndCase {
    const char* chapter;
    const char* level;
    const char* variant;
    FailFlags flag;
    Order order;
};

std::string NameOf(const testing::TestParamInfo<EndCase>& info) {
    static const char* const orders[] = {"GoalThenFailInTheSameFrame",
                                         "GoalThenFailTheNextFrame",
                                         "GoalThenFailASecondLater",
                                         "FailThenGoal",
                                         "GoalThenEndThenFail",
                                         "GoalThenFailAsTheTimeRunsOut",
                                         "GoalThenFailTheFrameAfterTheTimeRanOut"};
    static const std::pair<FailFlags, const char*> flags[] = {{FailFlags::AngryPatron, "AngryPatron"},
                                                              {FailFlags::DiscardedItem, "DiscardedItem"},
                                                              {FailFlags::RuinedItem, "RuinedItem"},
                                                              {FailFlags::StolenCoins, "StolenCoins"}};
    const EndCase& given = info.param;
    std::string flag;
    for (const auto& [each, name] : flags) {
        flag = each == given.flag ? name : flag;
    }
    return std::string(given.chapter) + given.level + given.variant + flag + orders[static_cast<int>(given.order)];
}

/// A level of the sample season with a fail condition, played to its end with the first patron of its script at the
/// counter: at a patron limit that patron is the last, at a time limit the clock is far from out. The goal and the
/// fail condition come in the order of the case, each from where it comes in play.
class LevelEndResultTest : public GameTest, public testing::WithParamInterface<EndCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        PassFirstSession();
        // No lesson holds the clock or the patron.
        for (const char* lesson : {"first_elixir", "first_appetizer", "first_hearts", "first_golden_hearts",
                                   "first_pest", "first_worker", "first_head_start", "first_chest", "first_potions"}) {
            Save()->Onboarding()->TryCompleteTutorial(lesson);
        }
        const EndCase& given = GetParam();
        Ref<IChapterStandardLevelData> record;
        ChapterSave(given.chapter)->InitializeLevel(Chapter(given.chapter)->Config()->GetLevel(given.level), record);
        record->SetTotalStars(StarsFor(given.variant));
        ASSERT_TRUE(OpenSampleLevel(given.level, given.variant, given.chapter)->IsInitialized());
        gameplay = Find<VenueGameplayController>("Gameplay");
        gameplay->OnSetResultOptionAsObservable().Subscribe(
            this, [this](const Ref<ResultsOptions>& options) { results.push_back(options); });
        // What the quests hear of the end: the coins of a won shift, then its win, or its loss.
        GameSessionEventBroadcaster::Subscribe<OnCoinsEarned>(this, [this] { heard.emplace_back("coins"); });
        GameSessionEventBroadcaster::Subscribe<OnLevelCompletedEventData>(this,
                                                                          [this] { heard.emplace_back("completed"); });
        GameSessionEventBroadcaster::Subscribe<OnLevelFailedEventData>(this, [this] { heard.emplace_back("failed"); });
        ASSERT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Started; }));
        session = gameplay->LevelDirector()->RootSession();
        coinsBefore = Coins();
        gemsBefore = Gems();
        keysBefore = Keys();
    }

    /// The stars with which the level list offers the variant.
    static int StarsFor(const std::string& variant) { return variant == "v0" ? 3 : std::stoi(variant.substr(1)) - 1; }

    /// Steps a quarter second at a time until the first patron waits at the counter.
    bool AwaitFirstPatron() {
        for (int frame = 0; frame < 400; ++frame) {
            for (const Handle<IPatron>& each : session->SpawnedPatrons()) {
                const Handle<PatronBehaviour> spawned = each.As<PatronBehaviour>();
                if (spawned && spawned->Phase() == PatronPhase::Waiting) {
                    patron = spawned;
                    return true;
                }
            }
            Step(1, 0.25f);
        }
        return false;
    }

    void ReachTheGoal() const {
        const Ref<ILevelProgress>& progress = session->Progress();
        const int value = session->LevelVariant()->GoalValue();
        switch (session->LevelVariant()->GoalType()) {
        case Constants::GoalType::Earnings:
            progress->Earnings()->AddPaymentsCollected(static_cast<float>(value));
            break;
        case Constants::GoalType::Items:
            progress->AddSoldItem(value);
            break;
        case Constants::GoalType::Hearts:
            progress->AddHearts(value);
            break;
        case Constants::GoalType::GoldenHearts:
            progress->AddGoldenHearts(value);
            break;
        }
    }

    /// The fail condition as play brings it: the patron at the counter runs out of patience and leaves angry, an item
    /// is thrown away or ruined, or a thief gets away with the coins.
    void Fail() {
        const FailFlags flag = GetParam().flag;
        if (flag == FailFlags::AngryPatron && patron && patron->Phase() == PatronPhase::Waiting) {
            patron->OnPatienceDepleted(patron->Patience());
            return;
        }
        const Handle<ItemBehaviour> item = SceneObject::Create("Potion")->AddComponent<ItemBehaviour>();
        if (flag == FailFlags::DiscardedItem) {
            item->AddState(New<DiscardedItemState>());
            GameSessionEventBroadcaster::Publish(OnItemDiscarded(item));
            return;
        }
        if (flag == FailFlags::RuinedItem) {
            GameSessionEventBroadcaster::Publish(OnItemDestroyedEventData(item));
            return;
        }
        TriggerFailFlagEventData signal;
        signal.session = session;
        signal.failFlag = flag;
        GameSessionEventBroadcaster::Publish(signal);
    }

    int Stars() const { return ChapterSave(GetParam().chapter)->GetLevel(GetParam().level)->TotalStars(); }
    static int Coins() { return Save()->Inventory()->GetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(1)); }
    static int Gems() { return Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()); }

    int Keys() const {
        return ChapterSave(GetParam().chapter)->CountResource(Chapter(GetParam().chapter)->Config()->UnlockKey());
    }

    static bool IsShown(std::string_view path) {
        const Handle<SceneObject> object = Global<SceneManager>().FindObject(path);
        return object && object->IsActiveInHierarchy();
    }

    Handle<VenueGameplayController> gameplay;
    Handle<LevelSession> session;
    Handle<PatronBehaviour> patron;
    std::vector<Ref<ResultsOptions>> results;
    std::vector<std::string> heard;
    bool endedBeforeTheFail = false;
    int coinsBefore = 0;
    int gemsBefore = 0;
    int keysBefore = 0;
};

TEST_P(LevelEndResultTest, TheResultsShowTheResultThatWasSavedWhicheverCameFirst) {
    const EndCase& given = GetParam();
    const bool byTheClock = given.order == Order::AsTheTimeRunsOut || given.order == Order::AfterTheTimeRanOut;
    if (byTheClock && session->LevelVariant()->LimitType() != Constants::LimitType::Time) {
        GTEST_SKIP() << "A shift of patrons has no clock to run out.";
    }
    ASSERT_TRUE(AwaitFirstPatron());
    if (session->LevelVariant()->LimitType() == Constants::LimitType::Patrons) {
        // The patron at the counter is the last of the shift, who is served to the end.
        gameplay->OnLimitReached();
    }
    switch (given.order) {
    case Order::SameFrame:
        ReachTheGoal();
        Fail();
        break;
    case Order::NextFrame:
        ReachTheGoal();
        Step(1, 0.25f);
        Fail();
        break;
    case Order::SecondLater:
        ReachTheGoal();
        Step(4, 0.25f);
        Fail();
        break;
    case Order::FailFirst:
        Fail();
        ReachTheGoal();
        break;
    case Order::AsTheTimeRunsOut:
    case Order::AfterTheTimeRanOut: {
        // The goal is reached near the end of a shift of seconds, and the fail condition comes in the frame whose
        // tick runs the clock out, beside the limit's display, or in the frame after it. The clock running out sends
        // the patron at the counter away, and her going may end the shift within that frame: whichever of the end and
        // the condition came first decides.
        ReachTheGoal();
        const float limit = session->Limit()->LimitValue();
        session->DurationTimer()->SkipTickTo(limit - 0.5f);
        bool failed = false;
        const Subscription tick =
            session->DurationTimer()->OnTickAsObservable().Subscribe(this, [&](const Handle<ITimer>& timer) {
                if (!failed && given.order == Order::AsTheTimeRunsOut && timer->ElapsedTime() >= limit) {
                    failed = true;
                    endedBeforeTheFail = gameplay->State() == GameplayState::Ended;
                    Fail();
                }
            });
        for (int frame = 0; frame < 8 && session->DurationTimer()->ElapsedTime() < limit; ++frame) {
            Step(1, 0.25f);
        }
        ASSERT_GE(session->DurationTimer()->ElapsedTime(), limit);
        if (!failed) {
            Step(1, 0.25f);
            endedBeforeTheFail = gameplay->State() == GameplayState::Ended;
            Fail();
        }
        break;
    }
    case Order::AfterTheEnd:
        // The goal is reached, the shift ends as its last patron is sent out, and then a fail condition comes in.
        ReachTheGoal();
        gameplay->OnLimitReached(true);
        ASSERT_EQ(gameplay->State(), GameplayState::Ended);
        Fail();
        break;
    }
    ASSERT_TRUE(StepUntil([this] { return gameplay->State() == GameplayState::Ended; }, 400));
    ASSERT_EQ(results.size(), 1u);
    const bool won = given.order == Order::AfterTheEnd || (byTheClock && endedBeforeTheFail);
    // A win raises the stars of a variant that has one to give, and claims its rewards: a key, gems, or coins above
    // those that the shift earned, which are paid either way.
    const int rewardedCoins = Coins() - coinsBefore - session->Progress()->Earnings()->TotalWhole();
    const bool saved =
        Stars() > StarsFor(given.variant) || Keys() > keysBefore || Gems() > gemsBefore || rewardedCoins > 0;
    EXPECT_EQ(saved, won) << "A condition met before the end loses the level; one met after it changes nothing.";
    // The results come a moment after the end; a fail condition that still plays out meanwhile changes nothing.
    ASSERT_TRUE(StepUntil([] { return IsShown("Panels/LosePanel(Clone)") || IsShown("WinPanel(Clone)"); }, 1200));
    EXPECT_EQ(results[0]->LevelResult()->IsSuccess(), saved) << "The results say what the save holds.";
    EXPECT_EQ(IsShown("WinPanel(Clone)"), saved);
    EXPECT_EQ(IsShown("Panels/LosePanel(Clone)"), !saved);
    const std::vector<std::string> end =
        saved ? std::vector<std::string>{"coins", "completed"} : std::vector<std::string>{"failed"};
    EXPECT_EQ(heard, end) << "The quests count the end that was saved, once.";
}

std::vector<EndCase> EveryVariantWithAFailCondition() {
    const EndCase variants[] = {
        {"c01", "l03", "v2", FailFlags::AngryPatron},   {"c01", "l04", "h3", FailFlags::StolenCoins},
        {"c02", "l02", "v2", FailFlags::DiscardedItem}, {"c02", "l02", "v3", FailFlags::RuinedItem},
        {"c02", "l02", "v0", FailFlags::RuinedItem},    {"c02", "l02", "v0", FailFlags::DiscardedItem},
        {"c02", "l03", "v2", FailFlags::StolenCoins},   {"c02", "l03", "h3", FailFlags::AngryPatron},
        {"c02", "l03", "v0", FailFlags::AngryPatron},   {"c02", "l03", "v0", FailFlags::RuinedItem}};
    std::vector<EndCase> cases;
    for (const EndCase& variant : variants) {
        for (const Order order : {Order::SameFrame, Order::NextFrame, Order::SecondLater, Order::FailFirst,
                                  Order::AfterTheEnd, Order::AsTheTimeRunsOut, Order::AfterTheTimeRanOut}) {
            cases.push_back({variant.chapter, variant.level, variant.variant, variant.flag, order});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Variants, LevelEndResultTest, testing::ValuesIn(EveryVariantWithAFailCondition()), NameOf);

using LevelEndTableTest = GameTest;

TEST_F(LevelEndTableTest, EveryVariantWithAFailConditionIsInTheTableOfEndings) {
    BootGame();
    std::vector<std::string> armed;
    for (const char* chapterKey : {"c01", "c02", "c03", "c04"}) {
        const Ref<IChapterDefinition> chapter = Chapter(chapterKey);
        if (!chapter) {
            continue;
        }
        for (const Ref<LevelDefinition>& level : chapter->Config()->Levels()->Levels()) {
            for (const Ref<LevelVariant>& variant : level->Config()->Variants()) {
                if (variant->FailFlags() != FailFlags::None) {
                    armed.push_back(std::string(chapterKey) + level->Key() + variant->Key());
                }
            }
        }
    }
    std::vector<std::string> tabled;
    for (const EndCase& each : EveryVariantWithAFailCondition()) {
        const std::string key = std::string(each.chapter) + each.level + each.variant;
        if (std::find(tabled.begin(), tabled.end(), key) == tabled.end()) {
            tabled.push_back(key);
        }
    }
    EXPECT_EQ(tabled, armed);
}

} // namespace

} // namespace Quill::Testing
