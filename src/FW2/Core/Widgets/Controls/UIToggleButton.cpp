/*
 * Keeps an on/off state, with feedback and an event for each side. A click goes through
 * TriggerState, which calls SetState and then raises the event, while code that only needs to set
 * the state calls SetState directly. RebuildLayout is separate from the state and works up the
 * hierarchy from a given target.
 */
#include "FW2/Core/Widgets/Controls/UIToggleButton.h"

#include "Engine/UI/Layout/ContentSizeFitter.h"
#include "Engine/UI/Layout/Layout.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Scrolling/UIScrollable.h"

namespace Quill::FW2 {

QUILL_REGISTER(UIToggleButton, BaseBehaviour);

void UIToggleButton::Describe(TypeBuilder<UIToggleButton>& type) {
    type.Field<&UIToggleButton::_state>("state")
        .Field<&UIToggleButton::_toggleOnFeedback>("toggleOnFeedback")
        .Field<&UIToggleButton::_toggleOffFeedback>("toggleOffFeedback")
        .Field<&UIToggleButton::_onToggledOn>("onToggledOn")
        .Field<&UIToggleButton::_onToggledOff>("onToggledOff")
        .Method<&UIToggleButton::OnToggleSwitchClicked>("OnToggleSwitchClicked")
        .Method<&UIToggleButton::SetState>("SetState")
        .Method<&UIToggleButton::TriggerState>("TriggerState")
        .Method<&UIToggleButton::RebuildLayout>("RebuildLayout");
}

void UIToggleButton::OnToggleSwitchClicked(const Ref<UIButtonClickEvent>& click) {
    TriggerState(!_state);
    if (click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

void UIToggleButton::SetState(bool state) {
    _state = state;
    // Chosen by the new state. There is no check for a change, so setting the same state again
    // plays its feedback again.
    const Handle<FeedbackPlayer>& feedback = _state ? _toggleOnFeedback : _toggleOffFeedback;
    if (feedback) {
        feedback->Play();
    }
}

void UIToggleButton::TriggerState(bool state) {
    // The state is stored before the event is raised, so a listener that reads State() gets the
    // new value.
    SetState(state);
    (_state ? _onToggledOn : _onToggledOff).Raise();
}

void UIToggleButton::RebuildLayout(const Handle<RectTransform>& target) {
    if (!target) {
        return;
    }
    Layout::Rebuild(target);
    // Sizes are settled from the inside out. With a fitter A inside a plain object inside a fitter
    // B inside a list, the order is target, A, B, list, and the walk ends there. The plain object
    // is passed over.
    for (Handle<SceneObject> ancestor = target->GetObject()->Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (ancestor->GetComponent<ContentSizeFitter>()) {
            Layout::Rebuild(ancestor);
        } else if (ancestor->GetComponent<UIScrollable>()) {
            // A list measures its content by itself; nothing above it depends on that size.
            Layout::Rebuild(ancestor);
            return;
        }
    }
}

} // namespace Quill::FW2
