/*
 * Registers three tutorial UI types and runs two of them: an overlay that switches between a clear
 * and a dimmed look, and a please-wait notice. Both hide their object on the first frame and show
 * it when called. The overlay remembers its last dim state in _dimToggleValue, so a repeated
 * request does nothing.
 */
#include "FW2/Core/Onboarding/GameplayUI/TutorialOverlayBehaviour.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "FW2/Core/InLevel/Lookup/ImageMaterialTintChanger.h"
#include "FW2/Core/Onboarding/GameplayUI/TutorialGameplayUIController.h"
#include "FW2/Core/Widgets/Visibility.h"

namespace Quill::FW2 {

QUILL_REGISTER(TutorialUICanvasView, UICanvasView);
QUILL_REGISTER(TutorialOverlayBehaviour, BaseBehaviour);
QUILL_REGISTER(TutorialPleaseWaitBehaviour, BaseBehaviour);

void TutorialUICanvasView::Describe(TypeBuilder<TutorialUICanvasView>& type) {
    type.Field<&TutorialUICanvasView::_controller>("controller");
}

void TutorialOverlayBehaviour::Describe(TypeBuilder<TutorialOverlayBehaviour>& type) {
    type.Field<&TutorialOverlayBehaviour::_clearChanger>("clearChanger")
        .Field<&TutorialOverlayBehaviour::_dimChanger>("dimChanger")
        .Method<&TutorialOverlayBehaviour::Enable>("Enable")
        .Method<&TutorialOverlayBehaviour::Dim>("Dim");
}

void TutorialOverlayBehaviour::OnFirstFrame() {
    if (_clearChanger) {
        _clearChanger->Change();
    }
    SetShown(GetObject(), false);
}

// Resets the remembered state without a Revert, so that the next Dim(true) takes effect and a
// Dim(false) straight after is ignored.
void TutorialOverlayBehaviour::Enable() {
    _dimToggleValue = false;
    SetShown(GetObject(), true);
    if (_clearChanger) {
        _clearChanger->Change();
    }
}

void TutorialOverlayBehaviour::Dim(bool toggle) {
    if (toggle == _dimToggleValue) {
        return;
    }
    _dimToggleValue = toggle;
    SetShown(GetObject(), true);
    if (!_dimChanger) {
        return;
    }
    if (toggle) {
        _dimChanger->Change();
    } else {
        _dimChanger->Revert();
    }
}

// Tells the caller whether the state changed: after Enable, TryDim(true) returns true and a second
// TryDim(true) returns false.
bool TutorialOverlayBehaviour::TryDim(bool toggle) {
    if (toggle == _dimToggleValue) {
        return false;
    }
    Dim(toggle);
    return true;
}

void TutorialPleaseWaitBehaviour::Describe(TypeBuilder<TutorialPleaseWaitBehaviour>& type) {
    type.Field<&TutorialPleaseWaitBehaviour::_exitFeedback>("exitFeedback")
        .Method<&TutorialPleaseWaitBehaviour::ContinueWaiting>("ContinueWaiting");
}

void TutorialPleaseWaitBehaviour::OnFirstFrame() {
    SetShown(GetObject(), false);
}

void TutorialPleaseWaitBehaviour::ContinueWaiting() {
    if (!GetObject()->IsActiveSelf()) {
        SetShown(GetObject(), true);
        return;
    }
    // Reached only when the notice is already up. Feedback that is running is restarted; if it is
    // idle, the call changes nothing.
    if (_exitFeedback && _exitFeedback->IsPlaying()) {
        _exitFeedback->Stop();
        _exitFeedback->Play();
    }
}

} // namespace Quill::FW2
