/*
 * Opens the upgrade window of one shop tool in a chosen language and judges its text as laid out
 * and drawn. A shared helper boots the game, prepares the save, loads the shop scene and clicks
 * the tool's container, and the tests start from the opened window. One looks for words split
 * across lines in French; the other levels the tool up and measures how well the new number
 * contrasts with its background. Both save a picture of the final frame.
 */
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Core/Shop/Upgrades/ShopDetailWindow.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemCell.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemContainer.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeUISceneController.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/TextInk.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Wording.h"

namespace Quill::Testing {

namespace {

/// The sample chapter's upgrade shop measured in the game's own fonts, with the cauldron at its first level.
class ShopUpgradeLabelsTest : public WithGame<DrawingTest> {
protected:
    void OpenCauldronIn(const std::string& locale) {
        Screen::SetSize(540, 960);
        BootGame();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        Ref<IToolSaveData> cauldron;
        ChapterSave()->InitializeTool(Chapter()->Config()->Tools()->GetTool("cauldron"), cauldron);
        // The starting level fixes what the level-up test expects: one upgrade from 1 must show
        // "2".
        cauldron->SetLevel(1);
        // Selected before the shop scene is loaded, so its labels are set up in this language from
        // the start.
        Global<Localization>().SelectLocale(locale);
        const Ref<ISeasonDefinition> season = Config()->Content()->Seasons()->GetSeason(SampleSeasonKey);
        ShopUpgradeUISceneController::LoadShopUpgradeUIScene(New<ShopUpgradeUISceneOptions>(season, Chapter()));
        Handle<ShopUpgradeItemContainer> container;
        // The search is repeated as frames pass, because the containers appear only once the scene
        // has loaded. A container may hold no cell or one of another type, hence the cast is
        // tested before the key is read.
        ASSERT_TRUE(StepUntil([&container] {
            for (const Handle<ShopUpgradeItemContainer>& each :
                 Global<SceneManager>().FindComponents<ShopUpgradeItemContainer>()) {
                const Handle<ShopUpgradeItemCell> cell = each->Cell().As<ShopUpgradeItemCell>();
                if (cell && cell->Key() == "cauldron") {
                    container = each;
                }
            }
            return static_cast<bool>(container);
        }));
        Step(2);
        container->OnClick(nullptr);
        // Becoming active is only the beginning of the window's appearance; the extra second lets
        // it settle before a test measures anything.
        ASSERT_TRUE(StepUntil([this] { return Find("Shop/DetailWindow")->IsActiveSelf(); }));
        StepSeconds(1.0f);
    }
};

TEST_F(ShopUpgradeLabelsTest, InFrenchNoLabelOfAToolsWindowCutsAWordInTwo) {
    OpenCauldronIn("fr");
    // Makes sure the fame panel is showing, so that the scan below cannot pass with that part of
    // the window hidden.
    ASSERT_TRUE(Find("Shop/DetailWindow/Panel/Fame")->IsActiveInHierarchy()) << "the upgrade brings fame";
    // Covers the text components found in the loaded scenes, not just the window's. EXPECT lets
    // the loop go on after a failure, so one run reports each offending label with its path and
    // wording.
    for (const Handle<Text>& text : Global<SceneManager>().FindComponents<Text>()) {
        EXPECT_EQ(CutWords(*text), 0) << text->GetObject()->Path() << " \"" << text->GetText() << "\"";
    }
    Frame::Draw().Save("tool-window-in-french");
}

TEST_F(ShopUpgradeLabelsTest, TheUpgradedWindowsLevelNumberStandsOutFromItsRosette) {
    OpenCauldronIn("en");
    // The coins must be in the inventory before LevelUp is called, since the upgrade is paid for
    // in this season's currency.
    Save()->Inventory()->SetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), 500);
    Find<ShopDetailWindow>("Shop/DetailWindow")->LevelUp();
    // The window has grown in and shows the new level's icon and values.
    StepSeconds(1.0f);
    const Handle<Text> number = Find<Text>("Shop/DetailWindow/LevelUp/Panel/Badge/Number");
    ASSERT_EQ(number->GetText(), "2");
    // Light letters on the rosette's pink stand out; over a mark of their own colour they vanish.
    const TextInk ink = InkOf(*number, [this] { Step(); });
    // Guards the ratio below: with only 5 letter pixels and none faint, 0 < 5 would pass though
    // hardly anything was drawn.
    ASSERT_GT(ink.letters, 40) << "the number was drawn on its rosette";
    // Fewer than a tenth of the letter pixels may be faint, written without division to avoid
    // rounding. With 200 letter pixels, 19 faint ones pass (190 < 200) and 20 fail.
    EXPECT_LT(ink.faint * 10, ink.letters)
        << ink.faint << " of the " << ink.letters
        << " pixels of the new level's number hardly differ from the rosette beneath";
    // Still reached when the contrast check fails, because EXPECT does not end the test, so the
    // picture is there to look at.
    Frame::Draw().Save("tool-level-up-rosette");
}

} // namespace

} // namespace Quill::Testing
