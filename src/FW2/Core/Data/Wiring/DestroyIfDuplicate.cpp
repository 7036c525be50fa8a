/*
 * On waking, counts the components that share the target's exact class and, if there are several,
 * destroys the target or its whole object. Content can also call `DestroyTarget` directly, without
 * the count.
 */
#include "FW2/Core/Data/Wiring/DestroyIfDuplicate.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Scene/SceneManager.h"

namespace Quill::FW2 {

QUILL_REGISTER(DestroyIfDuplicate, BaseBehaviour);

void DestroyIfDuplicate::Describe(TypeBuilder<DestroyIfDuplicate>& type) {
    type.Field<&DestroyIfDuplicate::_target>("target")
        .Field<&DestroyIfDuplicate::_destroyObject>("destroyObject")
        .Method<&DestroyIfDuplicate::DestroyTarget>("DestroyTarget");
}

void DestroyIfDuplicate::DestroyTarget() {
    // The field is emptied before anything is destroyed, so a later call no longer holds the
    // target.
    const Handle<Component> target = std::exchange(_target, nullptr);
    if (target && _destroyObject) {
        Destroy(target->GetObject());
    } else {
        Destroy(target);
    }
}

void DestroyIfDuplicate::OnAwake() {
    if (!_target) {
        return;
    }
    const auto isOfTargetType = [this](const Handle<Component>& component) {
        // Compares the identity of the types, so a subclass of the target's class is no duplicate.
        return &component->GetType() == &_target->GetType();
    };
    // The target is in the count too: 1 means that it is alone, 2 that there is another.
    if (CountIf(Global<SceneManager>().FindComponents<Component>(), isOfTargetType) > 1) {
        DestroyTarget();
    }
}

} // namespace Quill::FW2
