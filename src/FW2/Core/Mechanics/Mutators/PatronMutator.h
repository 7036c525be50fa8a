#pragma once

#include "FW2/Core/Config/Mutators/LevelMutatorDefinitionBase.h"

#include <vector>

namespace Quill::FW2 {

class IPatronModification;

/// A mutation that applies modifications to the level's patrons.
class IPatronMutation : public virtual ILevelMutation {
public:
    virtual void AddModifications(const std::vector<Ref<IPatronModification>>& modifications) = 0;
};

/// Changes the patrons of one level.
class PatronMutatorConfig final : public LevelMutatorConfig {
public:
    static void Describe(TypeBuilder<PatronMutatorConfig>& type);

    const std::vector<Ref<IPatronModification>>& Modifications() const { return _modifications; }

private:
    std::vector<Ref<IPatronModification>> _modifications;
};

using PatronMutatorConfigAsset = DataConfigAssetBase<PatronMutatorConfig>;

/// One use of a patron mutator.
class PatronMutatorDefinition final : public LevelMutatorDefinitionOf<PatronMutatorConfig> {
public:
    static void Describe(TypeBuilder<PatronMutatorDefinition>& type);

    /// Its own, which come after those of its config.
    const std::vector<Ref<IPatronModification>>& Modifications() const { return _modifications; }

private:
    void OnMutationInstantiated(const Handle<IMutableLevelSession>& session, const Ref<ILevelSessionContext>& context,
                                const Handle<ILevelMutation>& levelMutation) override;

    std::vector<Ref<IPatronModification>> _modifications;
};

} // namespace Quill::FW2
