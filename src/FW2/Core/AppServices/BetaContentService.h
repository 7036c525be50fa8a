#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Kernel/GameService.h"

namespace Quill::FW2 {

class BetaContentController;

/// Holds the feedback pop-up that the hub and the overworld open.
class BetaContentService final : public GameService<BetaContentService, BetaContentController> {
public:
    static void Describe(TypeBuilder<BetaContentService>& type);

    const Handle<SceneObject>& BetaFeedbackPopUp() const { return _betaFeedbackPopUp; }

private:
    Handle<SceneObject> _betaFeedbackPopUp;
};

/// What a screen holds of `BetaContentService`.
class BetaContentController final : public GameServiceController<BetaContentController, BetaContentService> {
public:
    using GameServiceController::GameServiceController;

    void OpenBetaFeedback() const;
    /// The same, where the game runs the service; nothing otherwise.
    static void TryOpenBetaFeedback();

    bool HasFinishedChapter1() const { return _hasFinishedChapter1; }
    void SetHasFinishedChapter1(bool hasFinished) { _hasFinishedChapter1 = hasFinished; }

private:
    bool _hasFinishedChapter1 = false;
};

} // namespace Quill::FW2
