#pragma once

#include "FW2/Core/Hub/ChapterSelect/ChapterSelectData.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// The cells of the chapter-select strip: a divider cell or a chapter cell for each row, in row order.
class ChapterSelectDataSource final : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<ChapterSelectDataSource>& type);

    /// Replaces the bindings by one for each row; the cells made before stay.
    void InjectSaveData(const std::vector<ChapterSelectData>& saveData, const Ref<ChapterSelectSprites>& cellSprites);
    /// Makes a cell for every binding and adds it to those there are.
    void Initialize() override;
    UICellList Cells() const override { return UICellList(_cells.begin(), _cells.end()); }
    void SetCells(const UICellList& cells) override;
    const std::vector<Ref<ChapterSelectBinding>>& Bindings() const { return _data; }
    int MaxIndex() const { return static_cast<int>(_data.size()); }
    /// The rank numeral of binding `index`, which must exist.
    std::optional<std::string> GetRankStrings(int index) const;

private:
    std::vector<Ref<IUICell>> _cells;
    std::vector<Ref<ChapterSelectBinding>> _data;
};

} // namespace Quill::FW2
