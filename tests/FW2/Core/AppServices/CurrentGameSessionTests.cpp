/*
 * Checks that the static access points CurrentGameConfig and CurrentPlayerSave answer with the
 * objects of the running services. The tests boot the game, compare the answers with what the
 * controllers hold, then change the state behind them: the service is destroyed, the slot switched
 * or the holder replaced. Where no holder or no booted game stands behind them, Get throws
 * InvalidOperationError.
 */
#include "Engine/Core/Errors.h"
#include "FW2/Core/AppServices/GameData/GameDataService.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/CurrentGameConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Save/CurrentPlayerSave.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

class CurrentGameSessionTest : public GameTest {};

/// Holds a configuration of its own, as a second game-data service would.
class OtherHolder final : public IGameConfigHolder {
public:
    const Ref<IGameConfig>& GameConfig() const override { return _gameConfig; }

private:
    Ref<IGameConfig> _gameConfig = New<FW2::GameConfig>();
};

TEST_F(CurrentGameSessionTest, ContentAndRecordsReachTheRunningServicesAndMeetTheirErrorsWithoutThem) {
    EXPECT_THROW(CurrentGameConfig::Get(), InvalidOperationError);
    EXPECT_THROW(CurrentPlayerSave::Get(), InvalidOperationError);
    BootGame();
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    EXPECT_TRUE(CurrentPlayerSave::GetAndInitialize(gameConfig, playerData));
    EXPECT_EQ(gameConfig, GameDataController::GetInstance()->GameConfig());
    EXPECT_TRUE(gameConfig->IsInitialized());
    EXPECT_EQ(playerData, PlayerDataController::GetInstance()->PlayerSaveData());

    // The check waits for one step after Destroy. The save belongs to another service, so it must
    // still be answered afterwards.
    Destroy(GameDataService::Instance());
    Step();
    EXPECT_THROW(CurrentGameConfig::Get(), InvalidOperationError) << "The configuration left with its service.";
    EXPECT_EQ(CurrentPlayerSave::Get(), playerData);
}

TEST_F(CurrentGameSessionTest, TheSaveIsTheActiveSlotsAfterAChangeOfSlot) {
    BootGame();
    const Ref<IPlayerSaveData> first = CurrentPlayerSave::Get();
    Await(PlayerDataController::GetInstance()->SetActiveSlotAsync(1));
    EXPECT_NE(CurrentPlayerSave::Get(), first);
    EXPECT_EQ(CurrentPlayerSave::Get(), PlayerDataController::GetInstance()->PlayerSaveData());
}

TEST_F(CurrentGameSessionTest, AHolderThatLeavesAfterAnotherTookItsPlaceLeavesTheOtherInPlace) {
    BootGame();
    const Ref<OtherHolder> other = New<OtherHolder>();
    CurrentGameConfig::SetHolder(other);
    // The game-data service is no longer the holder at this point, so its release must change
    // nothing; the release by the holder in place, below, is the one that leaves no configuration.
    CurrentGameConfig::ReleaseHolder(*GameDataService::Instance());
    EXPECT_EQ(CurrentGameConfig::Get(), other->GameConfig());
    CurrentGameConfig::ReleaseHolder(*other);
    EXPECT_THROW(CurrentGameConfig::Get(), InvalidOperationError);
}

} // namespace

} // namespace Quill::Testing
