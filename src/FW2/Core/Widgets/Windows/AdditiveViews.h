#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

namespace Quill::FW2 {

/// A game window with a canvas of its own, opened over a screen. A close button binds `Dismiss`.
class AdditiveCanvasView : public UICanvasView {
public:
    static void Describe(TypeBuilder<AdditiveCanvasView>& type);

    using UICanvasView::Dismiss;
    /// Closes the window through whoever presented it or, without a presenter, by itself.
    virtual void Dismiss();
};

/// The same for a window that draws on the canvas of the screen below it.
class AdditiveView : public UIView {
public:
    static void Describe(TypeBuilder<AdditiveView>& type);

    using UIView::Dismiss;
    virtual void Dismiss();
};

} // namespace Quill::FW2
