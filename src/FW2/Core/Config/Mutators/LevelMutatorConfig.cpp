/*
 * Registers the mutator config, its skin type and its asset, and describes the skins that hold its
 * gameplay object.
 */
#include "FW2/Core/Config/Mutators/LevelMutatorConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelMutatorConfig, DataConfigBase);
QUILL_REGISTER(LevelMutatorConfig::SkinConfig, SkinConfigBase);
QUILL_REGISTER(LevelMutatorConfigAsset, DataConfigAsset);

void LevelMutatorConfig::Describe(TypeBuilder<LevelMutatorConfig>& type) {
    type.Base<SkinnableMixIn>();
}

} // namespace Quill::FW2
