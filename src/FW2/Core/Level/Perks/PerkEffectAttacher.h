#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Mechanics/Abilities/IAbility.h"
#include <vector>

namespace Quill::FW2 {

/// An effect that a perk copies onto its patron and runs there.
class BasePatronPerkEffect : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<BasePatronPerkEffect>& type);

    Handle<PatronBehaviour> OwningPatron() const { return _owningPatron; }

    virtual void Initialize(const Handle<IAbility>& ability) = 0;
    /// Takes the patron when it is one of the game's.
    virtual void OnAttach(const Handle<IPatron>& patron);
    virtual Routine EffectRoutine() = 0;

private:
    Handle<PatronBehaviour> _owningPatron;
};

/// Copies its effects onto a patron and starts them: through a pulse applicator where the copy has one, else as a
/// routine of its own, which ends with it.
class PerkEffectAttacher final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PerkEffectAttacher>& type);

    void AttachEffectsToOwningPatron(const Handle<IAbility>& ability);
    /// Attaches to no one.
    void AttachEffectsToExistingPatrons(const Handle<IAbility>& ability);
    void AttachEffects(const Handle<IPatron>& patron);

private:
    std::vector<Handle<BasePatronPerkEffect>> _effects;
};

} // namespace Quill::FW2
