#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Level/Pests/Fwd.h"
#include "FW2/Core/Mechanics/Modifications/IModification.h"

namespace Quill::FW2 {

class IAbility;

/// Keeps a pest from being hit while it is open to hits, until the first of its effects has gone off.
class PestDisableHittableBehaviourUntilAbilityActivationModification final : public virtual IPestModification {
public:
    static void Describe(TypeBuilder<PestDisableHittableBehaviourUntilAbilityActivationModification>& type);

    int Priority() const override { return 0; }
    const TypeList& RegisteredTypes() const override;
    /// Only the game's pest is watched.
    void OnAddedTo(const Handle<IPest>& pest) override;
    void OnRemovedFrom(const Handle<IPest>& /*pest*/) override { Dispose(); }
    /// Its work is done: it watches no more.
    void Dispose();

    void OnPhaseChanged(const Handle<IPest>& pest);
    void OnAbilityInstantiated(const Handle<PestEffectBehaviour>& effect);
    void OnAbilityActivated(const Handle<IAbility>& ability);

private:
    Handle<PestBehaviour> _pestBehaviour;
    Handle<HittableBehaviour> _hittableBehaviour;
    Subscription _phaseChangeDisposable;
    std::optional<Subscriptions> _abilityDisposable;
};

} // namespace Quill::FW2
