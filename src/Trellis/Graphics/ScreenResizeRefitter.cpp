#include "Trellis/Graphics/ScreenResizeRefitter.h"

#include "Engine/Graphics/Screen.h"
#include "Trellis/Graphics/OrthographicAspectFitter.h"

namespace Quill::Trellis {

QUILL_REGISTER(ScreenResizeRefitter, BaseBehaviour);

void ScreenResizeRefitter::Describe(TypeBuilder<ScreenResizeRefitter>& /*type*/) {}

void ScreenResizeRefitter::OnEnable() {
    _resized = Screen::Resized().Subscribe(this, &ScreenResizeRefitter::RefitStale);
    RefitStale();
}

void ScreenResizeRefitter::OnDisable() {
    _resized.Dispose();
}

void ScreenResizeRefitter::RefitStale() {
    for (const Handle<CameraAspectFitter>& fitter : GetComponents<CameraAspectFitter>()) {
        // One that has not woken yet has no camera, and fits at the moments of its own mode.
        if (fitter->IsEnabled() && fitter->Camera && fitter->IsScreenSizeDirty()) {
            fitter->FitToAspectRatio();
        }
    }
}

} // namespace Quill::Trellis
