#include "Engine/Core/Json.h"
#include "Engine/IO/Files.h"
#include "Engine/Text/Localization.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/RankSaveData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a player three fame short of the first venue's third rank, whose reward is
/// Maple and gems, with Maple in the roster already. The first level brings the three fame.
class ProgramRankTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        Ref<IWorkerSaveData> ember;
        Save()->Inventory()->TryAcquireWorker(Config()->Progression(),
                                              Config()->Content()->Workers()->GetWorker("ember"),
                                              &IAcquisitionChannel::Default, ember);
        ChapterSave()->Loadout()->EquipWorker("ember", 0);
        PatronDataUtility::TryAcquirePatronIfNotAcquired(Config()->Progression(), Save()->Inventory(),
                                                         Config()->Content()->Patrons()->GetPatron("maple"),
                                                         &IAcquisitionChannel::Party, _maple);
        for (const char* rank : {"rank_1", "rank_2"}) {
            ChapterSave()->AcquireRank(Chapter()->Config()->Ranks()->GetDefinition(rank))->SetIsClaimed(true);
        }
        ChapterSave()->SetResource(Chapter()->Config()->Fame(), 37);
        ChapterSave()->Session()->SetLastSeenFame(37);
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    }

    /// Saves what the test has set up and plays a road to the ranks (the rank's own by default) in a window of `size`
    /// and the language of `locale`; the save on disk afterwards.
    Ref<IPlayerSaveData> PlayToTheRank(const char* play = "tests/plays/program/rank-up.play",
                                       const char* size = "540x960", const char* locale = "en") {
        _gems = Save()->Inventory()->CountResource(Config()->Content()->UniversalGem());
        _tokens = _maple->CurrentTokens();
        _level = _maple->Level();
        EXPECT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
        const std::string path = UserFolder() + "/settings.json";
        Json settings = Files::Exists(path) ? Json::Parse(Files::ReadText(path)) : Json::MakeObject();
        settings.Set(Localization::LocaleSettingKey, Json(locale));
        Files::WriteText(path, settings.Dump(true));
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", size, "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath(play), "--headless"},
                             UserFolder() + "/output");
        EXPECT_EQ(process.Wait(), 0) << process.Output();
        _output = process.Output();
        return Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    }

    static Ref<IChapterSaveData> FirstVenue(const Ref<IPlayerSaveData>& save) {
        return save->Progress()->GetSeason(std::string(SampleSeasonKey))->GetChapter("c01");
    }

    int Gems(const Ref<IPlayerSaveData>& save) const {
        return save->Inventory()->CountResource(Config()->Content()->UniversalGem());
    }

    Ref<IPatronSaveData> _maple;
    int _gems = 0;
    int _tokens = 0;
    int _level = 0;
    std::string _output;
};

TEST_F(ProgramRankTest, AWonLevelReachesTheRankWhoseClaimPaysOnceAndGivesTheSecondMapleAsTokens) {
    const Ref<IPlayerSaveData> onDisk = PlayToTheRank();
    ASSERT_TRUE(onDisk);
    const Ref<IChapterSaveData> venue = FirstVenue(onDisk);
    ASSERT_TRUE(venue);
    EXPECT_EQ(venue->CountResource(Chapter()->Config()->Fame()), 40) << "the level brought three fame";
    EXPECT_EQ(venue->Session()->LastSeenFame(), 40) << "the rank screen saw the fame it filled to";
    ASSERT_TRUE(venue->HasRank("rank_3"));
    EXPECT_TRUE(venue->GetRank("rank_3")->IsClaimed());
    EXPECT_FALSE(venue->GetRank("rank_3")->IsNew());

    EXPECT_EQ(Gems(onDisk), _gems + 15) << "two quick taps on the rank paid its gems once";
    const Ref<IPatronSaveData> maple = onDisk->Inventory()->GetPatron("maple");
    ASSERT_TRUE(maple);
    EXPECT_EQ(maple->Level(), _level) << "a patron the player has is not acquired again";
    EXPECT_EQ(maple->CurrentTokens(), _tokens + 5) << "the second Maple became her keepsake's five tokens, once";

    // The popup listed the patron as her tokens, beside the gems.
    EXPECT_THAT(_output, testing::HasSubstr("Grid/RewardFrame(Clone)/Amount \"5x\"\n"));
    EXPECT_THAT(_output, testing::HasSubstr("Grid/RewardFrame(Clone)/Token\n"));
    EXPECT_THAT(_output, testing::HasSubstr("Grid/RewardFrame(Clone)/Amount \"15x\"\n"));

    // The last tree, after the rank screen's Close: the collected popup let the tap through, and the screen closed. A
    // tree ends with the boot scene, whose root is the game system.
    const std::size_t end = _output.rfind("\nGameSystem\n");
    ASSERT_NE(end, std::string::npos);
    const std::string last = _output.substr(0, end).substr(_output.rfind("\nGameSystem\n", end - 1));
    EXPECT_THAT(last, testing::HasSubstr("Hub/View/Fame/Emblem/Numeral \"III\""));
    EXPECT_THAT(last, testing::Not(testing::HasSubstr("Screen/RewardPopup"))) << "the popup went with its rewards";
    EXPECT_THAT(last, testing::Not(testing::HasSubstr("Screen/Panel/Banner"))) << "the rank screen closed";
}

