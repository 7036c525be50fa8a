#pragma once

#include "Engine/Core/Errors.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellLink.h"

namespace Quill::Trellis {

/// A cell of one form that answers for a cell of another form, which it holds.
template <class Base, class T>
class UICellForwarder : public Base {
public:
    static void Describe(TypeBuilder<UICellForwarder>& type) {
        type.template Base<Base>().template Field<&UICellForwarder::_cell>("cell");
    }

    const UICellLink<T>& Cell() const { return _cell; }
    void SetCell(UICellLink<T> cell) { _cell = std::move(cell); }

    bool TryGetPreferredSize(Vec2& size) const override { return _cell->TryGetPreferredSize(size); }
    bool TryGetPreferredPivot(Vec2& pivot) const override { return _cell->TryGetPreferredPivot(pivot); }
    bool TryGetPreferredPadding(UIEdgeSize& padding) const override { return _cell->TryGetPreferredPadding(padding); }
    bool TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const override {
        return _cell->TryGetPreferredStyleIdentifier(styleIdentifier);
    }
    UIIndexPath IndexPath() const override { return _cell->IndexPath(); }
    void SetIndexPath(const UIIndexPath& indexPath) override { _cell->SetIndexPath(indexPath); }
    bool ReusesContainer() const override { return _cell->ReusesContainer(); }
    std::string ContainerReuseIdentifier() const override { return _cell->ContainerReuseIdentifier(); }
    void SetContainerReuseIdentifier(const std::string& reuseIdentifier) override {
        _cell->SetContainerReuseIdentifier(reuseIdentifier);
    }
    Handle<IUICellContainer> Container() const override { return _cell->Container(); }
    void SetContainer(const Handle<IUICellContainer>& container) override { _cell->SetContainer(container); }
    Handle<IUICell> ParentCell() const override { return _cell->ParentCell(); }
    void SetParentCell(const Handle<IUICell>& parentCell) override { _cell->SetParentCell(parentCell); }
    UICellList ChildCells() const override { return _cell->ChildCells(); }
    void SetChildCells(const UICellList& childCells) override { _cell->SetChildCells(childCells); }

protected:
    UICellLink<T> _cell;
};

/// A cell asset that stands for a plain cell. The plain cell is not initialised through it.
template <class T>
class UICellWrapperAsset : public UICellForwarder<UICellAssetBase, T> {
    static_assert(std::is_base_of_v<UICellBase, T>);

public:
    static void Describe(TypeBuilder<UICellWrapperAsset>& type) {
        type.template Base<UICellForwarder<UICellAssetBase, T>>();
    }
};

/// A component cell that stands for another cell. With the container link on, the container named in content
/// answers instead of the held cell's, and the held cell is not told of a new one.
template <class T>
class UICellBehaviourForwarder : public UICellForwarder<UICellBehaviourBase, T> {
public:
    static void Describe(TypeBuilder<UICellBehaviourForwarder>& type) {
        type.template Base<UICellForwarder<UICellBehaviourBase, T>>();
    }

    Handle<IUICellContainer> Container() const override {
        if (this->_linkSerializedContainer) {
            return this->_serializedContainer;
        }
        return this->_cell->Container();
    }

    void SetContainer(const Handle<IUICellContainer>& container) override {
        if (this->_linkSerializedContainer) {
            this->_serializedContainer = container.template As<UICellContainerBase>();
            return;
        }
        this->_cell->SetContainer(container);
    }
};

/// A component cell that stands for a plain cell.
template <class T>
class UICellWrapperBehaviour : public UICellBehaviourForwarder<T> {
    static_assert(std::is_base_of_v<UICellBase, T>);

public:
    static void Describe(TypeBuilder<UICellWrapperBehaviour>& type) {
        type.template Base<UICellBehaviourForwarder<T>>();
    }
};

/// A component cell that stands for a cell asset. The asset is shared: all its holders see one path, parent,
/// children and container.
template <class T>
class UICellAssetBehaviour : public UICellBehaviourForwarder<T> {
    static_assert(std::is_base_of_v<Asset, T> && std::is_base_of_v<IUICell, T>);

public:
    static void Describe(TypeBuilder<UICellAssetBehaviour>& type) { type.template Base<UICellBehaviourForwarder<T>>(); }
};

/// A component that stands for any cell asset. Such a cell has no children of its own.
class UICellAssetBaseBehaviour : public UICellAssetBehaviour<UICellAssetBase> {
public:
    /// Throws `NotSupportedError`.
    void AddChild(const Handle<IUICell>& cell) override;
    /// Throws `NotSupportedError`.
    void RemoveChild(const Handle<IUICell>& cell) override;
};

/// A container whose cell slot takes only a `T`.
template <class T>
class UICellTypedContainer : public UICellContainer {
public:
    static void Describe(TypeBuilder<UICellTypedContainer>& type) {
        type.template Base<UICellContainer>().template Field<&UICellTypedContainer::_typedCell>("serializedCell");
    }

