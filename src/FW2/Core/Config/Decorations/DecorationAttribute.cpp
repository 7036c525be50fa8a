/*
 * Registers the decoration attribute types and builds the text that shows a bonus.
 */
#include "FW2/Core/Config/Decorations/DecorationAttribute.h"

namespace Quill::FW2 {

QUILL_REGISTER(DecorationAttributeIdentifier, ExplainedAttributeIdentifier);
QUILL_REGISTER(DecorationAttributeIdentifier::SkinConfig, SkinConfigBase);
QUILL_REGISTER(DecorationAttributeIdentifierAsset, DataConfigAsset);
QUILL_REGISTER(IDecorationAttribute, IAttributeData<DecorationAttributeIdentifier>);

void DecorationAttributeIdentifier::Describe(TypeBuilder<DecorationAttributeIdentifier>& type) {
    type.Base<SkinnableMixIn>();
}

// The number comes from the virtual DisplayNumber, so 4 with the suffix "s" reads "4s", and a
// subclass can reformat the number alone.
std::string IDecorationAttribute::DisplayValue() const {
    return DisplayNumber() + Identifier()->Suffix().GetLocalizedString();
}

} // namespace Quill::FW2
