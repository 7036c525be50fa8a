/*
 * Turns shop sections and listings into the cells that a market list shows. The provider wraps
 * each definition in cell data, wraps that in a cell, and keeps the result in _cells, which Cells
 * hands out. The section it was last given decides what a plain Initialize rebuilds. The listing
 * source below makes its cells from stored cell data instead, on each enabling.
 */
#include "FW2/Core/Shop/Market/MarketCellDataProvider.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Economy/Shop/GameShopConfig.h"
#include "FW2/Core/Economy/Shop/StoreListingSection.h"
#include "FW2/Purchasing/StoreListingPurchaseController.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketCellDataProvider, UIEnumerableCellDataSourceBase);
QUILL_REGISTER(MarketListingCellDataSource, UIEnumerableCellDataSource<MarketListingCell>);
QUILL_REGISTER(MarketSectionDataSource, UIEnumerableCellDataSource<MarketSectionCell>);

void MarketCellDataProvider::Describe(TypeBuilder<MarketCellDataProvider>& type) {
    type.Field<&MarketCellDataProvider::_purchaseController>("purchaseController")
        .Field<&MarketCellDataProvider::_cachedListingCatalog>("cachedListingCatalog")
        // Content names the section by its asset.
        .Method<[](MarketCellDataProvider& self, const Handle<StoreListingSectionConfigAsset>& section) {
            self.Initialize(section ? section->Data() : nullptr);
        }>("Initialize");
}

// With no section remembered, the page falls back to the listings of the cached catalog, with no
// section cells.
void MarketCellDataProvider::Initialize() {
    // The list initialises its sources each time it reindexes: a page given its section keeps showing that section.
    if (_section) {
        // The argument is a reference to _section itself, so the overload assigns the field to
        // itself and then rebuilds from the same section.
        Initialize(_section);
        return;
    }
    _cells.clear();
    AddListingCells(_cachedListingCatalog.Catalog());
}

// The section is stored even when it is null. A null one therefore empties the page and also makes
// the next plain Initialize use the cached catalog again.
void MarketCellDataProvider::Initialize(const Ref<StoreListingSectionConfig>& section) {
    _section = section;
    _cells.clear();
    if (!section) {
        return;
    }
    // Section cells go in before listing cells, and this order is the order of the list: two
    // subsections and three listings give sections at 0 and 1 and listings at 2 to 4. Either
    // catalog may be null and then adds nothing.
    if (const Ref<StoreListingSectionCatalog> subsections = section->SubSections()) {
        AddSectionCells(subsections->Sections());
    }
    AddListingCells(section->StoreListings());
}

UICellList MarketCellDataProvider::Cells() const {
    return UICellList(_cells.begin(), _cells.end());
}

// Takes references to all the given cells before the old vector is replaced, so a list that came
// from Cells can be handed back, reordered or shortened, without its cells being released on the
// way.
void MarketCellDataProvider::SetCells(const UICellList& cells) {
    std::vector<Ref<IUICell>> copy;
    for (const Handle<IUICell>& cell : cells) {
        copy.push_back(Ref<IUICell>(cell));
    }
    _cells = std::move(copy);
}

void MarketCellDataProvider::AddSectionCells(const std::vector<Ref<StoreListingSectionDefinition>>& sections) {
    for (const Ref<StoreListingSectionDefinition>& section : sections) {
        _cells.push_back(New<MarketSectionCell>(CreateSectionCellData(section)));
    }
}

// Appends without clearing, so the callers empty _cells first; calling this twice with one catalog
// lists it twice.
void MarketCellDataProvider::AddListingCells(const Ref<StoreListingCatalog>& catalog) {
    if (!catalog) {
        return;
    }
    for (const Ref<IStoreListingDefinition>& listing : catalog->StoreListings()) {
        _cells.push_back(New<MarketListingCell>(CreateListingCellData(listing)));
    }
}

Ref<MarketSectionCellData>
MarketCellDataProvider::CreateSectionCellData(const Ref<StoreListingSectionDefinition>& section) {
    return New<MarketSectionCellData>(section);
}

Ref<MarketListingCellData>
MarketCellDataProvider::CreateListingCellData(const Ref<IStoreListingDefinition>& listing) const {
    return New<MarketListingCellData>(listing, _purchaseController);
}

void MarketListingCellDataSource::Describe(TypeBuilder<MarketListingCellDataSource>& type) {
    type.Method<[](MarketListingCellDataSource& self) { self.Initialize(); }>("Initialize");
}

void MarketListingCellDataSource::Initialize() {
    Ref<IGameConfig> gameConfig;
    // The config pointer starts out null and is read only once GetAndInitialize has returned true.
    const Ref<GameShopConfig> shop = GameSessionUtility::GetAndInitialize(gameConfig) ? gameConfig->Shop() : nullptr;
    const Ref<StoreListingSectionCatalog> sections = shop ? shop->StoreListingSections() : nullptr;
    if (!sections || !sections->Sections().empty()) {
        _cellData.clear();
    }
    for (const Ref<MarketListingCellData>& data : _cellData) {
        const Ref<MarketListingCell> cell = New<MarketListingCell>(data);
        cell->Initialize();
        _cells.push_back(cell);
    }
}

} // namespace Quill::FW2