    virtual UICellLink<T> SerializedCell() const { return _typedCell; }
    virtual void SetSerializedCell(UICellLink<T> cell) { _typedCell = std::move(cell); }

    Handle<IUICell> Cell() const override { return _typedCell; }
    /// A cell of another kind leaves the slot empty.
    void SetCell(const Handle<IUICell>& cell) override { _typedCell = cell.template As<T>(); }

protected:
    UICellLink<T> _typedCell;
};

/// A container whose cell is an asset given in content.
template <class T>
class UICellAssetContainer : public UICellTypedContainer<T> {
    static_assert(std::is_base_of_v<Asset, T> && std::is_base_of_v<IUICell, T>);

public:
    static void Describe(TypeBuilder<UICellAssetContainer>& type) { type.template Base<UICellTypedContainer<T>>(); }
};

/// A container whose cell is a component given in content.
template <class T>
class UICellBehaviourContainer : public UICellTypedContainer<T> {
    static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<IUICell, T>);

public:
    static void Describe(TypeBuilder<UICellBehaviourContainer>& type) { type.template Base<UICellTypedContainer<T>>(); }
};

/// A container whose cell is any cell asset.
class UICellAssetBaseContainer : public UICellAssetContainer<UICellAssetBase> {};
/// A container whose cell is any component cell.
class UICellBehaviourBaseContainer : public UICellBehaviourContainer<UICellBehaviourBase> {};

/// A container that is its own cell and takes the cell's data from a plain cell that it wraps. The game's grid
/// cells derive from it.
template <class T>
class UICellWrapperContainer : public UICellIntegratedContainerBase {
    static_assert(std::is_base_of_v<UICellBase, T>);

public:
    static void Describe(TypeBuilder<UICellWrapperContainer>& type) {
        type.template Base<UICellIntegratedContainerBase>().template Field<&UICellWrapperContainer::_wrappedCell>(
            "wrappedCell");
    }

    virtual Ref<T> WrappedCell() const { return _wrappedCell; }
    virtual void SetWrappedCell(Ref<T> cell) { _wrappedCell = std::move(cell); }
    /// The wrapped cell.
    Handle<IUICell> Cell() const override { return _wrappedCell; }
    /// Wraps the cell when it is a `T`, and none otherwise.
    void SetCell(const Handle<IUICell>& cell) override { _wrappedCell = cell.template As<T>(); }

    bool TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const override {
        return _wrappedCell->TryGetPreferredStyleIdentifier(styleIdentifier);
    }
    UIIndexPath IndexPath() const override { return _wrappedCell->IndexPath(); }
    void SetIndexPath(const UIIndexPath& indexPath) override { _wrappedCell->SetIndexPath(indexPath); }
    Handle<IUICell> ParentCell() const override { return _wrappedCell->ParentCell(); }
    void SetParentCell(const Handle<IUICell>& parentCell) override { _wrappedCell->SetParentCell(parentCell); }
    UICellList ChildCells() const override { return _wrappedCell->ChildCells(); }
    void SetChildCells(const UICellList& childCells) override { _wrappedCell->SetChildCells(childCells); }

protected:
    /// The editor's check: an integrated container cannot take a pooled container.
    virtual bool ValidateCell(const Ref<T>& cell, std::string& errorMessage) const {
        if (cell && cell->ReusesContainer()) {
            errorMessage = "Integrated cell containers cannot be reused.";
            return false;
        }
        return true;
    }

    Ref<T> _wrappedCell;
};

/// A placeholder for a collection of cells of one kind.
template <class T>
class UICollection {};

} // namespace Quill::Trellis
