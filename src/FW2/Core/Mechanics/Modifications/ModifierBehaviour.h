#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Mechanics/Modifications/IModifier.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

/// Base of the components that put a list of modifications on patrons, pests, levels or timers. Being disabled takes
/// the list off them all, for good.
template <class TOwner, class TModification>
class ModifierBehaviour : public BaseBehaviour, public virtual IModifierOf<TOwner, TModification> {
public:
    static void Describe(TypeBuilder<ModifierBehaviour>& type) {
        type.template Base<BaseBehaviour>()
            .template Field<&ModifierBehaviour::_modifications>("modifications")
            .template Method<&ModifierBehaviour::ApplyModifications>("ApplyModifications")
            .template Method<&ModifierBehaviour::RevertModifications>("RevertModifications")
            .template Method<&ModifierBehaviour::ReapplyAllModifications>("ReapplyAllModifications")
            .template Method<&ModifierBehaviour::ClearAllModifications>("ClearAllModifications");
    }

    const std::vector<Ref<TModification>>& Modifications() const override { return _modifications; }
    void AddModification(const Ref<TModification>& modification) override { _modifications.push_back(modification); }

    /// Once for each owner. One that it gets before it is first enabled is not remembered, and so not cleared.
    void ApplyModifications(const Handle<TOwner>& modifiable) override {
        if (!modifiable || (_remembersOwners && !AddUnique(_modified, modifiable))) {
            return;
        }
        for (const Ref<TModification>& modification : std::vector(_modifications)) {
            modifiable->AddModification(modification);
        }
    }

    void RevertModifications(const Handle<TOwner>& modifiable) override {
        if (!modifiable || (_remembersOwners && !Engine::Remove(_modified, modifiable))) {
            return;
        }
        for (const Ref<TModification>& modification : std::vector(_modifications)) {
            modifiable->RemoveModification(modification);
        }
    }

    virtual void ReapplyAllModifications() {
        for (const Handle<TOwner>& modifiable : std::exchange(_modified, {})) {
            ApplyModifications(modifiable);
        }
    }

    virtual void ClearAllModifications() {
        for (const Handle<TOwner>& modifiable : std::vector(_modified)) {
            RevertModifications(modifiable);
        }
        _modified.clear();
    }

protected:
    void OnEnable() override {
        _remembersOwners = true;
        ReapplyAllModifications();
    }

    void OnDisable() override { ClearAllModifications(); }

    /// Those that have the list now. Destroyed ones stay until it is cleared.
    const std::vector<Handle<TOwner>>& Modified() const { return _modified; }

private:
    std::vector<Ref<TModification>> _modifications;
    std::vector<Handle<TOwner>> _modified;
    bool _remembersOwners = false;
};

} // namespace Quill::FW2
