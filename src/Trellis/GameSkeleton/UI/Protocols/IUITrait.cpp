/*
 * Looks up a trait's reflected fields and methods by name, searching its own type and its
 * ancestors.
 */
#include "Trellis/GameSkeleton/UI/Protocols/IUITrait.h"

namespace Quill::Trellis {

AnyValue IUITrait::GetValue(std::string_view name) const {
    const Member member = FindField(name);
    return member.codec ? AnyValue(member.codec->Write(member.value)) : AnyValue();
}

// Matches by name and parameter count alone; parameter types are not compared here. The lineage is
// walked from its end, opposite to `FindField`.
bool IUITrait::Invoke(std::string_view name, const std::vector<AnyValue>& parameters) {
    const std::vector<TypeInfo::Ancestor>& lineage = GetType().Lineage();
    for (auto ancestor = lineage.rbegin(); ancestor != lineage.rend(); ++ancestor) {
        for (const MethodInfo& method : ancestor->description->methods) {
            if (method.name == name && method.parameters.size() == parameters.size()) {
                method.invoke(*this, parameters);
                return true;
            }
        }
    }
    return false;
}

IUITrait::Member IUITrait::FindField(std::string_view name) const {
    // The cast yields the address of the complete object, which can differ from `this` because
    // `Object` is a virtual base.
    void* instance = const_cast<void*>(dynamic_cast<const void*>(this));
    for (const TypeInfo::Ancestor& ancestor : GetType().Lineage()) {
        for (const FieldInfo& field : ancestor.description->fields) {
            if (field.name == name) {
                // The pointer leads into this trait and must not outlive it.
                return {.codec = field.codec, .value = field.locate(ancestor.Locate(instance))};
            }
        }
    }
    return {};
}

} // namespace Quill::Trellis
