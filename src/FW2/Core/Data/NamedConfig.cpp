/*
 * Describes a named config as the config base plus the name fields.
 */
#include "FW2/Core/Data/NamedConfig.h"

namespace Quill::FW2 {

void NamedConfig::Describe(TypeBuilder<NamedConfig>& type) {
    type.Base<DataConfigBase>().Base<NamedMixIn>();
}

} // namespace Quill::FW2
