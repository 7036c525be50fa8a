/*
 * Wires up the epics tab as it awakes: the view becomes the controller's resolver and enters its
 * experience target in the tab's animation group.
 */
#include "FW2/Core/Profile/Quests/EpicsDetailsTabView.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Profile/Quests/EpicsController.h"
#include "FW2/Core/Profile/Quests/QuestDataSource.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimatorTarget.h"

namespace Quill::FW2 {

QUILL_REGISTER(EpicsDetailsTabView, UICanvasView);

void EpicsDetailsTabView::Describe(TypeBuilder<EpicsDetailsTabView>& type) {
    using Self = EpicsDetailsTabView;
    type.Field<&Self::_epicsCellDataSource>("epicsCellDataSource")
        .Field<&Self::_epicsController>("epicsController")
        .Field<&Self::_xpResourceTarget>("xpResourceTarget");
}

void EpicsDetailsTabView::OnAwake() {
    UICanvasView::OnAwake();
    // Controller and target are each optional: a tab that lacks one skips that step and still
    // awakes.
    if (_epicsController) {
        _epicsController->SetResolver(this);
    }
    if (_xpResourceTarget) {
        _xpResourceTarget->AddGroupID(ExperienceGroupId);
    }
}

} // namespace Quill::FW2
