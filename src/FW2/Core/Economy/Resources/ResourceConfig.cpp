#include "FW2/Core/Economy/Resources/ResourceConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResourceConfig, NamedConfig);
QUILL_REGISTER(ResourceConfig::SkinConfig, SkinConfigBase);
QUILL_REGISTER(ResourceConfigAsset, DataConfigAsset);

void ResourceConfig::Describe(TypeBuilder<ResourceConfig>& type) {
    type.Base<ResourceSkinsMixIn>().Field<&ResourceConfig::_spriteIndex>("spriteIndex");
}

} // namespace Quill::FW2
