/*
 * Registers the config and definition bases of patrons and pests, each with the class that it
 * derives from.
 */
#include "Vellum/Core/Visitors/VisitorContent.h"

namespace Quill::Vellum {

QUILL_REGISTER(VisitorConfigBase, DataConfigBase);
QUILL_REGISTER(PatronConfigBase, VisitorConfigBase);
QUILL_REGISTER(PestConfigBase, VisitorConfigBase);
QUILL_REGISTER(PatronDefinitionBase, RuntimeDefinitionBase<PatronConfigBase>);
QUILL_REGISTER(PestDefinitionBase, RuntimeDefinitionBase<PestConfigBase>);

} // namespace Quill::Vellum
