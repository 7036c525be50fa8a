#pragma once

#include "Engine/Core/Collections/OrderedSet.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/Modifications/IModifier.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Fwd.h"

#include <optional>
#include <vector>

namespace Quill::FW2 {

class PatronBehaviour;
class VisitorSlotBehaviour;

/// Entry points for content that hands it a patron: serve it by tap, take its modifications off, or send it away.
class PatronInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatronInvoker>& type);

    // Each does nothing without a patron, or for one of another kind.
    void FulfillOrder(const Handle<IPatron>& patron);
    void ClearModifications(const Handle<IPatron>& patron);
    /// Frees its slot and destroys it.
    void Destroy(const Handle<IPatron>& patron);
};

/// Puts a designer's list of modifications on patrons, as they come or when another component asks, and remembers
/// whom it modified so that it can take the list back.
class PatronModifierBehaviour : public BaseBehaviour, public virtual IPatronModifier {
public:
    /// The patron signals that apply the list by themselves.
    enum class ActivationConditions { None = 0, OnPatronSpawn = 1, OnPatronEntered = 2, OnPatronOrdered = 4 };
    enum class DeactivationConditions { None = 0, OnDisabled = 1 };

    static void Describe(TypeBuilder<PatronModifierBehaviour>& type);

    /// Set, it touches only the patrons of that level.
    Handle<ILevelSession> Session() const { return _session; }
    void SetSession(const Handle<ILevelSession>& session) { _session = session; }

    /// The live list: what is added later shows in it.
    const std::vector<Ref<IPatronModification>>& Modifications() const override { return _modifications; }
    /// Patrons that have the list already do not get it.
    void AddModification(const Ref<IPatronModification>& modification) override;

    /// Once for each patron, and to no more at a time than the limit allows.
    void ApplyModifications(const Handle<IPatron>& patron) override;
    /// Only from a patron that it modified.
    void RevertModifications(const Handle<IPatron>& patron) override;
    virtual void ClearAllModifications();

    /// Takes `modification` off `patron` if it has it.
    static void RevertModification(const Handle<IPatron>& patron, const Ref<IPatronModification>& modification);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsOfOtherSession(const Handle<IPatron>& patron) const;

    ActivationConditions _activationConditions = ActivationConditions::None;
    DeactivationConditions _deactivationConditions = DeactivationConditions::None;
    int _activationLimit = 0;
    std::vector<Ref<IPatronModification>> _modifications;
    Handle<ILevelSession> _session;
    Subscriptions _disposables;
    /// Absent until it is first enabled: what it applies before then is not remembered.
    std::optional<OrderedSet<Handle<IPatron>>> _modifiedPatrons;
};

/// Shows or hides the blue hearts over a visitor slot, for a while or until the slot's order bubble goes.
class BluePatienceHeartsSetter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<BluePatienceHeartsSetter>& type);

    /// Keeps the slot it has for one of another kind.
    void AssignSlot(const Handle<IVisitorSlot>& slot);
    void DetachSlot();
    /// Hiding them also shows every golden heart again.
    void SetBlueHearts(bool active);
    void SetBlueHeartsUntilOrderHidden();
    void Dispose();

private:
    void OnDestroy() override { Dispose(); }

    bool _detachOnDeactivate = false;
    Handle<VisitorSlotBehaviour> _slot;
    Subscriptions _slotDisposable;
};

QUILL_ENUM(PatronModifierBehaviour::ActivationConditions, None, OnPatronSpawn, OnPatronEntered, OnPatronOrdered);
QUILL_FLAGS(PatronModifierBehaviour::ActivationConditions);
QUILL_ENUM(PatronModifierBehaviour::DeactivationConditions, None, OnDisabled);
QUILL_FLAGS(PatronModifierBehaviour::DeactivationConditions);

} // namespace Quill::FW2
