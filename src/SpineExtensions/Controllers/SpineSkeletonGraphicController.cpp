/*
 * Passes a freeze request made through the common controller interface on to the canvas figure
 * itself.
 */
#include "SpineExtensions/Controllers/SpineSkeletonGraphicController.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineSkeletonGraphicController, SpineSkeletonControllerOf<CanvasSkeleton>);

void SpineSkeletonGraphicController::Freeze(bool freeze) {
    SkeletonGraphic()->SetFrozen(freeze);
}

} // namespace Quill::SpineExtensions
