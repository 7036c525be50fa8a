/*
 * Runs a mutator's life in a session: it loads the template from the config's default skin, spawns
 * it, offers the mutation to the session and applies it if accepted. Reverting looks the mutation
 * up again by this definition, which is the key on both paths, so the definition itself stores
 * nothing. An object that the session does not take is destroyed here.
 */
#include "FW2/Core/Config/Mutators/LevelMutatorDefinitionBase.h"

#include "Engine/Scene/SceneObject.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelMutatorDefinitionBase, LabelledDefinitionOf<LevelMutatorConfig>);

namespace {

// Destroys the whole scene object that carries the mutation, not just the component.
void DestroyMutation(const Handle<ILevelMutation>& mutation) {
    if (const Handle<Component> component = mutation.As<Component>()) {
        Destroy(component->GetObject());
    }
}

} // namespace

AssetReference LevelMutatorDefinitionBase::MutationTemplate() const {
    const Ref<LevelMutatorConfig> config = UntypedConfig().As<LevelMutatorConfig>();
    // A missing config or default skin leads to an unset reference, which ApplyMutation takes as
    // nothing to spawn.
    const Ref<ISkinConfig> skin = config ? config->GetDefaultSkin() : nullptr;
    return skin ? skin->GetAssetForType(Constants::LevelMutatorAssetType::Gameplay) : AssetReference();
}

// The arguments are taken by value so that the coroutine keeps its own handles across the await,
// whatever happens to the caller's.
Task<> LevelMutatorDefinitionBase::ApplyMutation(Handle<IMutableLevelSession> session,
                                                 Ref<ILevelSessionContext> context) {
    const AssetReference mutationTemplate = MutationTemplate();
    if (!mutationTemplate.IsSet()) {
        co_return;
    }
    const Handle<SceneObject> instance = co_await mutationTemplate.InstantiateAsync();
    if (!instance) {
        co_return;
    }
    const Handle<ILevelMutation> mutation = instance->GetComponent<ILevelMutation>();
    // The level may have been left while the template was loading.
    if (!session || !mutation) {
        Destroy(instance);
        co_return;
    }
    OnMutationInstantiated(session, context, mutation);
}

void LevelMutatorDefinitionBase::OnMutationInstantiated(const Handle<IMutableLevelSession>& session,
                                                        const Ref<ILevelSessionContext>& context,
                                                        const Handle<ILevelMutation>& levelMutation) {
    // The session must accept the mutation before OnApply runs, so a refused duplicate is
    // destroyed without having changed the level.
    if (session->AddMutation(this, levelMutation)) {
        levelMutation->OnApply(session, context, this);
    } else {
        DestroyMutation(levelMutation);
    }
}

void LevelMutatorDefinitionBase::RevertMutation(const Handle<IMutableLevelSession>& session,
                                                const Ref<ILevelSessionContext>& context) {
    Handle<ILevelMutation> mutation;
    if (!session->TryGetMutation(this, mutation)) {
        return;
    }
    // RemoveMutation is tested first, so the session is asked to drop its entry even if the handle
    // is empty. OnRevert destroys the object itself, so DestroyMutation is left to the other
    // branch.
    if (session->RemoveMutation(this) && mutation) {
        mutation->OnRevert(session, context, this);
    } else {
        DestroyMutation(mutation);
    }
}

} // namespace Quill::FW2
