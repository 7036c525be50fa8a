/*
 * Puts an amount into a localized sentence and writes it to a text label, doing nothing if no
 * label is found.
 */
#include "FW2/Core/Widgets/Labels/AmountLabel.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Text/Text.h"

namespace Quill::FW2 {

QUILL_REGISTER(AmountLabel, Component);

void AmountLabel::Describe(TypeBuilder<AmountLabel>& type) {
    type.Field<&AmountLabel::_label>("label")
        .Field<&AmountLabel::_format>("format")
        .Field<&AmountLabel::_form>("form")
        .Method<&AmountLabel::SetAmount>("SetAmount");
}

Handle<Text> AmountLabel::Label() const {
    // Looked up on each call and not stored.
    return _label ? _label : GetComponent<Text>();
}

void AmountLabel::SetAmount(float amount) {
    const Handle<Text> label = Label();
    if (!label) {
        return;
    }
    NamedArguments arguments;
    // The key must match the placeholder's name in the localized entry for the figure to appear
    // there.
    arguments[AmountVariable] = AmountText::Figure(amount, _form);
    label->SetText(_format.GetLocalizedString(arguments));
}

} // namespace Quill::FW2