TEST_F(ProgramRankTest, AMapleAtHerHighestLevelComesAsWhatHerTokensTurnInto) {
    _maple->SetLevel(Config()->Progression()->MaxPatronLevel());
    const Ref<IPlayerSaveData> onDisk = PlayToTheRank();
    ASSERT_TRUE(onDisk);
    ASSERT_TRUE(FirstVenue(onDisk)->GetRank("rank_3")->IsClaimed());
    // Five tokens at five to a gem.
    EXPECT_EQ(Gems(onDisk), _gems + 15 + 1) << "the rank's gems and the converted Maple, each once";
    EXPECT_EQ(onDisk->Inventory()->GetPatron("maple")->CurrentTokens(), _tokens) << "she has no use for tokens";
    EXPECT_THAT(_output, testing::Not(testing::HasSubstr("Grid/RewardFrame(Clone)/Icon/maple(Clone)")))
        << "the list shows what she turned into, not her";
}

// Maple has the token of her first party, and her gauge takes 4 more: the card and the popup say 4, in English on a
// phone and in French in a wide window.
class ProgramRankOfAKnownPatronTest : public ProgramRankTest, public testing::WithParamInterface<bool> {};

TEST_P(ProgramRankOfAKnownPatronTest, TheCardAndThePopupSayTheTokensThatHerGaugeTakes) {
    const bool french = GetParam();
    _maple->SetCurrentTokens(1);
    ChapterSave()->SetResource(Chapter()->Config()->Fame(), 40);
    const Ref<IPlayerSaveData> onDisk = PlayToTheRank("tests/plays/program/rank-known-patron.play",
                                                      french ? "1280x720" : "540x960", french ? "fr" : "en");
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->Inventory()->GetPatron("maple")->CurrentTokens(), 5) << "1 and 4, her gauge full";
    const std::size_t popup = _output.find("Grid/RewardFrame(Clone)/Amount");
    ASSERT_NE(popup, std::string::npos) << _output;
    EXPECT_THAT(_output.substr(0, popup), testing::HasSubstr("/Reward/Number \"<sprite index=7> 4x\"\n"))
        << "the card, before the claim, says the tokens, after their icon, and not her name";
    EXPECT_THAT(_output, testing::HasSubstr("Grid/RewardFrame(Clone)/Amount \"4x\"\n")) << "so does the popup";
    EXPECT_THAT(_output, testing::Not(testing::HasSubstr("Grid/RewardFrame(Clone)/Amount \"5x\"\n")));
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramRankOfAKnownPatronTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "FrenchInAWideWindow" : "EnglishOnAPhone");
                         });

// Fame far past the last rank, and no rank reached on record yet: opening the screen reaches all three at once.
TEST_F(ProgramRankTest, EveryRankPassedAtOnceIsClaimableAndEachClaimPaysOnce) {
    ChapterSave()->ResetRankData();
    ChapterSave()->SetResource(Chapter()->Config()->Fame(), 511);
    ChapterSave()->Session()->SetLastSeenFame(0);
    const Ref<IPlayerSaveData> onDisk = PlayToTheRank("tests/plays/program/ranks-at-once.play");
    ASSERT_TRUE(onDisk);
    const Ref<IChapterSaveData> venue = FirstVenue(onDisk);
    ASSERT_TRUE(venue);
    for (const char* rank : {"rank_1", "rank_2", "rank_3"}) {
        ASSERT_TRUE(venue->HasRank(rank)) << rank;
        EXPECT_TRUE(venue->GetRank(rank)->IsClaimed()) << rank;
    }
    EXPECT_EQ(venue->Session()->LastSeenFame(), 511);
    EXPECT_EQ(Gems(onDisk), _gems + 5 + 10 + 15) << "each rank's gems, once, though every cell was tapped twice";
    EXPECT_EQ(onDisk->Inventory()->GetPatron("maple")->CurrentTokens(), _tokens + 5);
    EXPECT_EQ(venue->CountResource(Chapter()->Config()->Fame()), 511) << "claiming spends no fame";
}

} // namespace

} // namespace Quill::Testing
