#pragma once

#include "FW2/Core/Economy/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"

#include <string>

namespace Quill::FW2 {

class StoreListingPurchaseController;

/// A listing of the market and the controller that sells it for real money.
class MarketListingCellData final : public virtual Object {
public:
    MarketListingCellData(Ref<IStoreListingDefinition> storeListing, Handle<StoreListingPurchaseController> controller);

    const Ref<IStoreListingDefinition>& StoreListing() const { return _storeListing; }
    const Handle<StoreListingPurchaseController>& PurchaseController() const { return _purchaseController; }
    std::string ListingKey() const;
    int Quantity() const;
    /// Names the container's object, such as "Pouch_Listing_50".
    std::string GetContainerLabel() const;

private:
    Ref<IStoreListingDefinition> _storeListing;
    Handle<StoreListingPurchaseController> _purchaseController;
};

/// A listing in the market's list. Its template is chosen by what the listing sells: "market_" + that key + "_cell".
class MarketListingCell final : public UICell {
public:
    explicit MarketListingCell(Ref<MarketListingCellData> data);

    const Ref<MarketListingCellData>& Data() const { return _data; }

private:
    Ref<MarketListingCellData> _data;
};

/// A shelf of the shop inside a market page.
class MarketSectionCellData final : public virtual Object {
public:
    explicit MarketSectionCellData(Ref<StoreListingSectionDefinition> section) : _section(std::move(section)) {}

    const Ref<StoreListingSectionDefinition>& StoreListingSection() const { return _section; }
    Ref<StoreListingCatalog> StoreListings() const;
    Ref<StoreListingSectionCatalog> Subsections() const;
    bool HasListings() const;
    bool HasSubsections() const;

private:
    Ref<StoreListingSectionDefinition> _section;
};

/// A shelf in the market's list. The gem and coin shelves are grids; every other one is a composite section.
class MarketSectionCell final : public UICell {
public:
    static constexpr const char* GridIdentifier = "market_grid_section_cell";
    static constexpr const char* CompositeIdentifier = "market_composite_section_cell";

    explicit MarketSectionCell(Ref<MarketSectionCellData> data);

    /// The template for a section of that key: "section_" is dropped wherever it stands.
    static std::string IdentifierForSectionKey(const std::string& sectionKey);
    const Ref<MarketSectionCellData>& Data() const { return _data; }

private:
    Ref<MarketSectionCellData> _data;
};

} // namespace Quill::FW2
