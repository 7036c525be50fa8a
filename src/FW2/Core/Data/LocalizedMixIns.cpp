/*
 * Describes the localized fields that the mix-ins lend to their classes, and builds the label by
 * which a named entry appears in a list.
 */
#include "FW2/Core/Data/LocalizedMixIns.h"

namespace Quill::FW2 {

void LocalizedNamesMixIn::Describe(TypeBuilder<LocalizedNamesMixIn>& type) {
    type.Field<&LocalizedNamesMixIn::_fullName>("fullName").Field<&LocalizedNamesMixIn::_shortName>("shortName");
}

void NamedMixIn::Describe(TypeBuilder<NamedMixIn>& type) {
    // Brings in both name fields, so a class that lists `NamedMixIn` as a base need not list
    // `LocalizedNamesMixIn` too.
    type.Base<LocalizedNamesMixIn>();
}

std::string NamedMixIn::ListElementLabel() const {
    // A name whose entry is missing from the table reads as no name at all.
    const std::string name = ShortName().GetLocalizedString();
    // Key "sword" with short name "Blade" gives "[sword] Blade". Without a name the key still
    // shows, before the default label.
    return "[" + Key() + "] " + (name.empty() ? Constants::DefaultListElementLabel : name);
}

void LocalizedDescriptionMixIn::Describe(TypeBuilder<LocalizedDescriptionMixIn>& type) {
    type.Field<&LocalizedDescriptionMixIn::_description>("description");
}

void AcquisitionHintMixIn::Describe(TypeBuilder<AcquisitionHintMixIn>& type) {
    type.Field<&AcquisitionHintMixIn::_acquisitionHint>("acquisitionHint");
}

} // namespace Quill::FW2
