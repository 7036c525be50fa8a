/*
 * Checks which variant of a level is picked for a given star count, both for playing and for the
 * level's cell. The helpers write the stars into the chapter save and pass the resulting level
 * data, with the level's definition, to the choice under test. The tests then compare variant
 * keys, including for missing data and star counts beyond the list.
 */
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Hub/LevelList/LevelVariantChoice.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// The sample's l01 has "v1", "v2", "v3", "v0"; l02 has "v1", "h2", "v3", "v0"; l04 has "v1", "v2", "h3", "v0".
class LevelVariantChoiceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
    }

    // The save hands back the level's entry through the out parameter. Setting the total
    // afterwards replaces the stars of an earlier case, so repeated keys in one test don't add up.
    static Ref<IChapterStandardLevelData> WithStars(const std::string& levelKey, int stars) {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(levelKey), level);
        level->SetTotalStars(stars);
        return level;
    }

    static std::string Played(const std::string& levelKey, int stars) {
        const Ref<ILevelVariant> variant =
            LevelVariantChoice::ForLevel(Chapter()->Config()->GetLevel(levelKey), WithStars(levelKey, stars));
        // A null variant turns into "none", so a missing choice fails as a readable mismatch
        // instead of a null dereference.
        return variant ? variant->Key() : "none";
    }

    static std::string Shown(const std::string& levelKey, int stars) {
        return LevelVariantChoice::ForCell(Chapter()->Config()->GetLevel(levelKey), WithStars(levelKey, stars)).Key();
    }
};

TEST_F(LevelVariantChoiceTest, EachStarCountPlaysItsVariantOrItsHardTwin) {
    struct Case {
        std::string level;
        int stars;
        std::string played;
    };
    // Stars act as a zero-based index: on l01, 2 stars give the third entry, "v3". Seven stars lie
    // past its four entries and still give "v0".
    for (const Case& test : std::vector<Case>{{"l01", 0, "v1"},
                                              {"l01", 1, "v2"},
                                              {"l01", 2, "v3"},
                                              {"l01", 3, "v0"},
                                              {"l01", 7, "v0"},
                                              {"l02", 1, "h2"},
                                              {"l04", 2, "h3"}}) {
        EXPECT_EQ(Played(test.level, test.stars), test.played) << test.level << " " << test.stars;
    }
    const Ref<ILevelDefinition> level = Chapter()->Config()->GetLevel("l03");
    // Without save data the choice matches that of zero stars.
    EXPECT_EQ(LevelVariantChoice::ForLevel(level, nullptr)->Key(), "v1");
    EXPECT_EQ(LevelVariantChoice::ForCell(level, nullptr).Key(), "v1");
}

TEST_F(LevelVariantChoiceTest, ACellShowsTheVariantAtItsStarsAndNeverReadsPastTheList) {
    EXPECT_EQ(Shown("l02", 1), "h2");
    EXPECT_EQ(Shown("l01", 3), "v0");
    // Past the four variants the key rule still finds the extra shift.
    EXPECT_EQ(Shown("l01", 4), "v0");
    // Even with no level to take a list from, a cell gets a variant it can read a key from.
    EXPECT_EQ(LevelVariantChoice::ForCell(nullptr, nullptr).Key(), "v1");
}

} // namespace

} // namespace Quill::Testing
