/*
 * Keeps a set of the binders still to answer, strikes one off at each bind event and shows the
 * view when the last one goes.
 */
#include "FW2/Core/Widgets/Windows/ShowsViewOnBindDependencies.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShowsViewOnBindDependencies, UITrait);

void ShowsViewOnBindDependencies::Describe(TypeBuilder<ShowsViewOnBindDependencies>& type) {
    type.Field<&ShowsViewOnBindDependencies::_binders>("binders").Method<&ShowsViewOnBindDependencies::OnBindAsset>(
        "OnBindAsset");
}

void ShowsViewOnBindDependencies::OnAwake() {
    UITrait::OnAwake();
    EnsurePendingBinders();
}

void ShowsViewOnBindDependencies::EnsurePendingBinders() {
    // Filled once, by `OnAwake` or by a bind event that comes before it; a second fill would bring
    // back binders already struck off.
    if (_pendingBinders) {
        return;
    }
    _pendingBinders.emplace();
    for (const Handle<RuntimeAssetBinder>& binder : _binders) {
        _pendingBinders->Add(binder);
    }
}

void ShowsViewOnBindDependencies::OnBindAsset(const Handle<RuntimeAssetBinder>& binder, const Handle<Object>&,
                                              const Handle<Object>&) {
    EnsurePendingBinders();
    // With A and B listed, A leaves B pending, A again removes nothing, and B empties the set and
    // shows the view.
    if (!_pendingBinders->Remove(binder) || !_pendingBinders->empty()) {
        return;
    }
    if (const Handle<IUIView> view = View()) {
        view->Show(view, {}, {});
    }
}

} // namespace Quill::FW2
