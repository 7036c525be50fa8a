#pragma once

#include "Engine/Core/Handle.h"
#include "FW2/Core/Config/Fwd.h"

namespace Quill::FW2 {

class ILevelMutation;
class ILevelSessionContext;

/// All that a mutator needs of a level's session, which derives from this. It holds one mutation for each mutator.
class IMutableLevelSession : public virtual Object {
public:
    /// False when it does not take the mutation, as when it already holds one of that mutator.
    virtual bool AddMutation(const Ref<ILevelMutatorDefinition>& mutator, const Handle<ILevelMutation>& mutation) = 0;
    virtual bool TryGetMutation(const Ref<ILevelMutatorDefinition>& mutator,
                                Handle<ILevelMutation>& mutation) const = 0;
    virtual bool RemoveMutation(const Ref<ILevelMutatorDefinition>& mutator) = 0;
};

/// The component that changes a level for as long as a mutator is applied to it.
class ILevelMutation : public virtual Object {
public:
    virtual Ref<ILevelSessionContext> ActivationContext() const = 0;
    virtual Handle<IMutableLevelSession> Session() const = 0;
    virtual Ref<ILevelMutatorDefinition> Mutator() const = 0;

    virtual void OnApply(const Handle<IMutableLevelSession>& session, const Ref<ILevelSessionContext>& context,
                         const Ref<ILevelMutatorDefinition>& mutator) = 0;

    /// Also destroys its object.
    virtual void OnRevert(const Handle<IMutableLevelSession>& session, const Ref<ILevelSessionContext>& context,
                          const Ref<ILevelMutatorDefinition>& mutator) = 0;
};

} // namespace Quill::FW2
