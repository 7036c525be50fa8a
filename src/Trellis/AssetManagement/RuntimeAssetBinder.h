#pragma once

#include "Trellis/AssetManagement/RuntimeAssetLoader.h"

namespace Quill::Trellis {

/// Applies a loaded asset to a target. It does not follow an unload: the target keeps the last asset.
class RuntimeAssetBinder : public BaseBehaviour {};

/// A binder of one kind of asset.
template <class TAsset>
class RuntimeAssetBinderOf : public RuntimeAssetBinder {
public:
    static void Describe(TypeBuilder<RuntimeAssetBinderOf>& type) {
        type.template Base<RuntimeAssetBinder>()
            .template Field<&RuntimeAssetBinderOf::_onBindAsset>("onBindAsset")
            .template Method<&RuntimeAssetBinderOf::BindAsset>("BindAsset")
            .template Method<&RuntimeAssetBinderOf::OnAssetLoaded>("OnAssetLoaded");
    }

    /// Ends with `ReportBound`.
    virtual void BindAsset(const Handle<TAsset>& asset) = 0;

    /// What content binds a loader's loaded event to.
    void OnAssetLoaded(const Handle<RuntimeAssetLoader>& /*assetLoader*/, const Handle<TAsset>& asset) {
        BindAsset(asset);
    }

    /// Emits the binder, its target and the asset.
    Observable<Handle<RuntimeAssetBinder>, Handle<Object>, Handle<TAsset>> OnBindAssetAsObservable() const {
        return _onBindAsset;
    }

protected:
    void ReportBound(const Handle<Object>& target, const Handle<TAsset>& asset) {
        _onBindAsset.Raise(this, target, asset);
    }

private:
    Event<Handle<RuntimeAssetBinder>, Handle<Object>, Handle<TAsset>> _onBindAsset;
};

} // namespace Quill::Trellis
