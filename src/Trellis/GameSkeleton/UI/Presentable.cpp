/*
 * Holds the shared steps for loading an instance to present and for reporting an object that lacks
 * the component needed.
 */
#include "Trellis/GameSkeleton/UI/Presentable.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeNames.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::Trellis {

void ThrowNotPresentable(const SceneObject& object, const std::type_info& protocol) {
    throw MissingComponentError("Cannot present GameObject " + object.Name() + " because it does not have a " +
                                ShortTypeName(protocol) + " component.");
}

Task<Handle<SceneObject>> LoadPresentableAsync(AssetReference reference, Placement placement) {
    const Handle<SceneObject> instance = co_await reference.InstantiateAsync(placement);
    // Added before the instance is handed out, so that no caller gets one without it.
    instance->AddComponent<ReleaseInstanceOnDestroy>();
    co_return instance;
}

} // namespace Quill::Trellis
