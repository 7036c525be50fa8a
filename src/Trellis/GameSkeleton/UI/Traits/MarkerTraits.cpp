/*
 * Registers traits that carry no data or behaviour, so that their presence alone describes a view.
 * The four cascade marks share a registered base, by which they can be told from the rest.
 */
#include "Trellis/GameSkeleton/UI/Traits/MarkerTraits.h"

namespace Quill::Trellis {

QUILL_REGISTER(AllowsMultiTouch, UITrait);
QUILL_REGISTER(CoversTheWholeScreen, UITrait);
QUILL_REGISTER(IsInteractable, UITrait);
QUILL_REGISTER(WaitsForActionCompletion, UITrait);
QUILL_REGISTER(WantsExclusiveInput, UITrait);

QUILL_REGISTER(CascadesWithSuperview, UITrait);
QUILL_REGISTER(PresentsWithSuperview, CascadesWithSuperview);
QUILL_REGISTER(DismissesWithSuperview, CascadesWithSuperview);
QUILL_REGISTER(ShowsWithSuperview, CascadesWithSuperview);
QUILL_REGISTER(HidesWithSuperview, CascadesWithSuperview);

} // namespace Quill::Trellis
