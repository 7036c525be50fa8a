#pragma once

#include "FW2/Core/Widgets/Windows/AdditiveViews.h"

namespace Quill::FW2 {

/// The root view of the venue progress screen: the venue's ranks, their rewards and the fame bar.
class VenueProgressView final : public AdditiveCanvasView {
public:
    static void Describe(TypeBuilder<VenueProgressView>& /*type*/) {}
};

} // namespace Quill::FW2
