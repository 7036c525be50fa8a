#pragma once

#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"
#include "FW2/Core/Mechanics/Abilities/IAbility.h"
#include "FW2/Core/Mechanics/Abilities/IAbilityUser.h"

namespace Quill::FW2 {

/// Spawns the abilities of its "owner". An owner may have several, so each one joins the earlier ones instead of
/// replacing them, and it needs no loader.
template <class T>
class AbilityInstantiator : public DynamicRuntimeInstantiator<T> {
public:
    static void Describe(TypeBuilder<AbilityInstantiator>& type) {
        type.template Base<DynamicRuntimeInstantiator<T>>().template Field<&AbilityInstantiator::_owner>("owner");
    }

    void LoadTemplate(const AssetReference& reference) override { Spawn(reference); }

    /// Destroys all its abilities, and those that are still on their way when they arrive.
    Task<> UnloadTemplateIfLoaded() override {
        ++_unloadCount;
        this->DestroyInstances();
        co_return;
    }

protected:
    void OnInstantiated(const Handle<T>& instance) override {
        if (instance) {
            instance->OnInstantiate(_owner);
        }
        DynamicRuntimeInstantiator<T>::OnInstantiated(instance);
    }

private:
    Task<> Spawn(AssetReference reference) {
        const int unloadCount = _unloadCount;
        const Handle<SceneObject> instance = co_await reference.InstantiateAsync({.parent = this->Parent()});
        if (!instance) {
            co_return;
        }
        if (!this->IsAlive() || unloadCount != _unloadCount) {
            Engine::Destroy(instance);
            co_return;
        }
        this->AddInstance(instance);
    }

    Handle<IAbilityUser> _owner;
    int _unloadCount = 0;
};

} // namespace Quill::FW2
