#pragma once

#include "FW2/Core/Config/Attributes/ExplainedAttributeIdentifier.h"
#include "FW2/Core/Config/Attributes/LevelledAttribute.h"
#include "FW2/Core/Config/Fwd.h"

namespace Quill::FW2 {

/// Names one of a tool's numbers.
class ToolAttributeIdentifier final : public ExplainedAttributeIdentifier {};

using ToolAttributeIdentifierAsset = DataConfigAssetBase<ToolAttributeIdentifier>;

/// One of a tool's numbers, which its upgrades change.
class IToolAttribute : public LevelledAttribute<ToolAttributeIdentifier>, public virtual IHasTooltipDescription {
public:
    const LocalizedString& TooltipDescription() const override { return Identifier()->TooltipDescription(); }
};

/// A tool's `int` or `float`, shown with its identifier's suffix.
template <class T>
class IToolAttributeOf : public LevelledAttributeOf<T, IToolAttribute> {
public:
    static void Describe(TypeBuilder<IToolAttributeOf>& type) {
        type.template Base<LevelledAttributeOf<T, IToolAttribute>>();
    }

private:
    std::string Display(T value) const override {
        return Format("{0}{1}", value, this->Identifier()->Suffix().GetLocalizedString());
    }
};

} // namespace Quill::FW2
