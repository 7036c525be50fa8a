/*
 * Runs a group of asset loads side by side and signals when all are done, and swaps the view of a
 * loaded template into a host view. The loader gathers one task for each loader that is set, waits
 * for them all plus a short pause, then marks itself initialised. The binder starts at
 * OnSceneObjectLoaded, which removes the last subview, instantiates the new template and passes
 * its view to BindAsset.
 */
#include "FW2/Core/Widgets/AsyncObjectLoaders.h"

#include "Engine/Scene/SceneObject.h"

namespace Quill::FW2 {

QUILL_REGISTER(AsyncObjectLoaders, ManualLoader);
QUILL_REGISTER(UIViewSceneObjectSubviewBinder, RuntimeAssetBinderOf<UIView>);

namespace {

// A breath after the last load, as a window's art settles before it is shown.
constexpr float SettleSeconds = 0.032f;

} // namespace

void AsyncObjectLoaders::Describe(TypeBuilder<AsyncObjectLoaders>& type) {
    type.Field<&AsyncObjectLoaders::_loaders>("loaders").Method<&AsyncObjectLoaders::LoadAssets>("LoadAssets");
}

void AsyncObjectLoaders::LoadAssets() {
    LoadAll();
}

Ref<ProgressHandle> AsyncObjectLoaders::Load() {
    LoadAssets();
    return ManualLoader::Load();
}

Task<> AsyncObjectLoaders::LoadAll() {
    std::vector<Task<>> loads;
    for (const Handle<AsyncRuntimeAssetLoader>& loader : _loaders) {
        if (loader) {
            loads.push_back(loader->LoadAssetAsync([](const Handle<Object>&) {}));
        }
    }
    // The tasks were all started in the loop above, so they overlap, and the pause counts from the
    // end of the slowest one.
    co_await WhenAll(std::move(loads));
    co_await WaitSeconds(SettleSeconds);
    // The component may have been destroyed during the two waits, so it is checked before it
    // reports.
    if (IsAlive()) {
        InvokeSetInitialized();
    }
}

void UIViewSceneObjectSubviewBinder::Describe(TypeBuilder<UIViewSceneObjectSubviewBinder>& type) {
    type.Field<&UIViewSceneObjectSubviewBinder::_view>("view")
        .Field<&UIViewSceneObjectSubviewBinder::_parent>("parent")
        .Method<&UIViewSceneObjectSubviewBinder::OnSceneObjectLoaded>("OnSceneObjectLoaded");
}

void UIViewSceneObjectSubviewBinder::OnSceneObjectLoaded(const Handle<RuntimeAssetLoader>& /*assetLoader*/,
                                                         const Handle<Object>& loaded) {
    // The show handler reads _subview when it fires, so a late show of the old view must not reach
    // it once the field holds the new one.
    _onShowSubview.Dispose();
    if (const Handle<UIView> previous = std::exchange(_subview, nullptr)) {
        previous->RemoveFromSuperview();
        Destroy(previous->GetObject());
    }
    const Handle<SceneObject> original = loaded.As<SceneObject>();
    // A load that gives no scene object ends here, with the old subview already gone and the host
    // left without one.
    if (!original) {
        return;
    }
    const Handle<SceneObject> instance =
        Instantiate(original, {.parent = _parent ? _parent->GetObject() : GetObject()});
    _subview = instance->GetComponent<UIView>();
    if (_subview) {
        BindAsset(_subview);
    }
}

void UIViewSceneObjectSubviewBinder::BindAsset(const Handle<UIView>& view) {
    if (_view) {
        _view->AddSubview(view);
    }
    if (view->IsShown()) {
        ReportBound(_view, view);
        return;
    }
    _onShowSubview = view->OnShowAsObservable().Subscribe(this, [this] { ReportBound(_view, _subview); });
}

} // namespace Quill::FW2
