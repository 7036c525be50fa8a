#pragma once

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Trellis/Core/BaseScriptableObject.h"

#include <string>

namespace Quill::Trellis {

/// Class attribute: where a `GlobalAsset` is kept, if not under its class name. Only the file name finds it at run
/// time.
class GlobalAssetAttribute {
public:
    GlobalAssetAttribute() = default;
    explicit GlobalAssetAttribute(std::string assetPath) : _assetPath(std::move(assetPath)) {}

    const std::string& AssetPath() const { return _assetPath; }
    bool IsInEditorFolder() const { return _assetPath.find("Editor/") != std::string::npos; }
    bool IsInResourcesFolder() const { return _assetPath.find("Resources/") != std::string::npos; }

    bool AutoCreateInEditMode() const { return _autoCreateInEditMode; }
    void SetAutoCreateInEditMode(bool autoCreate) { _autoCreateInEditMode = autoCreate; }

private:
    std::string _assetPath;
    bool _autoCreateInEditMode = true;
};

/// The untyped half of `GlobalAsset`.
class GlobalAssetBase : public SerializedBaseScriptableObject {
protected:
    /// After it was read from its file.
    virtual void OnLoad() {}
    /// After it became the instance, whether it was read or made with its defaults.
    virtual void OnCreate() {}

    static std::string AssetPathOf(const TypeInfo& type);
    static std::string ResourcePathOf(const TypeInfo& type);
};

/// Settings of which the game has one set: "resources/<class name>.json", or the defaults when there is no such file.
template <class T>
class GlobalAsset : public GlobalAssetBase {
public:
    static Handle<T> Instance() {
        if (!Global<Slot>().instance) {
            LoadInstance();
        }
        return Global<Slot>().instance;
    }

    static void LoadInstance() {
        const Ref<T> loaded = Global<AssetStore>().LoadResource<T>(GetResourcePath());
        Global<Slot>().instance = loaded ? loaded : New<T>();
        GlobalAsset& instance = *Global<Slot>().instance;
        if (loaded) {
            instance.OnLoad();
        }
        instance.OnCreate();
    }

    static std::string GetAssetPath() { return AssetPathOf(TypeOf<T>()); }
    static std::string GetResourcePath() { return ResourcePathOf(TypeOf<T>()); }

private:
    struct Slot {
        Ref<T> instance;
    };
};

} // namespace Quill::Trellis
