/*
 * Measures a layout's content by walking the data provider's tree of cells and storing the size
 * that the walk returns. The lifecycle hook that matches the reload mode starts the walk, as does
 * a reindex event; subclasses add to the running size through a per-path hook. The scrollable
 * variant passes the finished size to its scroll view and listens to it between enabling and
 * disabling.
 */
#include "Trellis/GameSkeleton/UI/Cells/UICellLayoutController.h"

namespace Quill::Trellis {

QUILL_REGISTER(UICellLayoutControllerBase, UIBehaviour);
QUILL_REGISTER(UICellLayoutController, UICellLayoutControllerBase);
QUILL_REGISTER(UIScrollableCellLayoutController, UICellLayoutController);

void UICellLayoutController::Describe(TypeBuilder<UICellLayoutController>& type) {
    type.Field<&UICellLayoutController::_dataProvider>("dataProvider")
        .Field<&UICellLayoutController::_containerProvider>("containerProvider")
        .Field<&UICellLayoutController::_geometryProvider>("geometryProvider")
        .Field<&UICellLayoutController::_reloadMode>("reloadMode")
        .Method<&UICellLayoutController::Reload>("Reload")
        .Method<&UICellLayoutController::ReloadOnReindex>("ReloadOnReindex");
}

void UICellLayoutController::OnAwake() {
    if (ReloadMode() == UIReloadMode::OnAwake) {
        Reload();
    }
}

// Carries out the `OnStart` mode; `Manual` matches none of the three hooks, which leaves reloading
// to explicit calls and the reindex event.
void UICellLayoutController::OnFirstFrame() {
    if (ReloadMode() == UIReloadMode::OnStart) {
        Reload();
    }
}

void UICellLayoutController::OnEnable() {
    if (ReloadMode() == UIReloadMode::OnEnable) {
        Reload();
    }
}

void UICellLayoutController::Reload() {
    // The earlier value is put back, not plain false, so a reload nested in another leaves the
    // flag set for the outer one. `done` restores it even if the walk throws, and `_contentSize`
    // then keeps its last value.
    const bool wasMeasuring = std::exchange(_isMeasuring, true);
    const Finally done([this, wasMeasuring] { _isMeasuring = wasMeasuring; });
    _contentSize = RefreshContentSize(ReloadStartIndexPath(), ReloadStartContentSize());
}

void UICellLayoutController::ReloadOnReindex(const UICellDataProviderEvent& /*event*/) {
    // Reloading again in the middle of a reload would lay out every section twice.
    if (!_isMeasuring) {
        Reload();
    }
}

Vec2 UICellLayoutController::RefreshContentSize(const UIIndexPath& indexPath, Vec2 startContentSize) {
    Vec2 contentSize = startContentSize;
    const int count = DataProvider()->GetCellCountForParentIndexPath(indexPath);
    for (int index = 0; index < count; ++index) {
        RecurseIndexPathForContentSize_Internal(contentSize, indexPath.ToIndexPathByAddingIndex({index}));
    }
    return contentSize;
}

// With two root cells, the first having two children, the visits run {0}, {0,0}, {0,1}, {1}. They
// share one `contentSize`, so each sees what the earlier ones added. A path without children ends
// the descent.
void UICellLayoutController::RecurseIndexPathForContentSize_Internal(Vec2& contentSize, const UIIndexPath& indexPath) {
    ProcessIndexPathForContentSize(contentSize, indexPath);
    const int count = DataProvider()->GetCellCountForParentIndexPath(indexPath);
    for (int index = 0; index < count; ++index) {
        RecurseIndexPathForContentSize_Internal(contentSize, indexPath.ToIndexPathByAddingIndex({index}));
    }
}

void UIScrollableCellLayoutController::Describe(TypeBuilder<UIScrollableCellLayoutController>& type) {
    type.Field<&UIScrollableCellLayoutController::_scrollable>("scrollable");
}

// The base goes first because it computes the `_contentSize` handed on here.
void UIScrollableCellLayoutController::Reload() {
    UICellLayoutController::Reload();
    _scrollable->SetContentSize(_contentSize);
}

// Does not call the base hook, so the mode check is repeated here; calling both would reload
// twice.
void UIScrollableCellLayoutController::OnEnable() {
    if (ReloadMode() == UIReloadMode::OnEnable) {
        Reload();
    }
    if (!_scrollable) {
        return;
    }
    _onContentOffsetChanged = _scrollable->OnContentOffsetChangedAsObservable().Subscribe(
        this, [this](const UIScrollableEvent& event) { OnContentOffsetChanged(event); });
    _onContentLayoutChanged = _scrollable->OnContentLayoutChangedAsObservable().Subscribe(
        this, [this](const UIScrollableEvent& event) { OnContentLayoutChanged(event); });
    _onBoundsLayoutChanged = _scrollable->OnBoundsLayoutChangedAsObservable().Subscribe(
        this, [this](const UIScrollableEvent& event) { OnBoundsLayoutChanged(event); });
}

void UIScrollableCellLayoutController::OnDisable() {
    _onContentOffsetChanged.Dispose();
    _onContentLayoutChanged.Dispose();
    _onBoundsLayoutChanged.Dispose();
}

} // namespace Quill::Trellis
