/*
 * Opens a level, taps through the pause menu to the recipe book, checks the names and pictures it
 * lists, and closes it again. Input goes through simulated taps, and the waits between them let
 * animations and row contents catch up. It also saves a drawing of the open book.
 */
#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Graphics/Screen.h"
#include "FW2/Core/InLevel/Hud/HudFixture.h"
#include "FW2/Core/Widgets/RecipeBook/RecipeListCells.h"
#include "FW2/Core/Widgets/RecipeBook/RecipeListItemView.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

using testing::UnorderedElementsAre;

/// The sample level's pause menu opening the recipe book, by taps.
class RecipeBookPlayTest : public HudFixture<DrawingTest> {
protected:
    void Tap(const std::string& path) {
        // The HUD's top has to stop animating before the tap, and the step after it lets the game
        // act on it.
        ASSERT_TRUE(StepUntil([this] { return !Find<FeedbackPlayer>("HUD/Top")->IsPlaying(); }));
        Hand(*this).Tap(path);
        Step();
    }

    // Ingredient names come first and recipe names after them, in hierarchy order. That need not
    // be the order on screen, so the test compares without regard to order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Handle<RecipeListIngredientCellContainer>& row :
             Find("Pause/Window/RecipeBook")->GetComponentsInChildren<RecipeListIngredientCellContainer>()) {
            names.push_back(row->GetObject()->FindChild("Name")->RequireComponent<Text>()->GetText());
        }
        for (const Handle<RecipeListRecipeCellContainer>& row :
             Find("Pause/Window/RecipeBook")->GetComponentsInChildren<RecipeListRecipeCellContainer>()) {
            names.push_back(row->GetObject()->FindChild("Name")->RequireComponent<Text>()->GetText());
        }
        return names;
    }
};

TEST_F(RecipeBookPlayTest, ThePauseMenuOpensTheBookOfTheLevelsPotionsAndTakesItBack) {
    // The portrait size is set before the level opens, so that its layout is built for it.
    Screen::SetSize(540, 960);
    Open("l01", "v1");
    Tap("PauseButton");
    Tap("Pause/Window/Recipes");
    // A row can exist before its component icons do, so the wait asks for both icons of the first
    // recipe as well as the row.
    ASSERT_TRUE(StepUntil([this] {
        const auto rows = Find("Pause/Window/RecipeBook")->GetComponentsInChildren<RecipeListRecipeCellContainer>();
        return !rows.empty() && rows[0]->IngredientIcons().size() == 2;
    }));
    Step(10);
    EXPECT_THAT(Names(), UnorderedElementsAre("Herb", "Water", "Tonic"));
    for (const Handle<RecipeListItemView>& picture :
         Find("Pause/Window/RecipeBook")->GetComponentsInChildren<RecipeListItemView>()) {
        EXPECT_TRUE(picture->ItemView()) << "each row and component shows the item's own look";
    }
    Frame::Draw().Save("recipe-book");

    Tap("Pause/Window/RecipeBook/Panel/Close");
    Step(20);
    // Closing the book leads back to the pause window, and the game stays paused.
    EXPECT_FALSE(Find("Pause/Window/RecipeBook")->IsActiveSelf());
    EXPECT_TRUE(Find("Pause/Window")->IsActiveSelf());
    EXPECT_TRUE(gameplay->Paused());
}

} // namespace

} // namespace Quill::Testing
