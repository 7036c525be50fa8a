#pragma once

#include "Engine/UI/Canvas/Canvas.h"
#include "Trellis/GameSkeleton/UI/Traits/InvokesOnUIViewEvents.h"

namespace Quill::Trellis {

/// Base of the traits that change a canvas when their view has a transition.
class ModifiesCanvasOnDirectUIViewEvents : public InvokesOnDirectUIViewEvents {
public:
    static void Describe(TypeBuilder<ModifiesCanvasOnDirectUIViewEvents>& type);

    const Handle<Canvas>& GetCanvas() const { return _canvas; }

    /// The canvas of `view`, or of the nearest superview that has one.
    static bool TryGetFirstCanvasInAncestry(Handle<IUIView> view, Handle<Canvas>& canvas);

    /// What a view was presented on: the sender if that is another view, or else its superview.
    static Handle<IUIView> PresenterOf(const UIViewTransitionEvent& event);

private:
    Handle<Canvas> _canvas;
};

/// A canvas trait for one transition.
template <UIViewEventTypes Type>
class ModifiesCanvasOnDirect : public ModifiesCanvasOnDirectUIViewEvents {
public:
    static void Describe(TypeBuilder<ModifiesCanvasOnDirect>& type) {
        type.template Base<ModifiesCanvasOnDirectUIViewEvents>();
    }

    UIViewEventTypes Events() const override { return Type; }
};

using ModifiesCanvasOnDirectPresent = ModifiesCanvasOnDirect<UIViewEventTypes::OnPresent>;
using ModifiesCanvasOnDirectDismiss = ModifiesCanvasOnDirect<UIViewEventTypes::OnDismiss>;
using ModifiesCanvasOnDirectShow = ModifiesCanvasOnDirect<UIViewEventTypes::OnShow>;
using ModifiesCanvasOnDirectHide = ModifiesCanvasOnDirect<UIViewEventTypes::OnHide>;

/// Keeps a canvas off until its view is shown.
class EnablesCanvasOnDirectShow final : public ModifiesCanvasOnDirectShow {
public:
    static void Describe(TypeBuilder<EnablesCanvasOnDirectShow>& type);

    void OnShow(const UIViewTransitionEvent& event) override;

private:
    void OnAwake() override;

    bool _disableOnAwake = true;
};

/// Sorts a canvas above the one that its view is presented on.
class StacksCanvasSortingOrderOnDirectPresent final : public ModifiesCanvasOnDirectPresent {
public:
    static void Describe(TypeBuilder<StacksCanvasSortingOrderOnDirectPresent>& type);

    void OnPresent(const UIViewTransitionEvent& event) override;

private:
    int _stackCount = 1;
    bool _useStackCountWhenNoAncestorCanvas = false;
};

/// Makes a canvas's camera an overlay of the camera that its view is presented on, if that is a base camera.
class StacksCanvasCameraOnDirectPresent final : public ModifiesCanvasOnDirectPresent {
public:
    void OnPresent(const UIViewTransitionEvent& event) override;

private:
    void OnDestroy() override { Unstack(); }
    void Unstack();

    Handle<Camera> _stackBase;
    Handle<Camera> _stackedCamera;
};

} // namespace Quill::Trellis
