/*
 * Registers the bundle config, its asset and its definition, and binds the bundle's list of
 * contents to "contents".
 */
#include "FW2/Core/Config/Bundles/BundleConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(BundleConfig, NamedConfig);
QUILL_REGISTER(BundleConfigAsset, DataConfigAsset);
QUILL_REGISTER(BundleDefinition, LabelledDefinitionOf<BundleConfig>);

void BundleConfig::Describe(TypeBuilder<BundleConfig>& type) {
    type.Field<&BundleConfig::_contents>("contents");
}

} // namespace Quill::FW2
