#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

namespace Quill::Engine {
class FeedbackPlayer;
} // namespace Quill::Engine

namespace Quill::FW2 {

class ImageMaterialTintChanger;
class TutorialGameplayUIController;

/// The canvas of a level's tutorial; the runner enables it while tutorials run.
class TutorialUICanvasView final : public UICanvasView {
public:
    static void Describe(TypeBuilder<TutorialUICanvasView>& type);

    const Handle<TutorialGameplayUIController>& Controller() const { return _controller; }
    void SetController(const Handle<TutorialGameplayUIController>& controller) { _controller = controller; }

private:
    Handle<TutorialGameplayUIController> _controller;
};

/// The screen over a level during its tutorial, clear or dimmed. Once shown, it stays until the whole canvas goes.
class TutorialOverlayBehaviour final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TutorialOverlayBehaviour>& type);

    /// Shows it clear, without fading back from a dim.
    void Enable();
    /// Shows it and fades to dimmed or back; nothing when it is so already.
    void Dim(bool toggle);
    /// `Dim`, and whether it changed anything.
    bool TryDim(bool toggle);

    bool DimToggleValue() const { return _dimToggleValue; }

private:
    void OnFirstFrame() override;

    Handle<ImageMaterialTintChanger> _clearChanger;
    Handle<ImageMaterialTintChanger> _dimChanger;
    bool _dimToggleValue = false;
};

/// Shown when the player taps while the tutorial waits for the game; each later tap restarts its fading out.
class TutorialPleaseWaitBehaviour final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TutorialPleaseWaitBehaviour>& type);

    void ContinueWaiting();

private:
    void OnFirstFrame() override;

    Handle<FeedbackPlayer> _exitFeedback;
};

} // namespace Quill::FW2
