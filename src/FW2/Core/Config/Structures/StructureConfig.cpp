/*
 * Registers the structure config, its skin and its asset.
 */
#include "FW2/Core/Config/Structures/StructureConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(StructureConfig, NamedConfig);
QUILL_REGISTER(StructureConfig::SkinConfig, SkinConfigBase);
QUILL_REGISTER(StructureConfigAsset, DataConfigAsset);

void StructureConfig::Describe(TypeBuilder<StructureConfig>& type) {
    // The skins are all that it adds to NamedConfig.
    type.Base<SkinnableMixIn>();
}

} // namespace Quill::FW2
