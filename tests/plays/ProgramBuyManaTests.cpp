#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/ProgramSittingTest.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

/// The game itself, for a player past the first session who has 87 coins, 8 mana and 25 gems, the coins of the
/// first session that fall 13 short of a vial of mana.
class ProgramBuyManaTest : public ProgramSittingTest {
protected:
    void SetUp() override {
        ProgramSittingTest::SetUp();
        Save()->Inventory()->SetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), 87);
        Save()->Inventory()->SetResource(Config()->Content()->UniversalMana(), 8);
        Save()->Inventory()->SetResource(Config()->Content()->UniversalGem(), 25);
    }

    /// The coins of the sample season that the player holds in the save on disk.
    static int Coins(const Ref<IPlayerSaveData>& save) {
        return save->Inventory()->GetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
    }
};

TEST_P(ProgramBuyManaTest, GemsThatMakeUpTheMissingCoinsBuyTheVial) {
    const Outcome outcome = Play("buy-mana-with-gems");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->Inventory()->CountResource(Config()->Content()->UniversalMana()), 16)
        << "8, the day's 3 and the vial's 5";
    EXPECT_EQ(onDisk->Inventory()->CountResource(Config()->Content()->UniversalGem()), 24) << "one gem for 13 coins";
    EXPECT_EQ(Coins(onDisk), 37) << "87 and a gem's 50, less the vial's 100";
}

INSTANTIATE_TEST_SUITE_P(Sittings, ProgramBuyManaTest,
                         testing::Values(Sitting{"540x960", "en"}, Sitting{"1280x720", "fr"}),
                         [](const testing::TestParamInfo<Sitting>& info) {
                             return std::string(info.param.locale) + (info.index == 0 ? "Phone" : "Wide");
                         });

} // namespace

} // namespace Quill::Testing
