#pragma once

#include "Engine/Scene/SceneObject.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellAdapters.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

namespace Quill::FW2 {

/// A block whose cell, a `TCell`, takes its parent from a one-cell source and its children from a list source beside
/// it. Each container hands the wrapped cell its own way of asking for them.
template <class TCell>
class IntegratedDataSourceCellContainerOf : public UICellWrapperContainer<TCell> {
public:
    static void Describe(TypeBuilder<IntegratedDataSourceCellContainerOf>& type) {
        using Self = IntegratedDataSourceCellContainerOf;
        type.template Base<UICellWrapperContainer<TCell>>()
            .template Field<&Self::_parentCellSource>("parentCellSource")
            .template Field<&Self::_childCellsSource>("childCellsSource");
    }

    /// The parent source's cell; none, and nothing to write, without one.
    Handle<IUICell> ParentCell() const override { return _parentCellSource ? _parentCellSource->Cell() : nullptr; }
    void SetParentCell(const Handle<IUICell>& parentCell) override {
        if (_parentCellSource) {
            _parentCellSource->SetCell(parentCell);
        }
    }
    /// The list source's cells; none, and nothing to write, without one.
    UICellList ChildCells() const override { return _childCellsSource ? _childCellsSource->Cells() : UICellList(); }
    void SetChildCells(const UICellList& childCells) override {
        if (_childCellsSource) {
            _childCellsSource->SetCells(childCells);
        }
    }

    /// Initialises the list source.
    void Initialize() override {
        if (_childCellsSource) {
            _childCellsSource->Initialize();
        }
    }
    void OnShow() override {
        this->GetObject()->SetActive(true);
        UICellWrapperContainer<TCell>::OnShow();
    }
    void OnHide() override {
        this->GetObject()->SetActive(false);
        UICellWrapperContainer<TCell>::OnHide();
    }

private:
    Handle<UICellDataSourceBase> _parentCellSource;
    Handle<UIEnumerableCellDataSourceBase> _childCellsSource;
};

/// A block whose cell takes its parent from a one-cell source and its children from a list source beside it, so
/// that content can nest lists.
class IntegratedDataSourceCellContainer : public IntegratedDataSourceCellContainerOf<UICell> {
public:
    // What the wrapped cell asks for instead of its own links.
    Handle<IUICell> GetParentCell(const UICell& cell) const;
    void SetParentCell(UICell& cell, const Handle<IUICell>& parentCell);
    UICellList GetChildCells(const UICell& cell) const;
    void SetChildCells(UICell& cell, const UICellList& childCells);

    using IntegratedDataSourceCellContainerOf::SetChildCells;
    using IntegratedDataSourceCellContainerOf::SetParentCell;

protected:
    void OnAwake() override;
    void OnDestroy() override;
};

} // namespace Quill::FW2
