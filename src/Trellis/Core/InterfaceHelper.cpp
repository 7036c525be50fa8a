#include "Trellis/Core/InterfaceHelper.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneManager.h"

namespace Quill::Trellis::InterfaceHelper {

namespace {

Object* FirstOfType(const std::vector<Handle<Component>>& components, const std::type_info& type) {
    const auto isOfType = [&type](const Handle<Component>& component) { return component->GetType().IsA(type); };
    return FirstOrDefault(components, isOfType).Get();
}

} // namespace

Object* FindObject(const std::type_info& type) {
    return FirstOfType(Global<SceneManager>().FindComponents<Component>(), type);
}

Object* GetInterfaceComponent(const SceneElement& neighbour, const std::type_info& type) {
    return FirstOfType(neighbour.GetComponents<Component>(), type);
}

} // namespace Quill::Trellis::InterfaceHelper
