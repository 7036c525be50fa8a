/*
 * Forwards a definition's key, initialisation and text to the config that it wraps, with a
 * fallback for when there is none.
 */
#include "Vellum/Framework/RuntimeDefinition.h"

namespace Quill::Vellum {

QUILL_REGISTER(RuntimeDefinition, DataConfigWrapperBase);

void RuntimeDefinition::SetKey(std::string key) {
    if (const Ref<IDataConfig> config = UntypedConfig()) {
        config->SetKey(std::move(key));
    }
}

void RuntimeDefinition::Initialize() {
    const Ref<IInitializable> config = UntypedConfig().As<IInitializable>();
    if (config) {
        config->Initialize();
    }
    // Asked only after the config has had its turn; if that did not succeed, the flag is false
    // until this runs again.
    SetIsInitialized(!config || config->IsInitialized());
}

std::string RuntimeDefinition::ToString() const {
    const Ref<IDataConfig> config = UntypedConfig();
    return config ? config->ToString() : std::string();
}

} // namespace Quill::Vellum
