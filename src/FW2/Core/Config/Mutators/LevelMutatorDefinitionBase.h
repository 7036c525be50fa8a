#pragma once

#include "Engine/Async/Task.h"
#include "FW2/Core/Config/Mutators/ILevelMutation.h"
#include "FW2/Core/Config/Mutators/LevelMutatorConfig.h"
#include "FW2/Core/Data/LabelledDefinition.h"

namespace Quill::FW2 {

/// A mutator in a level variant's list. It keeps nothing between plays: its mutations live in the sessions.
class LevelMutatorDefinitionBase : public LabelledDefinitionOf<LevelMutatorConfig> {
public:
    /// Spawns its mutation, which reaches the session on a later frame. Without a `Gameplay` asset it does nothing.
    Task<> ApplyMutation(Handle<IMutableLevelSession> session, Ref<ILevelSessionContext> context);

    /// Ends its mutation early. One that is left alone ends with its session.
    void RevertMutation(const Handle<IMutableLevelSession>& session, const Ref<ILevelSessionContext>& context);

protected:
    /// Offers the mutation to the session. A kind hands it its settings first.
    virtual void OnMutationInstantiated(const Handle<IMutableLevelSession>& session,
                                        const Ref<ILevelSessionContext>& context,
                                        const Handle<ILevelMutation>& levelMutation);

private:
    AssetReference MutationTemplate() const;
};

/// Base of the definition of one kind of mutator.
template <class TConfig>
using LevelMutatorDefinitionOf = RuntimeDefinitionBase<TConfig, LevelMutatorDefinitionBase>;

} // namespace Quill::FW2
