/*
 * Reads and writes an item's attributes as the bare flag set, without an object of their own
 * around it.
 */
#include "Vellum/Core/Catalog/ItemAttributesBase.h"

#include "Engine/Reflection/Codec.h"

namespace Quill::Vellum {

ItemAttributesBase ItemAttributesBase::FromJson(const Json& json) {
    return ItemAttributesBase(CodecFor<ItemAttributeFlags>::FromJson(json));
}

Json ItemAttributesBase::ToJson() const {
    return CodecFor<ItemAttributeFlags>::ToJson(_flags);
}

} // namespace Quill::Vellum
