#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"
#include "FW2/Google/CloudTest.h"
#include "FW2/Google/GooglePlayGamesManager.h"
#include "FW2/Support/FolderRoads.h"
#include "Support/FailingOpenings.h"

#include <tuple>

namespace Quill::Testing {

namespace {

/// A signed-in player whose game is ahead of the cloud's copy starts, which syncs every slot, and wins gems, which
/// saves the game and uploads it, while one opening of the user folder, where the local cloud keeps its copies too,
/// fails with an error of the system that passes, once or from then on. The next start, which syncs again, has the game
/// as the device had it, and the gems on the device and in the cloud or in neither.
class CloudRoadTest : public CloudTest, public testing::WithParamInterface<std::tuple<int, Sweeps>> {
protected:
    void StartAndSync() {
        BootCloud("hazel");
        Await(Cloud()->SyncAllPlayerDataSlots(nullptr));
    }

    /// The cloud's copy by what it holds, and whether the device's books hold its version: a copy put up again with
    /// the same game is the same copy to the player.
    std::string Figures() {
        Bytes bytes;
        const Ref<PlayerSaveDataVersion> copy =
            Games().TryReadCopy(GooglePlayGamesManager::FindRegisteredInstance()->UserId(),
                                Cloud()->SlotNumberToSavedGameName(0), bytes) &&
                    !bytes.empty()
                ? Await(Cloud()->DeserializeAsync(bytes))
                : nullptr;
        if (!copy) {
            return GameFigures() + ", no cloud copy";
        }
        std::uint32_t version = 0;
        const bool isInStep = Cloud()->TryGetDataVersion(0, version) && version == copy->DataVersion();
        const Ref<IPlayerSaveData> cloudGame = copy->PlayerSaveData();
        return Format("{0}, cloud {1} with {2} gems, {3}", GameFigures(), cloudGame->Profile()->Nickname(),
                      cloudGame->Inventory()->CountResource(Config()->Content()->UniversalGem()),
                      isInStep ? "in step" : "not in step");
    }
};

TEST_P(CloudRoadTest, AStartsSyncAndAnUploadKeepTheGameOnBothSidesOrNeither) {
    StartAndSync();
    Save()->Profile()->SetNickname("Hazel");
    ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync()));
    Step(10);
    ASSERT_EQ(CloudCopy(0), "Hazel v0");
    // Then renamed away from the network: the device's game is ahead of the cloud's copy, which the start puts up.
    SetOnline(false);
    Save()->Profile()->SetNickname("Hazel Quill");
    ASSERT_TRUE(Await(PlayerDataController::GetInstance()->SaveToDiskAsync()));
    SetOnline(true);

    const FolderRoad road{.name = "a start's sync and an upload",
                          .start = [this] { StartAndSync(); },
                          .walk =
                              [this] {
                                  Save()->Inventory()->SetResource(Config()->Content()->UniversalGem(), 30);
                                  Await(PlayerDataController::GetInstance()->SaveToDiskAsync());
                                  Step(10);
                              },
                          .figures = [this] { return Figures(); },
                          .alsoLasting = true};
    const auto [error, sweeps] = GetParam();
    ExpectEachFailingOpeningToKeepAllOrNothing(*this, road, error, sweeps);
}

std::string NameOfRow(const testing::TestParamInfo<std::tuple<int, Sweeps>>& row) {
    const auto [error, sweeps] = row.param;
    return std::string(strerrorname_np(error)) + (sweeps == Sweeps::LastingOnly ? "FromThenOn" : "Once");
}

// Each error's two sweeps are tests apart, so that the program's shards share them out.
INSTANTIATE_TEST_SUITE_P(EachError, CloudRoadTest,
                         testing::Combine(testing::ValuesIn(PassingOpeningErrors),
                                          testing::Values(Sweeps::OnceOnly, Sweeps::LastingOnly)),
                         NameOfRow);

} // namespace
} // namespace Quill::Testing
