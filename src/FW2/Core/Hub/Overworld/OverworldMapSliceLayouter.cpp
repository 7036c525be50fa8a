/*
 * Spreads equally wide sprites along the x axis with an even overlap, so that they fill a given
 * total width. The fetch methods read pixels per unit and slice width from the first sprite;
 * ApplyLayout then uses those values with the total width, so run them before it when the sprites
 * change.
 */
#include "FW2/Core/Hub/Overworld/OverworldMapSliceLayouter.h"

#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"

namespace Quill::FW2 {

QUILL_REGISTER(OverworldMapSliceLayouter, BaseBehaviour);

void OverworldMapSliceLayouter::Describe(TypeBuilder<OverworldMapSliceLayouter>& type) {
    type.Field<&OverworldMapSliceLayouter::_slices>("slices")
        .Field<&OverworldMapSliceLayouter::_ppu>("ppu")
        .Field<&OverworldMapSliceLayouter::_widthPerSliceInPixels>("widthPerSliceInPixels")
        .Field<&OverworldMapSliceLayouter::_totalWidthInPixels>("totalWidthInPixels")
        .Method<&OverworldMapSliceLayouter::FetchPPU>("FetchPPU")
        .Method<&OverworldMapSliceLayouter::FetchWidth>("FetchWidth")
        .Method<&OverworldMapSliceLayouter::ApplyLayout>("ApplyLayout");
}

void OverworldMapSliceLayouter::FetchPPU() {
    if (_slices.empty() || !_slices.front() || !_slices.front()->Sprite()) {
        return;
    }
    _ppu = _slices.front()->Sprite()->PixelsPerUnit();
}

void OverworldMapSliceLayouter::FetchWidth() {
    if (_slices.empty() || !_slices.front() || !_slices.front()->Sprite()) {
        return;
    }
    _widthPerSliceInPixels = static_cast<float>(_slices.front()->Sprite()->Texture()->Width());
}

void OverworldMapSliceLayouter::ApplyLayout() {
    const std::size_t count = _slices.size();
    // With one slice the overlap would divide by zero.
    if (count < 2 || _ppu <= 0.0f) {
        return;
    }
    const float width = _widthPerSliceInPixels;
    // Three slices of 1024 pixels for a total of 2872 have 200 pixels too many, shared by two
    // seams: 100 each. At 100 pixels per unit the centres are 5.12, 14.36 and 23.60, and the last
    // right edge is 28.72, the total width.
    const float overlap = (width * static_cast<float>(count) - _totalWidthInPixels) / static_cast<float>(count - 1);
    for (std::size_t i = 0; i < count; ++i) {
        // An empty entry still uses up its index, so the slices after it keep their places.
        if (!_slices[i]) {
            continue;
        }
        const float x = width / _ppu * 0.5f + (width / _ppu - overlap / _ppu) * static_cast<float>(i);
        _slices[i]->GetObject()->GetTransform()->SetPosition({x, 0.0f, 0.0f});
    }
}

} // namespace Quill::FW2
