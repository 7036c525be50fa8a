#pragma once

#include "FW2/Core/Config/Mutators/AppetizerLimitMutator.h"
#include "FW2/Core/Config/Mutators/ILevelMutation.h"
#include "FW2/Core/Config/Mutators/TableContentMutator.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/Mutators/PatronMutator.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class PatronModifierBehaviour;

/// The object that a level's mutator puts into the scene. It changes the level until the session is disposed, and
/// then goes.
class LevelMutationBehaviour : public BaseBehaviour, public virtual ILevelMutation {
public:
    static void Describe(TypeBuilder<LevelMutationBehaviour>& type);

    Ref<ILevelSessionContext> ActivationContext() const override { return _activationContext; }
    Handle<IMutableLevelSession> Session() const override { return _session; }
    Ref<ILevelMutatorDefinition> Mutator() const override { return _mutator; }

    void OnApply(const Handle<IMutableLevelSession>& session, const Ref<ILevelSessionContext>& context,
                 const Ref<ILevelMutatorDefinition>& mutator) override;
    void OnRevert(const Handle<IMutableLevelSession>& session, const Ref<ILevelSessionContext>& context,
                  const Ref<ILevelMutatorDefinition>& mutator) override;

protected:
    void OnDestroy() override { _onDispose.Dispose(); }

private:
    void OnDispose(const Handle<ILevelSession>& session);

    Ref<ILevelSessionContext> _activationContext;
    Handle<ILevelSession> _session;
    Ref<ILevelMutatorDefinition> _mutator;
    Subscription _onDispose;
};

/// Lets the player use only so many appetizers in the level.
class AppetizerLimitMutationBehaviour final : public LevelMutationBehaviour, public virtual IAppetizerLimitMutation {
public:
    static void Describe(TypeBuilder<AppetizerLimitMutationBehaviour>& type);

    int LimitCount() const { return _limitCount; }
    void SetLimitCount(int limitCount) { _limitCount = limitCount; }
    /// Sets the limit. Any negative one means no limit, and is kept as -1.
    void AddLimit(int limitCount) override { _limitCount = limitCount < 0 ? -1 : limitCount; }

    void OnApply(const Handle<IMutableLevelSession>& session, const Ref<ILevelSessionContext>& context,
                 const Ref<ILevelMutatorDefinition>& mutator) override;

private:
    int _limitCount = 0;
};

/// Puts a level's own modifications on its patrons, through the patron modifier beside it, for as long as the level
/// lasts.
class PatronMutationBehaviour final : public LevelMutationBehaviour, public virtual IPatronMutation {
public:
    static void Describe(TypeBuilder<PatronMutationBehaviour>& type);

    Handle<PatronModifierBehaviour> PatronModifier() const { return _patronModifier; }
    /// Copies of them, so that the patron modifier never changes what a config shares.
    void AddModifications(const std::vector<Ref<IPatronModification>>& modifications) override;

    /// A copy through the modification's JSON form; nothing for nothing.
    static Ref<IPatronModification> DeepClone(const Ref<IPatronModification>& modification);

    void OnApply(const Handle<IMutableLevelSession>& session, const Ref<ILevelSessionContext>& context,
                 const Ref<ILevelMutatorDefinition>& mutator) override;
    /// Takes the modifications off every patron and ends the mutation.
    void OnRevert(const Handle<IMutableLevelSession>& session, const Ref<ILevelSessionContext>& context,
                  const Ref<ILevelMutatorDefinition>& mutator) override;

private:
    /// Until the mutation is applied the patron modifier must modify nobody.
    void OnAwake() override;

    Handle<PatronModifierBehaviour> _patronModifier;
};

/// Has items stand ready on one of the level's tables when it starts.
class TableContentMutationBehaviour final : public LevelMutationBehaviour, public virtual ITableContentMutation {
public:
    static void Describe(TypeBuilder<TableContentMutationBehaviour>& type);

    const std::string& PreparerKey() const { return _preparerKey; }
    void SetPreparerKey(std::string key) override { _preparerKey = std::move(key); }
    const std::vector<std::string>& ItemKeys() const { return _itemKeys; }
    void AddItemKeys(const std::vector<std::string>& itemKeys) override;

    /// Items that it put out stay when it is reverted.
    void OnApply(const Handle<IMutableLevelSession>& session, const Ref<ILevelSessionContext>& context,
                 const Ref<ILevelMutatorDefinition>& mutator) override;

private:
    std::string _preparerKey;
    std::vector<std::string> _itemKeys;
};

} // namespace Quill::FW2
