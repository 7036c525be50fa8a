#pragma once

#include "FW2/Core/Config/Abilities/AbilityConfig.h"
#include "FW2/Core/Mechanics/Abilities/IAbility.h"
#include "FW2/Core/Mechanics/Abilities/IAbilityUser.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Framework/DataConfig.h"

namespace Quill::FW2 {

/// Base of the components that give an ability its effect. Content binds the ability's four events to the untyped
/// hooks; they pass on only an ability of kind `TAbility` whose owner is a `TAbilityUser`.
template <class TAbility, class TAbilityUser>
class AbilityResponder : public BaseBehaviour {
public:
    using Untyped = void (AbilityResponder::*)(const Handle<IAbility>&);

    static void Describe(TypeBuilder<AbilityResponder>& type) {
        type.template Base<BaseBehaviour>()
            .template Method<static_cast<Untyped>(&AbilityResponder::OnAbilityInstantiate)>("OnAbilityInstantiate")
            .template Method<static_cast<Untyped>(&AbilityResponder::OnAbilityActivate)>("OnAbilityActivate")
            .template Method<static_cast<Untyped>(&AbilityResponder::OnAbilityDeactivate)>("OnAbilityDeactivate")
            .template Method<static_cast<Untyped>(&AbilityResponder::OnAbilityDispose)>("OnAbilityDispose");
    }

    virtual void OnAbilityInstantiate(const Handle<IAbility>& ability) {
        Handle<TAbility> typed;
        Handle<TAbilityUser> user;
        if (TryDispatch(ability, typed, user)) {
            OnAbilityInstantiate(typed, user);
        }
    }
    virtual void OnAbilityActivate(const Handle<IAbility>& ability) {
        Handle<TAbility> typed;
        Handle<TAbilityUser> user;
        if (TryDispatch(ability, typed, user)) {
            OnAbilityActivate(typed, user);
        }
    }
    virtual void OnAbilityDeactivate(const Handle<IAbility>& ability) {
        Handle<TAbility> typed;
        Handle<TAbilityUser> user;
        if (TryDispatch(ability, typed, user)) {
            OnAbilityDeactivate(typed, user);
        }
    }
    virtual void OnAbilityDispose(const Handle<IAbility>& ability) {
        Handle<TAbility> typed;
        Handle<TAbilityUser> user;
        if (TryDispatch(ability, typed, user)) {
            OnAbilityDispose(typed, user);
        }
    }

protected:
    virtual void OnAbilityInstantiate(const Handle<TAbility>& /*ability*/, const Handle<TAbilityUser>& /*user*/) {}
    virtual void OnAbilityActivate(const Handle<TAbility>& /*ability*/, const Handle<TAbilityUser>& /*user*/) {}
    virtual void OnAbilityDeactivate(const Handle<TAbility>& /*ability*/, const Handle<TAbilityUser>& /*user*/) {}
    virtual void OnAbilityDispose(const Handle<TAbility>& /*ability*/, const Handle<TAbilityUser>& /*user*/) {}

private:
    /// An ability of another kind, or one without an owner of the wanted kind yet, is not for this responder.
    static bool TryDispatch(const Handle<IAbility>& ability, Handle<TAbility>& typed, Handle<TAbilityUser>& user) {
        typed = ability.template As<TAbility>();
        user = typed ? ability->AbilityUser().template As<TAbilityUser>() : nullptr;
        return typed && user;
    }
};

/// The attribute of kind `TAttribute` of an ability's config: the one the identifier names if it is of that kind,
/// else the first of that kind.
template <class TAttribute>
Ref<TAttribute> FindAbilityAttribute(const Ref<IAbilityConfig>& config,
                                     const DataConfigWrapper<AbilityAttributeIdentifier>& identifier) {
    if (!config) {
        return nullptr;
    }
    if (const Ref<AbilityAttributeIdentifier> named = identifier.Config()) {
        if (const Ref<TAttribute> found = config->template GetAttribute<TAttribute>(named)) {
            return found;
        }
    }
    return config->template GetAttribute<TAttribute>();
}

/// Reads one levelled attribute of the ability's config when the ability is instantiated.
template <class TAbility, class TAbilityUser, class TAttribute>
class GetAttributeFromAbilityOnInstantiated : public AbilityResponder<TAbility, TAbilityUser> {
public:
    static void Describe(TypeBuilder<GetAttributeFromAbilityOnInstantiated>& type) {
        type.template Base<AbilityResponder<TAbility, TAbilityUser>>()
            .template Field<&GetAttributeFromAbilityOnInstantiated::_attributeIdentifier>("attributeIdentifier");
    }

    using AbilityResponder<TAbility, TAbilityUser>::OnAbilityInstantiate;

protected:
    void OnAbilityInstantiate(const Handle<TAbility>& ability, const Handle<TAbilityUser>& user) override {
        if (const Ref<TAttribute> attribute =
                FindAbilityAttribute<TAttribute>(ability->UntypedConfig(), _attributeIdentifier)) {
            OnGetAttribute(ability, user, attribute);
        }
    }

    virtual void OnGetAttribute(const Handle<TAbility>& ability, const Handle<TAbilityUser>& user,
                                const Ref<TAttribute>& attribute) = 0;

    DataConfigWrapper<AbilityAttributeIdentifier> _attributeIdentifier;
};

template <class TAttribute>
using GetAttributeFromPerkOnPerkInstantiated =
    GetAttributeFromAbilityOnInstantiated<PatronPerkBehaviour, PatronBehaviour, TAttribute>;
template <class TAttribute>
using GetAttributeFromWorkerAbilityOnAbilityInstantiated =
    GetAttributeFromAbilityOnInstantiated<WorkerAbilityBehaviour, WorkerBehaviour, TAttribute>;

} // namespace Quill::FW2
