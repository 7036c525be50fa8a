/*
 * Holds the data behind the market's listing and section cells and picks the template that each
 * cell reuses. A cell reads its data once, in its constructor, to build its reuse identifier: a
 * listing from the key of its content, a section from its own key. The data classes reach through
 * definition to config and tolerate either being null.
 */
#include "FW2/Core/Shop/Market/MarketCells.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/Economy/Shop/StoreListingSection.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"

namespace Quill::FW2 {

MarketListingCellData::MarketListingCellData(Ref<IStoreListingDefinition> storeListing,
                                             Handle<StoreListingPurchaseController> controller)
    : _storeListing(std::move(storeListing)), _purchaseController(std::move(controller)) {}

// Config is called twice here, and a missing listing or config gives an empty key instead of a
// null access.
std::string MarketListingCellData::ListingKey() const {
    return _storeListing && _storeListing->Config() ? _storeListing->Config()->Key() : std::string();
}

int MarketListingCellData::Quantity() const {
    return _storeListing ? _storeListing->Quantity() : 0;
}

std::string MarketListingCellData::GetContainerLabel() const {
    return Format("{0}_Listing_{1}", ToTitleCase(ListingKey()), Quantity());
}

MarketListingCell::MarketListingCell(Ref<MarketListingCellData> data) : _data(std::move(data)) {
    // Set before the early return below, so a listing without keyed content still reuses its
    // container; only its identifier is left as the base class made it.
    _reusesContainer = true;
    const Ref<IStoreListingConfig> config = _data->StoreListing() ? _data->StoreListing()->Config() : nullptr;
    const Ref<IHasKey> content = config ? config->UntypedContent().As<IHasKey>() : nullptr;
    if (!content) {
        Log::Info("Couldn't find suitable key for market listing cell.");
        return;
    }
    // Content with the key "pouch" gives "market_pouch_cell".
    _reuseIdentifier = "market_" + content->Key() + "_cell";
}

Ref<StoreListingCatalog> MarketSectionCellData::StoreListings() const {
    return _section && _section->Config() ? _section->Config()->StoreListings() : nullptr;
}

Ref<StoreListingSectionCatalog> MarketSectionCellData::Subsections() const {
    return _section && _section->Config() ? _section->Config()->SubSections() : nullptr;
}

bool MarketSectionCellData::HasListings() const {
    const Ref<StoreListingCatalog> listings = StoreListings();
    return listings && !listings->StoreListings().empty();
}

bool MarketSectionCellData::HasSubsections() const {
    const Ref<StoreListingSectionCatalog> sections = Subsections();
    return sections && !sections->Sections().empty();
}

MarketSectionCell::MarketSectionCell(Ref<MarketSectionCellData> data) : _data(std::move(data)) {
    // The parameter has been moved from by now, so the body must read the _data member.
    const Ref<StoreListingSectionDefinition>& section = _data->StoreListingSection();
    _reuseIdentifier = IdentifierForSectionKey(section && section->Config() ? section->Config()->Key() : "");
}

// "section_gems" becomes "gems" and gets the grid, while "section_seeds" becomes "seeds" and gets
// the composite. The comparison is case-sensitive, so "section_Gems" is a composite too.
std::string MarketSectionCell::IdentifierForSectionKey(const std::string& sectionKey) {
    const std::string rest = Replace(sectionKey, "section_", "");
    return rest == "coins" || rest == "gems" ? GridIdentifier : CompositeIdentifier;
}

} // namespace Quill::FW2
