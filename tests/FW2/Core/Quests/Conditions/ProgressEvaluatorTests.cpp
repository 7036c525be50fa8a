/*
 * Reads conditions from JSON and checks their answers against the player's save, the loaded scenes
 * and the build. Read makes an evaluator of the kind that `$type` names, and Expect evaluates a
 * list of such texts against the game as it stands at that moment. A test therefore sets up its
 * state first, calls Expect, and may change the state and call it again with the same texts. Tests
 * that depend on a save or a scene boot the game beforehand, since without it the conditions only
 * give their fallbacks.
 */
#include "Engine/Core/BuildInfo.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Quests/Conditions/ProgressEvaluators.h"
#include "FW2/Core/Quests/Conditions/SceneEvaluators.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// Conditions read as content writes them, each with what it should answer.
using Cases = std::vector<std::pair<std::string, bool>>;

class ProgressEvaluatorTest : public GameTest {
protected:
    static Ref<IBoolEvaluator> Read(const std::string& json) {
        return ReadJson<Ref<IBoolEvaluator>>(Json::Parse(json));
    }

    // Reads a fresh evaluator for each case, so nothing carries over from one to the next, and
    // names the JSON text when an answer is wrong. The text must yield an evaluator, because the
    // result is used without a null check.
    static void Expect(const Cases& cases) {
        for (const auto& [json, passes] : cases) {
            EXPECT_EQ(Read(json)->Evaluate(), passes) << json;
        }
    }
};

// BootGame is left out on purpose here. The fallback is not simply "no": a missing level record
// gives what `trueIfNotExist` says, and "not loaded" holds when there is no scene at all. Yet
// `empty` fails, although no tutorial was finished, because there is no save to ask.
TEST_F(ProgressEvaluatorTest, WithoutTheGameNothingIsRaisedAndEachGivesItsFallback) {
    Expect({
        {R"({"$type": "LastUnlockedChapterEvaluator", "chapterKey": "", "trueIfLastUnlocked": true})", false},
        {R"({"$type": "LevelDataStarEvaluator", "trueIfNotExist": true})", true},
        {R"({"$type": "OnboardingTriggeredEvaluator", "empty": true})", false},
        {R"({"$type": "PatronSkinEvaluator", "patronKey": "maple", "skinKey": "default", "checkIfUnowned": true})",
         false},
        {R"({"$type": "OverworldRootSceneEvaluator", "checkIfNotLoaded": true})", true},
        {R"({"$type": "OverworldRootSceneEvaluator"})", false},
    });
}

TEST_F(ProgressEvaluatorTest, TheLastUnlockedChapterIsThatOfTheLastUnlockedSeason) {
    BootGame();
    Save()->Progress()->SetLastUnlockedSeason(SampleSeasonKey);
    ChapterSave("c01");
    Save()->Progress()->GetSeason(SampleSeasonKey)->SetLastUnlockedChapter("c01");
    // Without `trueIfLastUnlocked` the condition asks the opposite question, so with c01 as the
    // last chapter c01 fails and c02 passes.
    Expect({
        {R"({"$type": "LastUnlockedChapterEvaluator", "chapterKey": "c01", "trueIfLastUnlocked": true})", true},
        {R"({"$type": "LastUnlockedChapterEvaluator", "chapterKey": "c01"})", false},
        {R"({"$type": "LastUnlockedChapterEvaluator", "chapterKey": "c02", "trueIfLastUnlocked": true})", false},
        {R"({"$type": "LastUnlockedChapterEvaluator", "chapterKey": "c02"})", true},
    });
    // A season that the content does not know has no record to read.
    Save()->Progress()->SetLastUnlockedSeason("s99");
    // The flag is left out because a bare comparison would pass here: c01 is not the last chapter
    // of s99. The answer false shows that the missing record decides before the keys are compared.
    Expect({{R"({"$type": "LastUnlockedChapterEvaluator", "chapterKey": "c01"})", false}});
    EXPECT_EQ(Read(R"({"$type": "LastUnlockedChapterEvaluator", "chapterKey": "c01"})")->ListElementLabel(),
              "[c01] is not the last unlocked chapter.");
}

