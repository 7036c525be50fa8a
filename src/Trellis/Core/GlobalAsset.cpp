#include "Trellis/Core/GlobalAsset.h"

#include "Engine/Core/TypeNames.h"

namespace Quill::Trellis {

std::string GlobalAssetBase::AssetPathOf(const TypeInfo& type) {
    GlobalAssetAttribute attribute;
    if (type.TryGetAttribute(attribute)) {
        return attribute.AssetPath();
    }
    return "Assets/Resources/" + ShortTypeName(type.Info()) + ".asset";
}

std::string GlobalAssetBase::ResourcePathOf(const TypeInfo& type) {
    const std::string path = AssetPathOf(type);
    const std::string fileName = path.substr(path.rfind('/') + 1);
    return fileName.substr(0, fileName.rfind('.'));
}

} // namespace Quill::Trellis
