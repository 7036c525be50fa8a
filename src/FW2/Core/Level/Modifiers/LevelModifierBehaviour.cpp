/*
 * Ties a list of modifications to the component's enabled state: enabling adds them to the session
 * it holds, disabling removes them from it. The session has to be set before the component is
 * enabled, since SetSession only stores it. Content can call the same two paths by name.
 */
#include "FW2/Core/Level/Modifiers/LevelModifierBehaviour.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Level/Session/LevelSession.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelModifierBehaviour, BaseBehaviour);

void LevelModifierBehaviour::Describe(TypeBuilder<LevelModifierBehaviour>& type) {
    using Self = LevelModifierBehaviour;
    type.Field<&Self::_activationConditions>("activationConditions")
        .Field<&Self::_deactivationConditions>("deactivationConditions")
        .Field<&Self::_modifications>("modifications")
        .Method<&Self::SetSession>("SetSession")
        .Method<static_cast<void (Self::*)()>(&Self::ApplyModifications)>("ApplyModifications")
        .Method<&Self::ClearAllModifications>("ClearAllModifications");
}

void LevelModifierBehaviour::OnEnable() {
    if (_session && !_modifications.empty() && _activationConditions == ActivationConditions::WhenEnabled) {
        ApplyModifications(_session);
    }
}

void LevelModifierBehaviour::OnDisable() {
    // The session goes unchecked here because RevertModifications returns at once for a null one.
    if (_deactivationConditions == DeactivationConditions::WhenDisabled) {
        RevertModifications(_session);
    }
}

void LevelModifierBehaviour::ApplyModifications(const Handle<IModdableLevelSession>& level) {
    if (!level) {
        return;
    }
    // The loop runs over a copy, so a change to _modifications while the session reacts does not
    // invalidate it.
    for (const Ref<ILevelModification>& modification : std::vector(_modifications)) {
        level->AddModification(modification);
    }
}

void LevelModifierBehaviour::RevertModifications(const Handle<IModdableLevelSession>& level) {
    if (!level) {
        return;
    }
    for (const Ref<ILevelModification>& modification : std::vector(_modifications)) {
        if (level->HasModification(modification)) {
            level->RemoveModification(modification);
        }
    }
}

} // namespace Quill::FW2
