#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Support/GameTest.h"
#include "Host/Support/DrawingTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

/// How often a label's lines cut a word in two: two glyphs on either side of a line's end, neither of them a space
/// or a hyphen.
int CutWords(const Text& text) {
    const auto canEndALine = [](char32_t character) {
        return character == U' ' || character == U'\n' || character == U'-' || character == U'/';
    };
    const std::vector<PlacedGlyph>& glyphs = text.Glyphs();
    int cuts = 0;
    for (std::size_t index = 1; index < glyphs.size(); ++index) {
        const PlacedGlyph& before = glyphs[index - 1];
        const PlacedGlyph& after = glyphs[index];
        if (before.pen.y != after.pen.y && !canEndALine(before.style.character) &&
            !canEndALine(after.style.character)) {
            ++cuts;
        }
    }
    return cuts;
}

/// The hub's labels measured in the game's own fonts, which a longer language's words must fit.
class VenueHubLabelsTest : public WithGame<DrawingTest> {
protected:
    void OpenHubIn(const std::string& locale) {
        Screen::SetSize(540, 960);
        BootGame();
        PassFirstSession();
        PassTodaysLoginCalendar();
        Global<Localization>().SelectLocale(locale);
        const Handle<GameSceneInstance> hub =
            GameSceneManager::Instance()->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive, {})->Owner();
        ASSERT_TRUE(StepUntil([&] { return hub->IsInitialized(); }));
        StepSeconds(1.0f);
    }
};

TEST_F(VenueHubLabelsTest, InFrenchNoLabelCutsAWordInTwo) {
    OpenHubIn("fr");
    ASSERT_EQ(Find<Text>("Hub/View/Fame/Caption")->GetText(), "Renommée");
    for (const Handle<Text>& text : Global<SceneManager>().FindComponents<Text>()) {
        EXPECT_EQ(CutWords(*text), 0) << text->GetObject()->Path() << " \"" << text->GetText() << "\"";
    }
    Frame::Draw().Save("hub-in-french");
}

} // namespace

} // namespace Quill::Testing
