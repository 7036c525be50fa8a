/*
 * Hands a spawned table mutation its preparer key and item keys before the base class offers it to
 * the session. Item keys come from two places, the shared config and the single definition that
 * uses it, so one config can serve several uses with different extra items.
 */
#include "FW2/Core/Config/Mutators/TableContentMutator.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(TableContentMutatorConfig, LevelMutatorConfig);
QUILL_REGISTER(TableContentMutatorConfigAsset, DataConfigAsset);
QUILL_REGISTER(TableContentMutatorDefinition, LevelMutatorDefinitionOf<TableContentMutatorConfig>);

void TableContentMutatorConfig::Describe(TypeBuilder<TableContentMutatorConfig>& type) {
    type.Field<&TableContentMutatorConfig::_preparerKey>("preparerKey")
        .Field<&TableContentMutatorConfig::_itemKeys>("itemKeys");
}

void TableContentMutatorDefinition::Describe(TypeBuilder<TableContentMutatorDefinition>& type) {
    // Has the same data name as the config's list but belongs to the definition; the two are
    // separate fields.
    type.Field<&TableContentMutatorDefinition::_itemKeys>("itemKeys");
}

void TableContentMutatorDefinition::OnMutationInstantiated(const Handle<IMutableLevelSession>& session,
                                                           const Ref<ILevelSessionContext>& context,
                                                           const Handle<ILevelMutation>& levelMutation) {
    // Other kinds of mutation skip these settings and are still offered to the session.
    if (const Handle<ITableContentMutation> table = levelMutation.As<ITableContentMutation>()) {
        table->SetPreparerKey(Config()->PreparerKey());
        table->AddItemKeys(Config()->ItemKeys());
        // Adds to the config's keys through a second call: config keys "a" and "b" with a
        // definition key "c" are passed as one list of two, then one list of one.
        table->AddItemKeys(_itemKeys);
    }
    LevelMutatorDefinitionBase::OnMutationInstantiated(session, context, levelMutation);
}

} // namespace Quill::FW2
