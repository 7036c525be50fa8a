/*
 * Applies the header's lookup and validation templates to three protocols: views, stackable
 * containers and selectable tab containers. The header only declares these types, so the templates
 * are instantiated here, where the full definitions are included. Lookups turn a plain component
 * into the wanted type, while validators leave their input as it is and report a mismatch through
 * one shared message.
 */
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

#include "Engine/Core/Strings/Format.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUITabSelectionGroup.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"

namespace Quill::Trellis {

QUILL_REGISTER(UIBehaviour, BaseBehaviour);

// A link to some other component on a view's object gives that view. A link to a view gives that
// very one, even if its object holds another.
Handle<IUIView> UIBehaviour::GetViewComponentInSameGameObjectIfNotView(const Handle<Component>& component) {
    return GetComponentInSameGameObjectIfNotType<IUIView>(component);
}

Handle<IUIStackableContainer>
UIBehaviour::GetStackableComponentInSameGameObjectIfNotStackable(const Handle<Component>& component) {
    return GetComponentInSameGameObjectIfNotType<IUIStackableContainer>(component);
}

// The type looked for is `IUISelectableTabContainer`, although the name ends in "Stackable".
Handle<IUISelectableTabContainer>
UIBehaviour::GetSelectableTabComponentInSameGameObjectIfNotStackable(const Handle<Component>& component) {
    return GetComponentInSameGameObjectIfNotType<IUISelectableTabContainer>(component);
}

// Rewrites the list in place and keeps its length and order: an entry without a view becomes an
// empty handle and is not removed. A null list is left alone.
void UIBehaviour::GetViewComponentsInSameGameObjectIfNotView(std::vector<Handle<Component>>* components) {
    GetComponentsInSameGameObjectIfNotType<IUIView>(components);
}

void UIBehaviour::GetStackableComponentsInSameGameObjectIfNotStackable(std::vector<Handle<Component>>* components) {
    GetComponentsInSameGameObjectIfNotType<IUIStackableContainer>(components);
}

void UIBehaviour::GetSelectableTabComponentsInSameGameObjectIfNotStackable(std::vector<Handle<Component>>* components) {
    GetComponentsInSameGameObjectIfNotType<IUISelectableTabContainer>(components);
}

// `errorMessage` is written only on failure, so text from an earlier call survives a success. Go
// by the returned value.
bool UIBehaviour::ValidateViewComponent(const Handle<Component>& component, std::string& errorMessage) {
    return ValidateComponent<IUIView>(component, errorMessage);
}

bool UIBehaviour::ValidateStackableComponent(const Handle<Component>& component, std::string& errorMessage) {
    return ValidateComponent<IUIStackableContainer>(component, errorMessage);
}

bool UIBehaviour::ValidateSelectableTabComponent(const Handle<Component>& component, std::string& errorMessage) {
    return ValidateComponent<IUISelectableTabContainer>(component, errorMessage);
}

// Empty handles count as valid, so a list in which the lookup above left gaps still passes.
bool UIBehaviour::ValidateViewComponents(const std::vector<Handle<Component>>* components, std::string& errorMessage) {
    return ValidateComponents<IUIView>(components, errorMessage);
}

bool UIBehaviour::ValidateStackableComponents(const std::vector<Handle<Component>>* components,
                                              std::string& errorMessage) {
    return ValidateComponents<IUIStackableContainer>(components, errorMessage);
}

bool UIBehaviour::ValidateSelectableTabComponents(const std::vector<Handle<Component>>* components,
                                                  std::string& errorMessage) {
    return ValidateComponents<IUISelectableTabContainer>(components, errorMessage);
}

// The validators pass the protocol's full type name: "A::B" gives "Component must inherit from
// A::B."
std::string UIBehaviour::InheritanceMessage(const std::string& typeName) {
    return Format("Component must inherit from {0}.", typeName);
}

} // namespace Quill::Trellis
