#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellAdapters.h"

namespace Quill::Trellis {

/// Supplies the cells of a list. Every game list's source derives from it, and builds its cells from game data when
/// it is initialised.
class UIEnumerableCellDataSourceBase : public UIBehaviour {
public:
    virtual void Initialize() = 0;
    virtual UICellList Cells() const = 0;
    virtual void SetCells(const UICellList& cells) = 0;
};

/// A source over a list of cells given in content.
template <class T>
class UIEnumerableCellDataSource : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<UIEnumerableCellDataSource>& type) {
        type.template Base<UIEnumerableCellDataSourceBase>().template Field<&UIEnumerableCellDataSource::_cells>(
            "cells");
    }

    /// Initialises each cell, first to last.
    void Initialize() override {
        for (const UICellLink<T>& cell : std::vector<UICellLink<T>>(_cells)) {
            cell->Initialize();
        }
    }

    UICellList Cells() const override { return UICellList(_cells.begin(), _cells.end()); }

    /// Throws `InvalidCastError`, and keeps the old cells, when one is not a `T`.
    void SetCells(const UICellList& cells) override {
        std::vector<UICellLink<T>> typed;
        for (const Handle<IUICell>& cell : cells) {
            typed.push_back(cell.template Cast<T>());
        }
        _cells = std::move(typed);
    }

protected:
    std::vector<UICellLink<T>> _cells;
};

/// A list of cell assets given in content.
class UIEnumerableCellAssetDataSource : public UIEnumerableCellDataSource<UICellAssetBase> {};
/// A list of component cells given in content.
class UIEnumerableCellBehaviourDataSource : public UIEnumerableCellDataSource<UICellBehaviourBase> {};
/// A list of blocks in the content, each its own cell.
class UIEnumerableCellContainerDataSource : public UIEnumerableCellDataSource<UICellIntegratedContainerBase> {};

/// Supplies one cell, such as the parent cell of a grid's container.
class UICellDataSourceBase : public UIBehaviour {
public:
    virtual Handle<IUICell> Cell() const = 0;
    virtual void SetCell(const Handle<IUICell>& cell) = 0;
};

/// A source whose one cell must be a `T`.
template <class T>
class UICellDataSource : public UICellDataSourceBase {
public:
    static void Describe(TypeBuilder<UICellDataSource>& type) {
        type.template Base<UICellDataSourceBase>().template Field<&UICellDataSource::_cell>("cell");
    }

    Handle<IUICell> Cell() const override { return _cell; }
    /// A cell of another kind leaves the source empty.
    void SetCell(const Handle<IUICell>& cell) override { _cell = cell.template As<T>(); }

protected:
    UICellLink<T> _cell;
};

/// One cell asset given in content.
class UICellAssetDataSource : public UICellDataSource<UICellAssetBase> {};
/// One component cell given in content.
class UICellBehaviourDataSource : public UICellDataSource<UICellBehaviourBase> {};
/// One block in the content that is its own cell.
class UICellContainerDataSource : public UICellDataSource<UICellIntegratedContainerBase> {};

} // namespace Quill::Trellis
