/*
 * Switches a list of canvas groups and an overlay in opposite directions: hiding the groups raises
 * the overlay, and showing them lowers it. Both click handlers make the switch first and then pass
 * the click to Finish, which has it resolved later through the resolver looked up in OnAwake.
 */
#include "FW2/Core/Widgets/Controls/UIToggle.h"

#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(UIToggle, BaseBehaviour);

void UIToggle::Describe(TypeBuilder<UIToggle>& type) {
    type.Field<&UIToggle::_UICanvasGroupList>("uiCanvasGroupList")
        .Field<&UIToggle::_rootController>("rootController")
        .Field<&UIToggle::_invisibleOverlay>("invisibleOverlay")
        .Method<&UIToggle::OnHideUIPressed>("OnHideUIPressed")
        .Method<&UIToggle::OnShowUIPressed>("OnShowUIPressed");
}

void UIToggle::OnAwake() {
    if (_rootController) {
        // The root is held as a plain component, so its resolver is looked up once here. If none
        // is found, Finish leaves clicks unresolved.
        _rootResolver = _rootController->GetComponent<IUIResolver>();
    }
    if (_invisibleOverlay) {
        _invisibleOverlay->SetActive(false);
    }
}

void UIToggle::OnHideUIPressed(const Ref<UIButtonClickEvent>& click) {
    SetInterfaceShown(false);
    Finish(click);
}

void UIToggle::OnShowUIPressed(const Ref<UIButtonClickEvent>& click) {
    SetInterfaceShown(true);
    Finish(click);
}

void UIToggle::SetInterfaceShown(bool isShown) {
    for (const Handle<CanvasGroup>& group : _UICanvasGroupList) {
        if (group) {
            // Alpha alone would leave unseen controls able to react, so interactability changes
            // with it. The group objects themselves stay active.
            group->SetAlpha(isShown ? 1.0f : 0.0f);
            group->SetInteractable(isShown);
        }
    }
    if (_invisibleOverlay) {
        _invisibleOverlay->SetActive(!isShown);
    }
}

void UIToggle::Finish(const Ref<UIButtonClickEvent>& click) {
    // Without a resolver of its own there is nobody on whose behalf the click could be resolved.
    if (click->IsResolvable() && _rootResolver) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(_rootResolver, click));
    }
}

} // namespace Quill::FW2
