#include "Trellis/GameSkeleton/UI/Tabs/UISelectableTabContainer.h"

namespace Quill::Trellis {

QUILL_REGISTER(UISelectableTabContainer, UIBehaviour);

void UISelectableTabContainer::Describe(TypeBuilder<UISelectableTabContainer>& type) {
    type.Field<&UISelectableTabContainer::_id>("id")
        .Field<&UISelectableTabContainer::_tabGroup>("tabGroup")
        .Field<&UISelectableTabContainer::_view>("view")
        .Field<&UISelectableTabContainer::_animationController>("animationController")
        .Field<&UISelectableTabContainer::_onSelect>("onSelect")
        .Field<&UISelectableTabContainer::_onDeselect>("onDeselect")
        .Field<&UISelectableTabContainer::_onAssign>("onAssign")
        .Field<&UISelectableTabContainer::_onUnassign>("onUnassign");
}

void UISelectableTabContainer::OnSelect(const Handle<IUITabSelectionGroup>& tabGroup, const UITabCompletion& completion,
                                        const UIOptions& options) {
    AnimateAndReport(&UISelectableTabContainerAnimationController::AnimateOnSelect, _onSelect, tabGroup, completion,
                     options);
}

void UISelectableTabContainer::OnDeselect(const Handle<IUITabSelectionGroup>& tabGroup,
                                          const UITabCompletion& completion, const UIOptions& options) {
    AnimateAndReport(&UISelectableTabContainerAnimationController::AnimateOnDeselect, _onDeselect, tabGroup, completion,
                     options);
}

void UISelectableTabContainer::OnAssign(const Handle<IUITabSelectionGroup>& tabGroup, const UITabCompletion& completion,
                                        const UIOptions& options) {
    Report(_onAssign, tabGroup, completion, options);
}

void UISelectableTabContainer::OnUnassign(const Handle<IUITabSelectionGroup>& tabGroup,
                                          const UITabCompletion& completion, const UIOptions& options) {
    Report(_onUnassign, tabGroup, completion, options);
}

void UISelectableTabContainer::AnimateAndReport(AnimationHook hook, const Event<UITabEvent>& event,
                                                const Handle<IUITabSelectionGroup>& tabGroup,
                                                const UITabCompletion& completion, const UIOptions& options) {
    const auto report = [=, this, &event] { Report(event, tabGroup, completion, options); };
    if (const Handle<UISelectableTabContainerAnimationController> controller = AnimationController()) {
        ((*controller).*hook)(tabGroup, this, WhileAlive(this, report), {AnyValue(completion)});
    } else {
        report();
    }
}

void UISelectableTabContainer::Report(const Event<UITabEvent>& event, const Handle<IUITabSelectionGroup>& tabGroup,
                                      const UITabCompletion& completion, const UIOptions& options) {
    completion.InvokeIfSet(tabGroup, this, options);
    event.Raise({.tabGroup = tabGroup, .tab = this, .options = options});
}

} // namespace Quill::Trellis
