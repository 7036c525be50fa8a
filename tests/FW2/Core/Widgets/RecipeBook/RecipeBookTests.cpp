/*
 * Builds a small item catalog and a recipe book scene, and checks which items the book lists, how
 * its rows look and what happens when a row is recycled during a load. The catalog is handed to
 * the book through a global provider, which the fixture sets before each test and clears after it.
 * Initialize fills two data sources, one for ingredients and one for recipes; the row objects and
 * their component icons follow over later frames, so tests of rows step or wait first. A note
 * taker records when the book reports that it is ready.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/InLevel/RecipeBook/RecipeListCells.h"
#include "FW2/Core/InLevel/RecipeBook/RecipeListDataSources.h"
#include "FW2/Core/InLevel/RecipeBook/RecipeListItemView.h"
#include "FW2/Core/InLevel/RecipeBook/RecipeListScroller.h"
#include "FW2/Core/Items/Content/ItemConfig.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

using namespace FW2;
using testing::ElementsAre;

/// A book over a catalog of its own: A and N are bases, B is hidden, R is made from A and B and lists six
/// components, S is servable with none listed, and N lists components without being servable.
class RecipeBookTest : public WidgetTest {
protected:
    void SetUp() override {
        // These four share one template: B alone is hidden, and N alone lists a component. The
        // full name is left empty so that the name shown has to come from somewhere else.
        for (const char* key : {"A", "B", "N", "S"}) {
            AddFile(std::string("items/") + key + ".json",
                    Format(R"({{"$type": "ItemConfigAsset", "key": "{0}", "hideInIngredientList": {1},
                       "recipeListComponents": {2},
                       "skins": [{{"key": "default", "fullName": "", "assets": {{"View": "@Look"}}}}]}})",
                           key, std::string(key) == "B" ? "true" : "false",
                           std::string(key) == "N" ? R"([{"config": "@items/A"}])" : "[]"));
        }
        // The six components are two items repeated, so a row that dropped duplicates would show
        // two icons and not six.
        AddFile("items/R.json", R"({"$type": "ItemConfigAsset", "key": "R",
            "recipeListComponents": [{"config": "@items/A"}, {"config": "@items/A"}, {"config": "@items/B"},
                                     {"config": "@items/A"}, {"config": "@items/A"}, {"config": "@items/B"}],
            "skins": [{"key": "default", "assets": {"View": "@Look"}}]})");
        AddFile("Look.json", R"({"ItemView": {}})");
        // R is the result of a recipe as well as servable, while S is servable but no recipe makes
        // it. That difference decides which of the two lists each one lands in.
        AddFile("Catalog.json", R"({"$type": "ItemCatalogAsset", "key": "book",
            "definitions": [{"config": "@items/A"}, {"config": "@items/B"}, {"config": "@items/R", "attributes": ["Servable"]},
                            {"config": "@items/S", "attributes": ["Servable"]}, {"config": "@items/N"}],
            "recipes": [{"origin": "@items/A", "modifier": "@items/B", "result": "@items/R"}]})");
        // The ready event has two listeners: one reindexes the title cells, the other leaves a
        // "ready" note that the tests read with TakeCalls.
        LoadScene(R"json({"/Canvas": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}, "NoteTaker": {},
          "/Book": {"template": "@templates/widgets/recipes/RecipeBook",
                    "RecipeListScroller": {"onInitialize": ["Panel/Titles:UICellDataProvider.ReindexCells",
                                                            "/Canvas:NoteTaker.Note('ready')"]}}}})json");
        const Ref<IItemCatalog> catalog = Global<AssetStore>().Load<ItemCatalogAsset>("Catalog")->Data();
        // The catalog is initialized before the provider offers it to the book.
        catalog->Initialize();
        // The lambda holds its own reference, so the catalog lives as long as the provider does.
        ItemCatalogUtility::SetActiveItemCatalogProvider([catalog] { return catalog; });
        Step();
    }

    void TearDown() override {
        // The provider is global and would otherwise carry this catalog into the next test. It is
        // cleared before the base class takes the scene down.
        ItemCatalogUtility::SetActiveItemCatalogProvider(nullptr);
        WidgetTest::TearDown();
    }

    Handle<RecipeListScroller> Book() const { return Find<RecipeListScroller>("Book"); }

    // Collects the rows of one type that exist under the book at this moment. The result is a
    // snapshot: rows made or recycled later are not in it, so callers ask again after stepping.
    template <class T>
    std::vector<Handle<T>> Shown() const {
        std::vector<Handle<T>> shown;
        for (const Handle<T>& row : Find("Book")->GetComponentsInChildren<T>()) {
            shown.push_back(row);
        }
        return shown;
    }
};

// Writes each binding as its item's key, with " last" added for the one flagged as the end of the
// list, so that a single comparison checks content, order and flag.
std::vector<std::string> Keys(const std::vector<Ref<RecipeListIngredientBinding>>& bindings) {
    std::vector<std::string> keys;
    for (const Ref<RecipeListIngredientBinding>& binding : bindings) {
        keys.push_back(binding->GetItemDefinition()->Key() + (binding->IsLast ? " last" : ""));
    }
    return keys;
}

TEST_F(RecipeBookTest, ListsTheBasesAndTheServableItemsWithTheirListedComponentsOnce) {
    Book()->Initialize();
    // The second call must neither fill the lists again nor raise another ready event.
    Book()->Initialize();
    EXPECT_EQ(TakeCalls(), Calls{"ready"}) << "both lists report once, and the book fills only once";
    // A and N are plain bases, and S stays because no recipe makes it. B is left out as hidden and
    // R as a recipe's result. N closes the list and carries the flag.
    EXPECT_THAT(Keys(Find<RecipeIngredientListDataSource>("Book/Panel/Ingredients/Rows")->Data()),
                ElementsAre("A", "S", "N last"))
        << "hidden items and the results of recipes are no bases";
    const auto& recipes = Find<RecipeRecipeListDataSource>("Book/Panel/Recipes/Rows")->Data();
    ASSERT_EQ(recipes.size(), 1u) << "servable with listed components only";
    EXPECT_EQ(recipes[0]->GetResultItem()->Key(), "R");
    EXPECT_EQ(recipes[0]->GetLocalizedRecipeName(), "R") << "an empty skin name falls back to the key";

    // The data is there at once, but the cells need a few frames to be built.
    Step(3);
    std::vector<std::string> titles;
    for (const Handle<RecipeListLabelCellContainer>& title : Shown<RecipeListLabelCellContainer>()) {
        titles.push_back(title->GetObject()->FindChild("Label")->RequireComponent<Text>()->GetText());
    }
    EXPECT_THAT(titles, ElementsAre("Ingredients", "Recipes"));
    const auto rows = Shown<RecipeListIngredientCellContainer>();
    ASSERT_EQ(rows.size(), 3u);
    for (const Handle<RecipeListIngredientCellContainer>& row : rows) {
        // The shade follows the row's index in its own list, so rows 0 and 2 are shaded and row 1
        // is not.
        const int index = row->Cell().Cast<RecipeListIngredientCell>()->ListIndex;
        EXPECT_EQ(row->GetObject()->FindChild("Shade")->IsActiveSelf(), index % 2 == 0) << "rows alternate from 0";
    }

    // A third report raises the ready event again.
    Book()->Proceed();
    EXPECT_EQ(TakeCalls(), Calls{"ready"});
}

TEST_F(RecipeBookTest, ARecipeRowShowsItsComponentsAfterAnEqualsSignSmallerWhenThereAreMoreThanFive) {
    Book()->Initialize();
    // The row appears before its components have loaded, so the wait asks for six icons too.
    ASSERT_TRUE(StepUntil([this] {
        const auto rows = Shown<RecipeListRecipeCellContainer>();
        return rows.size() == 1 && rows[0]->IngredientIcons().size() == 6;
    }));
    const Handle<RecipeListRecipeCellContainer> row = Shown<RecipeListRecipeCellContainer>()[0];
    Step();
    std::vector<std::string> signs;
    for (const Handle<RecipeListRecipeOperand>& operand : row->IngredientIcons()) {
        signs.push_back(operand->GetObject()->FindChild("Sign")->RequireComponent<Text>()->GetText());
        // With six components, one over the limit of five, the icons shrink to 0.85.
        EXPECT_FLOAT_EQ(operand->GetTransform()->LocalScale().x, 0.85f);
        EXPECT_TRUE(operand->GetObject()->FindChild("Sign")->IsActiveSelf());
    }
    // The first sign ties the components to the result and the others join them: one "=" and five
    // "+" for six components.
    EXPECT_THAT(signs, ElementsAre("=", "+", "+", "+", "+", "+"));
    EXPECT_TRUE(row->GetObject()->FindChild("Picture")->RequireComponent<RecipeListItemView>()->ItemView())
        << "the result shows its own look";
}

TEST_F(RecipeBookTest, ARowRecycledWhileItsComponentsLoadKeepsNoneOfTheOldOnes) {
    Book()->Initialize();
    ASSERT_TRUE(StepUntil([this] { return Shown<RecipeListRecipeCellContainer>().size() == 1; }));
    const Handle<RecipeListRecipeCellContainer> row = Shown<RecipeListRecipeCellContainer>()[0];
    // The first load gets time to finish, so that the one started next is the one interrupted.
    Step(30);
    // OnShow starts loading the components again, and the row is taken back before a frame has
    // passed. The 30 frames after it give a late arrival time to show up if it were still let in.
    row->OnShow();
    row->PrepareForReuse();
    Step(30);
    EXPECT_TRUE(row->IngredientIcons().empty());
    EXPECT_TRUE(row->GetObject()->FindChild("Operands")->Children().empty());
}

TEST_F(RecipeBookTest, WithoutAnActiveCatalogTheBookStaysEmptyForGood) {
    // This takes away the catalog that SetUp provided, before the book first asks for it.
    ItemCatalogUtility::SetActiveItemCatalogProvider(nullptr);
    Book()->Initialize();
    EXPECT_TRUE(Find<RecipeIngredientListDataSource>("Book/Panel/Ingredients/Rows")->Data().empty());
    // No ready event comes, yet the book counts as initialized, so a later Initialize has nothing
    // left to do.
    EXPECT_EQ(TakeCalls(), Calls{});
    EXPECT_TRUE(Book()->IsInitialized());
}

} // namespace

} // namespace Quill::Testing
