#pragma once

#include "Engine/UI/Canvas/Canvas.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::Trellis {

/// A view that switches a canvas of its own when it is hidden or disabled. Most screens and popups are one.
class UICanvasView : public UIView {
public:
    static void Describe(TypeBuilder<UICanvasView>& type);

    /// The one that content names, or else the one on its own object.
    Handle<Canvas> GetCanvas() const { return _canvas ? _canvas : GetComponent<Canvas>(); }

    bool IsHidden() const override { return UIView::IsHidden() && !GetCanvas()->IsEnabled(); }
    void SetHidden(bool isHidden) override;
    bool IsEnabled() const override { return UIView::IsEnabled() && GetCanvas()->IsEnabled(); }
    void SetEnabled(bool isEnabled) override;

private:
    Handle<Canvas> _canvas;
};

} // namespace Quill::Trellis
