/*
 * Checks three parts of progression against the sample game: the walk that opens levels, the
 * purchase of player levels with experience, and the evaluators that judge requirements. All of
 * them work on the player's save, so a test changes stars or resources there and then calls the
 * rule again. The walk has to run before stars can be given, since it makes the chapter and level
 * records that Earn writes to.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Rules/Progression/ProgressDataUtility.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

class ProgressionTest : public Testing::GameTest {
protected:
    void SetUp() override { BootGame(); }

    static Ref<ISeasonSaveData> SeasonSave() { return Save()->Progress()->GetSeason(Testing::SampleSeasonKey); }
    // Null while the season or the chapter has no record, which is how a test sees that the walk
    // has not reached a chapter.
    static Ref<ChapterSaveData> ChapterRecord(const std::string& chapterKey) {
        const Ref<ISeasonSaveData> season = SeasonSave();
        return season ? season->GetChapter(chapterKey) : nullptr;
    }

    // Follows the records without checking them, so the walk must already have opened c01 and the
    // level.
    static void Earn(const std::string& levelKey, int stars) {
        ChapterRecord("c01")->GetLevel(levelKey)->SetTotalStars(stars);
    }

    // Makes a list of one requirement; the JSON's single outer name tells which kind it is.
    static RequirementList Requiring(const std::string& json) {
        return {ReadJson<Ref<IRequirementDefinition>>(Json::Parse(json))};
    }
};

TEST_F(ProgressionTest, TheWalkOpensLevelsUpToTheFirstWithoutStars) {
    // On a new save the walk opens l01 and stops there, because l01 has no stars yet.
    ProgressDataUtility::Initialize();
    ASSERT_TRUE(ChapterRecord("c01"));
    EXPECT_TRUE(ChapterRecord("c01")->HasLevel("l01"));
    EXPECT_FALSE(ChapterRecord("c01")->HasLevel("l02"));

    Earn("l01", 1);
    // One star is enough to pass l01. The walk then opens l02 and stops again, so l03 stays
    // without a record.
    ProgressDataUtility::Initialize();
    EXPECT_TRUE(ChapterRecord("c01")->HasLevel("l02"));
    EXPECT_FALSE(ChapterRecord("c01")->HasLevel("l03"));
    EXPECT_FALSE(ChapterRecord("c02")) << "A later chapter is reached only once every level before it has stars.";
}

TEST_F(ProgressionTest, ExperienceBuysLevelsOneAfterAnother) {
    const Ref<PlayerXPDefinition>& experience = Config()->Progression()->PlayerXP();
    const Ref<GemDefinition>& gem = Config()->Content()->UniversalGem();
    const int gems = Save()->Inventory()->CountResource(gem);

    // 99 is not enough for the first step, so nothing is bought and no level-up is noted.
    Save()->Inventory()->SetResource(experience, 99);
    EXPECT_FALSE(ProgressDataUtility::TryLevelUpPlayer());
    EXPECT_EQ(ProgressDataUtility::PlayerLevelUps().Count(), 0);

    // Replaces the 99 instead of adding to it. 300 pays for exactly two steps in a single call,
    // from level 1 to 3, and leaves 0.
    Save()->Inventory()->SetResource(experience, 300);
    EXPECT_TRUE(ProgressDataUtility::TryLevelUpPlayer());
    EXPECT_EQ(Save()->Level(), 3);
    EXPECT_EQ(Save()->Inventory()->CountResource(experience), 0) << "Each level is paid for.";
    ASSERT_EQ(ProgressDataUtility::PlayerLevelUps().Count(), 2);
    EXPECT_EQ(ProgressDataUtility::PlayerLevelUps().At(2).size(), 1u);
    // The 5 gems are what both level-ups pay together, measured from the count taken before any
    // purchase.
    EXPECT_EQ(Save()->Inventory()->CountResource(gem), gems + 5);
}

TEST_F(ProgressionTest, EachEvaluatorKnowsItsKindsOfRequirement) {
    // Opens l01, which Earn needs further down.
    ProgressDataUtility::Initialize();
    const Ref<ChapterConfig> chapter = Chapter()->Config();
    const Ref<SeasonConfig> season = Config()->Content()->Seasons()->GetSeason(1)->Config();
    const RequirementList twoStars =
        Requiring(R"({"LevelRequirementConfig": {"content": "@config/chapters/c01/l01", "starsRequired": 2}})");
    const RequirementList patron = Requiring(R"({"PatronRequirementConfig": {"content": "@config/patrons/maple"}})");
    const RequirementList sealed = Requiring(R"({"SealedRequirementConfig": {}})");

    // This evaluator finds a level through the season and chapter it is given, so both are set
    // before the first question.
    const Ref<ChapterBasedRequirementEvaluator> bound = New<ChapterBasedRequirementEvaluator>();
    bound->SetSeason(season);
    bound->SetChapter(chapter);
    EXPECT_TRUE(bound->Evaluate(RequirementList{})) << "An empty list is met.";
    EXPECT_FALSE(bound->Evaluate(twoStars));
    // The same evaluator and requirement are asked again after the stars change, so the answer
    // must come from the current save and not from a kept result.
    Earn("l01", 2);
    EXPECT_TRUE(bound->Evaluate(twoStars));
    EXPECT_FALSE(bound->Evaluate(sealed));
    EXPECT_FALSE(bound->Evaluate(patron)) << "Within a chapter, patrons are not asked after.";

    // l01 has its two stars by now; what is missing is the chapter to look it up in.
    EXPECT_FALSE(RequirementEvaluator().Evaluate(twoStars)) << "Without a chapter of its own, the level is nowhere.";
    // The sealed requirement that the bound evaluator refused is let through by the lenient one.
    EXPECT_TRUE(LenientRequirementEvaluator().Evaluate(sealed));
}

} // namespace

} // namespace Quill::FW2
