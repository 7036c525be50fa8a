/*
 * Checks where a centred grid of pooled cards puts its cards, both for rows that stay short and
 * for a full row with cards left over. The scene is built from JSON: a data source lists the
 * section, one object serves as data, geometry and container provider, and a composite layout
 * hands the section to the grid. Load must come first, since it builds the scene and reloads the
 * layout; CardCentres then reads the horizontal positions from the grid's cells.
 */
#include "Engine/Core/Collections/Collections.h"
#include "FW2/Migration/FittedCardGridLayoutController.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/UI/Cells/UICompositeLayoutController.h"

namespace Quill::FW2 {

namespace {

/// A pooled card that shows itself.
class ShownCard final : public UICellContainer {
public:
    void OnShow() override { GetObject()->SetActive(true); }
};

/// The section that holds the cards, shown while its layout shows it.
class CardSection final : public UICellWrapperContainer<UICell> {
public:
    void OnShow() override { GetObject()->SetActive(true); }
    void OnHide() override { GetObject()->SetActive(false); }
};

// The JSON in Load names both types by their registered names, so renaming a class means renaming
// its scene key too.
QUILL_REGISTER(ShownCard, UICellContainer);
QUILL_REGISTER(CardSection, UICellWrapperContainer<UICell>);

class FittedCardGridTest : public Testing::EngineTest {
protected:
    /// A section 560 wide whose grid holds at most four cards of 100 with gaps of 20 (460 for a full row), centred.
    void Load(int cards) {
        // The reuseIdentifier has to match the one on the cells built below, as that is what ties
        // a cell to this pooled card. The template starts inactive and is switched on by OnShow.
        AddFile("templates/Card.json",
                R"({"active": false, "ShownCard": {"isReusable": true, "reuseIdentifier": "card"}})");
        AddFile("ui/Cards.json", R"({"$type": "UICellContainerManifest", "blueprints": [
                                        {"cellContainerPrefab": "@templates/Card"}]})");
        std::string cells;
        for (int index = 0; index < cards; ++index) {
            cells += std::string(index ? ", " : "") +
                     R"({"$type": "UICell", "reusesContainer": true, "reuseIdentifier": "card"})";
        }
        constexpr const char* providers = R"("dataProvider": "/List", "geometryProvider": "/List",
                                             "containerProvider": "/List")";
        LoadScene(std::string(R"({
          "/Content": {"UIScrollable": {"contentPivot": [0.5, 1], "boundsSize": [560, 400], "boundsAnchor": [0.5, 1]},
            "/Section": {"active": false, "CardSection": {"size": [560, 0],
                                                          "wrappedCell": {"$type": "UICell", "childCells": [)") +
                  cells + R"(]}}}},
          "/Source": {"UIEnumerableCellContainerDataSource": {"cells": ["/Content/Section"]}},
          "/List": {"UICellDataProvider": {"reindexMode": "Manual", "rootCellDataSources": ["/Source"]},
                    "UICellGeometryProvider": {"containerManifest": "@ui/Cards"},
                    "UICellContainerProvider": {"manifest": "@ui/Cards"}},
          "/Grid": {"FittedCardGridLayoutController": {)" +
                  providers + R"(, "cellSize": [100, 100], "cellSpacing": [20, 20], "corner": "UpperLeft",
                    "axis": "Horizontal", "constraint": "Count", "mostPerLine": 4, "horizontalAlignment": "Center"}},
          "/Layout": {"UICompositeLayoutController": {"scrollable": "/Content", "reloadMode": "Manual", )" +
                  providers + R"(, "layoutDirection": "TopToBottom", "sectionLayoutControllers": ["/Grid"]}}})");
        Find<UIScrollable>("Content")->SetContentOffset({0.0f, 0.0f});
        // The layout's reloadMode is Manual, so the test asks for the reload itself once the scene
        // is complete.
        Find<UICompositeLayoutController>("Layout")->Reload();
    }

    std::vector<float> CardCentres() {
        return Select(Find<FittedCardGridLayoutController>("Grid")->Cells(),
                      [](const Ref<UIGridCell>& cell) { return cell->cellPosition.x; });
    }
};

// A row of n cards is 100n + 20(n - 1) wide and centred on 0. Three cards take 340, so the first
// centre is -170 + 50 = -120. Six cards fill a row of 460 from -180, and the two left over start
// at -180 again instead of being centred by themselves.
TEST_F(FittedCardGridTest, AFewCardsStandInTheMiddleAndMoreFillRowsOfTheMost) {
    const struct {
        int cards;
        std::vector<float> centres;
    } cases[] = {{1, {0}}, {2, {-60, 60}}, {3, {-120, 0, 120}}, {6, {-180, -60, 60, 180, -180, -60}}};
    for (const auto& row : cases) {
        Load(row.cards);
        EXPECT_EQ(CardCentres(), row.centres) << row.cards << " cards";
        // The next case loads objects of the same names, so these must be gone before Find looks
        // for them. Users go before what they refer to: the layout before the grid, the grid
        // before the providers.
        for (const char* name : {"Layout", "Grid", "List", "Source", "Content"}) {
            DestroyImmediately(Find(name));
        }
    }
}

} // namespace

} // namespace Quill::FW2
