#pragma once

#include "Engine/Events/Subscription.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainerProvider.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataProvider.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellGeometryProvider.h"
#include "Trellis/GameSkeleton/UI/Scrolling/IUIAnchorProvider.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

namespace Quill::Trellis {

/// Turns the cells of a data provider into placed containers.
class IUICellLayoutController : public virtual Object {
public:
    virtual Handle<IUICellContainerProvider> ContainerProvider() const = 0;
    virtual Handle<IUICellDataProvider> DataProvider() const = 0;
    virtual Handle<IUICellGeometryProvider> GeometryProvider() const = 0;
    virtual void Reload() = 0;
};

/// Base of the layouts that a scene holds. Every layout can name points for the content to come to rest on.
class UICellLayoutControllerBase : public UIBehaviour,
                                   public virtual IUICellLayoutController,
                                   public virtual IUIAnchorProvider {};

/// When a layout reloads by itself.
enum class UIReloadMode { OnAwake, OnEnable, OnStart, Manual };
QUILL_ENUM(UIReloadMode, OnAwake, OnEnable, OnStart, Manual);

/// Holds the three providers, reloads when its mode says, and measures its content by visiting every path of the
/// data provider depth first; each layout decides what a path adds.
class UICellLayoutController : public UICellLayoutControllerBase {
public:
    static void Describe(TypeBuilder<UICellLayoutController>& type);

    Handle<IUICellContainerProvider> ContainerProvider() const override { return _containerProvider; }
    Handle<IUICellDataProvider> DataProvider() const override { return _dataProvider; }
    Handle<IUICellGeometryProvider> GeometryProvider() const override { return _geometryProvider; }
    void Reload() override;

    virtual UIReloadMode ReloadMode() const { return _reloadMode; }
    /// Where the walk of a reload starts, and the size it starts from.
    virtual UIIndexPath ReloadStartIndexPath() const { return UIIndexPath::Empty; }
    virtual Vec2 ReloadStartContentSize() const { return Vec2(0.0f); }
    /// The size of the last reload.
    Vec2 ContentSize() const { return _contentSize; }
    /// Content binds it to the data provider's reindex event. A reindex that the layout's own reload causes, by asking
    /// for the first numbering, changes nothing: that reload reads the new numbering already.
    void ReloadOnReindex(const UICellDataProviderEvent& event);

protected:
    void OnAwake() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override {}

    /// Visits each path below `indexPath`, starting from `startContentSize`.
    virtual Vec2 RefreshContentSize(const UIIndexPath& indexPath, Vec2 startContentSize);
    /// The path itself, then each of its children's subtrees in order.
    virtual void RecurseIndexPathForContentSize_Internal(Vec2& contentSize, const UIIndexPath& indexPath);
    /// What one path adds to the content.
    virtual void ProcessIndexPathForContentSize(Vec2& /*contentSize*/, const UIIndexPath& /*indexPath*/) {}

    Handle<UICellDataProviderBase> _dataProvider;
    Handle<UICellContainerProviderBase> _containerProvider;
    Handle<UICellGeometryProviderBase> _geometryProvider;
    UIReloadMode _reloadMode = UIReloadMode::OnAwake;
    Vec2 _contentSize{0.0f};

private:
    bool _isMeasuring = false;
};

/// A layout in a scroll view: it gives the scrollable its content size and follows the scrollable's offset and
/// layout while it is enabled.
class UIScrollableCellLayoutController : public UICellLayoutController {
public:
    static void Describe(TypeBuilder<UIScrollableCellLayoutController>& type);

    Handle<IUIScrollable> Scrollable() const { return _scrollable; }
    void Reload() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnBoundsLayoutChanged(const UIScrollableEvent& /*event*/) {}
    virtual void OnContentLayoutChanged(const UIScrollableEvent& /*event*/) {}
    virtual void OnContentOffsetChanged(const UIScrollableEvent& /*event*/) {}

    Handle<UIScrollable> _scrollable;

private:
    Subscription _onContentOffsetChanged;
    Subscription _onContentLayoutChanged;
    Subscription _onBoundsLayoutChanged;
};

} // namespace Quill::Trellis
