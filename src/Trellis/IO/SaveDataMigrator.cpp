/*
 * Registers the component under Component, with no fields to describe.
 */
#include "Trellis/IO/SaveDataMigrator.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::Trellis {

QUILL_REGISTER(SaveDataMigrator, Component);

} // namespace Quill::Trellis
