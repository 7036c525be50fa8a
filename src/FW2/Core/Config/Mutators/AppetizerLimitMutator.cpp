/*
 * Passes a configured appetizer limit to a newly spawned mutation, then lets the base class offer
 * that mutation to the session.
 */
#include "FW2/Core/Config/Mutators/AppetizerLimitMutator.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(AppetizerLimitMutatorConfig, LevelMutatorConfig);
QUILL_REGISTER(AppetizerLimitMutatorConfigAsset, DataConfigAsset);
QUILL_REGISTER(AppetizerLimitMutatorDefinition, LevelMutatorDefinitionOf<AppetizerLimitMutatorConfig>);

void AppetizerLimitMutatorConfig::Describe(TypeBuilder<AppetizerLimitMutatorConfig>& type) {
    type.Field<&AppetizerLimitMutatorConfig::_limitCount>("limitCount");
}

void AppetizerLimitMutatorDefinition::OnMutationInstantiated(const Handle<IMutableLevelSession>& session,
                                                             const Ref<ILevelSessionContext>& context,
                                                             const Handle<ILevelMutation>& levelMutation) {
    // A mutation that does not implement the appetizer interface gets no limit, but still goes on
    // to the base call.
    if (const Handle<IAppetizerLimitMutation> limit = levelMutation.As<IAppetizerLimitMutation>()) {
        limit->AddLimit(Config()->LimitCount());
    }
    // Must come after AddLimit: the base call may run OnApply at once, and the limit has to be in
    // place by then.
    LevelMutatorDefinitionBase::OnMutationInstantiated(session, context, levelMutation);
}

} // namespace Quill::FW2
