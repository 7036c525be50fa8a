/*
 * Delivers the version of an asset that fits the selected locale, and delivers another when the
 * locale changes. Enabling subscribes to locale changes and starts a load; disabling drops both.
 */
#include "Engine/Text/LocalizedAsset.h"

#include "Engine/Core/Global.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/Text/Localization.h"

namespace Quill::Engine {

LocalizedAsset LocalizedAsset::FromJson(const Json& json) {
    LocalizedAsset asset;
    asset._assets = ReadJson<OrderedMap<std::string, AssetReference>>(json);
    return asset;
}

Json LocalizedAsset::ToJson() const {
    return WriteJson(_assets);
}

AssetReference LocalizedAsset::Selected() const {
    return _assets.GetOrDefault(Global<Localization>().SelectedLocale(),
                                _assets.GetOrDefault(Localization::DefaultLocale));
}

QUILL_REGISTER(LocalizedAssetEventBase, Component);

void LocalizedAssetEventBase::Describe(TypeBuilder<LocalizedAssetEventBase>& type) {
    type.Field<&LocalizedAssetEventBase::_asset>("asset");
}

void LocalizedAssetEventBase::OnEnable() {
    _localeChanges =
        Global<Localization>().SelectedLocaleChanged().Subscribe(this, &LocalizedAssetEventBase::LoadSelectedAsset);
    // The subscription reports only later changes, so the current locale's asset has to be
    // requested here.
    LoadSelectedAsset();
}

void LocalizedAssetEventBase::OnDisable() {
    _localeChanges.Dispose();
    std::exchange(_load, {}).Release();
}

void LocalizedAssetEventBase::LoadSelectedAsset() {
    // Cleared before the early return below, so that a load begun for the previous locale no
    // longer matches `_load` and its callback delivers nothing.
    std::exchange(_load, {}).Release();
    const AssetReference selected = _asset.Selected();
    // With no version in reach, `OnAssetLoaded` is not called, and listeners keep what they last
    // received.
    if (!selected.IsSet()) {
        return;
    }
    _load = selected.LoadSeparatelyAsync<Object>();
    _load.OnCompleted(WhileAlive(this, [this, load = _load] {
        // The language may have changed again while it was loading.
        if (load == _load && load.Result()) {
            OnAssetLoaded(load.Result());
        }
    }));
}

} // namespace Quill::Engine
