/*
 * Builds the inline icon tag for texts, where sprite 7 gives "<sprite index=7>", and finds a label
 * for objects of any type.
 */
#include "FW2/Core/Data/ContentContracts.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

std::string IHasTMPAsset::TextIcon() const {
    return Format("<sprite index={0}>", SpriteIndex());
}

std::string ListElementLabelOf(const RefBase& object) {
    // The cast yields null for an object without the interface, which selects the default label.
    const auto* labelled = dynamic_cast<const IHasListElementLabel*>(object.GetUntyped());
    return labelled ? labelled->ListElementLabel() : Constants::DefaultListElementLabel;
}

} // namespace Quill::FW2
