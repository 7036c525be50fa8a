/*
 * Runs the summon-workers screen's exit: card clicks arrive over the event channel and mark
 * whether a new worker was viewed, and the back button uses that mark to decide on a save before
 * raising the dismiss event.
 */
#include "FW2/Core/Roster/Workers/SummonWorkersController.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(SummonWorkersController, BaseBehaviour);
QUILL_REGISTER(SummonWorkersView, AdditiveView);

void SummonWorkersController::Describe(TypeBuilder<SummonWorkersController>& type) {
    type.Field<&SummonWorkersController::_onDismiss>("onDismiss")
        .Method<&SummonWorkersController::OnBackButtonPressed>("OnBackButtonPressed");
}

void SummonWorkersView::Describe(TypeBuilder<SummonWorkersView>& /*type*/) {}

void SummonWorkersController::OnEnable() {
    // Being enabled again must not subscribe twice, or each click would be handled twice.
    if (_onCardClicked.IsActive()) {
        return;
    }
    _onCardClicked = PatronWorkerUIEventBroadcaster::Subscribe<OnCardClickedEventData>(
        this, [this](const OnCardClickedEventData& e) { OnCardClicked(e); });
}

void SummonWorkersController::OnCardClicked(const OnCardClickedEventData& e) {
    // The flag is only ever set, so a later click on an old card does not cancel the save.
    if (e.wasNew) {
        _viewedNewWorker = true;
    }
}

void SummonWorkersController::OnBackButtonPressed(const Ref<UIButtonClickEvent>& click) {
    if (_viewedNewWorker) {
        // The task is discarded, so dismissal does not wait for the save to finish.
        static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    }
    if (click && click->IsResolvable()) {
        // The routine finishes later, when the controller may be gone, so it goes through a handle
        // that it tests first.
        const Handle<SummonWorkersController> self = this;
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click, [self] {
            if (self) {
                self->_onDismiss.Raise();
            }
        }));
        return;
    }
    _onDismiss.Raise();
}

} // namespace Quill::FW2
