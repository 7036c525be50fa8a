#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Mechanics/Modifications/StackableModification.h"

namespace Quill::FW2 {

/// Base of the content objects that change a patron for a while, with a priority and stacking from content.
class StackablePatronModification : public StackableModification<IPatronModification> {
public:
    static void Describe(TypeBuilder<StackablePatronModification>& type) {
        type.Base<StackableModification<IPatronModification>>();
    }
};

/// A patron modification by two numbers: `ModValue` is added to the attribute's modifier and `MultValue` to its
/// multiplier, and both are taken back on removal, as they are then.
class StackablePatronAttributeModification : public StackablePatronModification {
public:
    static void Describe(TypeBuilder<StackablePatronAttributeModification>& type);

    virtual float ModValue() const { return _modValue; }
    virtual void SetModValue(float modValue) { _modValue = modValue; }
    virtual float MultValue() const { return _multValue; }
    virtual void SetMultValue(float multValue) { _multValue = multValue; }

private:
    float _modValue = 0.0f;
    float _multValue = 0.0f;
};

/// One that pushes its values into a `TTarget` component of the patron, and remembers, patron by patron, which one it
/// changed. `TSelf` is the concrete class, which its owners index it by.
template <class TSelf, class TTarget>
class PatronAttributeModificationOf : public StackablePatronAttributeModification {
public:
    static void Describe(TypeBuilder<PatronAttributeModificationOf>& type) {
        type.template Base<StackablePatronAttributeModification>();
    }

    const TypeList& RegisteredTypes() const override { return TypesOf<TSelf>(); }

    void OnAddedTo(const Handle<IPatron>& owner) override {
        const Handle<PatronBehaviour> patron = owner.template As<PatronBehaviour>();
        if (!patron) {
            return;
        }
        const Handle<TTarget> target = FindTarget(patron);
        if (!target) {
            return;
        }
        _targets[owner] = target;
        Modify(target, ModValue(), MultValue());
    }

    void OnRemovedFrom(const Handle<IPatron>& owner) override {
        Handle<TTarget> target;
        if (!_targets.TryGet(owner, target)) {
            return;
        }
        _targets.Remove(owner);
        if (target) {
            Modify(target, -ModValue(), -MultValue());
        }
    }

    /// What it changed for the patron, if anything.
    Handle<TTarget> TargetOf(const Handle<IPatron>& patron) const { return _targets.GetOrDefault(patron); }

protected:
    /// Empty where the patron has nothing to change.
    virtual Handle<TTarget> FindTarget(const Handle<PatronBehaviour>& patron) = 0;
    /// Called with the values negated to take them back.
    virtual void Modify(const Handle<TTarget>& target, float modValue, float multValue) = 0;

private:
    OrderedMap<Handle<IPatron>, Handle<TTarget>> _targets;
};

} // namespace Quill::FW2
