/*
 * Reads asset links from JSON and starts loads through `AssetOperation`, holding at most one load
 * as the reference's own.
 */
#include "Engine/Assets/AssetReference.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"

namespace Quill::Engine {

AssetReference AssetReference::FromJson(const Json& json) {
    if (json.IsNull()) {
        return {};
    }
    if (!json.AsString().starts_with('@')) {
        throw FormatError("expected an asset, as in \"@" + json.AsString() + "\"");
    }
    AssetReference reference(json.AsString().substr(1));
    Global<AssetStore>().RequireExists(reference._id);
    return reference;
}

void AssetReference::Release() {
    // The member is emptied first, so the reference no longer holds the operation while it is
    // being released.
    std::exchange(_operation, {}).Release();
}

AssetOperationOf<SceneObject> AssetReference::InstantiateAsync(const Placement& placement) const {
    return AssetOperationOf<SceneObject>(AssetOperation(_id, typeid(SceneObject), placement));
}

const AssetOperation& AssetReference::Load(const std::type_info& type) {
    // `_loadedType` is read only when the operation is valid, and then `Load` has set it. Asking
    // for another type gives up the earlier load.
    if (!_operation.IsValid() || *_loadedType != type) {
        Release();
        _operation = AssetOperation(_id, type, std::nullopt);
        _loadedType = &type;
    }
    return _operation;
}

} // namespace Quill::Engine
