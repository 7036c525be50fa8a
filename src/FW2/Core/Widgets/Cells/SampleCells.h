#pragma once

#include "FW2/Core/Widgets/Cells/ILayoutCellEvents.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

namespace Quill::FW2 {

/// A cell of the sample list, always shown in a "sample_cell" container.
class SampleCell : public UICell {
public:
    bool ReusesContainer() const override { return true; }
    std::string ContainerReuseIdentifier() const override { return "sample_cell"; }
    void SetContainerReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}
};

/// The pooled container of the sample list. It shows itself only while a layout shows it.
class SampleCellContainer : public UICellContainer {
public:
    static void Describe(TypeBuilder<SampleCellContainer>& type);

    bool IsReusable() const override { return true; }
    void SetIsReusable(bool /*isReusable*/) override {}
    std::string ReuseIdentifier() const override { return "sample_cell"; }
    void SetReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}

    Handle<IUICell> Cell() const override { return _sampleCell; }
    /// Throws `InvalidCastError` for any cell but a `SampleCell`.
    void SetCell(const Handle<IUICell>& cell) override;

    void OnShow() override;
    void OnHide() override;
    /// Lets go of its cell.
    void PrepareForCache() override;
    void PrepareForReuse() override {}

private:
    Handle<SampleCell> _sampleCell;
};

/// Makes one sample cell for each entry of its data, whatever the entry says.
class SampleEnumerableCellDataSource : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<SampleEnumerableCellDataSource>& type);

    UICellList Cells() const override { return UICellList(_cells.begin(), _cells.end()); }
    void SetCells(const UICellList& cells) override { _cells.assign(cells.begin(), cells.end()); }
    /// Makes the cells anew, each initialised.
    void Initialize() override;

private:
    std::vector<Ref<IUICell>> _cells;
    std::vector<int> _data;
};

/// Logs the grid cells that come into view and leave it.
class SampleLayoutCellEventHandler : public BaseBehaviour, public ILayoutCellEvents {
public:
    static void Describe(TypeBuilder<SampleLayoutCellEventHandler>& type);

    void OnCellShown(const UIGridLayoutEvent& event) override;
    void OnCellHidden(const UIGridLayoutEvent& event) override;
};

} // namespace Quill::FW2
