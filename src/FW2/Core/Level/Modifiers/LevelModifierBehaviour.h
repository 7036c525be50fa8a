#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/Modifications/IModifier.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

/// Changes a level while it is enabled, such as a decoration's bonus: it adds its modifications to the session, and
/// takes them back when it is disabled. Components beside it set the values of its modifications.
class LevelModifierBehaviour final : public BaseBehaviour, public virtual ILevelModifier {
public:
    enum class ActivationConditions { None, WhenEnabled };
    enum class DeactivationConditions { None, WhenDisabled };

    static void Describe(TypeBuilder<LevelModifierBehaviour>& type);

    Handle<IModdableLevelSession> Session() const { return _session; }
    void SetSession(const Handle<IModdableLevelSession>& session) { _session = session; }

    const std::vector<Ref<ILevelModification>>& Modifications() const override { return _modifications; }
    /// Only to the list: a session has it once it is applied again.
    void AddModification(const Ref<ILevelModification>& modification) override {
        _modifications.push_back(modification);
    }

    void ApplyModifications() { ApplyModifications(_session); }
    void ApplyModifications(const Handle<IModdableLevelSession>& level) override;
    /// Takes back only those that the session still holds.
    void RevertModifications(const Handle<IModdableLevelSession>& level) override;
    void ClearAllModifications() { RevertModifications(_session); }

private:
    void OnEnable() override;
    void OnDisable() override;

    ActivationConditions _activationConditions = ActivationConditions::WhenEnabled;
    DeactivationConditions _deactivationConditions = DeactivationConditions::WhenDisabled;
    std::vector<Ref<ILevelModification>> _modifications;
    Handle<IModdableLevelSession> _session;
};

QUILL_ENUM(LevelModifierBehaviour::ActivationConditions, None, WhenEnabled);
QUILL_ENUM(LevelModifierBehaviour::DeactivationConditions, None, WhenDisabled);

} // namespace Quill::FW2
