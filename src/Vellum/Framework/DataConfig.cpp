/*
 * Registers the untyped config asset and wrapper, and reads a wrapper's key from whichever config
 * it currently gives, in place or in an asset.
 */
#include "Vellum/Framework/DataConfig.h"

namespace Quill::Vellum {

QUILL_REGISTER(DataConfigAsset, DataAsset<IDataConfig>);
QUILL_REGISTER(DataConfigWrapperBase, DataWrapper<IDataConfig>);

void DataConfigBase::Describe(TypeBuilder<DataConfigBase>& type) {
    type.Field<&DataConfigBase::_key>("key");
}

std::string DataConfigWrapperBase::ConfigKey() const {
    const Ref<IDataConfig> config = UntypedConfig();
    return config ? config->Key() : std::string();
}

} // namespace Quill::Vellum
