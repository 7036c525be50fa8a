/*
 * Turns button clicks and the end of the win outro into events that others observe. Retry and home
 * both go through `RaiseForClick`, which wraps the event in a callback, and
 * `OnClickButtonCallback` decides whether it runs now or after a frame.
 */
#include "FW2/Core/Hub/Results/ResultsController.h"

#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResultsController, BaseBehaviour);

void ResultsController::Describe(TypeBuilder<ResultsController>& type) {
    type.Field<&ResultsController::_onContinue>("onContinue")
        .Field<&ResultsController::_onRetry>("onRetry")
        .Field<&ResultsController::_onHome>("onHome")
        .Field<&ResultsController::_onWinOutroDone>("onWinOutroDone")
        .Method<&ResultsController::OnClickButtonRetry>("OnClickButtonRetry")
        .Method<&ResultsController::OnClickButtonHome>("OnClickButtonHome")
        .Method<&ResultsController::OnWinOutroDone>("OnWinOutroDone");
}

void ResultsController::OnClickButtonRetry(const Ref<UIButtonClickEvent>& click) {
    RaiseForClick(click, _onRetry);
}

void ResultsController::OnClickButtonHome(const Ref<UIButtonClickEvent>& click) {
    RaiseForClick(click, _onHome);
}

void ResultsController::OnClickButtonCallback(const Ref<UIButtonClickEvent>& click, Action<> callback) {
    // A null click counts as one that needs no resolving, so its callback runs at once.
    if (click && click->IsResolvable()) {
        // The callback is moved into the routine, so the return must follow: the call below is for
        // clicks that are not resolvable.
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click, std::move(callback)));
        return;
    }
    callback.InvokeIfSet();
}

void ResultsController::OnWinOutroDone() {
    _onWinOutroDone.Raise();
}

void ResultsController::RaiseForClick(const Ref<UIButtonClickEvent>& click, const Event<>& event) {
    // The event belongs to this controller, and the routine ends with it.
    OnClickButtonCallback(click, [&event] { event.Raise(); });
}

} // namespace Quill::FW2
