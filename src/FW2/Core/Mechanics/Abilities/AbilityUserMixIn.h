#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Config/Abilities/AbilityConfig.h"
#include "FW2/Core/Mechanics/Abilities/IAbilityUser.h"

#include <vector>

namespace Quill::FW2 {

/// Makes a component an owner of abilities. Inherit it, and name it in `Describe`: `type.Base<AbilityUserMixIn>()`.
///
/// Content binds "onInstantiateAbility" to an instantiator's `LoadTemplate`, and that one's "onInstantiated" back to
/// `OnAbilityInstantiated`.
template <class TAbility, class TAbilityConfig>
class AbilityUserMixIn : public virtual IAbilityUserOf<TAbility, TAbilityConfig> {
public:
    static void Describe(TypeBuilder<AbilityUserMixIn>& type) {
        type.template Field<&AbilityUserMixIn::_onInstantiateAbility>("onInstantiateAbility")
            .template Field<&AbilityUserMixIn::_onAbilityInstantiated>("onAbilityInstantiated")
            .template Method<&AbilityUserMixIn::OnAbilityInstantiated>("OnAbilityInstantiated");
    }

    const std::vector<Handle<TAbility>>& Abilities() const override { return _abilities; }
    Observable<Handle<TAbility>> OnAbilityInstantiatedAsObservable() const override { return _onAbilityInstantiated; }

    /// Does nothing unless the config's default skin has a `Gameplay` asset.
    void InstantiateAbility(const Ref<TAbilityConfig>& config) override {
        const Ref<ISkinConfig> skin = config ? config->GetDefaultSkin() : nullptr;
        if (!skin) {
            return;
        }
        const AssetReference asset = skin->GetAssetForType(Constants::AbilityAssetType::Gameplay);
        if (asset.IsSet()) {
            _onInstantiateAbility.Raise(asset);
        }
    }

    void OnAbilityInstantiated(const Handle<TAbility>& ability) override {
        // An instantiator also announces a template that holds no ability.
        if (!ability) {
            return;
        }
        _abilities.push_back(ability);
        _disposables[ability] += ability->OnDisposeAsObservable().Subscribe(this, &AbilityUserMixIn::OnAbilityDisposed);
        _onAbilityInstantiated.Raise(ability);
    }

    /// For the owner's own disposal. The abilities stay listed, even once they end.
    void StopObservingAbilities() { _disposables.clear(); }

protected:
    virtual void OnAbilityDisposed(const Handle<IAbility>& disposed) {
        const Handle<TAbility> ability = disposed.As<TAbility>();
        _disposables.Remove(ability);
        Engine::Remove(_abilities, ability);
    }

private:
    Event<AssetReference> _onInstantiateAbility;
    Event<Handle<TAbility>> _onAbilityInstantiated;
    std::vector<Handle<TAbility>> _abilities;
    OrderedMap<Handle<TAbility>, Subscriptions> _disposables;
};

} // namespace Quill::FW2
