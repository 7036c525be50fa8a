/*
 * Measures the hub's labels in French on a 540 by 960 screen, with text laid out in the game's
 * fonts. Both tests open the hub through one helper, which sets the screen size and the language
 * before the scene loads. One test then looks for words broken across lines in the labels found,
 * and the other compares world rectangles for overlap.
 */
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Support/GameTest.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Placement.h"
#include "Support/Wording.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

/// The hub's labels measured in the game's own fonts, which a longer language's words must fit.
class VenueHubLabelsTest : public WithGame<DrawingTest> {
protected:
    void OpenHubIn(const std::string& locale) {
        Screen::SetSize(540, 960);
        BootGame();
        PassFirstSession();
        PassTodaysLoginCalendar();
        // The language is chosen before the hub loads, so its labels are laid out with the French
        // words from the start.
        Global<Localization>().SelectLocale(locale);
        const Handle<GameSceneInstance> hub =
            GameSceneManager::Instance()->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive, {})->Owner();
        ASSERT_TRUE(StepUntil([&] { return hub->IsInitialized(); }));
        StepSeconds(1.0f);
    }
};

TEST_F(VenueHubLabelsTest, InFrenchNoLabelCutsAWordInTwo) {
    OpenHubIn("fr");
    // Proves that French is in effect. Without it, shorter words of another language could fit and
    // the test would pass for nothing.
    ASSERT_EQ(Find<Text>("Hub/View/Fame/Heading/Caption")->GetText(), "Renommée");
    for (const Handle<Text>& text : Global<SceneManager>().FindComponents<Text>()) {
        EXPECT_EQ(CutWords(*text), 0) << text->GetObject()->Path() << " \"" << text->GetText() << "\"";
    }
    // Saves the drawn frame, so that the layout can also be looked at by eye.
    Frame::Draw().Save("hub-in-french");
}

TEST_F(VenueHubLabelsTest, InFrenchTheFamesCaptionAndBarStandClearOfTheRanksEmblem) {
    OpenHubIn("fr");
    const Rect emblem = WorldRectOf(Find("Hub/View/Fame/Emblem"));
    for (const std::string path : {"Hub/View/Fame/Heading/Caption", "Hub/View/Fame/Bar"}) {
        EXPECT_FALSE(emblem.Overlaps(WorldRectOf(Find(path)))) << path;
    }
}

} // namespace

} // namespace Quill::Testing
