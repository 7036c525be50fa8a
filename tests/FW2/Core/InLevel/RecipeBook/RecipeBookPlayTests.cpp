/*
 * The recipe book is opened as a player would, by tapping the pause button and then the recipes
 * button, and its contents are read back from the scene. The rows and their pictures take several
 * frames to arrive, so each test polls until the rows have their ingredient icons and then steps a
 * little further before it looks. One test checks the names and the way back, one the parts of a
 * brewed potion, and one the geometry of pictures and signs.
 */
#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Screen.h"
#include "FW2/Core/InLevel/Hud/HudFixture.h"
#include "FW2/Core/InLevel/RecipeBook/RecipeListCells.h"
#include "FW2/Core/InLevel/RecipeBook/RecipeListItemView.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"
#include "Support/Placement.h"
#include "Vellum/Core/Catalog/ItemDefinitionBase.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Quill::Testing {

namespace {

using testing::UnorderedElementsAre;

/// The sample level's pause menu opening the recipe book, by taps.
class RecipeBookPlayTest : public HudFixture<DrawingTest> {
protected:
    void Tap(const std::string& path) {
        // Waits until the feedback at the top of the HUD has finished playing before it taps. The
        // assertion ends only this helper, so a timeout marks the test as failed but the caller
        // goes on.
        ASSERT_TRUE(StepUntil([this] { return !Find<FeedbackPlayer>("HUD/Top")->IsPlaying(); }));
        Hand(*this).Tap(path);
        Step();
    }

    // Lists ingredient rows first and recipe rows after them, whatever their order on screen,
    // which is why the tests compare without order.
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
    Screen::SetSize(540, 960);
    // The first variant's lesson holds the shop while it waits.
    Open("l01", "v2");
    Tap("PauseButton");
    Tap("Pause/Window/Recipes");
    ASSERT_TRUE(StepUntil([this] {
        const auto rows = Find("Pause/Window/RecipeBook")->GetComponentsInChildren<RecipeListRecipeCellContainer>();
        // The emptiness check must come first, as it guards the access to the first row.
        return !rows.empty() && rows[0]->IngredientIcons().size() == 2;
    }));
    Step(10);
    EXPECT_THAT(Names(), UnorderedElementsAre("Herb", "Water", "Tonic", "Elixir"));
    for (const Handle<RecipeListItemView>& picture :
         Find("Pause/Window/RecipeBook")->GetComponentsInChildren<RecipeListItemView>()) {
        EXPECT_TRUE(picture->ItemView()) << "each row and component shows the item's own look";
    }
    Frame::Draw().Save("recipe-book");

