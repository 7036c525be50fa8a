/*
 * Measures labels on the game's screens and checks that each is drawn at the font size set on a
 * chosen neighbour, on no more lines than allowed and without a cut word. Each test opens a scene
 * through Open, then gives a table of label and neighbour paths to
 * ExpectEachReadsAtItsNeighboursSize, which compares the size of the placed glyphs with the
 * neighbour's FontSize. The suite is instantiated for two locales at the end, so each test runs
 * once in English and once in French.
 */
#include "Engine/Graphics/Screen.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Support/GameTest.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Wording.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

/// A label of a screen, the neighbour whose size it should read at, and the most lines that it may take.
struct Neighbours {
    const char* label;
    // May be the label's own path: the row then asks only that the text is drawn at its own set
    // size.
    const char* neighbour;
    // Bounds the label and the neighbour alike.
    int lines = 1;
};

/// The game's own screens measured in the game's own fonts, at a phone's size, in each language that it speaks.
class LabelFitTest : public WithGame<DrawingTest>, public testing::WithParamInterface<const char*> {
protected:
    void Open(GameScene scene) {
        Screen::SetSize(540, 960);
        BootGame();
        PassFirstSession();
        PassTodaysLoginCalendar();
        // Selected before the screen is loaded, so that the screen comes up in the language under
        // test.
        Global<Localization>().SelectLocale(GetParam());
        const Handle<GameSceneInstance> screen =
            GameSceneManager::Instance()->LoadGameScene(scene, GameSceneLoadMode::Additive, {})->Owner();
        // Loading goes on over several frames, so the game is stepped until the screen says that
        // it is ready.
        ASSERT_TRUE(StepUntil([&] { return screen->IsInitialized(); }));
        StepSeconds(1.5f);
    }

    // Taken from the first placed glyph, so it is the size of the layout, which can differ from
    // FontSize. A text without glyphs gives 0 and so fails against a neighbour of any real size.
    static float DrawnSize(const Text& text) {
        const std::vector<PlacedGlyph>& glyphs = text.Glyphs();
        return glyphs.empty() ? 0.0f : glyphs.front().size;
    }

    // Starts at one line and adds one wherever the pen's height differs from the glyph before:
    // heights 40, 40, 20 give 1 + 0 + 1 = 2. No glyphs give 0.
    static int Lines(const Text& text) {
        const std::vector<PlacedGlyph>& glyphs = text.Glyphs();
        int lines = glyphs.empty() ? 0 : 1;
        for (std::size_t index = 1; index < glyphs.size(); ++index) {
            lines += glyphs[index].pen.y != glyphs[index - 1].pen.y ? 1 : 0;
        }
        return lines;
    }

    /// Each label reads at its neighbour's size, and the neighbour at its own, on no more lines than the row allows
    /// and cutting no word.
    void ExpectEachReadsAtItsNeighboursSize(const std::vector<Neighbours>& table) const {
        // The checks below do not stop the test, so a failing row does not hide the rows after it.
        for (const Neighbours& row : table) {
            const Handle<Text> label = Find<Text>(row.label);
            const Handle<Text> neighbour = Find<Text>(row.neighbour);
            EXPECT_EQ(DrawnSize(*neighbour), neighbour->FontSize())
                << row.neighbour << " \"" << neighbour->GetText() << "\"";
            EXPECT_LE(Lines(*neighbour), row.lines) << row.neighbour;
            // Held to the neighbour's set size, not its drawn one: with a neighbour set at 30 but
            // drawn at 24, a label drawn at 24 fails too.
            EXPECT_EQ(DrawnSize(*label), neighbour->FontSize())
                << row.label << " \"" << label->GetText() << "\" is " << label->PreferredWidth() << " wide in a box of "
                << label->LocalRect().Width() << " by " << label->LocalRect().Height();
            EXPECT_LE(Lines(*label), row.lines) << row.label << " \"" << label->GetText() << "\"";
            EXPECT_EQ(CutWords(*label), 0) << row.label << " \"" << label->GetText() << "\"";
        }
    }
};

