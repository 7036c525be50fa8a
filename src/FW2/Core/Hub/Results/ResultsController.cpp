#include "FW2/Core/Hub/Results/ResultsController.h"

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
    if (click && click->IsResolvable()) {
        StartRoutine(ResolveAfterOneFrame(click, nullptr, std::move(callback)));
        return;
    }
    callback.InvokeIfSet();
}

void ResultsController::OnWinOutroDone() {
    _onWinOutroDone.Raise();
}

void ResultsController::RaiseForClick(const Ref<UIButtonClickEvent>& click, const Event<>& event) {
    if (click && click->IsResolvable()) {
        StartRoutine(ResolveAfterOneFrame(click, [&event] { event.Raise(); }, nullptr));
        return;
    }
    event.Raise();
}

Routine ResultsController::ResolveAfterOneFrame(Ref<UIButtonClickEvent> click, Action<> raise, Action<> callback) {
    co_await NextFrame();
    Resolve(click);
    // The event belongs to this controller, and the routine ends with it.
    raise.InvokeIfSet();
    callback.InvokeIfSet();
}

} // namespace Quill::FW2
