#pragma once

#include "FW2/Core/Data/LocalizedMixIns.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::FW2 {

/// Base of a config with a key, names, and the label "[key] Short name".
class NamedConfig : public DataConfigBase, public NamedMixIn {
public:
    static void Describe(TypeBuilder<NamedConfig>& type);
};

} // namespace Quill::FW2
