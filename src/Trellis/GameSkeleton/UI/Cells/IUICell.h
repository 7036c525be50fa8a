#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Trellis/GameSkeleton/UI/Cells/UIIndexPath.h"
#include "Trellis/GameSkeleton/UI/UIEdgeSize.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

class IUICell;
class IUICellContainer;

/// Cells as a list hands them round. Their owners hold them: data sources, parent cells, the scene or the assets.
using UICellList = std::vector<Handle<IUICell>>;

/// One entry of a list: what it would like for its size, pivot, padding and style, where it sits in the tree of
/// cells, and the container that shows it.
class IUICell : public virtual Object {
public:
    virtual void Initialize() = 0;
    virtual bool TryGetPreferredSize(Vec2& size) const = 0;
    virtual bool TryGetPreferredPivot(Vec2& pivot) const = 0;
    virtual bool TryGetPreferredPadding(UIEdgeSize& padding) const = 0;
    virtual bool TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const = 0;
    virtual UIIndexPath IndexPath() const = 0;
    virtual void SetIndexPath(const UIIndexPath& indexPath) = 0;
    virtual bool ReusesContainer() const = 0;
    /// Which pool its container comes from.
    virtual std::string ContainerReuseIdentifier() const = 0;
    virtual void SetContainerReuseIdentifier(const std::string& reuseIdentifier) = 0;
    virtual Handle<IUICellContainer> Container() const = 0;
    virtual void SetContainer(const Handle<IUICellContainer>& container) = 0;
    virtual Handle<IUICell> ParentCell() const = 0;
    virtual void SetParentCell(const Handle<IUICell>& parentCell) = 0;
    virtual UICellList ChildCells() const = 0;
    virtual void SetChildCells(const UICellList& childCells) = 0;
    virtual void AddChild(const Handle<IUICell>& cell) = 0;
    virtual void RemoveChild(const Handle<IUICell>& cell) = 0;
};

} // namespace Quill::Trellis
