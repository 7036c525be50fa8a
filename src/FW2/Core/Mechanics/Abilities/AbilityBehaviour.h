/*
 * Keeps an ability's owner and active flag, and turns each change of state into an event.
 * OnInstantiate stores the owner and may activate at once. Activate and Deactivate run the kind's
 * hook and raise their event only when the flag really changes. Dispose stands apart from that
 * flag, and OnDestroy runs it too. The four observables expose the same events that content binds.
 */
#pragma once

#include "FW2/Core/Config/Abilities/AbilityConfig.h"
#include "FW2/Core/Data/DataDescriptor.h"
#include "FW2/Core/Mechanics/Abilities/IAbility.h"
#include "FW2/Core/Mechanics/Abilities/IAbilityUser.h"

namespace Quill::FW2 {

/// Base of a perk, a pest's effect and a worker's ability. Content binds its four events to the responders beside it.
template <class TDefinition, class TConfig, class TIdentifier, class TView>
class AbilityBehaviour : public DataBehaviour<TDefinition, TConfig, TIdentifier, TView>, public virtual IAbility {
public:
    using DataBehaviour<TDefinition, TConfig, TIdentifier, TView>::Config;

    static void Describe(TypeBuilder<AbilityBehaviour>& type) {
        type.template Base<DataBehaviour<TDefinition, TConfig, TIdentifier, TView>>()
            .template Field<&AbilityBehaviour::_activateOnInstantiate>("activateOnInstantiate")
            .template Field<&AbilityBehaviour::_onInstantiate>("onInstantiate")
            .template Field<&AbilityBehaviour::_onActivate>("onActivate")
            .template Field<&AbilityBehaviour::_onDeactivate>("onDeactivate")
            .template Field<&AbilityBehaviour::_onDispose>("onDispose")
            .template Method<&AbilityBehaviour::Activate>("Activate")
            .template Method<&AbilityBehaviour::Deactivate>("Deactivate")
            .template Method<&AbilityBehaviour::Dispose>("Dispose");
    }

    Handle<IAbilityUser> AbilityUser() const override { return _abilityUser; }
    Ref<IAbilityConfig> UntypedConfig() const override { return Config(); }
    bool IsActive() const override { return _isActive; }

    void OnInstantiate(const Handle<IAbilityUser>& abilityUser) override {
        _abilityUser = abilityUser;
        // The owner is stored before this is raised, so a responder can already read
        // AbilityUser(). The automatic activation comes after it, so onInstantiate precedes the
        // onActivate that it causes.
        _onInstantiate.Raise(this);
        if (_activateOnInstantiate) {
            Activate();
        }
    }

    void Activate() override {
        if (_isActive) {
            return;
        }
        // Set before the hook and the event, so a nested Activate() from either returns at the
        // guard. Two calls in a row raise onActivate once.
        _isActive = true;
        ActivateOnce();
        _onActivate.Raise(this);
    }

    void Deactivate() override {
        if (!_isActive) {
            return;
        }
        // Cleared first, so IsActive() is already false when the hook starts.
        _isActive = false;
        DeactivateOnce();
        _onDeactivate.Raise(this);
    }

    // Has no guard: an explicit call followed by destruction raises the event twice, so
    // subscribers must bear a repeat.
    void Dispose() override { _onDispose.Raise(this); }

    Observable<Handle<IAbility>> OnInstantiateAsObservable() const override { return _onInstantiate; }
    Observable<Handle<IAbility>> OnActivatedAsObservable() const override { return _onActivate; }
    Observable<Handle<IAbility>> OnDeactivatedAsObservable() const override { return _onDeactivate; }
    Observable<Handle<IAbility>> OnDisposeAsObservable() const override { return _onDispose; }

protected:
    /// A kind's own work at each change of state, before the change is announced.
    virtual void ActivateOnce() {}
    virtual void DeactivateOnce() {}

    void OnDestroy() override { Dispose(); }

private:
    bool _activateOnInstantiate = false;
    Event<Handle<IAbility>> _onInstantiate;
    Event<Handle<IAbility>> _onActivate;
    Event<Handle<IAbility>> _onDeactivate;
    Event<Handle<IAbility>> _onDispose;
    Handle<IAbilityUser> _abilityUser;
    bool _isActive = false;
};

} // namespace Quill::FW2