TEST_P(LabelFitTest, TheSettingsButtonsAndChoicesReadAtTheSizeOfTheirRows) {
    Open(GameScene::Settings);
    const char* privacy = "Screen/Panel/System/Links/Privacy/Label";
    ExpectEachReadsAtItsNeighboursSize({
        {"Screen/Panel/Choices/Creation/Label", "Screen/Panel/Choices/Controls/Label"},
        {"Screen/Panel/Choices/Language/Label", "Screen/Panel/Choices/Controls/Label"},
        {"Screen/Panel/Choices/Creation/Value", "Screen/Panel/Choices/Controls/Value"},
        {"Screen/Panel/System/Links/Terms/Label", privacy},
        {"Screen/Panel/System/Links/Help/Label", privacy},
        {"Screen/Panel/System/Links/HowToPlay/Label", privacy},
        {"Screen/Panel/System/Links/Feedback/Label", privacy},
        {"Screen/Panel/System/Links/KnownBugs/Label", privacy},
        {"Screen/Panel/System/Links/BugReport/Label", privacy},
        {"Screen/Panel/System/Links/Reset/Label", privacy},
        {"Screen/Panel/System/Account/Migrate/Label", privacy},
    });
}

TEST_P(LabelFitTest, TheHubsFameCaptionReadsAtItsOwnSize) {
    Open(GameScene::VenueHub);
    ExpectEachReadsAtItsNeighboursSize({{"Hub/View/Fame/Heading/Caption", "Hub/View/Fame/Heading/Caption"}});
}

TEST_P(LabelFitTest, TheMapsButtonsAndTheTagOfANewVenueReadAtTheirOwnSize) {
    Open(GameScene::Overworld);
    // As the map shows a venue that the player has just reached.
    Find("Map/View/Venues/c02/New")->SetActive(true);
    // The tag was switched on after the waiting in Open, so a frame is run before its label is
    // measured.
    Step();
    ExpectEachReadsAtItsNeighboursSize({
        {"Map/View/Chapters/Label", "Map/View/Next/Label"},
        {"Map/View/Venues/c02/New/Label", "Map/View/Venues/c02/New/Label"},
    });
}

TEST_P(LabelFitTest, TheMarketsCardsNamesReadAtOneSizeOnOneLineOrTwo) {
    Open(GameScene::Market);
    ExpectEachReadsAtItsNeighboursSize({
        {"Starter_Listing_1/Name", "Gem.Pouch_Listing_50/Name", 2},
        {"Gem.Casket_Listing_300/Name", "Gem.Pouch_Listing_50/Name", 2},
        {"Coin.Purse_Listing_500/Name", "Gem.Pouch_Listing_50/Name", 2},
        {"Gem.Casket_Listing_300/Tag/Label", "Gem.Casket_Listing_300/Tag/Label"},
    });
}

TEST_P(LabelFitTest, AnEmptySaveSlotsNewGameReadsAtTheSizeOfTheSlotsOtherButtons) {
    Open(GameScene::SaveSlotSelection);
    ExpectEachReadsAtItsNeighboursSize({{"Slot0/Empty/New/Label", "Slot0/Empty/New/Label"}});
}

TEST_P(LabelFitTest, AClaimableRankSaysSoAtItsOwnSize) {
    Open(GameScene::VenueProgress);
    ExpectEachReadsAtItsNeighboursSize(
        {{"VenueProgressCell(Clone)/Claim/Label", "VenueProgressCell(Clone)/Claim/Label"}});
}

// Each value is the locale that Open selects. Another language needs a name of its own below,
// where whatever is not "en" is called French, as two instances may not share a name.
INSTANTIATE_TEST_SUITE_P(Languages, LabelFitTest, testing::Values("en", "fr"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "en" ? "English" : "French";
                         });

} // namespace

} // namespace Quill::Testing
