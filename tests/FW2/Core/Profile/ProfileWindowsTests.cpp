#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Profile/ProfileWindows.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/Deadline.h"

namespace Quill::Testing {

namespace {

/// A well-formed table in which level 3 costs nothing and level 5 less than nothing, as a value that does not read
/// or a slip of a designer's would make them.
class LevelsThatCostNothingTest : public GameTest {
protected:
    void SetUp() override {
        AddFile("config/progression.json", R"({
            "$type": "GameProgressionConfigAsset", "key": "progression", "version": "1",
            "playerXP": {"config": "@config/resources/xp", "maxQuantity": 9999999},
            "playerLevels": {"max": 6, "levels": [
                {"requiredXP": 0}, {"requiredXP": 100}, {"requiredXP": 0}, {"requiredXP": 50}, {"requiredXP": -20},
                {"requiredXP": 50}
            ]},
            "patronLevels": {"levels": [{}, {"requiredTokens": 5, "coinCost": 50}]},
            "workerPP": {"config": "@config/resources/wpp", "maxQuantity": 99999},
            "workerLevels": {"levels": [{}, {"requiredPP": 20}]}
        })");
        GameTest::SetUp();
        BootGame();
    }
};

TEST_F(LevelsThatCostNothingTest, CatchingUpStopsAtALevelThatCannotBePaidFor) {
    struct Case {
        int level;
        int experience;
        int reached;
        int required;
    };
    const Case cases[] = {
        {1, 175, 2, 0}, // one level paid, then one that the experience cannot be spent on
        {1, 9999, 2, 0},   {3, 40, 3, 50},
        {4, 9999, 4, -20}, {5, 175, 6, 0}, // the last level of the range, with nothing after it
    };
    const Ref<GameProgressionConfig> progression = Config()->Progression();
    for (const Case& c : cases) {
        Save()->SetLevel(c.level);
        Save()->Inventory()->SetResource(progression->PlayerXP(), c.experience);
        // A level found affordable and never paid would catch up for good.
        const Deadline deadline(std::chrono::seconds(10), "Catching up from level " + std::to_string(c.level));
        const int required = ProfileWindows::CatchUpLevels(*Save(), progression);
        EXPECT_EQ(Save()->Level(), c.reached) << "from level " << c.level;
        EXPECT_EQ(required, c.required) << "from level " << c.level;
    }
}

} // namespace

} // namespace Quill::Testing
