/*
 * Passes the tab's requests for the epics list and for single tiers to a provider that may be
 * absent, and turns its absence into an empty answer. The controller keeps no list of its own, so
 * `reload` is handed on unchanged and the provider decides what it means.
 */
#include "FW2/Core/Profile/Quests/EpicsController.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Profile/Quests/QuestDataSource.h"

namespace Quill::FW2 {

QUILL_REGISTER(EpicsController, BaseBehaviour);

void EpicsController::Describe(TypeBuilder<EpicsController>& type) {
    using Self = EpicsController;
    type.Field<&Self::_onDismiss>("onDismiss")
        .Field<&Self::_dataSource>("dataSource")
        .Field<&Self::_epicListDataProvider>("epicListDataProvider")
        .Method<&Self::OnCellShown>("OnGridCellShown")
        .Method<&Self::OnCellHidden>("OnGridCellHidden");
}

std::optional<EpicListDataProvider::EpicList> EpicsController::GetEpicListData(bool reload) {
    if (!_epicListDataProvider) {
        return std::nullopt;
    }
    return _epicListDataProvider->CollectEpicListData(reload);
}

bool EpicsController::TryGetEpicTier(const std::string& key, int tierIndex, Ref<IEpicSaveData>& epicData,
                                     Ref<IEpicTierData>& tierData) {
    if (!_epicListDataProvider) {
        // Both references are cleared, so a caller that reuses them can't mistake an earlier
        // lookup's result for this one.
        epicData = nullptr;
        tierData = nullptr;
        return false;
    }
    return _epicListDataProvider->GetEpicQuestTier(key, tierIndex, epicData, tierData);
}

void EpicsController::OnCellShown(const UIGridLayoutEvent& /*e*/) {}

void EpicsController::OnCellHidden(const UIGridLayoutEvent& /*e*/) {}

} // namespace Quill::FW2
