/*
 * Asks each mask in the roster whether it acts on the component, and has those that do draw into
 * the context.
 */
#include "Engine/Graphics/MaskShape.h"

#include "Engine/Graphics/Roster.h"

namespace Quill::Engine {

void IMaskShape::DrawThoseOver(const Component& masked, DrawContext& context) {
    for (const IMaskShape* mask : Roster<IMaskShape>::Members()) {
        if (mask->ActsOn(masked)) {
            mask->DrawShape(context);
        }
    }
}

} // namespace Quill::Engine
