#pragma once

#include "Engine/Events/Event.h"
#include "FW2/Core/Config/Fwd.h"

namespace Quill::FW2 {

class IAbilityUser;

/// A scene object that is spawned for a patron, pest or worker and acts on its behalf. What it does is up to the
/// responders on that object.
class IAbility : public virtual Object {
public:
    /// Empty until it has been instantiated.
    virtual Handle<IAbilityUser> AbilityUser() const = 0;

    /// Not virtual, so that a kind can hide it with one that gives its own kind of config.
    Ref<IAbilityConfig> Config() const { return UntypedConfig(); }
    virtual Ref<IAbilityConfig> UntypedConfig() const = 0;

    virtual bool IsActive() const = 0;

    virtual void OnInstantiate(const Handle<IAbilityUser>& abilityUser) = 0;

    /// Each does nothing in the state that it leads to.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

    /// Announces its end, without deactivating it. Its destruction does so too.
    virtual void Dispose() = 0;

    virtual Observable<Handle<IAbility>> OnInstantiateAsObservable() const = 0;
    virtual Observable<Handle<IAbility>> OnActivatedAsObservable() const = 0;
    virtual Observable<Handle<IAbility>> OnDeactivatedAsObservable() const = 0;
    virtual Observable<Handle<IAbility>> OnDisposeAsObservable() const = 0;
};

} // namespace Quill::FW2
