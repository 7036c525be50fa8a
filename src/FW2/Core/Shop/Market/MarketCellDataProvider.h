#pragma once

#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Shop/Market/MarketCells.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <vector>

namespace Quill::FW2 {

/// The cells of one market page: a section cell for each shelf inside the page's section, then a listing cell for each
/// of the section's own listings, each group in catalog order. It owns its cells, and rebuilds them on each
/// initialisation.
class MarketCellDataProvider final : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<MarketCellDataProvider>& type);

    /// Rebuilds the section last given, or else lists the catalog given in content on its own.
    void Initialize() override;
    void Initialize(const Ref<StoreListingSectionConfig>& section);
    UICellList Cells() const override;
    void SetCells(const UICellList& cells) override;

    void AddSectionCells(const std::vector<Ref<StoreListingSectionDefinition>>& sections);
    void AddListingCells(const Ref<StoreListingCatalog>& catalog);
    static Ref<MarketSectionCellData> CreateSectionCellData(const Ref<StoreListingSectionDefinition>& section);
    Ref<MarketListingCellData> CreateListingCellData(const Ref<IStoreListingDefinition>& listing) const;

private:
    Handle<StoreListingPurchaseController> _purchaseController;
    DefinitionCatalogWrapper<StoreListingCatalog> _cachedListingCatalog;
    Ref<StoreListingSectionConfig> _section;
    std::vector<Ref<IUICell>> _cells;
};

/// Keeps listing cells for another layout. Nothing in the game fills its cell data, so with a configured shop it
/// adds no cells.
class MarketListingCellDataSource final : public UIEnumerableCellDataSource<MarketListingCell> {
public:
    static void Describe(TypeBuilder<MarketListingCellDataSource>& type);

    void Initialize() override;

private:
    void OnEnable() override { Initialize(); }

    std::vector<Ref<MarketListingCellData>> _cellData;
};

/// Keeps section cells that are set from outside.
class MarketSectionDataSource final : public UIEnumerableCellDataSource<MarketSectionCell> {
public:
    void Initialize() override {}
};

} // namespace Quill::FW2
