#include "Engine/Core/Json.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a new player with the sample game's 25 starting gems and no coins.
class ProgramMarketTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    int Play(const std::string& play, const std::string& outcome = "") {
        if (!outcome.empty()) {
            Files::WriteText(UserFolder() + "/Store/outcome.txt", outcome);
        }
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", "540x960", "--seed", "1", "--play",
                              SourcePath("tests/plays/program/" + play + ".play"), "--headless"},
                             UserFolder() + "/output");
        const int exitCode = process.Wait();
        EXPECT_EQ(exitCode, 0) << process.Output();
        return exitCode;
    }

    Ref<IPlayerSaveData> OnDisk() {
        return Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    }

    static int Gems(const Ref<IPlayerSaveData>& save) {
        return save->Inventory()->CountResource(Config()->Content()->UniversalGem());
    }
    static int Coins(const Ref<IPlayerSaveData>& save) {
        return save->Inventory()->GetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
    }

    /// Each transaction of the local store as its product and whether it was finished: "gems_50+ gems_300-".
    std::string StoreTransactions() const {
        const std::string path = UserFolder() + "/Store/transactions.json";
        if (!Files::Exists(path)) {
            return "";
        }
        std::string listed;
        const Json store = Json::Parse(Files::ReadText(path));
        for (const Json& transaction : store.At("transactions").Items()) {
            listed += (listed.empty() ? "" : " ") + transaction.At("productId").AsString() +
                      (transaction.At("finished").AsBool() ? "+" : "-");
        }
        return listed;
    }
};

TEST_F(ProgramMarketTest, GemsABundleAndCoinsForGemsLandOnceAndAreSaved) {
    ASSERT_EQ(Play("market-purchases"), 0);
    const Ref<IPlayerSaveData> onDisk = OnDisk();
    ASSERT_TRUE(onDisk);
    // 25 to start, 50 from the pouch, 100 from the bundle and 3 from its chest, less 10 for the purse.
    EXPECT_EQ(Gems(onDisk), 25 + 50 + 100 + 3 - 10);
    EXPECT_EQ(Coins(onDisk), 500 + 500) << "the bundle's coins and the purse's";
    EXPECT_TRUE(onDisk->Ledger()->UnclaimedTransactions().empty());
    EXPECT_EQ(StoreTransactions(), "gems_50+ starter_bundle_sale+") << "each payment finished once";
}

} // namespace

} // namespace Quill::Testing
