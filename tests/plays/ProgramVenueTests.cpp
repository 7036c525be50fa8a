#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

namespace Quill::Testing {

namespace {

/// The venues' hubs in the game itself, played from the title by play files.
class ProgramVenueTest : public GameTest {
protected:
    void SetUp() override { BootGame(); }

    /// A save past the first session, for the tests that do not play it.
    void SavePastFirstSession() {
        PassFirstSession();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    /// A play of `tests/plays/program/`, or one of `tests/plays/` by its file name.
    void Play(const std::string& name) {
        const std::string path =
            name.ends_with(".play") ? "tests/plays/" + name : "tests/plays/program/" + name + ".play";
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath(path), "--headless"},
                             UserFolder() + "/output");
        EXPECT_EQ(process.Wait(), 0) << name << "\n" << process.Output();
    }

    Ref<IChapterSaveData> OnDisk(const std::string& chapterKey) {
        const Ref<IPlayerSaveData> save = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
        Ref<ISeasonSaveData> season;
        Ref<IChapterSaveData> chapter;
        return save && save->Progress()->TryGetSeason(SampleSeasonKey, season) &&
                       season->TryGetChapter(chapterKey, chapter)
                   ? chapter
                   : nullptr;
    }
};

TEST_F(ProgramVenueTest, AKeptCarpetStaysOverTheMapALevelAndARestart) {
    SavePastFirstSession();
    Play("carpet-kept");
    Play("carpet-after-a-restart");
    const Ref<IChapterSaveData> chapter = OnDisk("c01");
    ASSERT_TRUE(chapter);
    std::string carpet;
    EXPECT_TRUE(chapter->TryGetKeptHubLook("carpet", carpet) && carpet == "decor.carpet_rose")
        << "the save names the look kept";
    EXPECT_FALSE(chapter->TryGetKeptHubLook("banner", carpet)) << "and no other";
}

TEST_F(ProgramVenueTest, TheSecondVenuesHubShowsItsBuildingNameAndDecorationsAndAFirstRankAtNoFame) {
    // Fame enough in the first venue for its second rank, which the second venue's own rank must not count.
    ChapterSave()->SetResource(Chapter()->Config()->Fame(), 30);
    ASSERT_TRUE(ChapterSave("c02"));
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c02");
    SavePastFirstSession();

    Play("second-venue-hub");
    const Ref<IChapterSaveData> chapter = OnDisk("c02");
    ASSERT_TRUE(chapter);
    EXPECT_TRUE(chapter->HasRank("rank_1"));
    EXPECT_FALSE(chapter->HasRank("rank_2")) << "the first venue's fame reaches no rank of the second";
}

TEST_F(ProgramVenueTest, TheMapShowsTheCompletionOfAVenueAsSoonAsALevelOfItIsWon) {
    // A new player's first session wins the level.
    Play("first_level.play");
    Play("completion-on-the-map");
}

} // namespace

} // namespace Quill::Testing
