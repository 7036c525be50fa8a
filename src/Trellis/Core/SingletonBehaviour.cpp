#include "Trellis/Core/SingletonBehaviour.h"

#include "Engine/Core/TypeNames.h"

namespace Quill::Trellis {

Handle<SceneObject> SingletonBehaviourBase::CreateHolder(const std::type_info& type) {
    const std::string name = ShortTypeName(type);
    Log::Warning(name + " was created in a non-standard way.");
    return SceneObject::Create(name);
}

void SingletonBehaviourBase::GiveWay(const std::type_info& type) {
    const Handle<SceneObject> holder = GetObject();
    // Every object has a transform, which is no behaviour.
    const size_t behaviourCount = holder->Components().size() - 1;
    if (holder->ChildCount() == 0 && behaviourCount < 2) {
        Log::Warning("Must resolve! Enforcing Singleton pattern by destroying " + holder->Name() + ".");
        DestroyImmediately(holder);
        return;
    }
    Log::Warning("Must resolve! Enforcing Singleton pattern by removing " + ShortTypeName(type) + " from " +
                 holder->Name() + ".");
    DestroyImmediately(this);
}

} // namespace Quill::Trellis
