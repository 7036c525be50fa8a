/*
 * Makes the rank records of the last visited chapter as their requirements come to be met. The
 * first frame fetches the chapter and its save data, points the evaluator at them and subscribes
 * to purchases; each purchase signal then leads to `UpdateAvailableRanks`, which does the walk.
 * Only the walks after a purchase save to disk.
 */
#include "FW2/Core/Hub/Panels/VenueProgress/VenueRankAvailabilityUpdater.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Events/UpgradeShopSignals.h"
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/RankSaveData.h"
#include "FW2/Core/Shop/Decorations/DecorationCardSelectionController.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueRankAvailabilityUpdater, BaseBehaviour);

void VenueRankAvailabilityUpdater::Describe(TypeBuilder<VenueRankAvailabilityUpdater>& type) {
    type.Field<&VenueRankAvailabilityUpdater::_decorationCardSelectionController>("decorationCardSelectionController")
        .Method<&VenueRankAvailabilityUpdater::OnDecorationPurchased>("OnDecorationPurchased");
}

VenueRankAvailabilityUpdater::VenueRankAvailabilityUpdater()
    : _availabilityEvaluator(New<ChapterBasedRequirementEvaluator>()) {}

void VenueRankAvailabilityUpdater::OnFirstFrame() {
    Ref<ISeasonDefinition> season;
    GameSessionUtility::GetLastVisitedSeasonDefinition(season);
    GameSessionUtility::GetLastVisitedChapterDefinition(_chapterDefinition);
    GameSessionUtility::GetLastVisitedChapterData(_chapterData);
    // The evaluator judges by season and chapter together, so it is given both or neither.
    if (season && _chapterDefinition) {
        _availabilityEvaluator->SetSeason(season->Config());
        _availabilityEvaluator->SetChapter(_chapterDefinition->Config());
    }
    if (_decorationCardSelectionController) {
        _onFameChanged += _decorationCardSelectionController->OnDecorationCardConfirmedAsObservable().Subscribe(
            this, [this](const Ref<OnDecorationCardConfirmedEvent>& /*confirmed*/) { OnDecorationPurchased(); });
    }
    _onFameChanged += UpgradeShopEventBroadcaster::Subscribe(this, &VenueRankAvailabilityUpdater::OnToolPurchased);
    // Runs last, since the walk reads the chapter, its save data and the evaluator set up above.
    UpdateAvailableRanks(false);
}

void VenueRankAvailabilityUpdater::OnDestroy() {
    _onFameChanged.Clear();
}

void VenueRankAvailabilityUpdater::UpdateAvailableRanks(bool save) {
    if (!_chapterDefinition || !_chapterData || !_chapterDefinition->Config() ||
        !_chapterDefinition->Config()->Ranks()) {
        return;
    }
    const Ref<RankCatalog> ranks = _chapterDefinition->Config()->Ranks();
    if (!ranks->IsInitialized()) {
        ranks->Initialize();
    }
    // Say rank 1 is claimed, 2 has a record, 3 is met without one, 4 is unmet and 5 is met: the
    // walk makes the record of 3 and stops at 4, so 5 gets none yet.
    for (const Ref<RankDefinition>& rank : ranks->Ranks()) {
        Ref<IRankSaveData> record;
        const bool hasRecord = _chapterData->TryGetRank(rank->Key(), record) && record;
        // A claimed rank is passed without evaluation, so requirements that no longer hold cannot
        // stop the walk at it.
        if (hasRecord && record->IsClaimed()) {
            continue;
        }
        if (!_availabilityEvaluator->Evaluate(rank->Config()->Requirements())) {
            break;
        }
        // A rank recorded but not claimed keeps its record; acquiring is for ranks that have none.
        if (!hasRecord) {
            _chapterData->TryAcquireRank(rank, record);
        }
    }
    if (save) {
        static_cast<void>(GameSessionUtility::SaveToDiskAsync());
    }
}

void VenueRankAvailabilityUpdater::OnToolPurchased(const OnUpgradeDetailWindowLevelUpEventData& /*e*/) {
    UpdateAvailableRanks(true);
}

void VenueRankAvailabilityUpdater::OnDecorationPurchased() {
    UpdateAvailableRanks(true);
}

} // namespace Quill::FW2
