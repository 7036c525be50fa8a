#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Core/Ref.h"
#include "Trellis/GameSkeleton/UI/Cells/IUICellContainer.h"
#include "Trellis/GameSkeleton/UI/UIAsset.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::Trellis {

class UICellContainerBase;

/// Base of the cells that are plain objects, which most of the game's lists use.
class UICellBase : public virtual IUICell {
public:
    void Initialize() override {}
    void AddChild(const Handle<IUICell>& /*cell*/) override {}
    void RemoveChild(const Handle<IUICell>& /*cell*/) override {}
};

/// The standard cell: stored preferences, each of which its owner may replace by a function.
class UICell : public UICellBase {
public:
    template <class Result>
    using Getter = Function<Result(const UICell&)>;
    template <class Value>
    using Setter = Action<UICell&, const Value&>;

    static void Describe(TypeBuilder<UICell>& type);

    /// The stored size when one is set, else the function's; (1, 1) and false with neither.
    bool TryGetPreferredSize(Vec2& size) const override;
    /// Falls back to (0.5, 0.5).
    bool TryGetPreferredPivot(Vec2& pivot) const override;
    bool TryGetPreferredPadding(UIEdgeSize& padding) const override;
    bool TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const override;

    UIIndexPath IndexPath() const override;
    void SetIndexPath(const UIIndexPath& indexPath) override;
    bool ReusesContainer() const override { return _reusesContainer; }
    std::string ContainerReuseIdentifier() const override { return _reuseIdentifier; }
    void SetContainerReuseIdentifier(const std::string& reuseIdentifier) override {
        _reuseIdentifier = reuseIdentifier;
    }
    /// A function that finds none leaves the stored container to answer.
    Handle<IUICellContainer> Container() const override;
    void SetContainer(const Handle<IUICellContainer>& container) override;
    Handle<IUICell> ParentCell() const override;
    void SetParentCell(const Handle<IUICell>& parentCell) override;
    UICellList ChildCells() const override;
    /// Keeps a copy, which owns its cells.
    void SetChildCells(const UICellList& childCells) override;
    /// Makes this cell the child's parent, and lists the child once.
    void AddChild(const Handle<IUICell>& cell) override;
    /// Only a child whose parent is still this cell leaves; its parent link stays.
    void RemoveChild(const Handle<IUICell>& cell) override;

