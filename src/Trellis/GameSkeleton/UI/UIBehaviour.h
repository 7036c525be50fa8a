#pragma once

#include "Engine/Core/TypeNames.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

class IUISelectableTabContainer;
class IUIStackableContainer;
class IUIView;

/// Base of the UI framework's components. Their links are typed, so a wrong one is reported when content is loaded;
/// the checks and repairs below serve links that are held as plain components.
class UIBehaviour : public BaseBehaviour {
protected:
    /// The component itself when it is a `T`, or else the first `T` on its object; none for none.
    template <class T>
    static Handle<T> GetComponentInSameGameObjectIfNotType(const Handle<Component>& component) {
        if (!component) {
            return nullptr;
        }
        if (component.Is<T>()) {
            return component.As<T>();
        }
        return component->GetComponent<T>();
    }

    static Handle<IUIView> GetViewComponentInSameGameObjectIfNotView(const Handle<Component>& component);
    static Handle<IUIStackableContainer>
    GetStackableComponentInSameGameObjectIfNotStackable(const Handle<Component>& component);
    static Handle<IUISelectableTabContainer>
    GetSelectableTabComponentInSameGameObjectIfNotStackable(const Handle<Component>& component);

    /// Each entry in turn, from the last, becomes the one above; an object without such a component leaves none.
    template <class T>
    static void GetComponentsInSameGameObjectIfNotType(std::vector<Handle<Component>>* components) {
        if (!components) {
            return;
        }
        for (auto entry = components->rbegin(); entry != components->rend(); ++entry) {
            *entry = GetComponentInSameGameObjectIfNotType<T>(*entry).template As<Component>();
        }
    }

    static void GetViewComponentsInSameGameObjectIfNotView(std::vector<Handle<Component>>* components);
    static void GetStackableComponentsInSameGameObjectIfNotStackable(std::vector<Handle<Component>>* components);
    static void GetSelectableTabComponentsInSameGameObjectIfNotStackable(std::vector<Handle<Component>>* components);

    /// None, or a `T`, is valid; anything else sets the message and is not.
    template <class T>
    static bool ValidateComponent(const Handle<Component>& component, std::string& errorMessage) {
        if (!component || component.Is<T>()) {
            return true;
        }
        errorMessage = InheritanceMessage(FullTypeName(typeid(T)));
        return false;
    }

    static bool ValidateViewComponent(const Handle<Component>& component, std::string& errorMessage);
    static bool ValidateStackableComponent(const Handle<Component>& component, std::string& errorMessage);
    static bool ValidateSelectableTabComponent(const Handle<Component>& component, std::string& errorMessage);

    /// True for none or an empty list; otherwise stops at the first invalid entry, with its message.
    template <class T>
    static bool ValidateComponents(const std::vector<Handle<Component>>* components, std::string& errorMessage) {
        if (!components) {
            return true;
        }
        for (const Handle<Component>& component : *components) {
            if (!ValidateComponent<T>(component, errorMessage)) {
                return false;
            }
        }
        return true;
    }

    static bool ValidateViewComponents(const std::vector<Handle<Component>>* components, std::string& errorMessage);
    static bool ValidateStackableComponents(const std::vector<Handle<Component>>* components,
                                            std::string& errorMessage);
    static bool ValidateSelectableTabComponents(const std::vector<Handle<Component>>* components,
                                                std::string& errorMessage);

private:
    static std::string InheritanceMessage(const std::string& typeName);
};

} // namespace Quill::Trellis
