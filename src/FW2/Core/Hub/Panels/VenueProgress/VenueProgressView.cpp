/*
 * Registers the venue progress screen's root view with `AdditiveCanvasView` as its base.
 */
#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressView.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueProgressView, AdditiveCanvasView);

} // namespace Quill::FW2
