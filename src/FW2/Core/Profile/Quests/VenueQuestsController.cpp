/*
 * Points the quest list provider at the chapter of the screen's options and passes the list, count
 * and tier requests on to it. The season and chapter keys are set in OnSceneLoadedWithOptions, so
 * that has to run before a list is collected for the screen. Without a provider the requests
 * answer none, zero or false. The back button ends in _onDismiss, at once for a plain click and a
 * frame later for a resolvable one.
 */
#include "FW2/Core/Profile/Quests/VenueQuestsController.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Profile/Quests/QuestDataSource.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueQuestsController, BaseBehaviour);

void VenueQuestsController::Describe(TypeBuilder<VenueQuestsController>& type) {
    using Self = VenueQuestsController;
    type.Field<&Self::_onDismiss>("onDismiss")
        .Field<&Self::_dataSource>("dataSource")
        .Field<&Self::_questListDataProvider>("questListDataProvider")
        .Method<&Self::OnSceneLoadedWithOptions>("OnSceneLoadedWithOptions")
        .Method<&Self::OnBackButtonPressed>("OnBackButtonPressed")
        .Method<&Self::OnCellShown>("OnGridCellShown")
        .Method<&Self::OnCellHidden>("OnGridCellHidden");
}

void VenueQuestsController::OnSceneLoadedWithOptions(const Ref<VenueQuestSceneOptions>& options) {
    _options = options;
    if (!_questListDataProvider) {
        return;
    }
    // Both parts must be present. Options with a season but no chapter fall back to "s01" and
    // "c01" together, so a season is not paired with another season's default chapter.
    const bool named = options && options->Season() && options->Chapter();
    _questListDataProvider->SetSeasonKey(named ? options->Season()->Key() : "s01");
    _questListDataProvider->SetChapterKey(named ? options->Chapter()->Key() : "c01");
}

std::optional<QuestListDataProvider::QuestList> VenueQuestsController::GetChapterQuestListData(bool reload) {
    if (!_questListDataProvider) {
        return std::nullopt;
    }
    // The provider answers by reference and this returns a copy of the list, whose entries are
    // still shared with the provider's.
    return _questListDataProvider->CollectChapterQuestListData(reload);
}

int VenueQuestsController::GetChapterQuestCompletionCount() const {
    return _questListDataProvider ? _questListDataProvider->ChapterQuestCompletionCount() : 0;
}

int VenueQuestsController::GetChapterQuestCompletedCount() const {
    return _questListDataProvider ? _questListDataProvider->ChapterQuestCompletedCount() : 0;
}

bool VenueQuestsController::TryGetChapterQuestTier(const std::string& questKey, int tierIndex,
                                                   Ref<IChapterQuestData>& questData, Ref<IQuestTierData>& tierData) {
    if (!_questListDataProvider) {
        // Cleared so that a caller reusing its variables does not go on with the records of an
        // earlier quest.
        questData = nullptr;
        tierData = nullptr;
        return false;
    }
    return _questListDataProvider->GetChapterQuestTier(questKey, tierIndex, questData, tierData);
}

void VenueQuestsController::OnBackButtonPressed(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        StartRoutine(ResolveAndDismiss(click));
        // ResolveAndDismiss raises _onDismiss itself; going on here would raise it twice.
        return;
    }
    _onDismiss.Raise();
}

// The click is taken by value because the routine goes on after OnBackButtonPressed has returned,
// when a reference could dangle.
Routine VenueQuestsController::ResolveAndDismiss(Ref<UIButtonClickEvent> click) {
    co_await NextFrame();
    // Without a resolver the click stays unresolved, but the screen still closes.
    if (_resolver) {
        click->ResolveFor(_resolver);
    }
    _onDismiss.Raise();
}

void VenueQuestsController::OnCellShown(const UIGridLayoutEvent& /*e*/) {}

void VenueQuestsController::OnCellHidden(const UIGridLayoutEvent& /*e*/) {}

} // namespace Quill::FW2
