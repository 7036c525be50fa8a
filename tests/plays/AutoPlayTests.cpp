#include "Engine/Core/Enum.h"
#include "Engine/Core/Json.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/PatronModifications/PatronPatienceModifications.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronModifierBehaviour.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelEarnings.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/Timers/StandardTimerModifications.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/LevelPlayer.h"
#include "Support/SourceTree.h"
#include "Vellum/Core/Items/ItemBehaviour.h"
#include "Vellum/Core/Items/ItemSlot.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace Quill::Testing {

namespace {

/// One variant of one level of the sample season.
struct SampleVariant {
    std::string chapter;
    std::string level;
    std::string variant;
};

void PrintTo(const SampleVariant& sample, std::ostream* output) {
    *output << sample.chapter << "/" << sample.level << "/" << sample.variant;
}

std::string NameOf(const testing::TestParamInfo<SampleVariant>& info) {
    return info.param.chapter + "_" + info.param.level + "_" + info.param.variant;
}

Json ReadContent(const std::string& id) {
    std::ifstream file(SourcePath("content/" + id + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    return Json::Parse(text.str());
}

/// "@config/chapters/c01/l01", written alone or as a level entry's "config".
std::string IdOf(const Json& reference) {
    const Json* config = reference.IsObject() ? reference.Find("config") : &reference;
    return config->AsString().substr(1);
}

/// Every variant of every level of the sample season, as its content lists them.
std::vector<SampleVariant> SampleVariants() {
    std::vector<SampleVariant> variants;
    const Json season = ReadContent("config/seasons/" + std::string(SampleSeasonKey));
    for (const Json& chapterReference : season.Find("chapters")->Items()) {
        const Json chapter = ReadContent(IdOf(chapterReference));
        for (const Json& levelReference : chapter.Find("levels")->Items()) {
            const Json level = ReadContent(IdOf(levelReference));
            for (const Json& variant : level.Find("variants")->Items()) {
                variants.push_back(
                    {chapter.Find("key")->AsString(), level.Find("key")->AsString(), variant.Find("key")->AsString()});
            }
        }
    }
    return variants;
}

/// A level of the sample season, opened as the level list opens it, to be played to its end by the test player.
class AutoPlayLevelTest : public GameTest {
protected:
    void Open(const SampleVariant& sample) {
        // Upright, as the game is played.
        Screen::SetSize(540, 960);
        BootGame();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, sample.chapter);
        OpenSampleLevel(sample.level, sample.variant, sample.chapter);
    }

    Handle<LevelSession> Session() { return Find<VenueGameplayController>("Gameplay")->LevelDirector()->RootSession(); }

    Ref<ILevelResult> Result() { return Session()->Result(); }

    /// What the attempt scored towards its goal, and the fail flag that ended it, if one did.
    std::string Outcome() {
        return "scored " + std::to_string(Result()->GoalScore()) + ", fail flag " +
               EnumName(Result()->TriggeredFailFlags());
    }
};

/// Each variant of each level, played well or left alone.
class AutoPlayTest : public AutoPlayLevelTest, public testing::WithParamInterface<SampleVariant> {
protected:
    void SetUp() override { Open(GetParam()); }
};

TEST_P(AutoPlayTest, ThePlayerWinsIt) {
    LevelPlayer player(*this);
    ASSERT_TRUE(player.PlayToEnd()) << "the level did not end\n" << player.Log();
    EXPECT_TRUE(Result()->IsSuccess()) << Outcome() << "\n" << player.Log();
}

TEST_P(AutoPlayTest, DoingNothingLosesIt) {
    LevelPlayer player(*this);
    const bool ended = player.IdleToEnd();
    // The first level waits on its lesson, whose serve the idle player leaves undone: it never ends, so it is never
    // lost either.
    if (GetParam().chapter == "c01" && GetParam().level == "l01" && GetParam().variant == "v1") {
        EXPECT_FALSE(ended) << player.Log();
        EXPECT_EQ(Session()->Progress()->PatronsFulfilled(), 0);
        return;
    }
    ASSERT_TRUE(ended) << "the level did not end\n" << player.Log();
    EXPECT_FALSE(Result()->IsSuccess()) << Outcome();
}

TEST_F(AutoPlayLevelTest, CoinsLeftOnTheCounterBringAThiefWhomThePlayerDrivesOff) {
    Open({"c01", "l04", "h3"});
    LevelPlayer player(*this);
    player.SetCoinsLeftFor(4.0f);
    ASSERT_TRUE(player.PlayToEnd()) << "the level did not end\n" << player.Log();
    EXPECT_THAT(player.Log(), testing::HasSubstr("hit a pest"));
    EXPECT_EQ(Session()->Progress()->Earnings()->PaymentsStolenRaw(), 0.0f) << player.Log();
    EXPECT_TRUE(Result()->IsSuccess()) << "the variant fails on stolen coins; scored " << Result()->GoalScore();
}

TEST_F(AutoPlayLevelTest, AHeadStartPutsTonicsOnTheTableThatThePlayerServesFirst) {
    Open({"c01", "l04", "v2"});
    LevelPlayer player(*this);
    ASSERT_TRUE(StepUntil([&] { return Session() && Session()->ActivePatrons().size() > 0; }, 600));
    int tonics = 0;
    for (const Handle<ItemSlot>& slot : Global<SceneManager>().FindComponents<ItemSlot>()) {
        tonics += slot->Item() && slot->Item()->Config()->Key() == "tonic" ? 1 : 0;
    }
    EXPECT_EQ(tonics, 2) << "the mutator's two tonics stand ready";
    ASSERT_TRUE(player.PlayToEnd());
    EXPECT_TRUE(player.Log().starts_with("serve tonic")) << player.Log();
}

TEST_F(AutoPlayLevelTest, AnElixirThatNobodyOrderedSpoilsAndThePlayerBinsTheSludge) {
    // The first level's patrons want tonics alone; one is brewed before they come. The second variant has them without
    // the first one's lesson, which keeps the cauldron out of reach while it runs.
    Open({"c01", "l01", "v2"});
    ASSERT_TRUE(
        StepUntil([&] { return Find<VenueGameplayController>("Gameplay")->State() == GameplayState::Started; }));
    Hand::Mouse(*this).Tap("Table/Herbs").Tap("Table/Water");
    Step(10);
    Hand::Mouse(*this).Drag("Slot1/tonic", "Cauldron/Slot");
    LevelPlayer player(*this);
    ASSERT_TRUE(player.PlayToEnd());
    EXPECT_THAT(player.Log(), testing::HasSubstr("discard sludge"));
    EXPECT_FALSE(Find<ItemSlot>("Cauldron/Slot")->Item()) << "the cauldron is empty again";
    EXPECT_TRUE(Result()->IsSuccess()) << player.Log();
}

TEST_F(AutoPlayLevelTest, ABogbellyHoldsAPlaceAtTheCounterWithItsWhiffUntilItIsDrivenOffOrSlinksAway) {
    Open({"c02", "l03", "v1"});
    const auto squatting = [] {
        for (const Handle<PestBehaviour>& pest : Global<SceneManager>().FindComponents<PestBehaviour>()) {
            if (pest->Config()->Key() == "bogbelly" && pest->Phase() == Constants::PestPhase::Vulnerable) {
                return pest;
            }
        }
        return Handle<PestBehaviour>();
    };
    std::vector<std::string> ends;
    GameSessionEventBroadcaster::Subscribe<OnPestEliminatedEventData>(
        this, [&](const OnPestEliminatedEventData& e) { ends.push_back("driven off " + e.definition->Key()); });
    GameSessionEventBroadcaster::Subscribe<OnPestEscapedEventData>(
        this, [&](const OnPestEscapedEventData& e) { ends.push_back("escaped " + e.definition->Key()); });

    // Played well until the first one sits at the counter; then it is left alone.
    LevelPlayer player(*this);
    for (int move = 0; move < 60 * 30 && !squatting(); ++move) {
        player.Move();
    }
    const Handle<PestBehaviour> first = squatting();
    ASSERT_TRUE(first) << player.Log();
    EXPECT_TRUE(first->Slot()) << "it holds one of the counter's places";
    // Its whiff will speed the patience of whoever comes in by a quarter.
    const Handle<PatronModifierBehaviour> whiff =
        first->GetObject()->FindChild("Effects")->GetComponentInChildren<PatronModifierBehaviour>();
    ASSERT_TRUE(whiff);
    ASSERT_EQ(whiff->Modifications().size(), 1u);
    const Ref<PatronPatienceModification> patience = whiff->Modifications().front().As<PatronPatienceModification>();
    ASSERT_TRUE(patience);
    ASSERT_EQ(patience->Modifications().size(), 1u);
    EXPECT_FLOAT_EQ(patience->Modifications().front().Cast<TimerTimeScaleModification>()->MultValue(), 0.25f);

    // Its lurk runs out on the level's clock.
    StepSeconds(15.0f);
    EXPECT_TRUE(first) << "still there after 15 s";
    StepSeconds(8.0f);
    EXPECT_FALSE(first) << "gone after its 20 s";
    EXPECT_THAT(ends, testing::ElementsAre("escaped bogbelly"));

    // The next one is driven off by taps.
    ASSERT_TRUE(player.PlayToEnd()) << "the level did not end\n" << player.Log();
    EXPECT_THAT(player.Log(), testing::HasSubstr("hit a pest"));
    EXPECT_THAT(ends, testing::Contains("driven off bogbelly")) << player.Log();
}

TEST_F(AutoPlayLevelTest, OnMarketDayEveryPatronIsInAHurry) {
    Open({"c01", "l04", "v0"});
    ASSERT_TRUE(StepUntil([&] { return Session() && Session()->ActivePatrons().size() > 0; }, 600));
    const Handle<PatronBehaviour> patron = Global<SceneManager>().FindComponents<PatronBehaviour>().front();
    const auto hurried =
        std::ranges::find_if(patron->Modifications(), [](const Ref<IPatronModification>& modification) {
            return static_cast<bool>(modification.As<PatronPatienceModification>());
        });
    ASSERT_NE(hurried, patron->Modifications().end()) << "the market day's crowd is hurried";
    const Ref<PatronPatienceModification> patience = hurried->As<PatronPatienceModification>();
    EXPECT_FLOAT_EQ(patience->Modifications().front().Cast<TimerTimeScaleModification>()->MultValue(), 0.2f);
    LevelPlayer player(*this);
    ASSERT_TRUE(player.PlayToEnd()) << player.Log();
    EXPECT_TRUE(Result()->IsSuccess()) << Outcome() << "\n" << player.Log();
}

INSTANTIATE_TEST_SUITE_P(SampleSeason, AutoPlayTest, testing::ValuesIn(SampleVariants()), NameOf);

} // namespace

} // namespace Quill::Testing
