#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

namespace Quill::FW2 {

/// A block whose cell takes its parent from a one-cell source and its children from a list source beside it, so
/// that content can nest lists.
class IntegratedDataSourceCellContainer : public UICellWrapperContainer<UICell> {
public:
    static void Describe(TypeBuilder<IntegratedDataSourceCellContainer>& type);

    /// The parent source's cell; none, and nothing to write, without one.
    Handle<IUICell> ParentCell() const override;
    void SetParentCell(const Handle<IUICell>& parentCell) override;
    /// The list source's cells; none, and nothing to write, without one.
    UICellList ChildCells() const override;
    void SetChildCells(const UICellList& childCells) override;

    // What the wrapped cell asks for instead of its own links.
    Handle<IUICell> GetParentCell(const UICell& cell) const;
    void SetParentCell(UICell& cell, const Handle<IUICell>& parentCell);
    UICellList GetChildCells(const UICell& cell) const;
    void SetChildCells(UICell& cell, const UICellList& childCells);

    /// Initialises the list source.
    void Initialize() override;
    void OnShow() override;
    void OnHide() override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    Handle<UICellDataSourceBase> _parentCellSource;
    Handle<UIEnumerableCellDataSourceBase> _childCellsSource;
};

} // namespace Quill::FW2
