#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Shop/Upgrades/ShopToolWindow.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemCellDataSource.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeUI.h"

#include <gtest/gtest.h>

namespace Quill::FW2 {

namespace {

// Each row: tools, then columns, the centre's width and the layout pair (0 for the full one).
TEST(ShopUpgradeLayoutTest, TheGridTakesAColumnForEachThreeToolsBetweenThreeAndFiveAndThePairOfItsBand) {
    const std::pair<int, std::string> cases[] = {{0, "3 975 3"},   {9, "3 975 3"},   {10, "4 1300 4"},
                                                 {13, "5 1625 5"}, {15, "5 1625 5"}, {16, "5 1625 6"},
                                                 {17, "5 1625 6"}, {18, "5 1625 0"}, {40, "5 1625 0"}};
    for (const auto& [tools, expected] : cases) {
        const ShopUpgradeUI::Layout layout = ShopUpgradeUI::LayoutFor(tools);
        EXPECT_EQ(Format("{0} {1} {2}", layout.columns, layout.centerWidth, layout.pair), expected)
            << tools << " tools";
    }
}

// The first section of a split holds the tools up to the count, the second the rest; 0 gives both sections all.
TEST(ShopUpgradeLayoutTest, ASplitLeavesTheCountThatItsBaseModeGivesToTheFirstSection) {
    using Mode = ShopUpgradeItemSplitCellDataSource::Mode;
    EXPECT_EQ(ShopUpgradeItemSplitCellDataSource::SplitCount(Mode::FiveColumn, 9), 5);
    EXPECT_EQ(ShopUpgradeItemSplitCellDataSource::SplitCount(Mode::FiveColumn, 8), 0);
    EXPECT_EQ(ShopUpgradeItemSplitCellDataSource::SplitCount(Mode::SixColumn, 16), 6);
    EXPECT_EQ(ShopUpgradeItemSplitCellDataSource::SplitCount(Mode::SixColumn, 17), 12);
    EXPECT_EQ(ShopUpgradeItemSplitCellDataSource::SplitCount(Mode::FourColumn, 7), 0);
}

// Bullets, then the bar's fill and whether it takes the final colour.
TEST(ShopUpgradeLayoutTest, TheLevelBulletsAndBarFollowTheLevel) {
    const std::pair<int, std::string> cases[] = {{1, "2 1 0 0.5 base"}, {2, "2 2 1 1 base"}, {3, "3 3 3 1 final"}};
    for (const auto& [level, expected] : cases) {
        const ShopToolWindow::LevelDisplay display = ShopToolWindow::LevelDisplayFor(level);
        EXPECT_EQ(Format("{0} {1} {2} {3} {4}", display.bullet1, display.bullet2, display.bullet3, display.barFill,
                         display.isFinal ? "final" : "base"),
                  expected)
            << "level " << level;
    }
}

} // namespace

} // namespace Quill::FW2