TEST_F(ProgressEvaluatorTest, ALevelsStarsAreComparedOnlyWhileItHasARecord) {
    BootGame();
    Ref<IChapterStandardLevelData> level;
    ChapterSave("c01")->InitializeLevel(Chapter("c01")->Config()->GetLevel(1), level);
    level->SetTotalStars(2);
    // The text stops after `"operator": ` so that each case can add its operator and the closing
    // brace. The level has 2 stars and is compared with 2. As the fallback is set to true, the
    // cases that expect false prove that a real comparison took place.
    const std::string first = R"({"$type": "LevelDataStarEvaluator", "seasonKey": "s01", "chapterKey": "c01",
                                  "levelNumber": 1, "starCount": 2, "trueIfNotExist": true, "operator": )";
    // Level 3 has no record. It is asked for at least 0 stars, which would pass if a missing
    // record counted as 0 stars, so the case with `trueIfNotExist` false would fail if the two
    // were mixed up.
    const std::string missing = R"({"$type": "LevelDataStarEvaluator", "seasonKey": "s01", "chapterKey": "c01",
                                    "levelNumber": 3, "starCount": 0, "operator": "GreaterThanOrEqualTo", )";
    Expect({
        {first + R"("Equal"})", true},
        {first + R"("GreaterThan"})", false},
        {first + R"("GreaterThanOrEqualTo"})", true},
        {first + R"("LessThan"})", false},
        {first + R"("LessThanOrEqualTo"})", true},
        // An operator outside the five gives the fallback.
        {first + "9}", true},
        {missing + R"("trueIfNotExist": true})", true},
        {missing + R"("trueIfNotExist": false})", false},
        {R"({"$type": "LevelDataStarEvaluator", "seasonKey": "s09", "chapterKey": "c01", "levelNumber": 1,
             "trueIfNotExist": true})",
         true},
    });
    EXPECT_EQ(Read(first + R"("Equal"})")->ListElementLabel(), "[s01-c01-1] with 2 stars.");
}

TEST_F(ProgressEvaluatorTest, OnboardingAsksForNoTutorialAnyTutorialOrOne) {
    BootGame();
    const Cases cases = {
        {R"({"$type": "OnboardingTriggeredEvaluator", "empty": true})", true},
        {R"({"$type": "OnboardingTriggeredEvaluator"})", false},
        {R"({"$type": "OnboardingTriggeredEvaluator", "tutorialKey": "T001"})", false},
        {R"({"$type": "OnboardingTriggeredEvaluator", "tutorialKey": "T002"})", false},
    };
    Expect(cases);
    Save()->Onboarding()->TryCompleteTutorial("T001");
    // The same four texts are asked again after T001 is finished: "none" turns false, "any" and
    // T001 turn true, and T002 stays false, as one tutorial does not stand for another.
    Expect({{cases[0].first, false}, {cases[1].first, true}, {cases[2].first, true}, {cases[3].first, false}});
    EXPECT_EQ(Read(cases[0].first)->ListElementLabel(), "No finished tutorial");
    EXPECT_EQ(Read(cases[1].first)->ListElementLabel(), "Finished any tutorial");
    EXPECT_EQ(Read(cases[2].first)->ListElementLabel(), "Finished the tutorial T001");
}

