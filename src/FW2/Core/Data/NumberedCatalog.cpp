/*
 * Rejects a catalog entry without a config, with an error that tells content authors which file
 * and entry to look at.
 */
#include "FW2/Core/Data/NumberedCatalog.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(NumberedDefinition, LabelledDefinition);

void RequireConfig(const DefinitionCatalog& catalog, const RuntimeDefinition& entry, int number) {
    // `number` counts from 1, so the first entry is reported as 1.
    if (!entry.UntypedConfig()) {
        throw ArgumentError(Format("{0}: entry {1} of a catalog has no config.", catalog.SourceFile(), number));
    }
}

} // namespace Quill::FW2
