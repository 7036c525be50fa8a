#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Traits/CanvasTraits.h"

namespace Quill::Engine {
class CanvasGroup;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// Sorts a presented view's canvas on its own, above the canvas that it is presented from and in that canvas's layer.
class StacksCanvasOverrideSortingOnDirectPresent final : public ModifiesCanvasOnDirectPresent {
public:
    static void Describe(TypeBuilder<StacksCanvasOverrideSortingOnDirectPresent>& type);

    int StackCount() const { return _stackCount; }
    void SetStackCount(int count) { _stackCount = count; }

    void OnPresent(const UIViewTransitionEvent& event) override;

private:
    int _stackCount = 1;
    bool _useStackCountWhenNoAncestorCanvas = false;
};

/// Makes a canvas group transparent as soon as it wakes, for content to fade in later.
class TransparentCanvasOnAwake final : public Component {
public:
    static void Describe(TypeBuilder<TransparentCanvasOnAwake>& type);

private:
    void OnAwake() override;

    Handle<CanvasGroup> canvasGroup;
};

} // namespace Quill::FW2
