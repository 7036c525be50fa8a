/*
 * Reads small JSON texts into chapter, lock, level, story and affinity configs and checks how
 * their entries are numbered and looked up. Catalogs are numbered from 1 by Initialize, so tests
 * that ask for a number or position call it first, while lookups by kind, loyalty or variant key
 * run on a config that was merely read. A lookup that finds nothing answers with null or false,
 * also on a freshly made, empty config.
 */
#include "FW2/Core/Config/Dialogue/StorySceneConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LockConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Economy/EconomyFixture.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"

namespace Quill::FW2 {
namespace {

using ChapterTest = EconomyFixture;
using Constants::LevelVariantType;

TEST_F(ChapterTest, ChaptersAreNumberedByPositionWhateverTheirKeys) {
    // Numbers follow the list, not the alphabet, so "a" in second place gets 2. The empty string
    // is a key like the others and gets 3. Numbers 0 and 4 lie just outside the range 1 to 3 and
    // give null.
    const auto chapters = Read<ChapterCatalog>(R"([{"key": "b"}, {"key": "a"}, {"key": ""}])");
    chapters->Initialize();
    EXPECT_EQ(chapters->GetChapter("a")->ChapterNumber(), 2);
    EXPECT_EQ(chapters->GetChapter("")->ChapterNumber(), 3);
    EXPECT_EQ(chapters->GetChapter(1)->ToString(), "[b] Unnamed");
    EXPECT_FALSE(chapters->GetChapter(0));
    EXPECT_FALSE(chapters->GetChapter(4));
}

TEST_F(ChapterTest, ADuplicateOrAnEntryWithoutConfigLeavesTheCatalogUninitialised) {
    // Both lists fail at their second entry. The first can still be looked up after the throw, so
    // a lookup that works does not prove that the catalog is initialised.
    for (const std::string entries : {R"([{"key": "a"}, {"key": "a"}])", R"([{"key": "a"}, {"useAsset": false}])"}) {
        const auto locks = Read<LockCatalog>(entries);
        EXPECT_THROW(locks->Initialize(), ArgumentError) << entries;
        EXPECT_FALSE(locks->IsInitialized());
        EXPECT_EQ(locks->GetLock("a")->LockNumber(), 1);
    }
}

TEST_F(ChapterTest, ALevelOfAnotherKindLeavesAGapInTheNumbers) {
    // The middle entry takes position 2 although it is of another class, so "c" gets 3 and not 2.
    // A level without a lock answers with an empty lock key.
    const auto chapter = Read<ChapterConfig>(R"({"levels": [{"key": "a"}, {"$type": "LevelDefinition", "key": "b"},
        {"config": {"key": "c"}, "lock": {"key": "cellar"}}]})");
    chapter->Initialize();
    const auto last = chapter->GetLevel("c").Cast<ChapterStandardLevelDefinition>();
    EXPECT_EQ(last->LevelNumber(), 3);
    EXPECT_EQ(last->LockKey(), "cellar");
    EXPECT_EQ(chapter->GetLevel(1).Cast<ChapterStandardLevelDefinition>()->LockKey(), "");
    EXPECT_FALSE(New<ChapterConfig>()->GetLevel(1));
}

TEST_F(ChapterTest, ItsCoinIsTheFirstAmongItsResources) {
    // The gem in front is passed over, and "gold" wins because it is listed before "tin".
    const auto chapter = Read<ChapterConfig>(R"({"resources": [{"$type": "GemDefinition", "config": "@ruby"},
        {"$type": "CoinDefinition", "config": "@gold"}, {"$type": "CoinDefinition", "key": "tin"}]})");
    EXPECT_EQ(chapter->Coin()->Key(), "gold");
    EXPECT_FALSE(chapter->Mana());
    EXPECT_FALSE(New<ChapterConfig>()->Coin());
}

TEST_F(ChapterTest, AffinityLevelsCoverLoyaltyUpToAndIncludingItsMaximum) {
    const auto chapter =
        Read<ChapterConfig>(R"({"patronLoyalty": {"config": {}, "maxQuantity": 100}, "affinityLevels": [
        {"loyaltyRequirement": 50}, {"loyaltyRequirement": 0}, {"loyaltyRequirement": 20}, {"loyaltyRequirement": 20}]})");
    // Sorted by requirement, the levels are 0, 20, 20 and 50, numbered from 0. A loyalty of 19.5
    // stays in level 0, while 20 meets both middle entries and gets the higher one, 2. Values
    // below 0 or above the maximum of 100 have no level.
    const std::pair<float, int> cases[] = {{-1, -1}, {0, 0}, {19.5f, 0}, {20, 2}, {50, 3}, {100, 3}, {100.5f, -1}};
    for (const auto& [loyalty, expected] : cases) {
        Ref<AffinityLevel> level;
        EXPECT_EQ(chapter->TryGetAffinityLevelForLoyalty(loyalty, level) ? level->Level() : -1, expected) << loyalty;
    }
}

TEST_F(ChapterTest, AVariantIsFoundOnlyByItsExactKey) {
    // The hard variant is no fallback for Star3, and "x" cannot be asked for although an entry has
    // that key. Of the two "h3" entries the first counts, hence the goal value 7.
    const auto level = Read<LevelConfig>(
        R"({"variants": [{"key": "h3", "goal": {"type": "Hearts", "value": 7}}, {"key": "h3"}, {"key": "x"}]})");
    EXPECT_FALSE(level->GetVariant(LevelVariantType::Star3));
    EXPECT_FALSE(level->GetVariant(LevelVariantType::VariantForKey("x")));
    EXPECT_EQ(level->GetVariant(LevelVariantType::HardStar3)->GoalValue(), 7);
    EXPECT_EQ(level->Variants()[0]->ToString(), "[h3] Star 3 (Hard)");
    EXPECT_EQ(level->Variants()[2]->ToString(), "[x] Unknown");
}

TEST_F(ChapterTest, ALevelsStoryIsTheCatalogsOwnEntry) {
    const auto episodes = Read<StorySceneCatalog>(R"([{"key": "a"}, {"key": "b", "episodeName": "gold"}])");
    episodes->Initialize();
    // The level names its stories by key alone, and the catalog passed in supplies the entry. An
    // unknown key such as "z" gives null, just as a level without a story does.
    const auto level = Read<LevelConfig>(R"({"preGameplayStory": {"key": "b"}, "postGameplayStory": {"key": "z"}})");
    EXPECT_EQ(level->GetPreGameplayStory(episodes), episodes->GetStoryScene(2));
    EXPECT_EQ(episodes->GetStoryScene(2)->ListElementLabel(), "[b] Gold");
    EXPECT_FALSE(level->GetPostGameplayStory(episodes));
    EXPECT_FALSE(New<LevelConfig>()->GetPreGameplayStory(episodes));
}

TEST_F(ChapterTest, RankKeysReadAsRomanNumerals) {
    // The part after the first underscore is converted and a further suffix is ignored. A number
    // without a numeral here, such as 7, comes back as digits, and a key without a number comes
    // back whole.
    EXPECT_EQ(RankDefinition::KeyToRoman("rank_4"), "IV");
    EXPECT_EQ(RankDefinition::KeyToRoman("rank_2_b"), "II");
    EXPECT_EQ(RankDefinition::KeyToRoman("rank_7"), "7");
    EXPECT_EQ(RankDefinition::KeyToRoman("rank"), "rank");
}

} // namespace
} // namespace Quill::FW2
