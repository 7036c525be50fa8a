/*
 * Registers the two preference windows and publishes their inherited events under names that fit
 * each choice; the behaviour itself is in the shared template.
 */
#include "FW2/Core/Settings/PreferenceChoiceView.h"

namespace Quill::FW2 {

QUILL_REGISTER(ControlSchemeView, ControlSchemeChoiceView);
QUILL_REGISTER(ItemCreationView, ItemCreationChoiceView);

void ControlSchemeView::Describe(TypeBuilder<ControlSchemeView>& type) {
    // The order matters: value 0 raises the first event, here onCasualSelected, and value 1 the
    // second, onClassicSelected.
    type.Base<ControlSchemeChoiceView>()
        .Field<&ControlSchemeView::_onFirstSelected>("onCasualSelected")
        .Field<&ControlSchemeView::_onSecondSelected>("onClassicSelected")
        .Field<&ControlSchemeView::_alwaysTriggerOnCloseEvent>("alwaysTriggerOnCloseEvent")
        .Method<&ControlSchemeView::OnControlSchemeChange>("OnControlSchemeChange");
}

void ItemCreationView::Describe(TypeBuilder<ItemCreationView>& type) {
    // Here 0 raises onSpreadSelected and 1 raises onOneAtATimeSelected.
    type.Base<ItemCreationChoiceView>()
        .Field<&ItemCreationView::_onFirstSelected>("onSpreadSelected")
        .Field<&ItemCreationView::_onSecondSelected>("onOneAtATimeSelected")
        .Method<&ItemCreationView::OnItemCreationChange>("OnItemCreationChange");
}

} // namespace Quill::FW2
