/*
 * Builds the upgrade shop's grid cells from the tool catalog and lets two sources divide one
 * catalog between them. Initialize runs the virtual InitializeCells once; that step first empties
 * the list through DisposeCellsForCatalog, then fills it from the catalog it gets back. The split
 * source overrides only that step and shares the rest. Two split sources need the same base mode
 * for their shares to fit together.
 */
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemCellDataSource.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeGameDataProvider.h"
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemCell.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShopUpgradeItemCellDataSource, UIEnumerableCellDataSourceBase);
QUILL_REGISTER(ShopUpgradeItemSplitCellDataSource, ShopUpgradeItemCellDataSource);

void ShopUpgradeItemCellDataSource::Describe(TypeBuilder<ShopUpgradeItemCellDataSource>& type) {
    type.Field<&ShopUpgradeItemCellDataSource::_gameDataProvider>("gameDataProvider");
}

ShopUpgradeItemCellDataSource::ShopUpgradeItemCellDataSource() = default;
ShopUpgradeItemCellDataSource::~ShopUpgradeItemCellDataSource() = default;

void ShopUpgradeItemCellDataSource::Initialize() {
    if (_isInitialized) {
        return;
    }
    InitializeCells();
    _isInitialized = true;
}

Ref<ShopUpgradeItemCell> ShopUpgradeItemCellDataSource::BuildCell(const std::string& toolKey) const {
    const Ref<ShopUpgradeItemCell> cell = New<ShopUpgradeItemCell>(_gameDataProvider, toolKey);
    cell->Initialize();
    return cell;
}

Ref<ToolCatalog> ShopUpgradeItemCellDataSource::DisposeCellsForCatalog() {
    DisposeCells();
    return _gameDataProvider ? _gameDataProvider->GetToolCatalog() : nullptr;
}

void ShopUpgradeItemCellDataSource::InitializeCells() {
    const Ref<ToolCatalog> catalog = DisposeCellsForCatalog();
    if (!catalog) {
        return;
    }
    for (const Ref<IToolDefinition>& tool : catalog->Tools()) {
        _cells.push_back(BuildCell(tool->Config()->Key()));
    }
}

void ShopUpgradeItemCellDataSource::DisposeCells() {
    // Walks a copy, so the loop stays valid and each cell stays alive even if a Dispose call
    // changes _cells. The cast passes over other kinds of cell, which SetCells can bring in.
    for (const Ref<IUICell>& cell : std::vector<Ref<IUICell>>(_cells)) {
        if (const Ref<ShopUpgradeItemCell> item = cell.As<ShopUpgradeItemCell>()) {
            item->Dispose();
        }
    }
    _cells.clear();
}

UICellList ShopUpgradeItemCellDataSource::Cells() const {
    return UICellList(_cells.begin(), _cells.end());
}

void ShopUpgradeItemCellDataSource::SetCells(const UICellList& cells) {
    _cells.assign(cells.begin(), cells.end());
}

void ShopUpgradeItemCellDataSource::OnDestroy() {
    DisposeCells();
}

void ShopUpgradeItemSplitCellDataSource::Describe(TypeBuilder<ShopUpgradeItemSplitCellDataSource>& type) {
    type.Field<&ShopUpgradeItemSplitCellDataSource::_baseMode>("baseMode")
        .Field<&ShopUpgradeItemSplitCellDataSource::_splitMode>("splitMode");
}

// Rows of the first section are one tool wider than those of the second, and the remainder is the
// number of wide rows. 13 tools in FiveColumn give 13 % 4 = 1, so 5 go first and 8 are left for
// two rows of 4. 16 tools in SixColumn give 16 % 5 = 1, so 6 go first and 10 are left for two rows
// of 5.
int ShopUpgradeItemSplitCellDataSource::SplitCount(Mode baseMode, int toolCount) {
    switch (baseMode) {
    case Mode::FiveColumn:
        return (toolCount % 4) * 5;
    case Mode::SixColumn:
        return (toolCount % 5) * 6;
    default:
        return 0;
    }
}

void ShopUpgradeItemSplitCellDataSource::InitializeCells() {
    const Ref<ToolCatalog> catalog = DisposeCellsForCatalog();
    if (!catalog) {
        return;
    }
    const std::vector<Ref<IToolDefinition>>& tools = catalog->Tools();
    const int split = SplitCount(_baseMode, Count(tools));
    const bool holdsFirst = _splitMode == _baseMode;
    std::vector<Ref<IUICell>> cells;
    for (int index = 0; index < Count(tools); ++index) {
        // A split of 0 makes both this test and the break below fail for every index, so either
        // source then builds all the tools.
        if (index < split && !holdsFirst) {
            continue;
        }
        cells.push_back(BuildCell(At(tools, index)->Config()->Key()));
        // With 13 tools and a split of 5, the first source stops after index 4 and the other
        // starts at index 5.
        if (holdsFirst && index + 1 == split) {
            break;
        }
    }
    _cells = std::move(cells);
}

} // namespace Quill::FW2
