/*
 * Awaits an asset operation to its end and then hands back its result.
 */
#include "Trellis/AssetManagement/AssetReferenceLoader.h"

namespace Quill::Trellis {

QUILL_REGISTER(AssetReferenceVariant, AssetVariantBase);

Task<Handle<Object>> ReferenceLoading::ResultOf(AssetOperation operation) {
    co_await operation.AsTask();
    co_return operation.Result();
}

} // namespace Quill::Trellis
