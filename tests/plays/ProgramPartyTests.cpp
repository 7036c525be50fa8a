#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/FileJobs.h"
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
#include <vector>

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a new player who hosts a shindig from the hub for an advertisement and then
/// pays a level's mana, which saves.
class ProgramPartyTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
        std::filesystem::copy(UserFolder() + "/Data", UserFolder() + "/before",
                              std::filesystem::copy_options::recursive);
    }

    /// Plays from the saved new game, and reads what the party left on disk. `cards` are the guests' cards on the
    /// results in order, each as its name and then "New!" or the tokens it got.
    std::string Play(std::vector<std::string>* cards = nullptr) {
        ChildProcess process(CommandLine("host-a-party"), UserFolder() + "/output");
        EXPECT_EQ(process.Wait(), 0) << process.Output();
        if (cards) {
            *cards = Cards(process.Output());
        }
        return OnDisk();
    }

    /// The program on the play, from the saved new game.
    std::vector<std::string> CommandLine(const std::string& play) {
        // The game in the test may still be copying the slot it read to its backup: it lets go of the folder first.
        WaitForFileJobs();
        std::filesystem::remove_all(UserFolder() + "/Data");
        std::filesystem::copy(UserFolder() + "/before", UserFolder() + "/Data",
                              std::filesystem::copy_options::recursive);
        return {ProgramPath(),
                "--content-dir",
                SourcePath("content"),
                "--user-dir",
                UserFolder(),
                "--size",
                "540x960",
                "--seed",
                "3",
                "--now",
                "2030-03-04T09:00:00Z",
                "--play",
                SourcePath("tests/plays/program/" + play + ".play"),
                "--headless"};
    }

    std::string OnDisk() {
        const Ref<IPlayerSaveData> onDisk =
            Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
        return onDisk ? Transcript(onDisk) : "no save";
    }

    static std::vector<std::string> Cards(const std::string& tree) {
        constexpr std::string_view grid = "/Results/Cards/";
        std::vector<std::string> cards;
        for (const std::string& line : SplitLines(tree)) {
            const std::size_t at = line.find(grid);
            if (at == std::string::npos) {
                continue;
            }
            const std::size_t quote = line.find(" \"", at);
            const std::string_view path = std::string_view(line).substr(at + grid.size(), quote - at - grid.size());
            if (path.find('/') == std::string_view::npos) {
                cards.emplace_back();
            } else if (quote != std::string::npos && !cards.empty() &&
                       (path.ends_with("/Plate/Name") || path.ends_with("/New/Label") ||
                        path.ends_with("/Count/Amount"))) {
                cards.back() += (cards.back().empty() ? "" : " ") + line.substr(quote + 2, line.size() - quote - 3);
            }
        }
        return cards;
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
    std::vector<std::string> cards;
    const std::string first = Play(&cards);
    EXPECT_NE(first.find("maple 1 "), std::string::npos) << first << ": the screen's guaranteed patron came";
    ASSERT_EQ(Count(cards), 5)
        << "each of the shindig's five guests has a card, tokens rolled before a patron came too";
    // Met before the draws, she is the first to come, so that the tokens the draws gave her follow her "New!".
    EXPECT_EQ(cards.front(), "Maple New!") << Join(", ", cards);
    EXPECT_NE(first.find("free 1"), std::string::npos) << first << ": the day's free party is left for a potluck";
    EXPECT_EQ(Play(), first) << "the same seed, the same draws";
}

TEST_F(ProgramPartyTest, WhatAPartysDrawsGiveIsSavedAsTheyAreMade) {
    const std::string saved = Play();
    ChildProcess process(CommandLine("host-a-party-and-stay"), UserFolder() + "/output");
    ASSERT_TRUE(process.WaitForOutput("/Results/Cards/")) << process.Output();
    ASSERT_TRUE(process.Kill()) << "the game waits at the guests' cards";
    EXPECT_EQ(OnDisk(), saved)
        << "a game killed at the guests' cards has saved all that the party gave, as a game that "
           "goes on to save for another reason has";
}

} // namespace

} // namespace Quill::Testing
