/*
 * Measures label texts as laid out in the game's real fonts, with French selected for its longer
 * words. One test opens the full roster and goes through the labels on the cards of both tabs,
 * looking for cut words and shrunken markers. The other loads a single party card and compares
 * where the marker's glyphs run with the shape of the pill behind them. Screen size, locale and
 * waiting times come before the measuring, because glyph positions depend on them.
 */
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Placement.h"
#include "Support/Wording.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::Testing {

namespace {

/// The roster's cards measured in the game's own fonts, for a player whose patrons and workers are all new.
class RosterLabelsTest : public WithGame<DrawingTest> {
protected:
    void OpenRosterIn(const std::string& locale) {
        // The size is set before the game boots, so that the layout is made for this portrait
        // screen from the start.
        Screen::SetSize(540, 960);
        BootGame();
        PassFirstSession();
        for (const std::string key : {"maple", "ysolde"}) {
            Save()->Inventory()->AcquirePatron(Config()->Progression(),
                                               Config()->Content()->Patrons()->GetDefinition(key),
                                               &IAcquisitionChannel::Default);
        }
        for (const std::string key : {"ember", "bram"}) {
            AcquireSampleWorker(key);
        }
        // The locale is chosen before the roster is loaded, so its cards are built with French
        // texts.
        Global<Localization>().SelectLocale(locale);
        const Handle<GameSceneInstance> roster =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::PatronWorkerUI, GameSceneLoadMode::Additive, {})
                ->Owner();
        ASSERT_TRUE(StepUntil([&] { return roster->IsInitialized(); }));
        // Initialization alone doesn't settle the screen, so another second passes before labels
        // are measured.
        StepSeconds(1.0f);
    }

    /// The cards' labels that show, with the words that they cut.
    static void ExpectNoCardCutsAWord(const std::string& tab) {
        // Counts the markers met. Without it, a changed path or an empty roster would let the loop
        // pass with nothing measured.
        int cards = 0;
        for (const Handle<Text>& text : Global<SceneManager>().FindComponents<Text>()) {
            const std::string path = text->GetObject()->Path();
            // Cards are created from templates and carry "(Clone)" in their path; labels elsewhere
            // on the screen are left out.
            if (path.find("(Clone)") == std::string::npos) {
                continue;
            }
            cards += path.ends_with("/New/Label") ? 1 : 0;
            EXPECT_EQ(CutWords(*text), 0) << tab << ": " << path << " \"" << text->GetText() << "\"";
            if (path.ends_with("/New/Label")) {
                // The size of a laid-out glyph equals the font size only if the text wasn't scaled
                // down to fit.
                EXPECT_EQ(text->Glyphs().front().size, text->FontSize())
                    << tab << ": " << path << " reads at the size of the card's other markers";
            }
        }
        // The fixture acquires two patrons and two workers, so each tab must offer at least two
        // markers.
        EXPECT_GE(cards, 2) << tab << ": the new cards' markers were measured";
    }
};

TEST_F(RosterLabelsTest, InFrenchTheNewPatronsAndWorkersCardsHoldTheirMarkerOnOneLineAtItsOwnSize) {
    OpenRosterIn("fr");
    ExpectNoCardCutsAWord("patrons");
    Find<UIButton>("Roster/Frame/Panel/Tabs/Workers")->Click();
    StepSeconds(1.0f);
    ExpectNoCardCutsAWord("workers");
    Frame::Draw().Save("roster-in-french");
}

/// Where a label's glyphs run, in the world, from the first one's start to the last one's end; the label stands
/// unscaled in the world.
std::pair<float, float> InkAcross(const Text& text) {
    // Reads the first and last glyph, so the text must have been laid out and must not be empty.
    const std::vector<PlacedGlyph>& glyphs = text.Glyphs();
    // Glyph positions are local to the label, so they are moved by the distance between its world
    // and local left edges. With a local edge of -50 and a world edge of 200, the shift is 250 and
    // a pen at -40 lands at 210.
    const float shift = WorldRectOf(text.GetObject()).Min().x - text.LocalRect().Min().x;
    return {shift + glyphs.front().pen.x, shift + glyphs.back().pen.x + glyphs.back().advance};
}

TEST_F(RosterLabelsTest, InFrenchANewGuestsMarkerAtAPartyStandsClearOfItsPillsRoundEndsAtItsOwnSize) {
    BootGame();
    Global<Localization>().SelectLocale("fr");
    LoadGameScene(GameScene::Market,
                  R"({"/Card": {"template": "@templates/party/cards/Card", "/New": {"active": true}}})");
    // Once the card has flown in to its full size.
    StepSeconds(0.5f);
    const Handle<Text> label = Find<Text>("Card/New/Label");
    // The wording is confirmed first, since the measurements mean nothing if the text isn't the
    // French one.
    ASSERT_EQ(label->GetText(), "Nouveau !");
    const Rect pill = WorldRectOf(Find("Card/New"));
    const auto [from, to] = InkAcross(*label);
    // A round end is as wide as half the pill's height: a pill 40 high has 20 at either side where
    // the text must not reach.
    const float end = pill.size.y / 2.0f;
    EXPECT_GE(from, pill.Min().x + end) << "the first letter is on the pill's straight part";
    EXPECT_LE(to, pill.Max().x - end) << "and so is the mark after the word";
    EXPECT_EQ(label->Glyphs().front().size, label->FontSize()) << "at the size of the English \"New!\"";
}

} // namespace

} // namespace Quill::Testing
