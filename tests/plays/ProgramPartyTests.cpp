#include "Engine/Text/Strings.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <filesystem>
#include <string>

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a new player who hosts the day's free shindig from the hub and then pays a
/// level's mana, which saves.
class ProgramPartyTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
        std::filesystem::copy(UserFolder() + "/Data", UserFolder() + "/before",
                              std::filesystem::copy_options::recursive);
    }

    /// Plays from the saved new game, and reads what the party left on disk. `cards` is the number of guests' cards on
    /// the results.
    std::string Play(int* cards = nullptr) {
        std::filesystem::remove_all(UserFolder() + "/Data");
        std::filesystem::copy(UserFolder() + "/before", UserFolder() + "/Data",
                              std::filesystem::copy_options::recursive);
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", "540x960", "--seed", "3", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath("tests/plays/program/host-a-party.play"), "--headless"},
                             UserFolder() + "/output");
        EXPECT_EQ(process.Wait(), 0) << process.Output();
        if (cards) {
            *cards = CountCards(process.Output());
        }
        const Ref<IPlayerSaveData> onDisk =
            Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
        return onDisk ? Transcript(onDisk) : "no save";
    }

    static int CountCards(const std::string& tree) {
        constexpr std::string_view cards = "/Results/Cards/";
        int count = 0;
        for (const std::string& line : SplitLines(tree)) {
            const std::size_t at = line.find(cards);
            count += at != std::string::npos && line.find('/', at + cards.size()) == std::string::npos ? 1 : 0;
        }
        return count;
    }

    /// Each patron met, with its level and tokens, then the luck and the free parties left.
    static std::string Transcript(const Ref<IPlayerSaveData>& save) {
        std::string transcript;
        for (const Ref<PatronSaveData>& patron : save->Inventory()->Patrons()) {
            transcript += patron->Key() + " " + std::to_string(patron->Level()) + " " +
                          std::to_string(patron->CurrentTokens()) + "; ";
        }
        transcript +=
            "luck " + std::to_string(save->Inventory()->CountResource(Config()->Content()->UniversalLuckFactor()));
        Ref<DailyPartyTriggerData> daily;
        if (save->Triggers()->TryGetTrigger("daily_party", daily)) {
            transcript += "; free " + std::to_string(daily->FreePotluckUsesSinceLastRefresh());
        }
        return transcript;
    }
};

TEST_F(ProgramPartyTest, TheDrawsOfASeededPartyLandInTheSaveAndRepeat) {
    int cards = 0;
    const std::string first = Play(&cards);
    EXPECT_NE(first.find("maple 1 "), std::string::npos) << first << ": the screen's guaranteed patron came";
    EXPECT_EQ(cards, 5) << "each of the shindig's five guests has a card, tokens rolled before a patron came too";
    EXPECT_NE(first.find("free 0"), std::string::npos) << first << ": the day's free party was used";
    EXPECT_EQ(Play(), first) << "the same seed, the same draws";
}

} // namespace

} // namespace Quill::Testing
