#pragma once

#include "Engine/Assets/AssetOperation.h"
#include "Engine/Reflection/Codec.h"

#include <string>

namespace Quill::Engine {

/// Names an asset that is loaded only when asked for; "@templates/Coin" in content, where it is checked to exist.
/// It remembers one load of its own. A copy names the same asset and has loaded nothing.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string id) : _id(std::move(id)) {}
    AssetReference(const AssetReference& other) : _id(other._id) {}
    AssetReference(AssetReference&&) = default;
    AssetReference& operator=(const AssetReference& other) { return *this = AssetReference(other); }
    AssetReference& operator=(AssetReference&&) = default;

    static AssetReference FromJson(const Json& json);
    Json ToJson() const { return IsSet() ? Json("@" + _id) : Json(); }

    const std::string& Id() const { return _id; }
    /// Whether it names an asset at all.
    bool IsSet() const { return !_id.empty(); }
    std::string ToString() const { return _id; }
    bool operator==(const AssetReference& other) const { return _id == other._id; }

    /// Starts its own load, or joins it if one of that type has been started and not released.
    template <class T>
    AssetOperationOf<T> LoadAsync() {
        return AssetOperationOf<T>(Load(typeid(T)));
    }

    /// Its own load; not valid before `LoadAsync` and after `Release`.
    const AssetOperation& Operation() const { return _operation; }
    /// What its own load gave, or empty.
    Handle<Object> LoadedAsset() const { return _operation.Result(); }
    void Release();

    /// A load that the caller holds and releases, apart from the reference's own.
    template <class T>
    AssetOperationOf<T> LoadSeparatelyAsync() const {
        return AssetOperationOf<T>(AssetOperation(_id, typeid(T), std::nullopt));
    }

    /// Makes an instance of the template. Destroying the instance releases the operation.
    AssetOperationOf<SceneObject> InstantiateAsync(const Placement& placement = {}) const;

private:
    const AssetOperation& Load(const std::type_info& type);

    std::string _id;
    AssetOperation _operation;
    const std::type_info* _loadedType = nullptr;
};

} // namespace Quill::Engine
