#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

namespace Quill::FW2 {

/// Turns the results screen's clicks into its exits: retry the level, go home, or the end of the win outro.
///
/// A resolvable click is resolved one frame after the tap, so that the button's press shows before the screen goes.
class ResultsController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<ResultsController>& type);

    Observable<> OnContinueAsObservable() const { return _onContinue; }
    Observable<> OnRetryAsObservable() const { return _onRetry; }
    Observable<> OnHomeAsObservable() const { return _onHome; }
    Observable<> OnWinOutroAsObservable() const { return _onWinOutroDone; }

    void OnClickButtonRetry(const Ref<UIButtonClickEvent>& click);
    void OnClickButtonHome(const Ref<UIButtonClickEvent>& click);
    /// Runs `callback` for the click: a frame later when the click waits for this controller, else at once.
    void OnClickButtonCallback(const Ref<UIButtonClickEvent>& click, Action<> callback);
    /// Called by content when the win outro has played to its end.
    void OnWinOutroDone();

private:
    void RaiseForClick(const Ref<UIButtonClickEvent>& click, const Event<>& event);
    /// `raise` raises one of this controller's events, or is empty.

    Event<> _onContinue;
    Event<> _onRetry;
    Event<> _onHome;
    Event<> _onWinOutroDone;
};

} // namespace Quill::FW2
