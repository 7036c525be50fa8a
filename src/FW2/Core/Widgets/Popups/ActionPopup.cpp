/*
 * Keeps the callbacks that a caller hands over and runs the matching one when a button's click
 * comes in through the method table. The setters and the click handlers meet only in the three
 * stored actions, so a click runs whatever its slot holds at that moment.
 */
#include "FW2/Core/Widgets/Popups/ActionPopup.h"

namespace Quill::FW2 {

QUILL_REGISTER(ActionPopup, UICanvasView);

void ActionPopup::Describe(TypeBuilder<ActionPopup>& type) {
    type.Method<&ActionPopup::OnAction1>("OnAction1")
        .Method<&ActionPopup::OnAction2>("OnAction2")
        .Method<&ActionPopup::OnAction3>("OnAction3")
        .Method<[](ActionPopup& popup) { popup.Dismiss(); }>("Dismiss")
        // So that a close button's click is not offered to the dismiss that takes a view.
        .Method<[](ActionPopup& popup, const Ref<UIButtonClickEvent>&) { popup.Dismiss(); }>("Dismiss");
}

void ActionPopup::SetAction(Action<> action1) {
    _onAction1 = std::move(action1);
}

void ActionPopup::SetAction(Action<> action1, Action<> action2) {
    _onAction1 = std::move(action1);
    _onAction2 = std::move(action2);
}

void ActionPopup::SetAction(Action<> action1, Action<> action2, Action<> action3) {
    _onAction1 = std::move(action1);
    _onAction2 = std::move(action2);
    _onAction3 = std::move(action3);
}

// The click itself is not used. The action stays stored after it has run, so a second click runs
// it again, and a slot that was never set does nothing.
void ActionPopup::OnAction1(const Ref<UIButtonClickEvent>&) {
    _onAction1.InvokeIfSet();
}

void ActionPopup::OnAction2(const Ref<UIButtonClickEvent>&) {
    _onAction2.InvokeIfSet();
}

void ActionPopup::OnAction3(const Ref<UIButtonClickEvent>&) {
    _onAction3.InvokeIfSet();
}

} // namespace Quill::FW2
