/*
 * Hands the patron modifications set up in content to the level mutation that a mutator has
 * brought about. The config's list goes in first and the definition's own after it.
 */
#include "FW2/Core/Mechanics/Mutators/PatronMutator.h"

#include "FW2/Core/Mechanics/Modifications/IModification.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronMutatorConfig, LevelMutatorConfig);
QUILL_REGISTER(PatronMutatorConfigAsset, DataConfigAsset);
QUILL_REGISTER(PatronMutatorDefinition, LevelMutatorDefinitionOf<PatronMutatorConfig>);

void PatronMutatorConfig::Describe(TypeBuilder<PatronMutatorConfig>& type) {
    type.Field<&PatronMutatorConfig::_modifications>("modifications");
}

void PatronMutatorDefinition::Describe(TypeBuilder<PatronMutatorDefinition>& type) {
    type.Field<&PatronMutatorDefinition::_modifications>("modifications");
}

void PatronMutatorDefinition::OnMutationInstantiated(const Handle<IMutableLevelSession>& session,
                                                     const Ref<ILevelSessionContext>& context,
                                                     const Handle<ILevelMutation>& levelMutation) {
    // A mutation that is not an `IPatronMutation` is given nothing here, yet still reaches the
    // base call below.
    if (const Handle<IPatronMutation> patronMutation = levelMutation.As<IPatronMutation>()) {
        patronMutation->AddModifications(Config()->Modifications());
        patronMutation->AddModifications(_modifications);
    }
    // Comes last, so that the base receives a patron mutation that already has both lists.
    LevelMutatorDefinitionBase::OnMutationInstantiated(session, context, levelMutation);
}

} // namespace Quill::FW2
