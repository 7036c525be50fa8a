#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::Engine {
class SpriteRenderer;
}

namespace Quill::FW2 {

/// Lays the slices of the map's picture side by side, from x = 0, each overlapping the next so that together they
/// are as wide as the whole picture.
class OverworldMapSliceLayouter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OverworldMapSliceLayouter>& type);

    // Each takes its value from the first slice, and keeps it without slices.
    void FetchPPU();
    void FetchWidth();
    /// Needs two slices or more: one slice has no neighbour to overlap and is left where it is.
    void ApplyLayout();

private:
    std::vector<Handle<SpriteRenderer>> _slices;
    float _ppu = 100.0f;
    float _widthPerSliceInPixels = 0.0f;
    float _totalWidthInPixels = 0.0f;
};

} // namespace Quill::FW2