    const Getter<Vec2>& GetPreferredSizeDelegate() const { return _getPreferredSizeDelegate; }
    void SetGetPreferredSizeDelegate(Getter<Vec2> function) { _getPreferredSizeDelegate = std::move(function); }
    const Getter<Vec2>& GetPreferredPivotDelegate() const { return _getPreferredPivotDelegate; }
    void SetGetPreferredPivotDelegate(Getter<Vec2> function) { _getPreferredPivotDelegate = std::move(function); }
    const Getter<UIEdgeSize>& GetPreferredPaddingDelegate() const { return _getPreferredPaddingDelegate; }
    void SetGetPreferredPaddingDelegate(Getter<UIEdgeSize> function) {
        _getPreferredPaddingDelegate = std::move(function);
    }
    const Getter<UIIndexPath>& GetIndexPathDelegate() const { return _getIndexPathDelegate; }
    void SetGetIndexPathDelegate(Getter<UIIndexPath> function) { _getIndexPathDelegate = std::move(function); }
    const Setter<UIIndexPath>& SetIndexPathDelegate() const { return _setIndexPathDelegate; }
    void SetSetIndexPathDelegate(Setter<UIIndexPath> function) { _setIndexPathDelegate = std::move(function); }
    const Getter<std::string>& GetPreferredStyleIdentifierDelegate() const {
        return _getPreferredStyleIdentifierDelegate;
    }
    void SetGetPreferredStyleIdentifierDelegate(Getter<std::string> function) {
        _getPreferredStyleIdentifierDelegate = std::move(function);
    }
    const Getter<Handle<IUICellContainer>>& GetContainerDelegate() const { return _getContainerDelegate; }
    void SetGetContainerDelegate(Getter<Handle<IUICellContainer>> function) {
        _getContainerDelegate = std::move(function);
    }
    const Setter<Handle<IUICellContainer>>& SetContainerDelegate() const { return _setContainerDelegate; }
    void SetSetContainerDelegate(Setter<Handle<IUICellContainer>> function) {
        _setContainerDelegate = std::move(function);
    }
    const Getter<Handle<IUICell>>& GetParentCellDelegate() const { return _getParentCellDelegate; }
    void SetGetParentCellDelegate(Getter<Handle<IUICell>> function) { _getParentCellDelegate = std::move(function); }
    const Setter<Handle<IUICell>>& SetParentCellDelegate() const { return _setParentCellDelegate; }
    void SetSetParentCellDelegate(Setter<Handle<IUICell>> function) { _setParentCellDelegate = std::move(function); }
    const Getter<UICellList>& GetChildCellsDelegate() const { return _getChildCellsDelegate; }
    void SetGetChildCellsDelegate(Getter<UICellList> function) { _getChildCellsDelegate = std::move(function); }
    const Setter<UICellList>& SetChildCellsDelegate() const { return _setChildCellsDelegate; }
    void SetSetChildCellsDelegate(Setter<UICellList> function) { _setChildCellsDelegate = std::move(function); }

protected:
    bool _setPreferredSize = false;
    Vec2 _preferredSize{0.0f};
    bool _setPreferredPivot = false;
    Vec2 _preferredPivot{0.0f};
    bool _setPreferredPadding = false;
    UIEdgeSize _preferredPadding;
    UIIndexPath _indexPath;
    bool _setPreferredStyle = false;
    std::string _preferredStyleIdentifier;
    bool _reusesContainer = false;
    std::string _reuseIdentifier;
    Handle<IUICellContainer> _container;
    Handle<IUICell> _parentCell;
    std::vector<Ref<IUICell>> _childCells;

private:
    Getter<Vec2> _getPreferredSizeDelegate;
    Getter<Vec2> _getPreferredPivotDelegate;
    Getter<UIEdgeSize> _getPreferredPaddingDelegate;
    Getter<UIIndexPath> _getIndexPathDelegate;
    Setter<UIIndexPath> _setIndexPathDelegate;
    Getter<std::string> _getPreferredStyleIdentifierDelegate;
    Getter<Handle<IUICellContainer>> _getContainerDelegate;
    Setter<Handle<IUICellContainer>> _setContainerDelegate;
    Getter<Handle<IUICell>> _getParentCellDelegate;
    Setter<Handle<IUICell>> _setParentCellDelegate;
    Getter<UICellList> _getChildCellsDelegate;
    Setter<UICellList> _setChildCellsDelegate;
};

/// Base of the cells that are data assets.
class UICellAssetBase : public UIAsset, public virtual IUICell {
public:
    void Initialize() override {}
    void AddChild(const Handle<IUICell>& /*cell*/) override {}
    void RemoveChild(const Handle<IUICell>& /*cell*/) override {}
};

/// Base of the cells that are scene components. Such a cell may name, in content, the container that shows it.
class UICellBehaviourBase : public UIBehaviour, public virtual IUICell {
public:
    static void Describe(TypeBuilder<UICellBehaviourBase>& type);

    /// Whether the editor should warn about the linked container.
    virtual bool ShouldShowCellContainerWarning() const;
    void Initialize() override {}
    /// The editor's check of a linked container; it passes for a cell that is not linked or reuses none.
    virtual bool ValidateCellContainer(const Handle<UICellContainerBase>& cellContainer,
                                       std::string& errorMessage) const;

protected:
    bool _linkSerializedContainer = false;
    Handle<UICellContainerBase> _serializedContainer;
};

} // namespace Quill::Trellis
