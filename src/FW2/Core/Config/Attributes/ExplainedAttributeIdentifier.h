#pragma once

#include "FW2/Core/Data/DataIdentifier.h"

namespace Quill::FW2 {

/// Names an attribute that a shop shows and explains: those of tools and decorations.
class ExplainedAttributeIdentifier : public DataIdentifier, public virtual IHasTooltipDescription {
public:
    static void Describe(TypeBuilder<ExplainedAttributeIdentifier>& type);

    /// Follows a displayed value: the "s" of "4s".
    const LocalizedString& Suffix() const { return _suffix; }
    const LocalizedString& TooltipDescription() const override { return _tooltipDescription; }

private:
    LocalizedString _suffix;
    LocalizedString _tooltipDescription;
};

} // namespace Quill::FW2
