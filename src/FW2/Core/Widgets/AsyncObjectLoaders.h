#pragma once

#include "FW2/Core/Data/Loading/ManualLoader.h"
#include "Trellis/AssetManagement/RuntimeAssetBinder.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

#include <vector>

namespace Quill::FW2 {

/// Starts a group of loads together, so that a window's art is on its way before it shows, and reports initialised
/// once all of them have arrived.
class AsyncObjectLoaders final : public ManualLoader {
public:
    static void Describe(TypeBuilder<AsyncObjectLoaders>& type);

    /// Returns at once. A failed load leaves the group uninitialised.
    void LoadAssets();
    Ref<ProgressHandle> Load() override;

private:
    Task<> LoadAll();

    std::vector<Handle<AsyncRuntimeAssetLoader>> _loaders;
};

/// Shows the view of a loaded template inside a host view, replacing the one it showed before.
class UIViewSceneObjectSubviewBinder final : public RuntimeAssetBinderOf<UIView> {
public:
    static void Describe(TypeBuilder<UIViewSceneObjectSubviewBinder>& type);

    void OnSceneObjectLoaded(const Handle<RuntimeAssetLoader>& assetLoader, const Handle<Object>& loaded);
    /// Reports the binding when the subview is shown, now if it already is.
    void BindAsset(const Handle<UIView>& view) override;

    const Handle<UIView>& Subview() const { return _subview; }

private:
    void OnDestroy() override { _onShowSubview.Dispose(); }

    Handle<UIView> _view;
    Handle<Transform> _parent;
    Handle<UIView> _subview;
    Subscription _onShowSubview;
};

} // namespace Quill::FW2
