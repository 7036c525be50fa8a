/*
 * Opens the feedback pop-up by activating a scene object that the service gets from its described
 * field. The static call needs a running controller.
 */
#include "FW2/Core/AppServices/BetaContentService.h"

#include "Engine/Scene/SceneObject.h"

namespace Quill::FW2 {

QUILL_REGISTER(BetaContentService, GameService<BetaContentService, BetaContentController>);

void BetaContentService::Describe(TypeBuilder<BetaContentService>& type) {
    type.Field<&BetaContentService::_betaFeedbackPopUp>("betaFeedbackPopUp");
}

void BetaContentController::TryOpenBetaFeedback() {
    Ref<BetaContentController> beta;
    if (TryGetInstance(beta)) {
        beta->OpenBetaFeedback();
    }
}

void BetaContentController::OpenBetaFeedback() const {
    // Where no pop-up is set, the request is passed over.
    if (const Handle<SceneObject> popUp = GetGameService()->BetaFeedbackPopUp()) {
        popUp->SetActive(true);
    }
}

} // namespace Quill::FW2
