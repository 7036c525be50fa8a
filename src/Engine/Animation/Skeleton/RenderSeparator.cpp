/*
 * Hands a figure's slots out, in runs of its draw order, to several part renderers. While enabled
 * it is entered in the figure as its separator and keeps the figure's own renderer off; disabling
 * undoes both. Each change ends with a refresh of the mesh, after the separator is set or cleared.
 */
#include "Engine/Animation/Skeleton/RenderSeparator.h"

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <algorithm>

namespace Quill::Engine {

QUILL_REGISTER(RenderSeparator, Component);

void RenderSeparator::Describe(TypeBuilder<RenderSeparator>& type) {
    type.Field<&RenderSeparator::_splitAt>("splitAt").Field<&RenderSeparator::_parts>("parts");
}

void RenderSeparator::OnEnable() {
    _figure = RequireComponent<WorldSkeleton>();
    _figure->_separator = this;
    _figure->GetRenderer()->SetEnabled(false);
    _figure->RefreshMesh();
}

void RenderSeparator::OnDisable() {
    if (!_figure) {
        return;
    }
    _figure->_separator = nullptr;
    _figure->GetRenderer()->SetEnabled(true);
    _figure->RefreshMesh();
    if (const Ref<Skeleton> skeleton = _figure->GetSkeleton()) {
        for (const Handle<SkeletonPart>& part : _parts) {
            if (part) {
                // No slots, or the part would go on showing what the figure's own renderer now
                // draws.
                part->Show(*skeleton, {});
            }
        }
    }
}

// With the draw order a, b, c, d, a split at c and two parts, the first gets a and b, the second c
// and d. The last part takes all that is left, even past further split slots. If a itself is a
// split slot, the first part stays empty.
void RenderSeparator::Distribute(const Skeleton& skeleton) {
    const std::vector<SkeletonSlot>& slots = skeleton.Data()->Layout().slots;
    const auto beginsPart = [&](int slot) { return Contains(_splitAt, slots[slot].name); };
    const MaskInteraction mask = _figure->GetRenderer()->MaskInteraction();

    std::span<const int> left = skeleton.DrawOrder();
    for (size_t index = 0; index < _parts.size(); ++index) {
        auto end = left.end();
        if (index + 1 < _parts.size() && !left.empty()) {
            // Every part but the first starts with the slot that began it.
            end = std::find_if(left.begin() + (index > 0 ? 1 : 0), left.end(), beginsPart);
        }
        _parts[index]->GetRenderer()->SetMaskInteraction(mask);
        _parts[index]->Show(skeleton, {left.begin(), end});
        left = {end, left.end()};
    }
}

} // namespace Quill::Engine
