#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

#include <string>

namespace Quill::Engine {

/// An asset that differs by language: `{"en": "@art/sign.svg", "de": "@art/sign_de.svg"}` in content.
class LocalizedAsset {
public:
    static LocalizedAsset FromJson(const Json& json);
    Json ToJson() const;

    bool IsEmpty() const { return _assets.empty(); }
    /// The asset of the selected locale, else that of the default one, else an unset reference.
    AssetReference Selected() const;

private:
    OrderedMap<std::string, AssetReference> _assets;
};

/// While enabled, keeps the selected language's version of an asset loaded.
class LocalizedAssetEventBase : public Component {
public:
    static void Describe(TypeBuilder<LocalizedAssetEventBase>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void OnAssetLoaded(Handle<Object> asset) = 0;

    void LoadSelectedAsset();

    LocalizedAsset _asset;
    AssetOperation _load;
    Subscription _localeChanges;
};

/// Hands the selected language's version of an asset to the setters bound to "onUpdateAsset": once it has loaded
/// after each enabling, and again after each change of language.
template <class T>
class LocalizedAssetEvent : public LocalizedAssetEventBase {
public:
    static void Describe(TypeBuilder<LocalizedAssetEvent>& type) {
        type.template Base<LocalizedAssetEventBase>().template Field<&LocalizedAssetEvent::_onUpdateAsset>(
            "onUpdateAsset");
    }

    Observable<Handle<T>> AssetUpdated() const { return _onUpdateAsset; }

private:
    void OnAssetLoaded(Handle<Object> asset) override { _onUpdateAsset.Raise(asset.Cast<T>()); }

    Event<Handle<T>> _onUpdateAsset;
};

} // namespace Quill::Engine
