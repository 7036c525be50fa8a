/*
 * Loads lock and seal states from JSON assembled in the tests and reads their verdicts as notes
 * that their events leave on a probe. The helpers return only a component entry, which ShowSign or
 * a test wraps in a scene object. A verdict is given on start or on an explicit check, and reading
 * the notes also empties them, so each expectation covers only what happened since the last
 * reading.
 */
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Quests/Progression/ProgressLockState.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"

namespace Quill::Testing {

namespace {

/// A sign whose lock or seal state tells the probe what it found.
class ProgressStateTest : public GameTest {
protected:
    void SetUp() override { BootGame(); }

    // The sign is loaded inactive and switched on afterwards, so its start comes when the probe is
    // already in the scene. The frame that follows lets an automatic check run.
    void ShowSign(const std::string& component) {
        LoadGameScene(GameScene::VenueHub,
                      R"json({"/Probe": {"ResponderProbe": {}}, "/Sign": {"active": false, )json" + component + "}}");
        Find("Sign")->SetActive(true);
        Step(1);
    }

    static std::string LockState(const std::string& requirement, const std::string& chapter, bool autoStart = true) {
        // The raw strings need the json delimiter: the text contains a closing parenthesis
        // followed by a quote, as in Note('unlocked')", which would end a plain raw string.
        return R"json("ProgressLockState": {"requirement": )json" + requirement + R"json(, "autoStart": )json" +
               (autoStart ? "true" : "false") +
               R"json(, "season": {"config": "@config/seasons/s01"}, "chapter": {"config": "@config/chapters/)json" +
               chapter +
               R"json(/chapter"}, "onUnlockedEvent": "/Probe:Note('unlocked')", "onLockedEvent": "/Probe:Note('locked')"})json";
    }

    static std::string SealState(const std::string& chapter) {
        return R"json("ProgressSealState": {"season": {"config": "@config/seasons/s01"}, "chapter": {"config": "@config/chapters/)json" +
               chapter + R"json(/chapter"}, "onPassEvent": "/Probe:Note(')json" + chapter + R"json(')"})json";
    }

    std::vector<std::string> Notes() { return Find<ResponderProbe>("Probe")->TakeNotes(); }
};

// Names a level but no chapter, so the state has to look the level up in the chapter it was given
// itself.
constexpr const char* ThirdLevelStar =
    R"json({"LevelRequirementConfig": {"content": "@config/chapters/c01/l03", "starsRequired": 1}})json";

TEST_F(ProgressStateTest, ALevelRequirementWithoutAChapterIsJudgedInTheStatesOwn) {
    ShowSign(LockState(ThirdLevelStar, "c01"));
    EXPECT_EQ(Notes(), std::vector<std::string>{"locked"});

    Ref<IChapterStandardLevelData> level;
    ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l03"), level);
    level->SetTotalStars(1);
    // Gaining the star raises no event on its own; the state reports "unlocked" only when asked
    // again.
    Find<ProgressLockState>("Sign")->CheckLockState();
    EXPECT_EQ(Notes(), std::vector<std::string>{"unlocked"});
}

TEST_F(ProgressStateTest, RequirementsThatNeedNoChapterAreAlwaysLockedAndNothingHappensWithoutAutoStart) {
    // With autoStart off, activation leaves no note, and the explicit check is the first to
    // report.
    ShowSign(LockState(R"json({"SealedRequirementConfig": {}})json", "c01", false));
    EXPECT_TRUE(Notes().empty());
    Find<ProgressLockState>("Sign")->CheckLockState();
    EXPECT_EQ(Notes(), std::vector<std::string>{"locked"});
}

TEST_F(ProgressStateTest, OnlyAChapterWithoutASealPasses) {
    // The second chapter asks for a level; the third is sealed among other requirements; the last is in no season.
    LoadGameScene(GameScene::VenueHub, R"json({"/Probe": {"ResponderProbe": {}},
        "/First": {)json" + SealState("c01") +
                                           R"json(}, "/Second": {)json" + SealState("c02") + R"json(},
        "/Third": {)json" + SealState("c03") +
                                           R"json(},
        "/Nowhere": {"ProgressSealState": {"season": {"config": "@config/seasons/s01"}, "chapter": {"config": {"key": "nowhere"}},
            "onPassEvent": "/Probe:Note('nowhere')"}}})json");
    // Each sign is checked once by hand. The two notes, in this order, show that c02 passes
    // although it has a requirement, while the sealed chapter and the unknown one stay silent.
    for (const char* sign : {"First", "Second", "Third", "Nowhere"}) {
        Find<ProgressSealState>(sign)->CheckSealState();
    }
    EXPECT_EQ(Notes(), (std::vector<std::string>{"c01", "c02"}));
}

} // namespace

} // namespace Quill::Testing