    Tap("Pause/Window/RecipeBook/Panel/Close");
    Step(20);
    // Closing takes the player back one level only: the book is hidden, while the pause window
    // stays open and the game stays paused.
    EXPECT_FALSE(Find("Pause/Window/RecipeBook")->IsActiveSelf());
    EXPECT_TRUE(Find("Pause/Window")->IsActiveSelf());
    EXPECT_TRUE(gameplay->Paused());
}

TEST_F(RecipeBookPlayTest, TheBookOfALevelWithTheCauldronTellsHowItsElixirIsMade) {
    Screen::SetSize(540, 960);
    // The second level's patrons order elixirs, brewed from a tonic over the cauldron's fire.
    Open("l02", "v1");
    Tap("PauseButton");
    Tap("Pause/Window/Recipes");
    ASSERT_TRUE(StepUntil([this] {
        const auto rows = Find("Pause/Window/RecipeBook")->GetComponentsInChildren<RecipeListRecipeCellContainer>();
        // Here each row must have its two icons, since the row of interest need not be the first.
        // The check for emptiness is needed because all_of is true for an empty range, which would
        // end the wait before any row exists.
        return !rows.empty() && std::ranges::all_of(rows, [](const Handle<RecipeListRecipeCellContainer>& row) {
            return row->IngredientIcons().size() == 2;
        });
    }));
    Step(10);
    EXPECT_THAT(Names(), UnorderedElementsAre("Herb", "Water", "Tonic", "Elixir"))
        << "every potion that the level's patrons order has its recipe";
    std::vector<std::string> elixirComponents;
    for (const Handle<RecipeListRecipeCellContainer>& row :
         Find("Pause/Window/RecipeBook")->GetComponentsInChildren<RecipeListRecipeCellContainer>()) {
        if (row->GetObject()->FindChild("Name")->RequireComponent<Text>()->GetText() != "Elixir") {
            continue;
        }
        for (const Handle<RecipeListRecipeOperand>& operand : row->IngredientIcons()) {
            const Handle<RecipeListItemView> picture =
                operand->GetObject()->GetComponentInChildren<RecipeListItemView>();
            // A missing picture or definition is entered as an empty key rather than skipped, so a
            // gap shows up in the comparison at its own position.
            elixirComponents.push_back(picture && picture->ItemDefinition() ? picture->ItemDefinition()->Key() : "");
        }
    }
    // The order counts here: the tonic comes first and the ember second.
    EXPECT_THAT(elixirComponents, testing::ElementsAre("tonic", "ember"));
}

/// The rectangle that a renderer draws on, in world space.
Rect WorldBoundsOf(const Handle<Renderer>& renderer) {
    const Rect local = renderer->LocalBounds();
    const Vec3 min = renderer->GetTransform()->TransformPoint(Vec3(local.Min(), 0.0f));
    const Vec3 max = renderer->GetTransform()->TransformPoint(Vec3(local.Max(), 0.0f));
    // A mirrored transform can swap the corners, so they are sorted again for each axis: corners
    // (4, 1) and (0, 3) become (0, 1) and (4, 3). Two opposite corners describe the drawn area
    // only while its sides stay parallel to the axes.
    return Rect::FromCorners(glm::min(Vec2(min), Vec2(max)), glm::max(Vec2(min), Vec2(max)));
}

TEST_F(RecipeBookPlayTest, EachItemIsDrawnWholeInsideItsFrameAndTheSignsStandClearOfThem) {
    Screen::SetSize(540, 960);
    // The first variant's lesson holds the shop while it waits.
    Open("l01", "v2");
    Tap("PauseButton");
    Tap("Pause/Window/Recipes");
    ASSERT_TRUE(StepUntil([this] {
        const auto rows = Find("Pause/Window/RecipeBook")->GetComponentsInChildren<RecipeListRecipeCellContainer>();
        return !rows.empty() && rows[0]->IngredientIcons().size() == 2;
    }));
    Step(10);
    for (const Handle<RecipeListItemView>& picture :
         Find("Pause/Window/RecipeBook")->GetComponentsInChildren<RecipeListItemView>()) {
        ASSERT_TRUE(picture->ItemView());
        const Rect frame = WorldRectOf(picture->ViewRoot());
        // One item's look may consist of several renderers, and each of them has to fit into the
        // frame by itself.
        for (const Handle<Renderer>& look : picture->ItemView()->GetComponentsInChildren<Renderer>()) {
            const Rect drawn = WorldBoundsOf(look);
            EXPECT_TRUE(Encloses(frame, drawn))
                << picture->ItemView()->GetObject()->Name() << " is cut off by its frame";
        }
    }
    for (const Handle<RecipeListRecipeOperand>& operand :
         Find("Pause/Window/RecipeBook")->GetComponentsInChildren<RecipeListRecipeOperand>()) {
        const Rect sign = WorldRectOf(operand->GetObject()->FindChild("Sign"));
        const Rect frame = WorldRectOf(operand->GetObject()->FindChild("Picture"));
        // Measures from the sign's right edge to the picture's left edge: a sign that ends at 100
        // needs its picture to begin at 102 or later. An overlap gives a negative gap and fails
        // too.
        EXPECT_GE(frame.Min().x - sign.Max().x, 2.0f) << "a sign keeps a few pixels apart from the picture after it";
    }
}

} // namespace

} // namespace Quill::Testing
