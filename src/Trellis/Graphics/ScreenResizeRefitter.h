#pragma once

#include "Engine/Events/Subscription.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Trellis {

/// Fits the camera fitters on its object again each time the screen changes size, since a fitter fits only at the
/// moments that its mode names, and a window may change its shape at any time: a level that began in a wide window
/// keeps its whole content area in view when the window is made narrower. What changed while it was disabled is
/// fitted when it is enabled again.
class ScreenResizeRefitter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ScreenResizeRefitter>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Those fitters whose last fit was for another size.
    void RefitStale();

    Subscription _resized;
};

} // namespace Quill::Trellis
