/*
 * Supplies the lookups behind the templates of `BaseBehaviour`: one finds or creates a named
 * child, the other searches for a component and logs how it was found.
 */
#include "Trellis/Core/BaseBehaviour.h"

#include "Engine/Core/TypeNames.h"
#include "Trellis/Core/InterfaceHelper.h"

namespace Quill::Trellis {

QUILL_REGISTER(BaseBehaviour, Component);

void BaseBehaviour::Describe(TypeBuilder<BaseBehaviour>& type) {
    type.Field<&BaseBehaviour::_verbose>("verbose");
}

Handle<SceneObject> BaseBehaviour::CreateChildIfNotExists(const std::string& name) const {
    // Searching first makes repeated calls with one name return the same child instead of adding
    // more.
    if (const Handle<SceneObject> child = GetObject()->FindChild(name)) {
        return child;
    }
    return SceneObject::Create(name, GetObject());
}

Object* BaseBehaviour::FindAndComplain(const std::type_info& type, LookUp lookUp) const {
    // The component's own object has priority, and the wider search runs only when that gives
    // nothing. `own` is kept apart because the warnings name the search that succeeded:
    // `GetComponent` for a hit here, `FindComponent` for one elsewhere.
    Object* own = InterfaceHelper::GetInterfaceComponent(*this, type);
    Object* found = own ? own : InterfaceHelper::FindObject(type);
    if (!found) {
        Log::Error("Expected to find component of type " + FullTypeName(type) + " but found none");
    } else if (lookUp == LookUp::Component) {
        const std::string search = own ? "GetComponent" : "FindComponent";
        Log::Warning("Sub-optimal runtime performance. Found component using " + search +
                     ". Reference should be statically assigned instead.");
    } else {
        const std::string search = own ? "GetInterfaceComponent" : "FindObject";
        Log::Warning("Sub-optimal runtime performance. Found interface using " + search +
                     ". Reference should be directly assigned via script instead.");
    }
    // Null after the error above, so callers must be ready for an empty handle.
    return found;
}

} // namespace Quill::Trellis
