#pragma once

#include "FW2/Core/Data/ContentContracts.h"
#include "Vellum/Framework/RuntimeDefinition.h"

#include <string>

namespace Quill::FW2 {

/// A definition that is listed under its config's label, or as "Unnamed".
class LabelledDefinition : public RuntimeDefinition, public virtual IHasListElementLabel {
public:
    std::string ListElementLabel() const override { return ListElementLabelOf(UntypedConfig()); }
};

/// Base of a kind's definition: `class LockDefinition : public LabelledDefinitionOf<LockConfig>`.
template <class TConfig>
using LabelledDefinitionOf = RuntimeDefinitionBase<TConfig, LabelledDefinition>;

} // namespace Quill::FW2
