#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Mechanics/Abilities/IAbility.h"

#include <vector>

namespace Quill::FW2 {

/// An owner of abilities, of whatever kind.
class IAbilityUser : public virtual Object {
public:
    virtual std::vector<Handle<IAbility>> UntypedAbilities() const = 0;
    /// Ignores a config of another kind than its own.
    virtual void InstantiateUntypedAbility(const Ref<IAbilityConfig>& config) = 0;
    virtual Observable<Handle<IAbility>> OnUntypedAbilityInstantiatedAsObservable() const = 0;
};

/// An owner of `TAbility`s. That class may still be incomplete.
template <class TAbility, class TAbilityConfig>
class IAbilityUserOf : public virtual IAbilityUser {
public:
    /// In the order they arrived.
    virtual const std::vector<Handle<TAbility>>& Abilities() const = 0;

    /// Only asks for the ability: it arrives on a later frame, through `OnAbilityInstantiated`.
    virtual void InstantiateAbility(const Ref<TAbilityConfig>& config) = 0;
    virtual void OnAbilityInstantiated(const Handle<TAbility>& ability) = 0;
    virtual Observable<Handle<TAbility>> OnAbilityInstantiatedAsObservable() const = 0;

    std::vector<Handle<IAbility>> UntypedAbilities() const final { return Engine::Select(Abilities(), &AsAbility); }

    void InstantiateUntypedAbility(const Ref<IAbilityConfig>& config) final {
        if (const Ref<TAbilityConfig> ownKind = config.As<TAbilityConfig>()) {
            InstantiateAbility(ownKind);
        }
    }

    Observable<Handle<IAbility>> OnUntypedAbilityInstantiatedAsObservable() const final {
        return OnAbilityInstantiatedAsObservable().Select(&AsAbility);
    }

private:
    static Handle<IAbility> AsAbility(const Handle<TAbility>& ability) { return ability.template As<IAbility>(); }
};

} // namespace Quill::FW2
