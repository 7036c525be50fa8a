/*
 * Closes the market on a back press or a direct Dismiss call. Both paths end in Dismiss, which
 * takes the view down first and then unloads the scene.
 */
#include "FW2/Core/Scenes/MarketSceneController.h"

#include "FW2/Core/Hub/Panels/VenueProgress/VenueProgressBarController.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(MarketSceneController,
               UnloadsOnDismiss<UINavigationStackViewSceneControllerWithOptions<MarketSceneOptions>>);

void MarketSceneController::Describe(TypeBuilder<MarketSceneController>& type) {
    type.Field<&MarketSceneController::_progressBar>("progressBar")
        .Method<&MarketSceneController::OnBackButtonPressed>("OnBackButtonPressed")
        .Method<&MarketSceneController::Dismiss>("Dismiss");
}

void MarketSceneController::OnBackButtonPressed(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        // A resolvable click puts the dismissal off past the frame, and WhileAlive drops it if the
        // controller has gone by then.
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click, WhileAlive(this, [this] { Dismiss(); })));
        return;
    }
    Dismiss();
}

void MarketSceneController::Dismiss() {
    const Handle<UIView> view = View();
    // A presented view is dismissed by the view that presents it, any other by itself.
    if (view && view->IsPresented()) {
        view->PresentingView()->Dismiss(view);
    } else if (view) {
        view->Dismiss(view);
    }
    UnloadScene();
}

} // namespace Quill::FW2
