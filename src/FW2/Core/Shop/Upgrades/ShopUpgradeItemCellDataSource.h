#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <vector>

namespace Quill::FW2 {

class ShopUpgradeGameDataProvider;
class ShopUpgradeItemCell;

/// The cells of the upgrade shop's grid: one per tool of the chapter, in catalog order. It builds them once, at its
/// first `Initialize`, owns them, and disposes them when it rebuilds or goes.
class ShopUpgradeItemCellDataSource : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<ShopUpgradeItemCellDataSource>& type);

    ShopUpgradeItemCellDataSource();
    ~ShopUpgradeItemCellDataSource() override;

    void Initialize() override;
    virtual void InitializeCells();
    void DisposeCells();
    UICellList Cells() const override;
    void SetCells(const UICellList& cells) override;
    const Handle<ShopUpgradeGameDataProvider>& GameDataProvider() const { return _gameDataProvider; }

protected:
    /// Disposes the cells and hands on the catalog of tools to build new ones from; none without one.
    Ref<ToolCatalog> DisposeCellsForCatalog();
    void OnDestroy() override;
    Ref<ShopUpgradeItemCell> BuildCell(const std::string& toolKey) const;

    std::vector<Ref<IUICell>> _cells;
    Handle<ShopUpgradeGameDataProvider> _gameDataProvider;
    bool _isInitialized = false;
};

/// One of two sources that share the tools between two grid sections: a source whose split mode is its base mode
/// holds the first tools, up to the count its base mode leaves over, and the other source holds the rest.
class ShopUpgradeItemSplitCellDataSource final : public ShopUpgradeItemCellDataSource {
public:
    enum class Mode { SixColumn = 6, FiveColumn = 5, FourColumn = 4 };

    static void Describe(TypeBuilder<ShopUpgradeItemSplitCellDataSource>& type);

    /// How many tools the first section takes out of `toolCount`. 0 means every tool goes to both sections.
    static int SplitCount(Mode baseMode, int toolCount);

    void InitializeCells() override;

private:
    Mode _baseMode = Mode::FiveColumn;
    Mode _splitMode = Mode::FiveColumn;
};
QUILL_ENUM(ShopUpgradeItemSplitCellDataSource::Mode, SixColumn, FiveColumn, FourColumn);

} // namespace Quill::FW2
