#include "Engine/Core/Strings/Strings.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Hub/ChapterCompletionText.h"
#include "FW2/Core/Hub/Overworld/OverworldVenueLocker.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A venue of the sample season, its events noted by "/Probe".
std::string VenueJson(const std::string& chapterKey, const std::string& extra = "") {
    std::string json = R"json("/$C": {
        "OverworldVenueLocker": {
            "season": {"config": "@config/seasons/s01"}, "chapter": {"config": "@config/chapters/$C/chapter"},
            "onUnlocked": "/Probe:Note('$C unlocked')", "onJustUnlocked": "/Probe:Note('$C just unlocked')",
            "onLocked": "/Probe:Note('$C locked')", "onSealed": "/Probe:Note('$C sealed')",
            "tooltipText": "Tooltip", "progressBar": "Progress", "comingSoonString": "overworld.coming_soon"$EXTRA},
        "/Tooltip": {"Text": {}, "LocalizedText": {"string": "overworld.venue_locked"}},
        "/Progress": {"ProgressGroup": {"barText": "Label"}, "/Label": {"Text": {}}}})json";
    json = Replace(json, "$C", chapterKey);
    return Replace(json, "$EXTRA", extra);
}

/// The three venues of the sample season: c01 and c02 open by their records, c03 carries a content seal.
class OverworldVenueLockerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
    }

    void OpenMap(const std::string& firstVenueExtra = "") {
        LoadGameScene(GameScene::Overworld, "{\"/Probe\": {\"ResponderProbe\": {}}, " +
                                                VenueJson("c01", firstVenueExtra) + ", " + VenueJson("c02") + ", " +
                                                VenueJson("c03") + "}");
        _probe = Find<ResponderProbe>("Probe");
    }

    static Ref<ISeasonSaveData> SeasonSave() {
        ChapterSave("c01");
        Ref<ISeasonSaveData> season;
        Save()->Progress()->TryGetSeason(SampleSeasonKey, season);
        return season;
    }

    /// Runs the venue's check to its end, the celebration's wait included.
    void Check(const std::string& venue) {
        Task<> check = Find<OverworldVenueLocker>(venue)->CheckLockState();
        StepSeconds(1.2f);
        EXPECT_TRUE(check.IsCompleted());
    }

    std::string Text(const std::string& path) { return Find<Engine::Text>(path)->GetText(); }
    bool IsShown(const std::string& path) { return Find<SceneObject>(path)->IsActiveSelf(); }

    Handle<ResponderProbe> _probe;
};

TEST_F(OverworldVenueLockerTest, TheNewestVenueCelebratesOnceAndBecomesTheSeasonsLastUnlockedChapter) {
    OpenMap();
    SeasonSave()->SetLastUnlockedChapter("");
    Save()->Progress()->SetLastUnlockedSeason("");
    Check("c01");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("c01 just unlocked"));
    EXPECT_EQ(SeasonSave()->LastUnlockedChapter(), "c01");
    // Only the chapter is recorded unless the venue is told to record its season too.
    EXPECT_EQ(Save()->Progress()->LastUnlockedSeason(), "");

    Check("c01");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("c01 unlocked"));

    // Once the next chapter has a record, it is the newest, and the first is merely open.
    ChapterSave("c02");
    Check("c01");
    Check("c02");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("c01 unlocked", "c02 just unlocked"));
    EXPECT_EQ(SeasonSave()->LastUnlockedChapter(), "c02");
}

TEST_F(OverworldVenueLockerTest, TheCelebrationWaitsBeforeItIsRaised) {
    OpenMap();
    SeasonSave()->SetLastUnlockedChapter("");
    Task<> check = Find<OverworldVenueLocker>("c01")->CheckLockState();
    // The key is written at once; the event comes after the wait.
    EXPECT_EQ(SeasonSave()->LastUnlockedChapter(), "c01");
    StepSeconds(0.9f);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    StepSeconds(0.3f);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("c01 just unlocked"));
}

TEST_F(OverworldVenueLockerTest, ALockedVenueNamesThePreviousChapterAndItsLevelCountInItsTooltip) {
    OpenMap();
    // A new game has no record of the season: every venue is locked, and the first chapter, having no previous
    // one, leaves its arguments unset.
    Check("c01");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("c01 locked"));
    EXPECT_FALSE(Find<LocalizedText>("c01/Tooltip")->StringReference().Variables().Contains("SHOP_NAME"));

    SeasonSave()->SetLastUnlockedChapter("c01");
    Check("c02");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("c02 locked"));
    const LocalizedString& tooltip = Find<LocalizedText>("c02/Tooltip")->StringReference();
    EXPECT_EQ(tooltip.Variables().At("SHOP_NAME").ToString(), "The Tipsy Cauldron");
    EXPECT_EQ(tooltip.Variables().At("LEVEL_NUMBER").ToString(), "4");
    EXPECT_EQ(Text("c02/Tooltip"), "Finish the 4 levels of The Tipsy Cauldron");
    EXPECT_FALSE(IsShown("c02/Progress"));
    // The French names of the venues begin with their article, which "de" may not stand before.
    Global<Localization>().SelectLocale("fr");
    Step();
    EXPECT_EQ(Text("c02/Tooltip"), "Terminez les 4 niveaux de la boutique Le Chaudron Pompette");
}

TEST_F(OverworldVenueLockerTest, ASealOnTheChapterCountsOnlyOnceTheSeasonIsReached) {
    OpenMap();
    Check("c03");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("c03 locked"));

    SeasonSave();
    Check("c03");
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("c03 sealed"));
    EXPECT_EQ(Find<LocalizedText>("c03/Tooltip")->StringReference().Key(), "overworld.coming_soon");
    EXPECT_EQ(Text("c03/Tooltip"), "Coming soon");
}

// The card writes the whole per cent as the level list's tab does, so that two stars of twelve read "16%" on both
// where the card read "16.66%".
TEST_F(OverworldVenueLockerTest, TheProgressBarShowsTheChaptersCompletionInWholePerCentAsTheLevelListDoes) {
    OpenMap();
    SeasonSave()->SetLastUnlockedChapter("c01");
    for (const auto& [progress, text] : std::vector<std::pair<float, std::string>>{
             {0.5f, "50%"}, {1.0f, "100%"}, {0.0f, "0%"}, {2.0f / 12.0f, "16%"}, {11.0f / 12.0f, "91%"}}) {
        ChapterSave("c01")->SetCompletionProgress(progress);
        Check("c01");
        EXPECT_TRUE(IsShown("c01/Progress"));
        EXPECT_EQ(Text("c01/Progress/Label"), text) << progress;
        EXPECT_EQ(ChapterCompletionText(progress), text) << "the level list's tab";
    }
}

TEST_F(OverworldVenueLockerTest, IgnoringLockingShowsProgressButRaisesNoLockEvent) {
    OpenMap(R"(, "ignoreLocking": true)");
    ChapterSave("c01")->SetCompletionProgress(0.25f);
    Check("c01");
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    EXPECT_EQ(Text("c01/Progress/Label"), "25%");
}

} // namespace

} // namespace Quill::Testing
