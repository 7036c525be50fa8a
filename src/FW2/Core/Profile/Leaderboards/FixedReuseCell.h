#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// A list cell that always shows in containers of one reuse identifier, refuses another with an error, and has no
/// wishes of its own for size, pivot, padding or style.
class FixedReuseCell : public UICellBase {
public:
    bool TryGetPreferredSize(Vec2& size) const override;
    bool TryGetPreferredPivot(Vec2& pivot) const override;
    bool TryGetPreferredPadding(UIEdgeSize& padding) const override;
    bool TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const override;

    UIIndexPath IndexPath() const override { return _indexPath; }
    void SetIndexPath(const UIIndexPath& indexPath) override { _indexPath = indexPath; }
    bool ReusesContainer() const override { return true; }
    std::string ContainerReuseIdentifier() const override { return _reuseIdentifier; }
    /// Logs the refusal, and keeps the identifier.
    void SetContainerReuseIdentifier(const std::string& reuseIdentifier) override;
    Handle<IUICellContainer> Container() const override { return _container; }
    void SetContainer(const Handle<IUICellContainer>& container) override { _container = container; }
    Handle<IUICell> ParentCell() const override { return _parentCell; }
    void SetParentCell(const Handle<IUICell>& parentCell) override { _parentCell = parentCell; }
    UICellList ChildCells() const override;
    /// Keeps a copy.
    void SetChildCells(const UICellList& childCells) override;
    void AddChild(const Handle<IUICell>& cell) override;
    void RemoveChild(const Handle<IUICell>& cell) override;

protected:
    /// `refusal` begins the error, which goes on with the refused value and a full stop.
    FixedReuseCell(std::string reuseIdentifier, std::string refusal);

private:
    std::string _reuseIdentifier;
    std::string _refusal;
    UIIndexPath _indexPath;
    Handle<IUICellContainer> _container;
    Handle<IUICell> _parentCell;
    std::vector<Ref<IUICell>> _childCells;
};

/// A container of one reuse identifier, which it refuses to change with an error. It is always reusable, measures
/// itself by its rectangle whatever the cell, and shows and hides its object.
class FixedReuseCellContainer : public UICellContainer {
public:
    bool IsReusable() const override { return true; }
    void SetIsReusable(bool /*isReusable*/) override {}
    std::string ReuseIdentifier() const override { return ContainerReuseIdentifier(); }
    /// Logs the refusal, and keeps the identifier.
    void SetReuseIdentifier(const std::string& reuseIdentifier) override;

    Vec2 GetTargetSize(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    Vec2 GetTargetPivot(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    UIEdgeSize GetTargetPadding(const Handle<IUICell>& cell, const Handle<IUIStyle>& style) const override;
    void OnShow() override;
    void OnHide() override;

protected:
    virtual std::string ContainerReuseIdentifier() const = 0;
    /// Begins the error, which goes on with the refused value and a full stop.
    virtual std::string ReuseRefusal() const = 0;
};

/// A list source whose cells are built once, on its first `Initialize`, and given up when the source goes.
template <class TCell>
class CellListDataSourceOf : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<CellListDataSourceOf>& type) {
        type.template Base<UIEnumerableCellDataSourceBase>().template Method<&CellListDataSourceOf::Initialize>(
            "Initialize");
    }

    /// Builds the cells the first time only.
    void Initialize() override {
        if (_isInitialized) {
            return;
        }
        _isInitialized = true;
        InitializeCells();
    }
    virtual void InitializeCells() = 0;
    void DisposeCells() { _cells.clear(); }

    UICellList Cells() const override { return UICellList(_cells.begin(), _cells.end()); }
    /// Keeps a copy; a cell of another kind is refused with `InvalidCastError`.
    void SetCells(const UICellList& cells) override {
        std::vector<Ref<TCell>> typed;
        for (const Handle<IUICell>& cell : cells) {
            typed.push_back(Ref<TCell>(cell.template Cast<TCell>()));
        }
        _cells = std::move(typed);
    }
    const std::vector<Ref<TCell>>& CellsList() const { return _cells; }

protected:
    void OnDestroy() override {
        DisposeCells();
        UIEnumerableCellDataSourceBase::OnDestroy();
    }

    std::vector<Ref<TCell>> _cells;
    bool _isInitialized = false;
};

} // namespace Quill::FW2