TEST_F(ProgressEvaluatorTest, ASkinIsOwnedByTheCharactersRecordAndTheDefaultOneIsInnate) {
    BootGame();
    const auto patron = [](const std::string& skin, bool unowned) {
        return R"({"$type": "PatronSkinEvaluator", "patronKey": "maple", "skinKey": ")" + skin +
               R"(", "checkIfUnowned": )" + (unowned ? "true" : "false") + "}";
    };
    const auto worker = [](const std::string& skin, bool unowned) {
        return R"({"$type": "WorkerSkinEvaluator", "workerKey": "ember", "skinKey": ")" + skin +
               R"(", "checkIfUnowned": )" + (unowned ? "true" : "false") + "}";
    };
    // Nobody has been met yet, so nothing passes either way.
    Expect({{patron("default", false), false}, {patron("default", true), false}, {worker("default", true), false}});

    Ref<PatronDefinition> maple;
    ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
    Ref<IPatronSaveData> mapleData;
    Save()->Inventory()->TryAcquirePatron(Config()->Progression(), maple, &IAcquisitionChannel::Default, mapleData);
    AcquireSampleWorker("ember");
    // `checkIfUnowned` is no plain negation. It passes for "harvest", a skin that Maple can have
    // but does not own yet, and fails for "unknown", which fails whichever way ownership stands.
    // The default skin comes with the character and needs no acquiring.
    Expect({
        {patron("default", false), true},
        {patron("harvest", false), false},
        {patron("harvest", true), true},
        {patron("unknown", true), false},
        {worker("default", false), true},
        {worker("blue_flame", true), true},
    });

    Ref<PatronSkinData> harvest;
    ASSERT_TRUE(
        Save()->Inventory()->GetPatron("maple")->TryAcquireSkin("harvest", &IAcquisitionChannel::Default, harvest));
    Expect({{patron("harvest", false), true}, {patron("harvest", true), false}});
    // The label words the question and not the answer: Maple owns the harvest skin by now, and the
    // text still says that the player does not.
    EXPECT_EQ(Read(patron("harvest", true))->ListElementLabel(),
              "Player does not own patron maple skin with key harvest");
    EXPECT_EQ(Read(worker("blue_flame", false))->ListElementLabel(),
              "Player owns worker ember skin with key blue_flame");
}

TEST_F(ProgressEvaluatorTest, TheOverworldConditionAsksTheSceneManager) {
    BootGame();
    const Cases notLoaded = {
        {R"({"$type": "OverworldRootSceneEvaluator"})", false},
        {R"({"$type": "OverworldRootSceneEvaluator", "checkIfNotLoaded": true})", true},
        {R"({"$type": "OverworldRootSceneEvaluator", "sceneKey": "Results"})", false},
        // A key of no scene, and the invalid scene, pass only for "not loaded".
        {R"({"$type": "OverworldRootSceneEvaluator", "sceneKey": "Nowhere", "checkIfNotLoaded": true})", true},
        {R"({"$type": "OverworldRootSceneEvaluator", "sceneKey": "Nowhere"})", false},
    };
    Expect(notLoaded);
    LoadGameScene(GameScene::Overworld);
    // Without a `sceneKey` the condition asks for the overworld, so loading it flips the first two
    // answers. The third names Results and stays false, which shows that the key is heeded and not
    // just whether some scene is loaded.
    Expect({{notLoaded[0].first, true}, {notLoaded[1].first, false}, {notLoaded[2].first, false}});
    EXPECT_EQ(Read(notLoaded[1].first)->ListElementLabel(), "Overworld isn't loaded yet");
}

TEST_F(ProgressEvaluatorTest, TheBuildFlavourChecksPassInTheGamesOwnEditionExactlyWhenInverted) {
    const std::tuple<std::string, bool, std::string> cases[] = {
        {R"({"$type": "AppleArcadeEvaluator"})", false, "You're not on Apple Arcade build"},
        {R"({"$type": "AppleArcadeEvaluator", "invert": true})", true, "You're on Apple Arcade build"},
        {R"({"$type": "DebugBuildEvaluator"})", false, "You're not on Debug Build"},
        {R"({"$type": "DebugBuildEvaluator", "invert": true})", true, "You're on Debug Build"},
    };
    // Each kind appears plain and inverted, so a check that ignored `invert` would fail one case
    // of the pair.
    for (const auto& [json, passes, label] : cases) {
        EXPECT_EQ(Read(json)->Evaluate(), passes) << json;
        EXPECT_EQ(Read(json)->ListElementLabel(), label);
    }
}

} // namespace

} // namespace Quill::Testing
