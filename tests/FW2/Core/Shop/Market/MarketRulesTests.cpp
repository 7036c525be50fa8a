/*
 * Market rules that can be checked without opening the market screen: which page a section opens,
 * which layout a section uses, how a discount is written, and how a listing's cell is pooled and
 * named. The first three are static functions run over tables of cases, so they need no booted
 * game. The last boots one because its listing is read from JSON that refers to the game's config.
 */
#include "FW2/Core/Config/Shop/StoreListingKinds.h"
#include "FW2/Core/Economy/Shop/StoreListingDefinition.h"
#include "FW2/Core/Shop/Market/MarketCells.h"
#include "FW2/Core/Shop/Market/MarketStoreListingPriceView.h"
#include "FW2/Core/Shop/Market/MarketUIView.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {
namespace {

class MarketRulesTest : public Testing::GameTest {};

// The match is exact and case-sensitive; an unknown or empty section falls back to page 0.
TEST_F(MarketRulesTest, OnlyTheCoinsSectionOpensTheCoinsPage) {
    const std::pair<const char*, int> cases[] = {{"coins", 1}, {"gems", 0}, {"", 0}, {"Coins", 0}, {"mana", 0}};
    for (const auto& [section, page] : cases) {
        EXPECT_EQ(MarketUIView::PageForSection(section), page) << section;
    }
}

// The text "section_" is dropped wherever it occurs and the remainder must match exactly.
// "section_gemssection_" leaves "gems" and is a grid, while "section_gems_big" leaves "gems_big"
// and is composite.
TEST_F(MarketRulesTest, GemAndCoinSectionsAreGridsWhereverSectionStands) {
    const std::pair<const char*, const char*> cases[] = {
        {"gems", MarketSectionCell::GridIdentifier},
        {"section_coins", MarketSectionCell::GridIdentifier},
        {"section_section_gems", MarketSectionCell::GridIdentifier},
        {"section_gemssection_", MarketSectionCell::GridIdentifier},
        {"bundles", MarketSectionCell::CompositeIdentifier},
        {"section_gems_big", MarketSectionCell::CompositeIdentifier},
        {"", MarketSectionCell::CompositeIdentifier},
    };
    for (const auto& [key, identifier] : cases) {
        EXPECT_EQ(MarketSectionCell::IdentifierForSectionKey(key), identifier) << key;
    }
}

// 7 against 8 is 12.5% off and goes to the even 12; 5 against 8 is 37.5% and goes to 38. 173
// against 200 is 13.5% on paper, but in single precision it falls just under the half and gives
// 13, where exact arithmetic would give 14. An original price of 0, or a current price not below
// the original, gives no text.
TEST_F(MarketRulesTest, ADiscountIsRoundedInSinglePrecisionWithHalvesToEven) {
    struct Case {
        int current;
        int original;
        const char* text;
    };
    const Case cases[] = {
        {80, 100, "-20%"}, {100, 100, ""}, {5, 0, ""},         {120, 100, ""},
        {7, 8, "-12%"},    {5, 8, "-38%"}, {173, 200, "-13%"}, {0, 40, "-100%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MarketStoreListingPriceView::DiscountText(c.current, c.original), c.text)
            << c.current << " against " << c.original;
    }
}

TEST_F(MarketRulesTest, AListingCellIsPooledByWhatItSellsAndNamedByItsKeyAndQuantity) {
    BootGame();
    const auto listing = ReadJson<Ref<ResourceStoreListingDefinition>>(Json::Parse(R"({"config": {
        "$type": "GemStoreListingConfig", "content": "@config/resources/gem", "key": "big_chest", "quantity": 80}})"));
    // The pool's identifier comes from the content's key, "gem", so gem listings share cards. The
    // label joins that content, the listing's own key and the quantity, each word capitalised.
    const MarketListingCell cell(New<MarketListingCellData>(listing, nullptr));
    EXPECT_EQ(cell.ContainerReuseIdentifier(), "market_gem_cell");
    EXPECT_TRUE(cell.ReusesContainer());
    EXPECT_EQ(cell.Data()->GetContainerLabel(), "Gem.Big_Chest_Listing_80");

    // A chest listing sells no keyed content: the list's own template, and a word on the log.
    const auto chest = ReadJson<Ref<StandardStoreListingDefinition>>(
        Json::Parse(R"({"config": {"$type": "ChestStoreListingConfig", "key": "iron", "quantity": 1}})"));
    const MarketListingCell unkeyed(New<MarketListingCellData>(chest, nullptr));
    EXPECT_EQ(unkeyed.ContainerReuseIdentifier(), "");
    EXPECT_THAT(Infos(), testing::Contains("Couldn't find suitable key for market listing cell."));
}

} // namespace
} // namespace Quill::FW2
